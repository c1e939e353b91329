#pragma once

// Runs a read that must return at once, so that a reader that waits or reads for ever fails its
// test instead of hanging the suite. A reader that opens a FIFO for reading waits there for a
// writer: after a second one comes, opens and closes, so that the reader reads an empty file and
// goes on, and the run says it had to. A reader that never returns (a device read for ever) ends
// the test program with a message after the limit.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

struct GuardedRun {
    bool rescued = false; // a reader waited in a FIFO until a writer came
    double seconds = 0;
};

// A FIFO with no writer, made at path.
inline bool MakeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline GuardedRun RunWithHangGuard(const std::string& what, const std::function<void()>& read,
    const QString& fifo = QString(), std::chrono::seconds limit = std::chrono::seconds(20))
{
    using Clock = std::chrono::steady_clock;
    const QByteArray fifoName = QFile::encodeName(fifo);
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> rescued { false };
    std::thread guard([&] {
        const Clock::time_point start = Clock::now();
        std::unique_lock<std::mutex> lock(mutex);
        while (!done) {
            finished.wait_for(lock, std::chrono::milliseconds(20));
            if (done)
                break;
            const Clock::duration waited = Clock::now() - start;
            if (!fifoName.isEmpty() && waited > std::chrono::seconds(1)) {
                // Succeeds only while a reader has the FIFO open, which a refusing reader never
                // has for longer than a look.
                const int fd = ::open(fifoName.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    rescued = true;
                    ::close(fd);
                }
            }
            if (waited > limit) {
                std::fprintf(stderr, "%s: the read did not return within %lld s\n", what.c_str(),
                    static_cast<long long>(limit.count()));
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    });
    const Clock::time_point start = Clock::now();
    read();
    GuardedRun run;
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    finished.notify_one();
    guard.join();
    run.rescued = rescued;
    return run;
}
