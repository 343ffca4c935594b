// Where the marks' labels go about their squares on the chart, in pixels: plain geometry, no chart.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace label_placement {

// Room between a label's box and its square when it stands at one of the square's sides.
inline constexpr double kGap = 2;
// The room kept clear around every square: no label covers a square or its rim.
inline constexpr double kSquareMargin = 1;

// Where a label may stand about its square.
enum class Side { Above, Below, Right, Left };

// What a mark is, for where its label is likeliest to fit: a maximum has the curve below
// it, a minimum above it, and a root or an inflection the curve running through it.
enum class Shape { Root, Minimum, Maximum, Inflection };

// The sides a mark's label tries, the likeliest first: a maximum's above, a minimum's
// below, a root's and an inflection's beside it.
std::vector<Side> SidesFor(Shape shape);

struct Mark {
    QPointF centre; // of its square
    QSizeF label;   // the label's box, padding included
    Shape shape = Shape::Root;
    std::vector<Side> sides; // the order its sides are tried in; empty: SidesFor(shape)
};

struct Scene {
    QRectF area; // every label lies inside it
    std::vector<Mark> marks;
    double square = 7;             // the squares' side
    std::vector<QRectF> obstacles; // what no label and no leader may cover: the read-out, the traced point
    std::vector<QPointF> curve;    // the curve's pixels, for labels that hide the least of it
};

struct Placement {
    enum class How {
        Unplaced, // no room for it: its square stays, the label is left out
        Side,     // at one of its square's sides, kGap away (to the nearest pixel), reaching across that side
        Leader,   // further off, joined to the square by a short line
    };
    How how = How::Unplaced;
    QRectF box;              // the label's box, on whole pixels; empty when unplaced
    Side side = Side::Above; // with How::Side: which side
    QLineF leader;           // with How::Leader: from the square's edge (p1) to the box's nearest point (p2)
    bool Placed() const { return how != How::Unplaced; }
};

// One placement per mark, in the marks' order. Every placed label lies inside the area and
// overlaps no other label, no square (with kSquareMargin all round) and no obstacle; a
// leader crosses no other label, no other leader, no obstacle and no other mark's square
// (but for one it starts in, where two squares overlap). Labels may touch.
//
// A label at its own square's side comes before any with a leader, and a shorter leader
// before a longer: a leader counts as long as the first of the rings 10, 16, 24, 34, 46
// and 60 pixels off the square that it reaches, give or take a pixel of rounding. Between
// places of the same kind the one that covers fewer of the curve's pixels wins, then the
// earlier side in the mark's order, the label centred on that side before one flush with
// either of its ends.
//
// The labels are placed greedily, leaving out as few as it can: first at their sides, the
// mark with the fewest free sides first; then with leaders, the one with the fewest free
// places first; then a label still without one may take a place whose only holder can move
// to another. The same scene always gives the same placements. Its time for Chebyshev's T7
// is measured in bench/bench_label_placement.cpp.
std::vector<Placement> Place(const Scene& scene);

} // namespace label_placement
