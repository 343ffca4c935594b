// The line series' points: the X order, labels and colours that go with them, clearing.
#include "platform/tee/chart.h"

#include <QtTest>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// One AddXY call as a test row describes it. An empty label means no label, and clTeeColor means
// the point has no colour of its own and shows the series' colour.
struct Point {
    double x;
    double y;
    std::string label;
    TColor colour;
};

} // namespace

// Test columns and QFETCH carry values through QVariant, so these vectors must be declared as
// metatypes at global scope, ahead of their first use in a column.
Q_DECLARE_METATYPE(std::vector<Point>)
Q_DECLARE_METATYPE(std::vector<int>)

class TestLineSeries : public QObject {
    Q_OBJECT
private slots:
    void keepsXAscending_data();
    void keepsXAscending();
    void clearEmptiesEverythingAndKeepsStorage();
    void pointColourOrSeriesColour();
    void indexOutsideThePointsThrows();
    void blockIsStoredAsPointByPoint_data();
    void blockIsStoredAsPointByPoint();
    void reserveSetsAsideTheRoomOnce();
    void oneColourCostsOnlyTheCoordinates();
};

void TestLineSeries::keepsXAscending_data()
{
    QTest::addColumn<std::vector<Point>>("added");
    // The index AddXY gives at the moment of each call. A later insert further left can move the
    // point, so this can differ from its final index.
    QTest::addColumn<std::vector<int>>("returned");
    // Where each added point ends up, listed by final index as positions in "added".
    QTest::addColumn<std::vector<int>>("order");

    QTest::newRow("ascending goes to the end")
        << std::vector<Point>{{1, 10, "", clBlue}, {2, 20, "b", clRed}, {3, 30, "", clTeeColor}}
        << std::vector<int>{0, 1, 2} << std::vector<int>{0, 1, 2};
    // All three points share X = 1 and keep the order they were added in: an equal X never goes
    // ahead of the ones already there.
    QTest::newRow("equal X goes after the equal one")
        << std::vector<Point>{{1, 10, "a", clBlue}, {1, 11, "b", clRed}, {1, 12, "", clTeal}}
        << std::vector<int>{0, 1, 2} << std::vector<int>{0, 1, 2};
    // X = 2 is below both 5 and 7, so its call returns 0 and the others move up by one: the final
    // order is positions 2, 0, 1 of "added".
    QTest::newRow("smaller X goes to the front")
        << std::vector<Point>{{5, 50, "", clBlue}, {7, 70, "", clBlue}, {2, 20, "front", clRed}}
        << std::vector<int>{0, 1, 0} << std::vector<int>{2, 0, 1};
    // The last point, X = 3, passes both earlier 3s and stops before 5. Its index is 3, and 5,
    // added fourth, ends up at index 4.
    QTest::newRow("smaller X goes after the last not larger")
        << std::vector<Point>{{1, 1, "", clBlue},
                              {3, 3, "", clBlue},
                              {3, 4, "c", clTeal},
                              {5, 5, "e", clBlue},
                              {3, 9, "mid", clRed}}
        << std::vector<int>{0, 1, 2, 3, 3} << std::vector<int>{0, 1, 2, 4, 3};
    // The X values grow as 10; 10 20; 10 15 20; 0 10 15 20; 0 10 12 15 20. Each insert in the
    // middle must move labels and colours along with the coordinates, including the empty label of
    // 15.
    QTest::newRow("inserts shift earlier labels") << std::vector<Point>{{10, 0, "ten", clBlue},
                                                                        {20, 0, "twenty", clRed},
                                                                        {15, 0, "", clTeal},
                                                                        {0, 0, "zero", clYellow},
                                                                        {12, 0, "twelve", clTeeColor}}
                                                  << std::vector<int>{0, 1, 1, 0, 2} << std::vector<int>{3, 0, 4, 2, 1};
    // -2 goes in front of the two -1s, and the last -1 then goes after both of them, at index 3.
    QTest::newRow("negative and repeated values")
        << std::vector<Point>{{-1, 0, "", clBlue}, {-1, 1, "", clBlue}, {-2, 2, "x", clRed}, {-1, 3, "", clTeal}}
        << std::vector<int>{0, 1, 0, 3} << std::vector<int>{2, 0, 1, 3};
}

void TestLineSeries::keepsXAscending()
{
    QFETCH(std::vector<Point>, added);
    QFETCH(std::vector<int>, returned);
    QFETCH(std::vector<int>, order);

    TChart chart;
    TLineSeries& series = *chart.AddSeries();
    // No row uses purple as a point colour, so a purple result can only come from the series.
    series.SetSeriesColor(clPurple);
    // Each index is checked right after its own call, before a later insert can shift the point.
    for (std::size_t i = 0; i < added.size(); ++i)
        QCOMPARE(series.AddXY(added[i].x, added[i].y, added[i].label, added[i].colour), returned[i]);

    QCOMPARE(series.Count(), static_cast<int>(order.size()));
    for (int i = 0; i < series.Count(); ++i) {
        // order[i] leads from the final index back to the point as it was added. In the row with 2
        // in front, i = 0 gives added[2].
        const Point& expected = added[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        QCOMPARE(series.XValue(i), expected.x);
        QCOMPARE(series.YValue(i), expected.y);
        QCOMPARE(series.Label(i), expected.label);
        // A point added with clTeeColor reads back as the series' colour, never as clTeeColor
        // itself.
        QCOMPARE(series.ValueColor(i), expected.colour == clTeeColor ? clPurple : expected.colour);
    }
}

void TestLineSeries::clearEmptiesEverythingAndKeepsStorage()
{
    TChart chart;
    TLineSeries& series = *chart.AddSeries();
    // X ascends, so every point goes to the end. Labels sit at indexes 0, 1000, 2000 and so on,
    // which the checks after the second fill rely on.
    for (int i = 0; i < 20000; ++i)
        series.AddXY(i, i * 0.5, i % 1000 == 0 ? "mark" : "", clBlue);
    // Growth may leave more room than the points need, so the exact figure is taken here and
    // compared later.
    const std::size_t capacity = series.Capacity();
    QVERIFY(capacity >= 20000);

    series.Clear();
    QCOMPARE(series.Count(), 0);
    QCOMPARE(series.Capacity(), capacity);

    // Nothing of the old points survives: the label and colour slots are empty again.
    QCOMPARE(series.AddXY(-5, 1, "", clTeeColor), 0);
    QCOMPARE(series.Label(0), std::string());
    // The old point in this slot was blue and labelled. Red is the colour a new series starts
    // with, so a leftover blue would show here.
    QCOMPARE(series.ValueColor(0), clRed);
    // -6 goes in front of -5, which moves to index 1. The label read next is therefore that of the
    // moved point.
    QCOMPARE(series.AddXY(-6, 2, "", clTeeColor), 0);
    QCOMPARE(series.Label(1), std::string());

    // The second fill is as long as the first, so it must fit in the kept storage without growing.
    // It has no labels, so a "mark" at 0 or 1000 could only be left from the first fill.
    series.Clear();
    for (int i = 0; i < 20000; ++i)
        series.AddXY(i, 0, "", clBlue);
    QCOMPARE(series.Capacity(), capacity);
    QCOMPARE(series.Label(0), std::string());
    QCOMPARE(series.Label(1000), std::string());
}

void TestLineSeries::pointColourOrSeriesColour()
{
    TChart chart;
    TLineSeries& series = *chart.AddSeries();
    QCOMPARE(series.SeriesColor(), clRed);
    series.AddXY(0, 0, "", clBlue);
    series.AddXY(1, 0, "", clTeeColor);
    // With label and colour left out, the point behaves like one added with clTeeColor.
    series.AddXY(2, 0);
    QCOMPARE(series.ValueColor(0), clBlue);
    QCOMPARE(series.ValueColor(1), clRed);
    QCOMPARE(series.ValueColor(2), clRed);

    // The series' colour is looked up when a point's colour is read, so changing it recolours
    // points already added, but not those with a colour of their own.
    series.SetSeriesColor(clTeal);
    QCOMPARE(series.ValueColor(0), clBlue);
    QCOMPARE(series.ValueColor(1), clTeal);
}

void TestLineSeries::indexOutsideThePointsThrows()
{
    TChart chart;
    TLineSeries& series = *chart.AddSeries();
    // With one point, 0 is the only valid index. The checks below take the index just past the
    // end, a negative one and one well beyond.
    series.AddXY(1, 2);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, series.XValue(1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, series.YValue(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, series.Label(1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, series.ValueColor(5));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, chart.Series(1));
    // Series(0) refers to the very object AddSeries returned, not to a copy.
    QCOMPARE(chart.Series(0), &series);
    QCOMPARE(chart.SeriesCount(), 1);
}

namespace {

// One block AddXY call with a single colour for all its points. xs and ys must have the same
// length, since the point-by-point loop counts by xs and reads ys at the same index.
struct Block {
    std::vector<double> xs;
    std::vector<double> ys;
    TColor colour;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Block>)

void TestLineSeries::blockIsStoredAsPointByPoint_data()
{
    // Points already in the series (point by point), then blocks.
    QTest::addColumn<std::vector<Point>>("before");
    QTest::addColumn<std::vector<Block>>("blocks");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 1300 ascending values from -100 in steps of 0.25, the last being 1299 * 0.25 - 100 = 224.75.
    // They serve as both X and Y.
    std::vector<double> many(1300);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = static_cast<double>(i) * 0.25 - 100;

    QTest::newRow("into an empty series")
        << std::vector<Point>{} << std::vector<Block>{{{1, 2, 3}, {10, 20, 30}, clBlue}};
    // Each block starts at an X equal to the last one stored: 1 after 1, then 2 after 2. The new
    // points must go after their equals.
    QTest::newRow("after points, equal X included")
        << std::vector<Point>{{0, 0, "zero", clRed}, {1, 1, "", clTeeColor}}
        << std::vector<Block>{{{1, 1, 2}, {5, 6, 7}, clBlue}, {{2, 3}, {8, 9}, clBlue}};
    // The third block has no colour of its own, so its point must read as the series' purple
    // between two red blocks.
    QTest::newRow("colour changes from block to block")
        << std::vector<Point>{}
        << std::vector<Block>{
               {{1, 2}, {1, 2}, clBlue}, {{3, 4}, {3, 4}, clRed}, {{5}, {5}, clTeeColor}, {{6, 7}, {6, 7}, clRed}};
    // Only part of the block can go to the end: 3 goes before 5, 6 between 5 and 9, and 10 and 11
    // last, giving 3 5 6 9 10 11.
    QTest::newRow("a block starting below the last point")
        << std::vector<Point>{{5, 50, "five", clTeal}, {9, 90, "", clTeal}}
        << std::vector<Block>{{{3, 6, 10, 11}, {30, 60, 100, 110}, clBlue}};
    // 1.5 and -1 step back inside the first block, which ends up as -1 0 1 1.5 2 3 4 with the
    // existing 0. The second block starts at an equal 4 in another colour.
    QTest::newRow("out of order inside a block")
        << std::vector<Point>{{0, 0, "", clRed}}
        << std::vector<Block>{{{1, 2, 1.5, 3, -1, 4}, {1, 2, 3, 4, 5, 6}, clBlue}, {{4, 5}, {7, 8}, clYellow}};
    // Every ordering comparison with NaN is false, so its place depends on how the search
    // compares. The row fixes no place of its own, only that both ways of adding agree.
    QTest::newRow("not a number") << std::vector<Point>{{1, 1, "", clRed}}
                                  << std::vector<Block>{{{nan, 0, 2}, {1, nan, 3}, clBlue}, {{nan}, {4}, clRed}};
    QTest::newRow("empty block") << std::vector<Point>{{1, 1, "", clRed}}
                                 << std::vector<Block>{{{}, {}, clBlue}, {{2}, {2}, clBlue}};
    // 300 lies above all of the first 1300 values, so the last block has to be merged in below it,
    // each of its points after the equal one already stored. The total is 2601 points.
    QTest::newRow("blocks past the first growth")
        << std::vector<Point>{} << std::vector<Block>{{many, many, clBlue}, {{300}, {1}, clBlue}, {many, many, clRed}};
}

// A block gives the series exactly what AddXY gives it one point at a time: the same
// points in the same order, with the same colours and labels.
void TestLineSeries::blockIsStoredAsPointByPoint()
{
    QFETCH(std::vector<Point>, before);
    QFETCH(std::vector<Block>, blocks);

    TChart chart;
    TLineSeries& byPoint = *chart.AddSeries();
    TLineSeries& byBlock = *chart.AddSeries();
    // Both series start out the same, so a difference at the end can only come from the way the
    // blocks were added.
    for (TLineSeries* series : {&byPoint, &byBlock}) {
        series->SetSeriesColor(clPurple);
        for (const Point& p : before)
            series->AddXY(p.x, p.y, p.label, p.colour);
    }
    for (const Block& block : blocks) {
        // A block carries no labels, so the matching single points get an empty one.
        for (std::size_t i = 0; i < block.xs.size(); ++i)
            byPoint.AddXY(block.xs[i], block.ys[i], {}, block.colour);
        byBlock.AddXY(block.xs, block.ys, block.colour);
    }

    QCOMPARE(byBlock.Count(), byPoint.Count());
    for (int i = 0; i < byPoint.Count(); ++i) {
        // Compared bit for bit, so that NaN equals NaN.
        QCOMPARE(std::bit_cast<std::uint64_t>(byBlock.XValue(i)), std::bit_cast<std::uint64_t>(byPoint.XValue(i)));
        QCOMPARE(std::bit_cast<std::uint64_t>(byBlock.YValue(i)), std::bit_cast<std::uint64_t>(byPoint.YValue(i)));
        QCOMPARE(byBlock.ValueColor(i), byPoint.ValueColor(i));
        QCOMPARE(byBlock.Label(i), byPoint.Label(i));
    }
}

void TestLineSeries::reserveSetsAsideTheRoomOnce()
{
    TChart chart;
    TLineSeries& series = *chart.AddSeries();
    constexpr std::size_t kReserved = 300'000; // beyond the size an array is mapped from the system at
    series.Reserve(kReserved);
    // The room is exactly what was asked for, not rounded up, which lets the loop below fill it to
    // the last point.
    QCOMPARE(series.Capacity(), kReserved);

    // Exactly the room reserved, filled a block at a time: nothing grows.
    std::vector<double> xs(512);
    std::vector<double> ys(512);
    std::size_t added = 0;
    while (added < kReserved) {
        // 300000 is 585 full blocks of 512 and a last one of 480, so the final block must be cut
        // short to stay within the reserve.
        const std::size_t count = std::min(xs.size(), kReserved - added);
        for (std::size_t i = 0; i < count; ++i) {
            // X is the index itself and Y its negative, so the sampling further down can work out
            // what it expects from the index alone.
            xs[i] = static_cast<double>(added + i);
            ys[i] = -xs[i];
        }
        series.AddXY({xs.data(), count}, {ys.data(), count}, clBlue);
        added += count;
        // Checked after each block, so a growth is caught at the block that causes it.
        QCOMPARE(series.Capacity(), kReserved);
    }

    // One more than reserved still fits: the storage grows, and keeps every point.
    const double extra[] = {1e9};
    // 1e9 is above every stored X, so the extra point takes the last index.
    series.AddXY(extra, extra, clRed);
    QVERIFY(series.Capacity() > kReserved);
    QCOMPARE(series.Count(), static_cast<int>(kReserved) + 1);
    // Every 997th point is enough to show that the move to larger storage kept the data; 997
    // shares no factor with 512, so the samples fall at changing places within the blocks. The
    // last sample is 299100, hence the separate check of the last reserved point.
    for (int i = 0; i < series.Count() - 1; i += 997) {
        QCOMPARE(series.XValue(i), static_cast<double>(i));
        QCOMPARE(series.YValue(i), -static_cast<double>(i));
        QCOMPARE(series.ValueColor(i), clBlue);
    }
    QCOMPARE(series.XValue(static_cast<int>(kReserved) - 1), static_cast<double>(kReserved - 1));
    QCOMPARE(series.XValue(static_cast<int>(kReserved)), 1e9);
    QCOMPARE(series.ValueColor(static_cast<int>(kReserved)), clRed);

    // A smaller reserve gives nothing back, before a clear or after it.
    const std::size_t grown = series.Capacity();
    series.Reserve(10);
    QCOMPARE(series.Capacity(), grown);
    series.Clear();
    // The series is empty now, but the request is still measured against the storage it holds, not
    // against its count.
    series.Reserve(1000);
    QCOMPARE(series.Capacity(), grown);
}

void TestLineSeries::oneColourCostsOnlyTheCoordinates()
{
    TChart chart;
    TLineSeries& series = *chart.AddSeries();
    constexpr std::size_t kPoints = 1'000'000;
    // Reserving the exact number keeps spare room from growth out of the memory figure checked
    // below.
    series.Reserve(kPoints);
    std::vector<double> xs(kPoints);
    for (std::size_t i = 0; i < kPoints; ++i)
        xs[i] = static_cast<double>(i);
    // The last block holds 64 points, as 1953 * 512 = 999936. The same values serve as X and Y.
    for (std::size_t i = 0; i < kPoints; i += 512) {
        const std::size_t count = std::min<std::size_t>(512, kPoints - i);
        series.AddXY({xs.data() + i, count}, {xs.data() + i, count}, clBlue);
    }
    QCOMPARE(series.Count(), static_cast<int>(kPoints));
    // x and y, and a few bytes for the whole series' colour.
    QVERIFY2(series.MemoryBytes() <= 16 * kPoints + 64, qPrintable(QString::number(series.MemoryBytes())));
    QCOMPARE(series.ValueColor(0), clBlue);
    QCOMPARE(series.ValueColor(static_cast<int>(kPoints) - 1), clBlue);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(TestLineSeries)
#include "test_line_series.moc"
