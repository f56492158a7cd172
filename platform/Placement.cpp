/*
 * Answers two placement questions from Qt's screen and window data: the free desktop area around a
 * point, falling back to the main screen, and the frame margins around a window.
 */
#include "platform/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform {

QRect FreeAreaAt(const QPoint& at) {
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

QMargins FrameMarginsOf(const QWidget* window, const QMargins& guess) {
    if (!window) return guess;
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    const QRect frame = window->frameGeometry(), client = window->geometry();
    const QMargins own(client.left() - frame.left(), client.top() - frame.top(),
                       frame.right() - client.right(), frame.bottom() - client.bottom());
    // Zero margins, as before the window is shown, fall back to the guess.
    return own.isNull() ? guess : own;
}

} // namespace platform
