// The busy pointer for the length of a long piece of work that keeps the loop from running.
#pragma once

#include <QGuiApplication>

class BusyCursor {
public:
    explicit BusyCursor(bool needed) : active_(needed)
    {
        if (!active_)
            return;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QGuiApplication::sync(); // the loop will not run to show it
    }
    ~BusyCursor()
    {
        if (active_)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool active_;
};
