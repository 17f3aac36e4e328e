#include "WorkerThreads.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>

namespace axilo {

namespace {

// Qt names each thread of a pool so; the system keeps the name of every
// thread of the process until the thread has ended.
constexpr char kPoolThreadName[] = "Thread (pooled)";

}  // namespace

int PoolThreadCount()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    int count = 0;
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(id + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == kPoolThreadName)
            ++count;
    }
    return count;
}

bool EndWorkerThreads(std::chrono::milliseconds Limit)
{
    const QDeadlineTimer deadline(Limit);
    // None once the application object has gone: it ended the pool (its
    // threads may still be unwinding).
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool && !pool->waitForDone(static_cast<int>(deadline.remainingTime())))
        return false;
    while (PoolThreadCount() > 0) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

}  // namespace axilo
