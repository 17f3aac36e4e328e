#include "run_control.h"

#include "input.h"
#include "state.h"

namespace axilo {

void ANALYZ(Engine& e) {
    if (!readInput(e)) return;
}

}  // namespace axilo
