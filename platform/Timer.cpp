/*
 * Wraps a QTimer so that Interval and Enabled can be set in either order. Each timeout runs Fire.
 */
#include "platform/Timer.h"
#include "platform/Connect.h"

namespace platform {

Timer::Timer(QString name) : name_(std::move(name)) {
    Connect(&timer_, &QTimer::timeout, "timer", [this] { Fire(); });
}
void Timer::SetInterval(int ms) {
    interval_ = ms;
    Apply();
}
void Timer::SetEnabled(bool e) {
    enabled_ = e;
    Apply();
}
void Timer::Apply() {
    // The timer runs only when it is enabled and has a positive interval; start() restarts the
    // count.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}
void Timer::Fire() {
    if (OnTimer) OnTimer();
}

} // namespace platform
