// Decimation per pixel column and clipping of a series' line.
#include "platform/tee/line_path.h"

#include <algorithm>
#include <cmath>

namespace {

// A column with more colour changes than this draws the rest as one run.
constexpr int kRunsPerColumn = 8;

// Below this many points per column the plain polyline is cheaper than bucketing.
constexpr double kPointsPerColumnForBuckets = 2.0;

int Outcode(const QPointF& p, const QRectF& r)
{
    int code = 0;
    if (p.x() < r.left())
        code |= 1;
    else if (p.x() > r.right())
        code |= 2;
    if (p.y() < r.top())
        code |= 4;
    else if (p.y() > r.bottom())
        code |= 8;
    return code;
}

// Pixels farther out than this stand for any farther point in their direction:
// deep in a zoom a point may map beyond the double range.
constexpr double kFarPixels = 1e300;

double Saturated(double pixel)
{
    return std::clamp(pixel, -kFarPixels, kFarPixels); // NaN stays NaN
}

// Cohen-Sutherland: shortens a -> b to the part inside the rectangle. Each cut
// puts the point exactly on the edge and interpolates the other coordinate
// from the opposite end, which lies nearer: interpolating from a point 1E17
// pixels away would lose every digit that matters on the screen. The share
// of the way to the edge comes first and std::lerp does the rest, so that
// ends 1E300 pixels apart overflow nothing.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r)
{
    int codeA = Outcode(a, r);
    int codeB = Outcode(b, r);
    for (int cut = 0; cut < 4; ++cut) {
        if ((codeA | codeB) == 0)
            return true;
        if ((codeA & codeB) != 0)
            return false;
        const bool moveA = codeA != 0;
        QPointF& p = moveA ? a : b;
        const QPointF& q = moveA ? b : a;
        const int code = moveA ? codeA : codeB;
        if (code & (4 | 8)) {
            const double edge = (code & 4) ? r.top() : r.bottom();
            p = QPointF(std::lerp(q.x(), p.x(), (edge - q.y()) / (p.y() - q.y())), edge);
        } else {
            const double edge = (code & 1) ? r.left() : r.right();
            p = QPointF(edge, std::lerp(q.y(), p.y(), (edge - q.x()) / (p.x() - q.x())));
        }
        (moveA ? codeA : codeB) = Outcode(p, r);
    }
    return (codeA | codeB) == 0;
}

// First index in [from, end) whose key is >= key (> key when strict); end if none.
// Gallops first: the run in one column is usually short compared with the rest.
std::size_t FindColumnEnd(const double* keys, std::size_t from, std::size_t end, double key, bool strict)
{
    auto reached = [&](double k) { return strict ? k > key : k >= key; };
    std::size_t low = from;
    std::size_t high = from;
    std::size_t step = 1;
    while (high < end && !reached(keys[high])) {
        low = high + 1;
        high = from + step;
        step <<= 1;
    }
    high = std::min(high, end);
    const double* found =
        strict ? std::upper_bound(keys + low, keys + high, key) : std::lower_bound(keys + low, keys + high, key);
    return static_cast<std::size_t>(found - keys);
}

class PathBuilder {
public:
    PathBuilder(const LineSource& source, const AxisMapping& mapping, const QRectF& bounds, LinePath& path)
        : source_(source), mapping_(mapping), bounds_(bounds), path_(path)
    {
        path_.points.clear();
        path_.strokes.clear();
    }

    void Point(std::size_t i)
    {
        Vertex(mapping_.KeyToPixel(source_.keys[i]), source_.values[i], source_.colours->At(i));
    }

    // Points [begin, end) of the pixel column whose middle lies at centre.
    void Column(std::size_t begin, std::size_t end, double centre)
    {
        centre_ = centre;
        int runs = 1;
        for (std::size_t run = begin; run < end; ++runs) {
            const std::size_t runEnd = runs < kRunsPerColumn ? source_.colours->RunEnd(run, end) : end;
            Run(run, runEnd);
            run = runEnd;
        }
    }

private:
    // first, the nearer extreme, the farther extreme, last: the same pixels as
    // every segment between them, since all of them lie in one column. The
    // extremes stand in the column's middle, where no rounding can move them
    // into a neighbour.
    void Run(std::size_t begin, std::size_t end)
    {
        if (end - begin <= 4) {
            for (std::size_t i = begin; i < end; ++i)
                Point(i);
            return;
        }
        const std::size_t last = end - 1;
        Point(begin);
        const Extremes inner = source_.summary->Range(source_.values, begin + 1, last);
        if (!inner.Empty()) {
            const double first = source_.values[begin];
            const bool lowerFirst = !(std::abs(first - inner.upper) < std::abs(first - inner.lower));
            const double near = lowerFirst ? inner.lower : inner.upper;
            const double far = lowerFirst ? inner.upper : inner.lower;
            // A mixed run (beyond kRunsPerColumn) draws its middle in its last point's colour.
            const TColor colour = source_.colours->At(last);
            Vertex(centre_, near, colour);
            Vertex(centre_, far, colour);
        }
        Point(last);
    }

    void Vertex(double keyPixel, double value, TColor colour)
    {
        const QPointF point(Saturated(keyPixel), Saturated(mapping_.ValueToPixel(value)));
        if (std::isnan(point.x()) || std::isnan(point.y()))
            return; // a value that is not a number is not drawn; the line joins its neighbours
        if (colour == source_.noColour)
            colour = source_.seriesColour;
        if (!havePrevious_) {
            previous_ = point;
            havePrevious_ = true;
            return;
        }
        QPointF a = previous_;
        QPointF b = point;
        previous_ = point;
        const bool aInside = bounds_.contains(a);
        const bool bInside = bounds_.contains(b);
        if (!(aInside && bInside) && !ClipSegment(a, b, bounds_)) {
            open_ = false;
            return;
        }
        if (!open_ || !aInside || colour != strokeColour_) {
            path_.strokes.push_back(LineStroke{colour, path_.points.size(), 1});
            path_.points.push_back(a);
            strokeColour_ = colour;
        }
        path_.points.push_back(b);
        ++path_.strokes.back().count;
        open_ = bInside;
    }

    const LineSource& source_;
    const AxisMapping& mapping_;
    const QRectF bounds_;
    LinePath& path_;
    QPointF previous_;
    bool havePrevious_ = false;
    bool open_ = false; // the last stroke ends at previous_
    double centre_ = 0;
    TColor strokeColour_ = 0;
};

} // namespace

void BuildLinePath(const LineSource& source, std::size_t begin, std::size_t end, const AxisMapping& mapping,
                   double pixelRatio, double pixelOffset, const QRectF& bounds, LinePath& path)
{
    PathBuilder builder(source, mapping, bounds, path);
    const double columns = std::max(1.0, bounds.width() * pixelRatio);
    if (static_cast<double>(end - begin) <= kPointsPerColumnForBuckets * columns) {
        for (std::size_t i = begin; i < end; ++i)
            builder.Point(i);
        return;
    }
    const bool descend = mapping.KeysDescend();
    auto toPixel = [&](double device) { return (device - pixelOffset) / pixelRatio; };
    for (std::size_t i = begin; i < end;) {
        const double column = std::floor(mapping.KeyToPixel(source.keys[i]) * pixelRatio + pixelOffset);
        std::size_t next = i + 1;
        if (std::isfinite(column)) {
            // The key at which the line leaves this column, in ascending key order.
            const double edge = mapping.PixelToKey(toPixel(descend ? column : column + 1.0));
            next = std::max(next, FindColumnEnd(source.keys, i, end, edge, descend));
        }
        builder.Column(i, next, toPixel(column + 0.5));
        i = next;
    }
}
