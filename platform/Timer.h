#pragma once
// A window's timer.
#include <QString>
#include <QTimer>

#include <functional>

namespace platform {

// The window's one timer: Interval in milliseconds, Enabled, and the Timer event.
class Timer {
  public:
    explicit Timer(QString name);
    const QString& Name() const { return name_; }
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    std::function<void()> OnTimer;
    // Runs the handler as an elapsed interval would; tests use it.
    void Fire();

  private:
    void Apply();
    QString name_;
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

} // namespace platform
