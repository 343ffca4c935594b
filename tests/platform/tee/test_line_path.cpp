// The series' drawn path: real extremes per pixel column, colours of the segments, clipping.
#include "platform/tee/line_path.h"
#include "platform/tee/line_series.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace {

// Keys over [keyLow, keyHigh] onto [0, width) pixels; values onto [0, height) with larger values higher up.
class LinearMapping final : public AxisMapping {
public:
    // The low and high ends of an axis must differ, since the conversions divide by their
    // distance.
    LinearMapping(double keyLow, double keyHigh, double width, double valueLow, double valueHigh, double height,
                  bool reversed = false)
        : keyLow_(keyLow), keyHigh_(keyHigh), width_(width), valueLow_(valueLow), valueHigh_(valueHigh),
          height_(height), reversed_(reversed)
    {
    }
    double KeyToPixel(double key) const override
    {
        // The share is not limited to 0..1, so keys outside the view land outside the width: for
        // keys 0..4 on 400 pixels, key 5 gives 500.
        const double share = (key - keyLow_) / (keyHigh_ - keyLow_);
        return (reversed_ ? 1 - share : share) * width_;
    }
    double PixelToKey(double pixel) const override
    {
        // The inverse of KeyToPixel, mirrored in the same way when reversed.
        const double share = pixel / width_;
        return keyLow_ + (reversed_ ? 1 - share : share) * (keyHigh_ - keyLow_);
    }
    double ValueToPixel(double value) const override
    {
        // Measured from the high end, so that value lands on pixel 0: for 0..1 on 100 pixels, 0.75
        // gives 25.
        return (valueHigh_ - value) / (valueHigh_ - valueLow_) * height_;
    }
    bool KeysDescend() const override { return reversed_; }

private:
    double keyLow_, keyHigh_, width_, valueLow_, valueHigh_, height_;
    bool reversed_;
};

// Owns the arrays, summary and runs that a LineSource points into. It must outlive the source and
// stay unchanged while the source is in use.
struct Data {
    std::vector<double> x, y;
    std::vector<TColor> colours;
    BlockSummary summary;
    ColourRuns runs;

    LineSource Source(TColor seriesColour = clRed)
    {
        summary.Update(y.data(), y.size());
        // Cleared first so that a second call does not append the colours to those already there.
        runs.Clear();
        for (TColor colour : colours)
            runs.Append(colour, 1);
        // The series colour stands in for points whose own colour is clTeeColor.
        return LineSource{x.data(), y.data(), &runs, &summary, seriesColour, clTeeColor};
    }
};

Data Generate(const QString& shape, std::size_t count, TColor colour = clBlue)
{
    Data d;
    // A fixed seed, so that a shape has the same points in each run.
    std::mt19937_64 random(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    double walk = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Keys run from 0 up to, but not including, 1.
        const double x = static_cast<double>(i) / static_cast<double>(count);
        // A shape not named below stays at zero throughout. Among the spikes, point 0 is at 50 and
        // point 7919 at -50.
        double y = 0;
        if (shape == "walk")
            y = walk += noise(random);
        else if (shape == "noisy sine")
            y = std::sin(x * 40) + 0.3 * noise(random);
        else if (shape == "flat with spikes")
            y = i % 9973 == 0 ? 50.0 : (i % 7919 == 0 ? -50.0 : 0.0);
        d.x.push_back(x);
        d.y.push_back(y);
        d.colours.push_back(colour);
    }
    return d;
}

// Starts inside out, so that the first value added becomes both ends. The values are pixels, so
// low is the upper end on the screen.
struct ColumnExtent {
    double low = INFINITY;
    double high = -INFINITY;
    void Add(double v)
    {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

// Device pixel columns as the painter sees them (see BuildLinePath).
long Column(double pixel, double ratio, double offset)
{
    // With a ratio of 1.5 and an offset of 0.75, pixel 10.3 becomes 16.2 and falls in column 16.
    return std::lround(std::floor(pixel * ratio + offset));
}

// A column without points has no entry, so the number of entries can be compared too.
std::map<long, ColumnExtent> ExtentsOfPoints(const Data& d, const AxisMapping& m, double ratio, double offset)
{
    std::map<long, ColumnExtent> columns;
    for (std::size_t i = 0; i < d.x.size(); ++i)
        columns[Column(m.KeyToPixel(d.x[i]), ratio, offset)].Add(m.ValueToPixel(d.y[i]));
    return columns;
}

// Looks only at the corners of the path, not at the lines between them, so an extreme has to be a
// corner to count.
std::map<long, ColumnExtent> ExtentsOfPath(const LinePath& path, double ratio, double offset)
{
    std::map<long, ColumnExtent> columns;
    for (const QPointF& p : path.points)
        columns[Column(p.x(), ratio, offset)].Add(p.y());
    return columns;
}

} // namespace

class TestLinePath : public QObject {
    Q_OBJECT
private slots:
    void columnsKeepTheRealExtremes_data();
    void columnsKeepTheRealExtremes();
    void fewPointsAreDrawnAsTheyAre();
    void segmentTakesTheColourOfItsEndPoint_data();
    void segmentTakesTheColourOfItsEndPoint();
    void farPointsAreClippedToTheBounds();
    void pointsBeyondThePixelRangeStillLeadOutOfTheView();
};

void TestLinePath::columnsKeepTheRealExtremes_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<bool>("reversed");
    // Where the painter puts pixel 0, in device pixels: QCPPainter shifts by half a pixel when antialiasing.
    QTest::addColumn<double>("pixelOffset");

    QTest::newRow("random walk") << "walk" << 400000 << 1.0 << false << 0.0;
    QTest::newRow("random walk, shifted half a pixel") << "walk" << 400000 << 1.0 << false << 0.5;
    // The offset is in device pixels: half a pixel of the chart is 1.0 at a ratio of 2 and 0.75 at
    // 1.5.
    QTest::newRow("noisy sine, high density screen") << "noisy sine" << 300000 << 2.0 << false << 1.0;
    QTest::newRow("spikes among flat points") << "flat with spikes" << 1000000 << 1.0 << false << 0.5;
    QTest::newRow("reversed key axis") << "walk" << 200000 << 1.5 << true << 0.75;
}

void TestLinePath::columnsKeepTheRealExtremes()
{
    QFETCH(QString, shape);
    QFETCH(int, count);
    QFETCH(double, pixelRatio);
    QFETCH(bool, reversed);
    QFETCH(double, pixelOffset);

    Data d = Generate(shape, static_cast<std::size_t>(count));
    // These are iterators into d.y, so the values must not be changed while they are in use.
    // Mapping the full range onto the height keeps all points inside the bounds.
    const auto [low, high] = std::minmax_element(d.y.begin(), d.y.end());
    const double width = 377;
    const LinearMapping mapping(0, 1, width, *low, *high, 250, reversed);
    LinePath path;
    const LineSource source = d.Source();
    BuildLinePath(source, 0, d.x.size(), mapping, pixelRatio, pixelOffset, QRectF(-2, -2, width + 4, 254), path);

    // One colour, everything in bounds: one unbroken polyline.
    QCOMPARE(path.strokes.size(), std::size_t{1});
    QCOMPARE(path.strokes[0].count, path.points.size());
    // Allows four points per device column and two columns to spare: 4 * (377 + 2) = 1516 at a
    // ratio of 1, for as many as a million points.
    QVERIFY2(path.points.size() <= static_cast<std::size_t>(4 * (width * pixelRatio + 2)),
             qPrintable(QString::number(path.points.size())));

    const auto expected = ExtentsOfPoints(d, mapping, pixelRatio, pixelOffset);
    const auto drawn = ExtentsOfPath(path, pixelRatio, pixelOffset);
    // Equal sizes, together with finding each expected column below, rule out extra columns in the
    // path.
    QCOMPARE(drawn.size(), expected.size());
    for (const auto& [column, extent] : expected) {
        const auto found = drawn.find(column);
        QVERIFY2(found != drawn.end(), qPrintable(QString("column %1 not drawn").arg(column)));
        QCOMPARE(found->second.low, extent.low);
        QCOMPARE(found->second.high, extent.high);
    }
    // The path runs through the real first and last points.
    QCOMPARE(path.points.front(), QPointF(mapping.KeyToPixel(d.x.front()), mapping.ValueToPixel(d.y.front())));
    QCOMPARE(path.points.back(), QPointF(mapping.KeyToPixel(d.x.back()), mapping.ValueToPixel(d.y.back())));
}

void TestLinePath::fewPointsAreDrawnAsTheyAre()
{
    Data d = Generate("walk", 500);
    const LinearMapping mapping(0, 1, 400, -50, 50, 300);
    LinePath path;
    const LineSource source = d.Source();
    // A view inside the data: from one point before it to one after.
    BuildLinePath(source, 100, 301, mapping, 1.0, 0.0, QRectF(-1e6, -1e6, 2e6, 2e6), path);
    // The end index is exclusive: 100 up to 301 is 201 points. They cover about 160 pixels, too
    // few points per column for any to be dropped. The huge bounds keep clipping out of it.
    QCOMPARE(path.points.size(), std::size_t{201});
    for (std::size_t i = 0; i < path.points.size(); ++i)
        QCOMPARE(path.points[i], QPointF(mapping.KeyToPixel(d.x[100 + i]), mapping.ValueToPixel(d.y[100 + i])));
}

// switchAt is the index of the first blue point. With 2, a single teal segment, from point 0 to
// point 1, comes before the change.
void TestLinePath::segmentTakesTheColourOfItsEndPoint_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("switchAt");

    QTest::newRow("sparse") << 50 << 20;
    QTest::newRow("dense, switch inside a column") << 200000 << 123457;
    QTest::newRow("dense, switch after the first segment") << 200000 << 2;
}

void TestLinePath::segmentTakesTheColourOfItsEndPoint()
{
    QFETCH(int, count);
    QFETCH(int, switchAt);

    // Points before switchAt have no colour of their own (series colour teal), the rest are blue.
    Data d = Generate("walk", static_cast<std::size_t>(count));
    // clTeeColor marks a point as having no colour of its own; Source(clTeal) below supplies teal
    // for these.
    std::fill(d.colours.begin(), d.colours.begin() + switchAt, clTeeColor);
    const auto [low, high] = std::minmax_element(d.y.begin(), d.y.end());
    const LinearMapping mapping(0, 1, 300, *low, *high, 200);
    LinePath path;
    const LineSource source = d.Source(clTeal);
    BuildLinePath(source, 0, d.x.size(), mapping, 1.0, 0.0, QRectF(0, 0, 300, 200), path);

    QCOMPARE(path.strokes.size(), std::size_t{2});
    QCOMPARE(path.strokes[0].colour, clTeal);
    QCOMPARE(path.strokes[1].colour, clBlue);
    // The blue stroke starts where the teal one ends, and its first segment
    // leads to the first blue point.
    const LineStroke& blue = path.strokes[1];
    // Strokes are stretches of the shared list of points, and the joining point must be reached by
    // both, or a gap would show between the colours.
    QCOMPARE(path.points[blue.first], path.points[path.strokes[0].first + path.strokes[0].count - 1]);
    const QPointF firstBlue(mapping.KeyToPixel(d.x[static_cast<std::size_t>(switchAt)]),
                            mapping.ValueToPixel(d.y[static_cast<std::size_t>(switchAt)]));
    QCOMPARE(path.points[blue.first + 1], firstBlue);
}

void TestLinePath::farPointsAreClippedToTheBounds()
{
    // A spike a trillion times taller than the view and a point far to the right.
    Data d;
    // On the mapping below, the last key lands at 1e11 pixels and the spike about 1e17 pixels
    // above the view.
    d.x = {0, 1, 2, 3, 1e9};
    d.y = {0, 1e15, 0, 1, 0.5};
    d.colours.assign(5, clBlue);
    const LinearMapping mapping(0, 4, 400, 0, 1, 100);
    // Eight pixels wider than the view on each side: x from -8 to 408, y from -8 to 108.
    const QRectF bounds(-8, -8, 416, 116);
    LinePath path;
    const LineSource source = d.Source();
    BuildLinePath(source, 0, d.x.size(), mapping, 1.0, 0.0, bounds, path);

    for (const QPointF& p : path.points)
        QVERIFY2(bounds.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(p),
                 qPrintable(QString("%1, %2").arg(p.x()).arg(p.y())));
    // The spike leaves through the top and comes back; the rest is joined up.
    QCOMPARE(path.strokes.size(), std::size_t{2});
    const QPointF top1 = path.points[path.strokes[0].first + path.strokes[0].count - 1];
    const QPointF top2 = path.points[path.strokes[1].first];
    QCOMPARE(top1.y(), bounds.top());
    QCOMPARE(top2.y(), bounds.top());
    // The way up is so steep that it crosses the top edge just right of 0, and the way down
    // crosses it just left of 200. Both must stay on their own side of the spike at 100.
    QVERIFY(top1.x() > 0 && top1.x() < mapping.KeyToPixel(1) + 1e-6);
    QVERIFY(top2.x() > mapping.KeyToPixel(1) - 1e-6 && top2.x() < mapping.KeyToPixel(2));
    // The last segment is cut at the right edge, 408, on its way to the far point.
    QCOMPARE(path.points.back().x(), bounds.right());
}

void TestLinePath::pointsBeyondThePixelRangeStillLeadOutOfTheView()
{
    // Deep in a zoom: neighbours whose pixels lie beyond the double range, on
    // opposite sides. The segments through the view must still be drawn, each
    // leaving it towards its far end.
    Data d;
    d.x = {-1e300, 2, 1e300};
    d.y = {-1e300, 0.5, 1e300};
    d.colours.assign(3, clBlue);
    // The view spans only a few steps of a double. One unit is about 4.5e17 pixels on both axes,
    // so equal steps in x and y run at 45 degrees.
    const LinearMapping mapping(1.9999999999999996, 2.0000000000000004, 400, 0.4999999999999999, 0.5000000000000001,
                                100);
    // Makes sure that the case really overflows: 1e300 times that scale is beyond the largest
    // double.
    QVERIFY(std::isinf(mapping.KeyToPixel(1e300)));
    const QRectF bounds(-8, -8, 416, 116);
    LinePath path;
    const LineSource source = d.Source();
    BuildLinePath(source, 0, d.x.size(), mapping, 1.0, 0.0, bounds, path);

    QCOMPARE(path.strokes.size(), std::size_t{1});
    // Where the line enters, the middle point, and where it leaves.
    QCOMPARE(path.points.size(), std::size_t{3});
    for (const QPointF& p : path.points)
        QVERIFY2(bounds.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(p),
                 qPrintable(QString("%1, %2").arg(p.x()).arg(p.y())));
    // Both ends lie at 45 degrees from the middle point: in through the bottom
    // edge, out through the top one.
    const QPointF middle(mapping.KeyToPixel(2), mapping.ValueToPixel(0.5));
    QCOMPARE(path.points[1], middle);
    QCOMPARE(path.points.front().y(), bounds.bottom());
    // The middle is at (200, 50). The bottom edge is 58 pixels below it, so the line enters at x =
    // 142; the top edge is 58 above, so it leaves at 258.
    QVERIFY(std::abs(path.points.front().x() - (middle.x() - (bounds.bottom() - middle.y()))) < 1e-6);
    QCOMPARE(path.points.back().y(), bounds.top());
    QVERIFY(std::abs(path.points.back().x() - (middle.x() + (middle.y() - bounds.top()))) < 1e-6);
}

QTEST_MAIN(TestLinePath)
#include "test_line_path.moc"
