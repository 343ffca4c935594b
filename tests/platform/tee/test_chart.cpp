// The chart: its settings, the drawn line and its colours, the axes following the data, repainting.
#include "chart_pictures.h"

#include "platform/tee/chart.h"

#include <QPainter>
#include <QtTest>

#include <cmath>
#include <random>

namespace {

QColor Face(const TChart& chart)
{
    return chart.palette().color(QPalette::Button);
}

// The points of y = x * x on [0, 1], all of one colour.
void Parabola(TLineSeries& series, int count, TColor colour)
{
    for (int i = 0; i <= count; ++i) {
        const double x = static_cast<double>(i) / count;
        series.AddXY(x, x * x, "", colour);
    }
}

} // namespace

class TestChart : public QObject {
    Q_OBJECT
private slots:
    void plainFlatChart();
    void marginsAroundThePlotArea_data();
    void marginsAroundThePlotArea();
    void lineColour_data();
    void lineColour();
    void segmentColourComesFromItsEndPoint();
    void denseLineShowsItsExtremes_data();
    void denseLineShowsItsExtremes();
    void denseLineMatchesTheFullLine();
    void axesFollowTheData();
    void insertedPointIsDrawn();
    void zoomedAxesStayUntilCleared();
    void oneRepaintPerBatchOfPoints();
};

void TestChart::plainFlatChart()
{
    TChart chart;
    chart.resize(400, 300);
    chart.AddSeries();
    QVERIFY(!chart.legend->visible());
    // The axis rect alone: there is no title row.
    QCOMPARE(chart.plotLayout()->elementCount(), 1);
    QCOMPARE(chart.plotLayout()->elementAt(0), chart.axisRect());
    QCOMPARE(chart.axisRect()->backgroundBrush().style(), Qt::NoBrush);
    QVERIFY(chart.AnimatedZoom());
    QVERIFY(!chart.Zoomed());

    // The button face shows everywhere but on the axes and the grid, inside
    // the plot area as well as around it.
    const QImage image = Render(chart);
    const QRect inside = chart.axisRect()->rect().adjusted(2, 2, -2, -2);
    int face = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            face += image.pixelColor(x, y) == Face(chart);
    QVERIFY2(face > inside.width() * inside.height() * 9 / 10, qPrintable(QString::number(face)));
    QCOMPARE(image.pixelColor(1, 1), Face(chart));
}

void TestChart::marginsAroundThePlotArea_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QMargins>("percent");
    QTest::addColumn<QMargins>("pixels");

    QTest::newRow("default 1 %") << QSize(500, 300) << QMargins() << QMargins(5, 3, 5, 3);
    QTest::newRow("designed window size") << QSize(531, 339) << QMargins() << QMargins(5, 3, 5, 3);
    QTest::newRow("wide and short") << QSize(1200, 150) << QMargins() << QMargins(12, 2, 12, 2);
    QTest::newRow("set per side") << QSize(500, 300) << QMargins(3, 4, 2, 10) << QMargins(15, 12, 10, 30);
}

void TestChart::marginsAroundThePlotArea()
{
    QFETCH(QSize, size);
    QFETCH(QMargins, percent);
    QFETCH(QMargins, pixels);

    TChart chart;
    chart.resize(size);
    if (!percent.isNull())
        chart.SetMargins(percent.left(), percent.top(), percent.right(), percent.bottom());
    Parabola(*chart.AddSeries(), 10, clBlue);
    Render(chart);
    QCOMPARE(chart.axisRect()->outerRect(), QRect(QPoint(0, 0), size).marginsRemoved(pixels));
    // The axes with their labels fit inside: the plot area proper is smaller still.
    QVERIFY(chart.axisRect()->outerRect().contains(chart.axisRect()->rect()));
    QVERIFY(chart.axisRect()->rect().width() < chart.axisRect()->outerRect().width());
}

void TestChart::lineColour_data()
{
    QTest::addColumn<TColor>("pointColour");
    QTest::addColumn<TColor>("seriesColour");
    QTest::addColumn<TColor>("drawn");
    QTest::addColumn<TColor>("notDrawn");

    QTest::newRow("blue points of a red series are blue") << clBlue << clRed << clBlue << clRed;
    QTest::newRow("points without colour take the series colour") << clTeeColor << clRed << clRed << clBlue;
    QTest::newRow("another series colour") << clTeeColor << clTeal << clTeal << clRed;
    QTest::newRow("own colour wins over any series colour") << clPurple << clBlue << clPurple << clBlue;
}

void TestChart::lineColour()
{
    QFETCH(TColor, pointColour);
    QFETCH(TColor, seriesColour);
    QFETCH(TColor, drawn);
    QFETCH(TColor, notDrawn);

    TChart chart;
    chart.resize(400, 300);
    TLineSeries& series = *chart.AddSeries();
    if (seriesColour != clRed)
        series.SetSeriesColor(seriesColour);
    Parabola(series, 200, pointColour);
    const QImage image = Render(chart);
    const int along = CountLine(image, drawn, Face(chart));
    // The parabola crosses the whole plot area, so it covers at least its width in pixels.
    QVERIFY2(along >= chart.axisRect()->width(), qPrintable(QString::number(along)));
    QCOMPARE(CountLine(image, notDrawn, Face(chart)), 0);
}

void TestChart::segmentColourComesFromItsEndPoint()
{
    // Points 0..5 have no colour (red series), 6..10 are blue: the segment 5 -> 6 is blue.
    TChart chart;
    chart.resize(400, 300);
    TLineSeries& series = *chart.AddSeries();
    for (int i = 0; i <= 10; ++i)
        series.AddXY(i, i % 2, "", i <= 5 ? clTeeColor : clBlue);
    const QImage image = Render(chart);
    const int split = qRound(chart.xAxis->coordToPixel(5));
    const QRect area = chart.axisRect()->rect();
    const QRect left(area.left(), area.top(), split - 1 - area.left(), area.height());
    const QRect right(split + 2, area.top(), area.right() - split - 1, area.height());
    QVERIFY(CountLine(image, clRed, Face(chart), left) > area.width() / 3);
    QCOMPARE(CountLine(image, clBlue, Face(chart), left), 0);
    QVERIFY(CountLine(image, clBlue, Face(chart), right) > area.width() / 3);
    QCOMPARE(CountLine(image, clRed, Face(chart), right), 0);
}

void TestChart::denseLineShowsItsExtremes_data()
{
    QTest::addColumn<int>("spikeAt");
    QTest::addColumn<double>("spike");

    QTest::newRow("spike up") << 437501 << 1.0;
    QTest::newRow("spike down") << 262143 << -1.0;
    QTest::newRow("spike near the right edge") << 990001 << 1.0;
}

void TestChart::denseLineShowsItsExtremes()
{
    QFETCH(int, spikeAt);
    QFETCH(double, spike);

    // A million flat points with one of them far off; the view spans the
    // spike's height, so it must show as a vertical line from the flat line.
    // The spikes stand clear of the tick marks, which are drawn over the line.
    TChart chart;
    chart.resize(500, 300);
    TLineSeries& series = *chart.AddSeries();
    for (int i = 0; i < 1000000; ++i)
        series.AddXY(i, i == spikeAt ? spike : 0.0, "", clBlue);
    const QImage image = Render(chart);

    const int column = qRound(chart.xAxis->coordToPixel(spikeAt));
    const int from = qRound(chart.yAxis->coordToPixel(0));
    const int to = qRound(chart.yAxis->coordToPixel(spike));
    // Every row between the flat line and the tip, leaving the antialiased ends aside.
    int missing = 0;
    for (int y = std::min(from, to) + 1; y < std::max(from, to); ++y) {
        double coverage = 0;
        for (int x = column - 1; x <= column + 1; ++x)
            coverage += Coverage(image.pixel(x, y), ToQColor(clBlue), Face(chart));
        missing += coverage < 0.5;
    }
    QCOMPARE(missing, 0);
    const int height = std::abs(to - from) + 1;
    // Away from the spike only the flat line is drawn.
    const QRect away(chart.axisRect()->left() + 2, std::min(from, to) + 3, column - 5 - chart.axisRect()->left(),
                     height - 6);
    QCOMPARE(CountLine(image, clBlue, Face(chart), away), 0);
}

void TestChart::denseLineMatchesTheFullLine()
{
    // Drawn aliased, the reduced line must agree with the full polyline to
    // within one pixel: the rasteriser may end a run a row apart, or put a
    // point on a column edge into the neighbouring column, as it does for any
    // two polylines through the same extremes. A reduction that dropped real
    // points would miss extremes by many pixels.
    TChart chart;
    chart.resize(500, 320);
    chart.setNotAntialiasedElements(QCP::aeAll);
    TLineSeries& series = *chart.AddSeries();
    std::mt19937_64 random(11);
    std::normal_distribution<double> noise(0.0, 1.0);
    double walk = 0;
    const int count = 300000;
    for (int i = 0; i < count; ++i)
        series.AddXY(i, walk += noise(random), "", clBlue);
    Render(chart);
    // Keep the line clear of the axes and their tick marks.
    chart.xAxis->scaleRange(1.04);
    chart.yAxis->scaleRange(1.1);
    const QImage drawn = Render(chart);

    QImage full(drawn.size(), QImage::Format_RGB32);
    full.fill(Face(chart));
    {
        QPainter painter(&full);
        painter.setClipRect(chart.axisRect()->rect());
        painter.setPen(QPen(ToQColor(clBlue), 1));
        QPolygonF line;
        for (int i = 0; i < count; ++i)
            line << QPointF(chart.xAxis->coordToPixel(series.XValue(i)), chart.yAxis->coordToPixel(series.YValue(i)));
        painter.drawPolyline(line);
    }

    // Every line pixel of either picture has one of the other within one
    // pixel, but for the odd stray of the rasteriser.
    const QRect area = chart.axisRect()->rect();
    auto near = [&](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (area.contains(x + dx, y + dy) && IsLine(image.pixel(x + dx, y + dy), clBlue, Face(chart)))
                    return true;
        return false;
    };
    int linePixels = 0;
    int strays = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool inDrawn = IsLine(drawn.pixel(x, y), clBlue, Face(chart));
            const bool inFull = IsLine(full.pixel(x, y), clBlue, Face(chart));
            linePixels += inFull;
            strays += (inDrawn && !near(full, x, y)) + (inFull && !near(drawn, x, y));
        }
    QVERIFY(linePixels > area.width() * 10);
    QVERIFY2(strays * 1000 <= linePixels, qPrintable(QString("%1 of %2 pixels astray").arg(strays).arg(linePixels)));
}

void TestChart::axesFollowTheData()
{
    TChart chart;
    chart.resize(400, 300);
    TLineSeries& series = *chart.AddSeries();
    series.AddXY(-2, 5, "", clBlue);
    series.AddXY(3, -1, "", clBlue);
    series.AddXY(1, 7, "", clBlue);
    Render(chart);
    QCOMPARE(chart.xAxis->range(), QCPRange(-2, 3));
    QCOMPARE(chart.yAxis->range(), QCPRange(-1, 7));

    // More points widen the axes; a clear and a new plot shows just the new points.
    series.AddXY(10, 20, "", clBlue);
    Render(chart);
    QCOMPARE(chart.xAxis->range(), QCPRange(-2, 10));
    QCOMPARE(chart.yAxis->range(), QCPRange(-1, 20));
    series.Clear();
    series.AddXY(100, 0.5, "", clBlue);
    series.AddXY(101, 0.25, "", clBlue);
    Render(chart);
    QCOMPARE(chart.xAxis->range(), QCPRange(100, 101));
    QCOMPARE(chart.yAxis->range(), QCPRange(0.25, 0.5));
}

void TestChart::insertedPointIsDrawn()
{
    // A point with a smaller X lands among points already drawn once; the
    // next repaint must see it in the axes and in the line.
    TChart chart;
    chart.resize(500, 300);
    TLineSeries& series = *chart.AddSeries();
    for (int i = 0; i < 400000; ++i)
        series.AddXY(i, (i % 2) * 0.5, "", clBlue);
    Render(chart);
    QCOMPARE(chart.yAxis->range(), QCPRange(0, 0.5));

    const double x = 123456.5;
    QCOMPARE(series.AddXY(x, 4, "", clBlue), 123457);
    const QImage image = Render(chart);
    QCOMPARE(chart.yAxis->range(), QCPRange(0, 4));
    const int column = qRound(chart.xAxis->coordToPixel(x));
    int missing = 0;
    for (int y = qRound(chart.yAxis->coordToPixel(3.5)); y < qRound(chart.yAxis->coordToPixel(1)); ++y) {
        double coverage = 0;
        for (int dx = -1; dx <= 1; ++dx)
            coverage += Coverage(image.pixel(column + dx, y), ToQColor(clBlue), Face(chart));
        missing += coverage < 0.5;
    }
    QCOMPARE(missing, 0);
}

void TestChart::zoomedAxesStayUntilCleared()
{
    TChart chart;
    chart.SetAnimatedZoom(false);
    chart.resize(400, 300);
    TLineSeries& series = *chart.AddSeries();
    Parabola(series, 100, clBlue);
    Render(chart);
    // A wheel notch is a zoom like any other.
    QWheelEvent wheel(chart.axisRect()->center(), chart.mapToGlobal(chart.axisRect()->center()), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&chart, &wheel);
    QVERIFY(chart.Zoomed());
    const QCPRange x = chart.xAxis->range();
    const QCPRange y = chart.yAxis->range();

    series.AddXY(5, 30, "", clBlue);
    Render(chart);
    QCOMPARE(chart.xAxis->range(), x);
    QCOMPARE(chart.yAxis->range(), y);

    series.Clear();
    QVERIFY(!chart.Zoomed());
    series.AddXY(5, 30, "", clBlue);
    series.AddXY(6, 40, "", clBlue);
    Render(chart);
    QCOMPARE(chart.xAxis->range(), QCPRange(5, 6));
    QCOMPARE(chart.yAxis->range(), QCPRange(30, 40));
}

void TestChart::oneRepaintPerBatchOfPoints()
{
    TChart chart;
    chart.resize(400, 300);
    TLineSeries& series = *chart.AddSeries();
    QCoreApplication::processEvents();
    int replots = 0;
    connect(&chart, &QCustomPlot::afterReplot, this, [&replots] { ++replots; });

    for (int round = 1; round <= 2; ++round) {
        series.Clear();
        Parabola(series, 5000, clBlue);
        QCOMPARE(replots, round - 1); // nothing is drawn while the points come in
        QTRY_COMPARE(replots, round);
        QTest::qWait(30);
        QCOMPARE(replots, round);
    }
    QCOMPARE(chart.xAxis->range(), QCPRange(0, 1));
}

QTEST_MAIN(TestChart)
#include "test_chart.moc"
