// Where a window opens beside the main window, and how it is kept on the screen's free area.
#include "platform/vcl/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Along one axis: the start of a length moved the least to lie within room, or the
// room's start where it does not fit.
int KeptWithinAxis(int at, int length, int from, int room)
{
    if (length > room)
        return from;
    return std::clamp(at, from, from + room - length);
}

// Marks the window's place as its own. A window the window system placed keeps that
// place only while its native window lasts, and closing a window destroys that: shown
// again, a window without a place of its own would be placed anew, wherever the user had
// taken it since.
void HoldPlace(QWidget* window)
{
    window->setAttribute(Qt::WA_Moved);
    if (QWindow* handle = window->windowHandle())
        handle->setPosition(handle->position());
}

} // namespace

QPoint KeptWithin(const QRect& frame, const QRect& available)
{
    return {KeptWithinAxis(frame.x(), frame.width(), available.x(), available.width()),
            KeptWithinAxis(frame.y(), frame.height(), available.y(), available.height())};
}

std::optional<QPoint> PlaceBeside(const QRect& mainFrame, const QSize& frame, const QRect& available)
{
    if (mainFrame.isEmpty() || frame.isEmpty() || frame.width() > available.width() ||
        frame.height() > available.height())
        return std::nullopt;
    const QPoint sides[] = {
        {mainFrame.right() + 1, mainFrame.top()},
        {mainFrame.left() - frame.width(), mainFrame.top()},
        {mainFrame.left(), mainFrame.bottom() + 1},
        {mainFrame.left(), mainFrame.top() - frame.height()},
    };
    // Brought within the area, a side without room across its edge comes back over the
    // main window; one with room only slides along it.
    for (const QPoint side : sides) {
        const QPoint at = KeptWithin(QRect(side, frame), available);
        if (!QRect(at, frame).intersects(mainFrame))
            return at;
    }
    return std::nullopt;
}

void PlaceBesideMainWindow(QWidget* window, const QWidget* mainWindow, bool framed)
{
    const bool beside = mainWindow && mainWindow != window && mainWindow->isVisible();
    QScreen* screen = beside ? mainWindow->screen() : window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect outer = window->frameGeometry();
    if (beside) {
        QSize frame = outer.size();
        // What move() takes as the frame's corner is, until the window system has framed
        // the window, its inside's: the inside goes where the main window's is in its frame.
        QPoint inside;
        if (!framed && frame == window->size()) {
            frame += mainWindow->frameGeometry().size() - mainWindow->size();
            inside = mainWindow->geometry().topLeft() - mainWindow->frameGeometry().topLeft();
        }
        if (const std::optional<QPoint> at = PlaceBeside(mainWindow->frameGeometry(), frame, available)) {
            // Before the show even a place that happens to be the current one is set, so
            // that the window system takes it rather than choosing its own.
            if (!framed || *at != outer.topLeft())
                window->move(*at + inside);
            return;
        }
    }
    // The window system's own place is known only once it has framed the window.
    if (framed) {
        const QPoint at = KeptWithin(outer, available);
        if (at != outer.topLeft())
            window->move(at);
        HoldPlace(window);
    }
}
