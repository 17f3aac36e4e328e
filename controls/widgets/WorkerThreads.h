// The end of a program that drew with Qt. The raster paint engine fills
// wide spans on the threads of Qt's global thread pool. Those threads are
// detached: QThreadPool::waitForDone(), also the one the application
// object runs when it goes, returns once each thread has signalled its
// end, while the system thread is still unwinding; Qt frees its thread data
// only in that thread's exit destructor. A process that exits in that
// moment leaves the data unreachable when the leak checker looks. So every
// program ends its pool threads and waits for them to be gone.
#pragma once

#include <chrono>

namespace axilo {

// Ends the threads of Qt's global pool and waits, at most Limit, until no
// thread of the pool is left in the process. False when one still is.
bool EndWorkerThreads(std::chrono::milliseconds Limit = std::chrono::seconds(2));

// The threads of Qt's pools alive in the process (from the system's list of
// the process's threads, by the name Qt gives them).
int PoolThreadCount();

}  // namespace axilo
