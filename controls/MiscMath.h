// Integer helpers of the page set-up code; the same as TvxConst's.
#pragma once

#include "ObjectList.h"

namespace axilo::MiscMath {

using TvxConst::IfThen;
using TvxConst::Max;
using TvxConst::Min;

}  // namespace axilo::MiscMath
