#pragma once
// A named pipe where a file is expected. Whoever opens it to read without O_NONBLOCK waits there
// for a writer: a watcher sees a thread of the program sleep in open(), comes to the pipe's other
// end to let it go and notes it, so that a test of that fault fails instead of hanging. Opening it
// without waiting (to look at it and refuse it) is no wait.
#include <QFile>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

struct PipeInPlace {
    explicit PipeInPlace(const QString& path) : made(mkfifo(QFile::encodeName(path), 0600) == 0) {
        std::signal(SIGPIPE, SIG_IGN); // the writer of a broken pipe lives on
        struct stat st {};
        if (!made || ::stat(QFile::encodeName(path), &st) != 0) return;
        watcher_ = std::thread([this, name = QFile::encodeName(path), inode = st.st_ino] {
            for (; !done_; std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
                if (!SleepsInOpen()) continue;
                // A writer that does not wait gets the pipe only while a reader holds it.
                const int fd = ::open(name, O_WRONLY | O_NONBLOCK);
                if (fd < 0) continue;
                struct stat seen {};
                if (::fstat(fd, &seen) == 0 && S_ISFIFO(seen.st_mode) && seen.st_ino == inode) readerWaited_ = true;
                ::close(fd); // the reader reads an end of file
            }
        });
    }
    ~PipeInPlace() {
        done_ = true;
        if (watcher_.joinable()) watcher_.join();
    }
    PipeInPlace(const PipeInPlace&) = delete;
    PipeInPlace& operator=(const PipeInPlace&) = delete;
    // Whether anything waited on the pipe to open it.
    bool Waited() const { return readerWaited_; }
    bool made;

  private:
    // A thread of the program is in open(), stopped there: /proc names the call of a thread that sleeps.
    static bool SleepsInOpen() {
        std::error_code ec;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
            std::ifstream in(task.path() / "syscall");
            long call = -1;
            if (!(in >> call)) continue; // "running"
#ifdef SYS_open
            if (call == SYS_open) return true;
#endif
            if (call == SYS_openat) return true;
        }
        return false;
    }
    std::atomic<bool> done_{false};
    std::atomic<bool> readerWaited_{false};
    std::thread watcher_;
};
