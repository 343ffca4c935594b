// The colours of a series as runs: every point's colour, the ends of runs, the fewest runs,
// after any mix of appends, insertions and clears, against a plain array of colours.
#include "platform/tee/colour_runs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <vector>

namespace {

// Everything the runs tell must agree with the plain array.
void ExpectSame(const ColourRuns& runs, const std::vector<TColor>& model)
{
    // The loops below index both sides by the model's size, so a difference in size must stop the
    // check here.
    ASSERT_EQ(runs.Size(), model.size());
    // Counts the borders between colours: 1 1 2 2 1 has two changes and so three runs.
    std::size_t changes = 0;
    for (std::size_t i = 0; i < model.size(); ++i) {
        ASSERT_EQ(runs.At(i), model[i]) << "point " << i;
        if (i > 0 && model[i] != model[i - 1])
            ++changes;
    }
    // Neighbouring runs differ, so there are no more runs than changes of colour need.
    EXPECT_EQ(runs.RunCount(), model.empty() ? 0 : changes + 1);
    // Starting from every point, not just from the first of a run, also tests lookups that begin
    // inside one.
    for (std::size_t begin = 0; begin < model.size(); ++begin) {
        std::size_t end = begin + 1;
        while (end < model.size() && model[end] == model[begin])
            ++end;
        ASSERT_EQ(runs.RunEnd(begin, model.size()), end) << "from " << begin;
        // An end before the run's own end cuts it there.
        const std::size_t cut = begin + 1 + (end - begin - 1) / 2;
        // The cut lies after begin and not beyond the run's end. For begin 2 and end 7 it is 5;
        // for a single point left it equals the end.
        ASSERT_EQ(runs.RunEnd(begin, cut), cut) << "from " << begin << " to " << cut;
    }
}

// Appending the same colour must extend the last run, and a count of zero must add neither points
// nor a run: 512 + 1 + 0 gives 513.
TEST(ColourRuns, OneColourIsOneRun)
{
    ColourRuns runs;
    runs.Append(0xFF0000, 512);
    runs.Append(0xFF0000, 1);
    runs.Append(0xFF0000, 0);
    EXPECT_EQ(runs.RunCount(), 1u);
    EXPECT_EQ(runs.Size(), 513u);
    EXPECT_EQ(runs.At(0), 0xFF0000u);
    EXPECT_EQ(runs.At(512), 0xFF0000u);
    EXPECT_EQ(runs.RunEnd(3, 513), 513u);
}

TEST(ColourRuns, InsertionsSplitAndJoinRuns)
{
    struct Insertion {
        std::size_t index;
        TColor colour;
    };
    // The insertions are applied in order, and an index refers to the points as the insertions
    // before it left them. An index equal to the size adds at the end.
    struct Case {
        const char* name;
        std::vector<TColor> start;
        std::vector<Insertion> insertions;
    };
    const TColor a = 1, b = 2, c = 3;
    const Case cases[] = {
        {"into an empty series", {}, {{0, a}}},
        {"same colour inside a run", {a, a, a}, {{1, a}}},
        {"other colour inside a run", {a, a, a}, {{1, b}}},
        {"other colour at the front", {a, a}, {{0, b}}},
        {"at the end", {a, a}, {{2, b}, {3, b}, {4, a}}},
        {"at a run's start, joining the run before", {a, a, b, b}, {{2, a}}},
        {"at a run's start, a colour of its own", {a, a, b, b}, {{2, c}}},
        {"at a run's start, its own colour", {a, a, b, b}, {{2, b}}},
        {"single points between others", {a, b, a, b}, {{1, a}, {3, b}, {0, c}, {6, c}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ColourRuns runs;
        std::vector<TColor> model = test.start;
        // Points go in one at a time, so Append has to join equal neighbours itself.
        for (TColor colour : test.start)
            runs.Append(colour, 1);
        for (const Insertion& insertion : test.insertions) {
            runs.Insert(insertion.index, insertion.colour);
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(insertion.index), insertion.colour);
            // Checked after each insertion, so a fault shows at the step that caused it. In the
            // last case, a b a b ends as c a a b b a c b.
            ExpectSame(runs, model);
        }
    }
}

TEST(ColourRuns, AnyMixOfChanges)
{
    // The fixed seed repeats the same sequence of engine values in each run.
    std::mt19937 random(20240611);
    for (int session = 0; session < 200; ++session) {
        ColourRuns runs;
        std::vector<TColor> model;
        // Few colours, so that runs form, join and split often.
        std::uniform_int_distribution<TColor> colour(1, 3);
        for (int change = 0; change < 60; ++change) {
            // Of the twenty kinds, one clears, nine append and ten insert, so the runs usually
            // grow for a while between clears.
            const int kind = std::uniform_int_distribution<int>(0, 19)(random);
            if (kind == 0) {
                runs.Clear();
                model.clear();
            } else if (kind < 10) {
                const TColor col = colour(random);
                // Zero is included, so appending nothing is tried among the other changes.
                const std::size_t count = std::uniform_int_distribution<std::size_t>(0, 5)(random);
                runs.Append(col, count);
                model.insert(model.end(), count, col);
            } else {
                // The upper bound is inclusive: the size itself means the end, and it is the one
                // choice when there are no points.
                const std::size_t index = std::uniform_int_distribution<std::size_t>(0, model.size())(random);
                const TColor col = colour(random);
                runs.Insert(index, col);
                model.insert(model.begin() + static_cast<std::ptrdiff_t>(index), col);
            }
            // A fatal failure inside ExpectSame leaves only that function. This wrapper ends the
            // whole test, and names the session and change.
            ASSERT_NO_FATAL_FAILURE(ExpectSame(runs, model)) << "session " << session << ", change " << change;
        }
    }
}

} // namespace
