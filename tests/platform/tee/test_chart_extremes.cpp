// The chart at the edges of the double range and of the window: every point in view, readable labels, contrast.
#include "chart_pictures.h"

#include "chart_tools/readout_strip.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/chart.h"
#include "platform/vcl/decimal_separator.h"
#include "tests/support/chart_readout.h"

#include <QSet>
#include <QStyleFactory>
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The two vectors run in parallel: point i is x[i], y[i]. Fill counts by x alone, so y must hold
// at least as many values.
struct Points {
    std::vector<double> x;
    std::vector<double> y;
};

// Gives 22 points of one height. The zero span of y forces the Y view to be wider than the data,
// and x runs from -10 to 11, so zero is not its centre.
Points Flat(double value)
{
    Points points;
    for (int i = -10; i <= 11; ++i) {
        points.x.push_back(i);
        points.y.push_back(value);
    }
    return points;
}

// From one end to the other in equal shares, without forming their difference.
Points Straight(double fromX, double toX, double fromY, double toY, int count)
{
    Points points;
    // The loop includes count, so it makes count + 1 points: t is exactly 0 at the first and
    // exactly 1 at the last. A count of zero would divide 0 by 0.
    for (int i = 0; i <= count; ++i) {
        const double t = static_cast<double>(i) / count;
        // From -1E308 to 1E308 the difference would be 2E308, past the largest double of about
        // 1.8E308. The weighted ends never exceed the ends themselves, so every point stays
        // finite.
        points.x.push_back(fromX * (1 - t) + toX * t);
        points.y.push_back(fromY * (1 - t) + toY * t);
    }
    return points;
}

// y = x over a few neighbouring doubles.
Points Ulps(double from, int count)
{
    Points points;
    double x = from;
    // Stepping with nextafter visits each double in turn, whatever the spacing at that size.
    // Ulps(1, 4) gives five points, the last at 1 + 4 * 2^-52, about 8.9E-16 above the first.
    for (int i = 0; i <= count; ++i, x = std::nextafter(x, INFINITY)) {
        points.x.push_back(x);
        points.y.push_back(x);
    }
    return points;
}

// x^7 walked from 1E35 to 6E35 in steps of 1E35: up to 2.8E251.
Points Seventh()
{
    Points points;
    // The heights run from (1E35)^7 = 1E245 to (6E35)^7 = 279936E245, about 2.8E251. That top lies
    // beyond the 1E250 that QCustomPlot takes as a range end, so the Y axis needs scaled values.
    for (int i = 1; i <= 6; ++i) {
        const double x = i * 1e35;
        points.x.push_back(x);
        points.y.push_back(std::pow(x, 7));
    }
    return points;
}

Points Cubic()
{
    Points points;
    for (int i = 0; i <= 2000; ++i) {
        // Each x comes from the index, not from adding 0.01 again and again, so rounding errors do
        // not pile up over the 2001 points. The curve spans -800 to 800.
        const double x = -10 + i * 0.01;
        points.x.push_back(x);
        points.y.push_back(x * x * x - 20 * x);
    }
    return points;
}

void Fill(TLineSeries& series, const Points& points)
{
    // The points carry clBlue themselves, so CheckLabelsAndLine can look for blue whatever the
    // series colour is.
    for (std::size_t i = 0; i < points.x.size(); ++i)
        series.AddXY(points.x[i], points.y[i], "", clBlue);
}

QString Join(const QVector<QString>& labels)
{
    return QStringList(labels.begin(), labels.end()).join(" | ");
}

// What every picture must show: the line, and labels that are all different,
// each naming its tick, drawn whole inside the widget and clear of each other.
void CheckLabelsAndLine(const TChart& chart, const QImage& image)
{
    // This pixel lies outside the plot area, so it gives the bare face from which the line and the
    // labels are told apart.
    const QColor background = image.pixelColor(1, 1);
    // A failed QVERIFY2 returns from this helper only. The test function that called it carries
    // on, though the test already counts as failed.
    QVERIFY2(CountLine(image, clBlue, background, chart.axisRect()->rect()) > 0, "no line drawn");

    std::vector<QRect> all;
    for (const QCPAxis* axis : {chart.xAxis, chart.yAxis}) {
        // Labels and ticks are those of the last replot, so the chart has to be rendered before
        // this helper reads them.
        const QVector<QString> labels = axis->tickVectorLabels();
        const QVector<double> ticks = axis->tickVector();
        const AxisView view = axis == chart.xAxis ? chart.XView() : chart.YView();
        QVERIFY2(!labels.isEmpty(), "an axis without labels");
        QVERIFY2(QSet<QString>(labels.begin(), labels.end()).size() == labels.size(), qPrintable(Join(labels)));
        for (int i = 0; i < labels.size(); ++i) {
            // Tick values are in the axis's own unit, which differs from the data's when the view
            // has a non-zero exponent. The labels name true values, so the comparison is made
            // there.
            const double tick = view.ToTrue(ticks[i]);
            const double named = StrToFloat(labels[i].toStdString(), U',');
            // The tolerance is the gap to the next double at that tick: about 2.2E-16 at 1 but
            // only 4.9E-324 at 0, so a tick at zero must be labelled as zero.
            const double ulp = std::abs(std::nextafter(tick, INFINITY) - tick);
            QVERIFY2(std::abs(named - tick) <= ulp, qPrintable(labels[i]));
        }
        for (const QRect& box : LabelBoxes(*axis)) {
            QVERIFY2(image.rect().contains(box), qPrintable(Join(labels)));
            // Drawn, not hidden by the axis for leaving the widget.
            QVERIFY2(StrongestContrast(image, box, background) >= 4.5, qPrintable(Join(labels)));
            // Boxes of both axes go into one list, so the overlap check below also sets X labels
            // against Y labels, which come close at the corner.
            all.push_back(box);
        }
    }
    // Starting j at i + 1 compares each pair once and never a box with itself.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            QVERIFY2(!all[i].intersects(all[j]),
                     qPrintable(Join(chart.xAxis->tickVectorLabels()) + " / " + Join(chart.yAxis->tickVectorLabels())));
}

} // namespace

// Each test builds its own chart, so no zoom or data passes from one to the next. Qt Test runs
// initTestCase before them and feeds everyWalkIsShown one row at a time from the _data slot of the
// same name.
class TestChartExtremes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWalkIsShown_data();
    void everyWalkIsShown();
    void zoomStopsAtTheFloorAndComesBack();
    void zoomOutStopsAtTheDoubleRange();
    void darkPaletteKeepsContrast();
};

void TestChartExtremes::initTestCase()
{
    // CheckLabelsAndLine reads the labels back with a comma, so the separator must be set before a
    // chart writes any.
    SetDecimalSeparator(U',');
}

void TestChartExtremes::everyWalkIsShown_data()
{
    // The rows hold functions, so points are made only when their row runs. The lambdas are
    // wrapped explicitly because a value's type must match its column's type exactly.
    QTest::addColumn<std::function<Points()>>("points");
    QTest::addColumn<QSize>("size");

    const QSize designed(531, 339);
    QTest::newRow("flat 0") << std::function<Points()>([] { return Flat(0); }) << designed;
    // This is the smallest positive double. A tenth of it rounds to zero, so the margin round flat
    // data cannot be formed in the data's own unit.
    QTest::newRow("flat 4.9E-324") << std::function<Points()>([] { return Flat(4.9406564584124654e-324); }) << designed;
    QTest::newRow("flat 1E17") << std::function<Points()>([] { return Flat(1e17); }) << designed;
    QTest::newRow("flat -1E200") << std::function<Points()>([] { return Flat(-1e200); }) << designed;
    QTest::newRow("flat 1E300") << std::function<Points()>([] { return Flat(1e300); }) << designed;
    QTest::newRow("flat 1E15") << std::function<Points()>([] { return Flat(1e15); }) << designed;
    QTest::newRow("x^7 up to 2.8E251") << std::function<Points()>(Seventh) << designed;
    QTest::newRow("rising to the largest double")
        << std::function<Points()>([] { return Straight(0, 1, 0, DBL_MAX, 200); }) << designed;
    QTest::newRow("-1E308 to 1E308") << std::function<Points()>([] {
        return Straight(-1e308, 1e308, -1e308, 1e308, 200);
    }) << designed;
    // Four spacings at 1 are narrower than the zoom floor of 16, so the view must be wider than
    // the data, with the line still visible in it.
    QTest::newRow("a few ulps at 1") << std::function<Points()>([] { return Ulps(1, 4); }) << designed;
    QTest::newRow("nine ulps at 1") << std::function<Points()>([] { return Ulps(1, 9); }) << designed;
    QTest::newRow("a few ulps at 1E300") << std::function<Points()>([] { return Ulps(1e300, 4); }) << designed;
    QTest::newRow("minimum window") << std::function<Points()>(Cubic) << QSize(120, 87);
    // Neighbouring doubles at 1E300 differ only around the sixteenth digit, so distinct labels are
    // long here, just where the window leaves them least room.
    QTest::newRow("minimum window, a few ulps at 1E300")
        << std::function<Points()>([] { return Ulps(1e300, 4); }) << QSize(120, 87);
    QTest::newRow("1920 x 1080") << std::function<Points()>(Cubic) << QSize(1920, 1080);
}

void TestChartExtremes::everyWalkIsShown()
{
    QFETCH(std::function<Points()>, points);
    QFETCH(QSize, size);

    const Points data = points();
    TChart chart;
    chart.resize(size);
    Fill(*chart.AddSeries(), data);
    const QImage image = Render(chart);

    // The axes hold every point.
    const AxisView x = chart.XView();
    const AxisView y = chart.YView();
    // The bounds are checked on true values because the axis range may be scaled. Equality must
    // pass, since varying data may reach right to the view's edges.
    for (std::size_t i = 0; i < data.x.size(); ++i) {
        QVERIFY2(x.TrueLower() <= data.x[i] && data.x[i] <= x.TrueUpper(), qPrintable(QString::number(data.x[i])));
        QVERIFY2(y.TrueLower() <= data.y[i] && data.y[i] <= y.TrueUpper(), qPrintable(QString::number(data.y[i])));
    }
    // The axes' own ranges stay where QCustomPlot accepts them.
    QVERIFY(QCPRange::validRange(chart.xAxis->range()));
    QVERIFY(QCPRange::validRange(chart.yAxis->range()));
    CheckLabelsAndLine(chart, image);
}

void TestChartExtremes::zoomStopsAtTheFloorAndComesBack()
{
    TChart chart;
    // The loop below reads the axis range straight after each mouse release, so a zoom has to take
    // effect at once.
    chart.SetAnimatedZoom(false);
    chart.resize(531, 339);
    Fill(*chart.AddSeries(), Straight(-10, 10, -19, 21, 2000)); // y = 2x + 1
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // The first range is set by a repaint that comes through the event loop, so the test waits for
    // it before saving the views to return to.
    QTRY_COMPARE(chart.xAxis->range(), QCPRange(-10, 10));
    const AxisView dataX = chart.XView();
    const AxisView dataY = chart.YView();

    // Rectangles of 20 pixels about the line near x = 3.7, one after another,
    // far past the double's resolution.
    auto pixelOf = [&](double x) {
        // A true value goes through ToAxis before coordToPixel, which knows only axis units. The
        // lambda asks for the view at each call because every zoom may change the unit.
        return QPoint(qRound(chart.xAxis->coordToPixel(chart.XView().ToAxis(x))),
                      qRound(chart.yAxis->coordToPixel(chart.YView().ToAxis(2 * x + 1))));
    };
    double x = 3.7;
    // If each rectangle cut the span to a twentieth, sixteen would take 20 down to about 3E-20,
    // while doubles near 3.7 lie 4.4E-16 apart. The floor must therefore stop the zoom.
    for (int i = 0; i < 16; ++i) {
        const QPoint at = pixelOf(x);
        QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, at - QPoint(10, 10));
        QTest::mouseMove(&chart, at + QPoint(10, 10));
        QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, at + QPoint(10, 10));
        // The next rectangle is aimed at the centre of the view just reached, so the whole drag
        // stays inside the plot area.
        x = chart.XView().ToTrue((chart.xAxis->range().lower + chart.xAxis->range().upper) / 2);
    }
    QVERIFY(AtFloor(chart.XView()));
    QVERIFY(AtFloor(chart.YView()));
    CheckLabelsAndLine(chart, Render(chart));

    // At the floor the wheel and a rectangle keep the view's size and the point
    // under the pointer; a scroll still moves the view.
    const QPoint centre = chart.axisRect()->center();
    const double pointed = chart.XView().ToTrue(chart.xAxis->pixelToCoord(centre.x() + 60));
    // An angle delta of 120 is one wheel notch, so this single event asks for ten notches of
    // zooming in.
    QWheelEvent more(centre + QPoint(60, 0), chart.mapToGlobal(centre + QPoint(60, 0)), QPoint(), QPoint(0, 120 * 10),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&chart, &more);
    QVERIFY(AtFloor(chart.XView()));
    QCOMPARE(chart.XView().ToTrue(chart.xAxis->pixelToCoord(centre.x() + 60)), pointed);
    QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseMove(&chart, centre + QPoint(20, 20));
    QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, centre + QPoint(20, 20));
    QVERIFY(AtFloor(chart.XView()));
    const AxisView floorX = chart.XView();
    QTest::mousePress(&chart, Qt::RightButton, Qt::NoModifier, centre);
    QTest::mouseMove(&chart, centre + QPoint(100, 0));
    QTest::mouseRelease(&chart, Qt::RightButton, Qt::NoModifier, centre + QPoint(100, 0));
    // Dragging to the right pulls the picture along and brings smaller X values into view, so the
    // upper end must fall.
    QVERIFY(chart.XView().TrueUpper() < floorX.TrueUpper());
    QVERIFY(AtFloor(chart.XView()));

    // And back to the whole line.
    QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, centre);
    // One double-click must undo all the rectangles and the scroll together, back to the ends
    // saved before the first zoom.
    QCOMPARE(chart.XView().TrueLower(), dataX.TrueLower());
    QCOMPARE(chart.XView().TrueUpper(), dataX.TrueUpper());
    QCOMPARE(chart.YView().TrueLower(), dataY.TrueLower());
    QCOMPARE(chart.YView().TrueUpper(), dataY.TrueUpper());
    CheckLabelsAndLine(chart, Render(chart));
}

void TestChartExtremes::zoomOutStopsAtTheDoubleRange()
{
    TChart chart;
    chart.resize(531, 339);
    Fill(*chart.AddSeries(), Straight(-1e307, 1e307, -1e307, 1e307, 100));
    // Rendering lays out the axis rect and fits the axes, so the pointer position taken from it
    // next is meaningful.
    Render(chart);
    // Off centre, the two ends of an axis move out by different amounts. One meets the limit
    // first, and the other must still get to its own.
    const QPoint at = chart.axisRect()->center() + QPoint(40, -30);
    for (int i = 0; i < 4; ++i) {
        QWheelEvent wheel(at, chart.mapToGlobal(at), QPoint(), QPoint(0, -120 * 100), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&chart, &wheel);
    }
    // The distance between these ends overflows a double, so the view can hold it only in a larger
    // unit.
    for (const AxisView& view : {chart.XView(), chart.YView()}) {
        QCOMPARE(view.TrueLower(), -DBL_MAX);
        QCOMPARE(view.TrueUpper(), DBL_MAX);
    }
    CheckLabelsAndLine(chart, Render(chart));
}

void TestChartExtremes::darkPaletteKeepsContrast()
{
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    // Button is the role the chart's face is painted with, and it matches Window here.
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);

    // A widget does not own the style it is given; this one outlives the chart.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    TChart chart;
    // Fusion paints from the palette on every platform, while a native style may ignore parts of
    // it.
    chart.setStyle(fusion.get());
    chart.setPalette(dark);
    chart.resize(531, 339);
    ChartReadout& readout = AttachReadout(chart);
    // Declared after the chart, the strip is destroyed before it.
    ReadoutStrip strip(readout);
    strip.setStyle(fusion.get());
    strip.setPalette(dark);
    strip.resize(531, strip.sizeHint().height());
    Fill(*chart.AddSeries(), Cubic());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QPointF centre = chart.axisRect()->center();
    QMouseEvent hover(QEvent::MouseMove, centre, chart.mapToGlobal(centre), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the read-out can be checked on the next
    // line.
    QApplication::sendEvent(&chart, &hover);
    QVERIFY(!ReadoutOf(chart).isEmpty());
    const QImage image = Render(chart);
    const QColor background = image.pixelColor(1, 1);

    // The labels, the axis lines and the read-out against the chart's face.
    for (const QCPAxis* axis : {chart.xAxis, chart.yAxis})
        for (const QRect& box : LabelBoxes(*axis))
            QVERIFY2(StrongestContrast(image, box, background) >= 4.5, qPrintable(axis->tickVectorLabels().join(' ')));
    const QRect area = chart.axisRect()->rect();
    // The three columns straddle the left edge of the plot area, where the Y axis line runs.
    // Leaving off 20 pixels at each end keeps the corners out.
    QVERIFY(StrongestContrast(image, QRect(area.left() - 1, area.top() + 20, 3, area.height() - 40), background) >=
            4.5);
    // The read-out's strip, a widget of the window's palette: its text against its own ground.
    const QImage stripImage = strip.grab().toImage();
    // The sampled pixel has to be bare ground; on a letter, the contrast would be measured from
    // the text colour instead.
    const QColor stripFace = stripImage.pixelColor(stripImage.width() - 2, 1);
    QVERIFY(StrongestContrast(stripImage, stripImage.rect(), stripFace) >= 4.5);

    // The line, blue as ever: its strongest pixel against the face.
    QVERIFY(CountLine(image, clBlue, background, area) > area.width());
    // Starting at 1 makes a picture without line pixels fail the check below.
    double line = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsLine(image.pixel(x, y), clBlue, background))
                line = std::max(line, Contrast(image.pixelColor(x, y), background));
    QVERIFY2(line >= 3, qPrintable(QString::number(line)));
}

// QTEST_MAIN creates the application object that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestChartExtremes)
#include "test_chart_extremes.moc"
