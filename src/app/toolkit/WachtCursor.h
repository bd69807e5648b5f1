#pragma once

#include <QCursor>
#include <QGuiApplication>

// The hourglass while it lives, also when the work it guards throws.
class WachtCursor {
public:
    WachtCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WachtCursor() { QGuiApplication::restoreOverrideCursor(); }
    WachtCursor(const WachtCursor&) = delete;
    WachtCursor& operator=(const WachtCursor&) = delete;
};
