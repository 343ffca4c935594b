// The views a chart can step back to: remembered before each zoom or scroll, the last on top.
#pragma once

#include "platform/tee/axis_view.h"

#include <cstddef>
#include <optional>
#include <vector>

// A view of both axes with whether it was a zoomed one (the axes then stay put when the
// data change).
struct RememberedView {
    AxisView x;
    AxisView y;
    bool zoomed = false;
};

// What moved the view, for telling one step from the next.
enum class ViewChange { Rectangle, Wheel, Scroll, Key };

// A run of wheel notches or of scroll moves is one step back; each rectangle and key is
// one. Only the newest views are kept, so many (100) that nobody steps back further.
class ViewHistory {
public:
    static constexpr std::size_t kCapacity = 100;

    // Before a change of the view: remembers the view shown, unless the change continues
    // a run of its kind.
    void Remember(ViewChange change, const RememberedView& shown);
    // Takes the last view remembered; nothing when there is none. The next change starts
    // a step of its own.
    std::optional<RememberedView> StepBack();
    // The next change starts a step of its own even if it is of the last change's kind
    // (a new drag, say).
    void EndRun() { last_.reset(); }
    // Forgets every view.
    void Clear();

    bool Empty() const { return views_.empty(); }
    std::size_t Size() const { return views_.size(); }

private:
    std::vector<RememberedView> views_;
    std::optional<ViewChange> last_;
};
