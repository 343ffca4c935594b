// Driving a modal window from inside its own event loop.
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

// Call at the end of a callback that ran inside a modal loop and closed its window there.
// QTest's clicks and key presses process events themselves; on Windows each such pass
// starts by clearing the dispatcher's interrupt, so the interrupt that the window's quit
// raised before it is lost, and the pass that ran the callback goes on reading messages.
// Under Wine it never runs out of them (Qt's posted-events timer keeps firing), and the
// closed window's loop would never return. Raising the interrupt again lets that pass end
// and the loop see that it was told to quit; elsewhere it only ends the current pass early.
inline void LetTheModalLoopSeeItsQuit()
{
    if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->interrupt();
}
