/*
 * Sets the process-wide handling of the file-size signal once, before anything else runs.
 */
#include "ProcessStart.h"

#include <csignal>

namespace axilo {

void PrepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace axilo
