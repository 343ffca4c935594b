// Axis views and decimal ticks: the whole double range held exactly, the zoom floor, distinct round labels.
#include "platform/tee/axis_view.h"
#include "platform/tee/decimal_ticks.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>
#include <string>

namespace {

// What QCustomPlot accepts as an axis range (its QCPRange::validRange).
bool AxisAccepts(const AxisView& view)
{
    const double span = view.upper - view.lower;
    return view.lower > -1e250 && view.upper < 1e250 && span > 1e-280 && span < 1e250 &&
           !(view.lower > 0 && std::isinf(view.upper / view.lower)) &&
           !(view.upper < 0 && std::isinf(view.lower / view.upper));
}

struct DataCase {
    const char* name;
    double lower;
    double upper;
    bool plain; // the true values serve as axis values
};

const DataCase kDataCases[] = {
    {"ordinary", -10, 10, true},
    {"flat zero", 0, 0, true},
    {"flat subnormal", 4.9406564584124654e-324, 4.9406564584124654e-324, false},
    {"flat 1E17", 1e17, 1e17, true},
    {"flat -1E200", -1e200, -1e200, false},
    {"flat largest", DBL_MAX, DBL_MAX, false},
    {"up to 2.8E251", 1e245, 2.8e251, false},
    {"whole range", -DBL_MAX, DBL_MAX, false},
    {"a few ulps at 1", 1, 1.0000000000000009, true},
    {"a few ulps at 1E300", 1e300, 1e300 * (1 + 4 * DBL_EPSILON), false},
    {"subnormal to one", 1e-320, 1, true},
    // The small end turns subnormal in the large one's unit and would lose its last bit.
    {"tiny below, huge above", -0x1.b8f0adca517d9p-31, 7.5e298, false},
};

} // namespace

TEST(AxisView, DataViewsHoldTheDataWhereTheAxesAcceptThem)
{
    for (const DataCase& c : kDataCases) {
        SCOPED_TRACE(c.name);
        const AxisView view = DataView(c.lower, c.upper);
        EXPECT_TRUE(AxisAccepts(view)) << view.lower << " " << view.upper << " 2^" << view.exponent;
        EXPECT_LE(view.TrueLower(), c.lower);
        EXPECT_GE(view.TrueUpper(), c.upper);
        EXPECT_EQ(view.exponent == 0, c.plain);
        EXPECT_FALSE(view.upper - view.lower < FloorSpan(view));
    }
    // Data that vary are shown edge to edge; flat data get a tenth either side.
    EXPECT_EQ(DataView(-2, 3).lower, -2);
    EXPECT_EQ(DataView(-2, 3).upper, 3);
    EXPECT_EQ(DataView(2, 2).TrueLower(), 1.8);
    EXPECT_EQ(DataView(2, 2).TrueUpper(), 2.2);
    EXPECT_EQ(DataView(0, 0).TrueUpper(), 1);
}

TEST(AxisView, FloorAndRangeEnds)
{
    // Narrower than 16 ulps at 1: widened about the centre.
    const AxisView narrow = FittedView(1, 1 + 2 * DBL_EPSILON);
    EXPECT_TRUE(AtFloor(narrow));
    EXPECT_DOUBLE_EQ(narrow.upper - narrow.lower, 16 * DBL_EPSILON);
    EXPECT_DOUBLE_EQ((narrow.lower + narrow.upper) / 2, 1 + DBL_EPSILON);
    EXPECT_FALSE(AtFloor(FittedView(1, 1.001)));

    // Beyond the double range: cut at its ends.
    const AxisView wide = FittedView(-1.5, 1.5, 1024);
    EXPECT_EQ(wide.TrueLower(), -DBL_MAX);
    EXPECT_EQ(wide.TrueUpper(), DBL_MAX);

    // A scroll against an end stops there and keeps the view's size.
    const AxisView top = DataView(1e308, 1.5e308);
    const AxisView scrolled = ScrolledView(top, top.upper - top.lower);
    EXPECT_EQ(scrolled.TrueUpper(), DBL_MAX);
    EXPECT_DOUBLE_EQ(scrolled.upper - scrolled.lower, top.upper - top.lower);

    // Between two views of very different units, both ends are reached exactly.
    const AxisView small = DataView(1, 2);
    EXPECT_EQ(ViewBetween(wide, small, 1).TrueLower(), 1);
    EXPECT_EQ(ViewBetween(wide, small, 0).TrueUpper(), DBL_MAX);
    EXPECT_TRUE(AxisAccepts(ViewBetween(wide, small, 0.5)));
}

TEST(DecimalTicks, RoundDecimalsNamedExactly)
{
    const std::vector<Tick> unit = DecimalTicks(0, 1, StepNotBelow(0.2), U',', 100);
    ASSERT_EQ(unit.size(), 6u);
    EXPECT_EQ(unit[3].text, "0,6");
    EXPECT_EQ(unit[3].value, 0.6);

    // Two ulps apart at 1E300 and among the subnormals: every label differs and names its double.
    for (double at : {1e300, 1.0, 4.9406564584124654e-324}) {
        SCOPED_TRACE(at);
        const double ulp = std::nextafter(at, INFINITY) - at;
        const double lower = at - 8 * ulp;
        const double upper = at + 8 * ulp;
        const std::vector<Tick> ticks = DecimalTicks(lower, upper, StepNotBelow(2 * ulp), U',', 100);
        ASSERT_GE(ticks.size(), 3u);
        std::set<std::string> texts;
        std::set<double> values;
        for (const Tick& tick : ticks) {
            texts.insert(tick.text);
            values.insert(tick.value);
            EXPECT_GE(tick.value, lower);
            EXPECT_LE(tick.value, upper);
        }
        EXPECT_EQ(texts.size(), ticks.size());
        EXPECT_EQ(values.size(), ticks.size());
    }

    // Steps near the top of the range: no tick beyond it.
    const std::vector<Tick> top = DecimalTicks(-DBL_MAX, DBL_MAX, StepNotBelow(5e307), U',', 100);
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.back().text, "1,5E308");
    // Too many ticks for the limit: none.
    EXPECT_TRUE(DecimalTicks(0, 1, StepNotBelow(1e-6), U',', 100).empty());
}
