// Remembering views for stepping back, a run of moves as one step.
#include "platform/tee/view_history.h"

// Keeps a stack of views with the newest at the back; a wheel or scroll change of the same kind as
// the last one adds nothing, so one step back undoes the whole run.
void ViewHistory::Remember(ViewChange change, const RememberedView& shown)
{
    const bool run = last_ == change && (change == ViewChange::Wheel || change == ViewChange::Scroll);
    last_ = change;
    if (run)
        return;
    views_.push_back(shown);
    if (views_.size() > kCapacity)
        views_.erase(views_.begin());
}

std::optional<RememberedView> ViewHistory::StepBack()
{
    // Cleared even when the stack is empty, so the next wheel or scroll change is remembered and
    // not taken as continuing a run.
    last_.reset();
    if (views_.empty())
        return std::nullopt;
    const RememberedView back = views_.back();
    views_.pop_back();
    return back;
}

void ViewHistory::Clear()
{
    views_.clear();
    last_.reset();
}
