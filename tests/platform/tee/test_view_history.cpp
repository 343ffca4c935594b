// Stepping back through the views: runs of moves as one step, the newest views kept, nothing past the first.
#include "platform/tee/view_history.h"

#include <gtest/gtest.h>

namespace {

// A view told apart by one number: View(2) has X from 2 to 3 and Y from -2 to -1. The exponents
// differ, 0 and 3, so mixed-up axes would show.
RememberedView View(double lower, bool zoomed = true)
{
    return RememberedView{AxisView{lower, lower + 1, 0}, AxisView{-lower, -lower + 1, 3}, zoomed};
}

// The lower X bounds of the views taken back one after the other, until there are none.
std::vector<double> TakeAll(ViewHistory& history)
{
    std::vector<double> taken;
    // Each StepBack removes the view it returns, so the history is empty afterwards. The loop
    // tests the optional, not the bound, so a view with lower bound 0 does not end it.
    while (const std::optional<RememberedView> view = history.StepBack())
        taken.push_back(view->x.lower);
    return taken;
}

} // namespace

TEST(ViewHistory, StepsBackNewestFirstWithEverythingRemembered)
{
    ViewHistory history;
    EXPECT_FALSE(history.StepBack().has_value());
    history.Remember(ViewChange::Key, View(1, false));
    history.Remember(ViewChange::Rectangle, View(2));
    const std::optional<RememberedView> back = history.StepBack();
    // Reading an empty optional is undefined, so the test has to stop here if there is no view.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->x.lower, 2);
    EXPECT_EQ(back->y.lower, -2);
    EXPECT_EQ(back->y.exponent, 3);
    EXPECT_TRUE(back->zoomed);
    // The views differ in their zoomed flag, so this also shows that the flag belongs to each view
    // and not to the history.
    const std::optional<RememberedView> first = history.StepBack();
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->zoomed);
    EXPECT_TRUE(history.Empty());
    EXPECT_FALSE(history.StepBack().has_value());
}

TEST(ViewHistory, ARunOfWheelNotchesOrScrollMovesIsOneStep)
{
    // Each change is remembered with its position in the list as the lower bound, so "expected"
    // names the calls that became steps. Three wheel notches give {0}: the first view of a run is
    // kept and the later ones are dropped.
    struct Case {
        const char* what;
        std::vector<ViewChange> changes;
        std::vector<double> expected; // newest first
    };
    const std::vector<Case> cases = {
        {"wheel notches", {ViewChange::Wheel, ViewChange::Wheel, ViewChange::Wheel}, {0}},
        {"scroll moves", {ViewChange::Scroll, ViewChange::Scroll}, {0}},
        {"keys, each its own", {ViewChange::Key, ViewChange::Key}, {1, 0}},
        {"rectangles, each its own", {ViewChange::Rectangle, ViewChange::Rectangle}, {1, 0}},
        {"wheel, scroll, wheel", {ViewChange::Wheel, ViewChange::Scroll, ViewChange::Wheel}, {2, 1, 0}},
        {"a key between wheel notches", {ViewChange::Wheel, ViewChange::Key, ViewChange::Wheel}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh history for each case, so that a run cannot carry over from the one before.
        ViewHistory history;
        for (std::size_t i = 0; i < c.changes.size(); ++i)
            history.Remember(c.changes[i], View(static_cast<double>(i)));
        EXPECT_EQ(TakeAll(history), c.expected);
    }
}

TEST(ViewHistory, ARunEndsWithAStepBackOrANewDrag)
{
    ViewHistory history;
    history.Remember(ViewChange::Scroll, View(0));
    history.EndRun(); // the next drag
    history.Remember(ViewChange::Scroll, View(1));
    history.Remember(ViewChange::Scroll, View(2));
    // View 2 joined the run begun by view 1. Without EndRun both would have joined view 0, leaving
    // one step.
    EXPECT_EQ(history.Size(), 2u);

    history.Remember(ViewChange::Wheel, View(3));
    // This takes back view 3 and ends its run, so the next notch is stored although it is a wheel
    // move again. Left to take are 4, 1 and 0.
    ASSERT_TRUE(history.StepBack().has_value());
    history.Remember(ViewChange::Wheel, View(4)); // after stepping back: a step of its own
    EXPECT_EQ(TakeAll(history), (std::vector<double>{4, 1, 0}));
}

TEST(ViewHistory, KeepsTheNewestViewsAndClearsWhole)
{
    ViewHistory history;
    // Five more than fit, remembered as key moves because those never merge; each call is a step
    // and pushes out the oldest once the history is full.
    const int many = static_cast<int>(ViewHistory::kCapacity) + 5;
    for (int i = 0; i < many; ++i)
        history.Remember(ViewChange::Key, View(i));
    EXPECT_EQ(history.Size(), ViewHistory::kCapacity);
    const std::vector<double> taken = TakeAll(history);
    // front and back need a non-empty vector, so a wrong size ends the test here.
    ASSERT_EQ(taken.size(), ViewHistory::kCapacity);
    EXPECT_EQ(taken.front(), many - 1);
    EXPECT_EQ(taken.back(), 5); // the oldest five forgotten

    history.Remember(ViewChange::Wheel, View(0));
    history.Clear();
    EXPECT_TRUE(history.Empty());
    history.Remember(ViewChange::Wheel, View(1)); // a cleared history ends the run too
    // Had the run outlived Clear, this notch would have been dropped and the history left empty.
    EXPECT_EQ(history.Size(), 1u);
}
