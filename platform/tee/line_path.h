// The polylines that draw a series: only what can be seen, at most a few vertices per pixel column.
#pragma once

#include "platform/tee/block_summary.h"
#include "platform/tee/colour_runs.h"
#include "platform/vcl/colors.h"

#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <vector>

// Where coordinates land, in pixels along the key axis and along the value axis.
class AxisMapping {
public:
    virtual ~AxisMapping() = default;
    virtual double KeyToPixel(double key) const = 0;
    virtual double PixelToKey(double pixel) const = 0;
    virtual double ValueToPixel(double value) const = 0;
    // True when larger keys lie at smaller pixels (a reversed key axis).
    virtual bool KeysDescend() const = 0;
};

// The series as the drawing reads it. Keys ascend; the summary is up to date.
struct LineSource {
    const double* keys;
    const double* values;
    const ColourRuns* colours;
    const BlockSummary* summary;
    TColor seriesColour; // for points whose colour is noColour
    TColor noColour;
};

// One polyline drawn with one pen: vertices [first, first + count) of LinePath::points.
struct LineStroke {
    TColor colour;
    std::size_t first;
    std::size_t count;
};

// Points are (key pixel, value pixel). Reused from one repaint to the next.
struct LinePath {
    std::vector<QPointF> points;
    std::vector<LineStroke> strokes;
};

// Builds the path of points [begin, end). Each segment takes the colour of the
// point it leads to. Where several points share one device pixel column, the
// column gets the first and last point and the extremes of the points between
// them, which covers exactly the pixels the whole run would; a column holding
// runs of several colours keeps up to eight runs apart. Segments are clipped
// to bounds (key pixel by value pixel) so that far-off points do not reach the
// painter as huge coordinates.
//
// A key pixel p lands at device coordinate p * pixelRatio + pixelOffset, as the
// painter's transform puts it, and device column c spans [c, c + 1).
void BuildLinePath(const LineSource& source, std::size_t begin, std::size_t end, const AxisMapping& mapping,
                   double pixelRatio, double pixelOffset, const QRectF& bounds, LinePath& path);
