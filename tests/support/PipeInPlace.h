#pragma once
// A named pipe where a file is expected. Whoever opens it waits for the other end, so at the hang
// limit the other end is opened: a test of that fault then fails instead of hanging.
#include "tests/support/HangLimit.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

struct PipeInPlace {
    explicit PipeInPlace(const QString& path) : made(mkfifo(QFile::encodeName(path), 0600) == 0) {
        std::signal(SIGPIPE, SIG_IGN); // the writer of a broken pipe lives on
        if (!made) return;
        std::thread([name = QFile::encodeName(path), released = released] {
            std::this_thread::sleep_for(std::chrono::milliseconds(kHangMs));
            // Both ends at once: a waiting reader then reads an end of file, a writer a broken pipe.
            *released = true;
            ::close(::open(name, O_RDWR | O_NONBLOCK));
        }).detach();
    }
    // Whether what ran since the pipe was made had to be let go: it waited on the pipe.
    bool Waited() const { return *released; }
    bool made;
    std::shared_ptr<std::atomic<bool>> released = std::make_shared<std::atomic<bool>>(false);
};
