// The line series' points: the X order, labels and colours that go with them, clearing.
#include "platform/tee/chart.h"

#include <QtTest>

#include <string>
#include <vector>

namespace {

struct Point {
    double x;
    double y;
    std::string label;
    TColor colour;
};

} // namespace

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
};

void TestLineSeries::keepsXAscending_data()
{
    QTest::addColumn<std::vector<Point>>("added");
    QTest::addColumn<std::vector<int>>("returned");
    // Where each added point ends up, listed by final index as positions in "added".
    QTest::addColumn<std::vector<int>>("order");

    QTest::newRow("ascending goes to the end")
        << std::vector<Point>{{1, 10, "", clBlue}, {2, 20, "b", clRed}, {3, 30, "", clTeeColor}}
        << std::vector<int>{0, 1, 2} << std::vector<int>{0, 1, 2};
    QTest::newRow("equal X goes after the equal one")
        << std::vector<Point>{{1, 10, "a", clBlue}, {1, 11, "b", clRed}, {1, 12, "", clTeal}}
        << std::vector<int>{0, 1, 2} << std::vector<int>{0, 1, 2};
    QTest::newRow("smaller X goes to the front")
        << std::vector<Point>{{5, 50, "", clBlue}, {7, 70, "", clBlue}, {2, 20, "front", clRed}}
        << std::vector<int>{0, 1, 0} << std::vector<int>{2, 0, 1};
    QTest::newRow("smaller X goes after the last not larger")
        << std::vector<Point>{{1, 1, "", clBlue},
                              {3, 3, "", clBlue},
                              {3, 4, "c", clTeal},
                              {5, 5, "e", clBlue},
                              {3, 9, "mid", clRed}}
        << std::vector<int>{0, 1, 2, 3, 3} << std::vector<int>{0, 1, 2, 4, 3};
    QTest::newRow("inserts shift earlier labels") << std::vector<Point>{{10, 0, "ten", clBlue},
                                                                        {20, 0, "twenty", clRed},
                                                                        {15, 0, "", clTeal},
                                                                        {0, 0, "zero", clYellow},
                                                                        {12, 0, "twelve", clTeeColor}}
                                                  << std::vector<int>{0, 1, 1, 0, 2} << std::vector<int>{3, 0, 4, 2, 1};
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
    series.SetSeriesColor(clPurple);
    for (std::size_t i = 0; i < added.size(); ++i)
        QCOMPARE(series.AddXY(added[i].x, added[i].y, added[i].label, added[i].colour), returned[i]);

    QCOMPARE(series.Count(), static_cast<int>(order.size()));
    for (int i = 0; i < series.Count(); ++i) {
        const Point& expected = added[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        QCOMPARE(series.XValue(i), expected.x);
        QCOMPARE(series.YValue(i), expected.y);
        QCOMPARE(series.Label(i), expected.label);
        QCOMPARE(series.ValueColor(i), expected.colour == clTeeColor ? clPurple : expected.colour);
    }
}

void TestLineSeries::clearEmptiesEverythingAndKeepsStorage()
{
    TChart chart;
    TLineSeries& series = *chart.AddSeries();
    for (int i = 0; i < 20000; ++i)
        series.AddXY(i, i * 0.5, i % 1000 == 0 ? "mark" : "", clBlue);
    const std::size_t capacity = series.Capacity();
    QVERIFY(capacity >= 20000);

    series.Clear();
    QCOMPARE(series.Count(), 0);
    QCOMPARE(series.Capacity(), capacity);

    // Nothing of the old points survives: the label and colour slots are empty again.
    QCOMPARE(series.AddXY(-5, 1, "", clTeeColor), 0);
    QCOMPARE(series.Label(0), std::string());
    QCOMPARE(series.ValueColor(0), clRed);
    QCOMPARE(series.AddXY(-6, 2, "", clTeeColor), 0);
    QCOMPARE(series.Label(1), std::string());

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
    series.AddXY(2, 0);
    QCOMPARE(series.ValueColor(0), clBlue);
    QCOMPARE(series.ValueColor(1), clRed);
    QCOMPARE(series.ValueColor(2), clRed);

    series.SetSeriesColor(clTeal);
    QCOMPARE(series.ValueColor(0), clBlue);
    QCOMPARE(series.ValueColor(1), clTeal);
}

void TestLineSeries::indexOutsideThePointsThrows()
{
    TChart chart;
    TLineSeries& series = *chart.AddSeries();
    series.AddXY(1, 2);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, series.XValue(1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, series.YValue(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, series.Label(1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, series.ValueColor(5));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, chart.Series(1));
    QCOMPARE(chart.Series(0), &series);
    QCOMPARE(chart.SeriesCount(), 1);
}

QTEST_MAIN(TestLineSeries)
#include "test_line_series.moc"
