// Where a window opens beside the main window, and how it is kept on the screen's free area.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// The top-left corner of a window frame of size frame that lies wholly within available
// and does not cover mainFrame, or nothing where available has no such place beside it.
// The sides are tried right, left, below, above: the window follows the main one in the
// direction a page is read, side by side first, as a landscape screen has more room across
// than down and the two windows are wider than they are tall. Beside it the window is
// aligned with the main window's top edge (above or below it, with its left edge), then
// moved along that edge as far as needed to come within available.
std::optional<QPoint> PlaceBeside(const QRect& mainFrame, const QSize& frame, const QRect& available);

// The top-left corner of frame moved the least so that it lies within available; where
// it is larger than available, its top-left corner goes to available's, so that the title
// bar stays within reach.
QPoint KeptWithin(const QRect& frame, const QRect& available);

// The first placement of window, a top-level window the window system places, done once
// before it is first shown (framed false) and once more when the window system has given
// it its frame (framed true). It goes beside mainWindow where the available area of the
// screen mainWindow is on has room for both; before the frame is known, the main window's
// frame stands for its own. Otherwise the window system's place stands, moved onto the
// available area once known. mainWindow may be null, hidden or window itself.
void PlaceBesideMainWindow(QWidget* window, const QWidget* mainWindow, bool framed);
