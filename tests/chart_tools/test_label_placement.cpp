// The marks' labels: what every placement keeps to, on real curves and on crowded, cornered and blocked marks.
#include "chart_tools/label_placement.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace {

namespace lp = label_placement;

// A label as the chart's 8 pt sans font sets it: about 7 pixels a character, 14 high,
// 2 pixels of padding either side.
QSizeF LabelSize(const QString& text)
{
    return QSizeF(7.0 * static_cast<double>(text.size()) + 4, 14);
}

// A coordinate as a label writes it: three decimals at most, a decimal comma, a true minus.
QString Number(double value)
{
    QString text = QString::number(value, 'f', 3);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text.replace(QLatin1Char('.'), QLatin1Char(',')).replace(QLatin1Char('-'), QChar(0x2212));
}

// Whether the segment passes through the box's inside: an end inside it, or an edge crossed.
// (Worked out apart from the placement's own clipping, and a touch of an edge is allowed.)
bool Crosses(const QLineF& segment, const QRectF& box)
{
    const QRectF inside = box.adjusted(1e-6, 1e-6, -1e-6, -1e-6);
    if (inside.contains(segment.p1()) || inside.contains(segment.p2()))
        return true;
    const QLineF edges[] = {{inside.topLeft(), inside.topRight()},
                            {inside.topRight(), inside.bottomRight()},
                            {inside.bottomRight(), inside.bottomLeft()},
                            {inside.bottomLeft(), inside.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges), [&](const QLineF& edge) {
        return segment.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

struct Tally {
    int sides = 0;
    int leaders = 0;
    int unplaced = 0;
};

// Everything a placement promises, checked for every mark and every pair of them.
Tally ExpectSound(const lp::Scene& scene, const std::vector<lp::Placement>& placements)
{
    Tally tally;
    EXPECT_EQ(placements.size(), scene.marks.size());
    if (placements.size() != scene.marks.size())
        return tally;
    const double half = scene.square / 2;
    const double rim = half + lp::kSquareMargin;
    std::vector<QRectF> squares;
    for (const lp::Mark& mark : scene.marks)
        squares.emplace_back(mark.centre - QPointF(rim, rim), QSizeF(2 * rim, 2 * rim));

    for (std::size_t i = 0; i < placements.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "mark " << i);
        const lp::Placement& p = placements[i];
        const lp::Mark& mark = scene.marks[i];
        if (!p.Placed()) {
            ++tally.unplaced;
            EXPECT_TRUE(p.box.isEmpty());
            continue;
        }
        EXPECT_EQ(p.box.size(), mark.label);
        EXPECT_TRUE(scene.area.contains(p.box)) << p.box.left() << ", " << p.box.top();
        EXPECT_EQ(p.box.left(), std::round(p.box.left()));
        EXPECT_EQ(p.box.top(), std::round(p.box.top()));
        for (std::size_t j = 0; j < squares.size(); ++j)
            EXPECT_FALSE(p.box.intersects(squares[j])) << "covers the square of mark " << j;
        for (const QRectF& obstacle : scene.obstacles)
            EXPECT_FALSE(p.box.intersects(obstacle)) << "covers an obstacle";

        const QPointF c = mark.centre;
        if (p.how == lp::Placement::How::Side) {
            ++tally.sides;
            // kGap from the square (give or take the rounding to whole pixels), reaching
            // across the side it stands at.
            const double reach = half + lp::kGap;
            const bool across = p.side == lp::Side::Above || p.side == lp::Side::Below;
            double gap = 0;
            switch (p.side) {
            case lp::Side::Above: gap = c.y() - p.box.bottom(); break;
            case lp::Side::Below: gap = p.box.top() - c.y(); break;
            case lp::Side::Left: gap = c.x() - p.box.right(); break;
            case lp::Side::Right: gap = p.box.left() - c.x(); break;
            }
            EXPECT_NEAR(gap, reach, 0.5 + 1e-9);
            if (across) {
                EXPECT_LE(p.box.left(), c.x() - half + 0.5);
                EXPECT_GE(p.box.right(), c.x() + half - 0.5);
            } else {
                EXPECT_LE(p.box.top(), c.y() - half + 0.5);
                EXPECT_GE(p.box.bottom(), c.y() + half - 0.5);
            }
        } else {
            ++tally.leaders;
            const QLineF& leader = p.leader;
            const QPointF start = leader.p1() - c;
            EXPECT_NEAR(std::max(std::abs(start.x()), std::abs(start.y())), half, 1e-9) << "starts off the square";
            const QPointF nearest(std::clamp(c.x(), p.box.left(), p.box.right()),
                                  std::clamp(c.y(), p.box.top(), p.box.bottom()));
            EXPECT_NEAR(QLineF(leader.p2(), nearest).length(), 0, 1e-9) << "ends off the box's nearest point";
            // Its box keeps clear of the square's rim.
            EXPECT_GE(leader.length(), lp::kSquareMargin - 1e-9);
            for (std::size_t j = 0; j < squares.size(); ++j) {
                // (But for a square overlapping the mark's own, which the leader starts in.)
                if (j != i && !squares[j].contains(leader.p1())) {
                    EXPECT_FALSE(Crosses(leader, squares[j])) << "crosses the square of mark " << j;
                }
            }
            for (const QRectF& obstacle : scene.obstacles)
                EXPECT_FALSE(Crosses(leader, obstacle)) << "crosses an obstacle";
        }
        for (std::size_t j = i + 1; j < placements.size(); ++j) {
            const lp::Placement& q = placements[j];
            if (!q.Placed())
                continue;
            EXPECT_FALSE(p.box.intersects(q.box)) << "overlaps the label of mark " << j;
            if (p.how == lp::Placement::How::Leader) {
                EXPECT_FALSE(Crosses(p.leader, q.box)) << "its leader crosses the label of mark " << j;
            }
            if (q.how == lp::Placement::How::Leader) {
                EXPECT_FALSE(Crosses(q.leader, p.box)) << "the leader of mark " << j << " crosses it";
            }
            if (p.how == lp::Placement::How::Leader && q.how == lp::Placement::How::Leader) {
                EXPECT_NE(p.leader.intersects(q.leader, nullptr), QLineF::BoundedIntersection)
                    << "its leader crosses that of mark " << j;
            }
        }
    }
    return tally;
}

// A polynomial's coefficients, the constant first.
double Value(const std::vector<double>& coefficients, double x)
{
    double value = 0;
    for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c)
        value = value * x + *c;
    return value;
}

struct CurveCase {
    const char* name;
    std::vector<double> coefficients;
    double from;
    double to;
    std::vector<double> roots;
    std::vector<double> minima;
    std::vector<double> maxima;
    std::vector<double> inflections;
};

// The curve plotted over the area as the chart plots it: the values' range fills the
// height, and the squares' room (their size) is kept free at every edge.
lp::Scene CurveScene(const CurveCase& curve, const QRectF& area)
{
    const double pad = 7;
    double low = Value(curve.coefficients, curve.from);
    double high = low;
    for (int i = 0; i <= 100000; ++i) {
        const double y = Value(curve.coefficients, curve.from + (curve.to - curve.from) * i / 100000);
        low = std::min(low, y);
        high = std::max(high, y);
    }
    auto pixel = [&](double x, double y) {
        return QPointF(area.left() + pad + (x - curve.from) / (curve.to - curve.from) * (area.width() - 2 * pad),
                       area.top() + pad + (high - y) / (high - low) * (area.height() - 2 * pad));
    };
    lp::Scene scene;
    scene.area = area;
    // The curve's pixels about a pixel apart along the line, steep or flat.
    const int steps = 200000;
    for (int i = 0; i <= steps; ++i) {
        const double x = curve.from + (curve.to - curve.from) * i / steps;
        const QPointF at = pixel(x, Value(curve.coefficients, x));
        if (scene.curve.empty() || QLineF(scene.curve.back(), at).length() >= 1)
            scene.curve.push_back(at);
    }
    auto add = [&](const std::vector<double>& xs, lp::Shape shape, const char* prefix) {
        for (double x : xs) {
            const double y = Value(curve.coefficients, x);
            const QString text = QString::fromLatin1(prefix) + QStringLiteral("(%1; %2)").arg(Number(x), Number(y));
            scene.marks.push_back({pixel(x, y), LabelSize(text), shape, {}});
        }
    };
    add(curve.roots, lp::Shape::Root, "");
    add(curve.maxima, lp::Shape::Maximum, "max ");
    add(curve.minima, lp::Shape::Minimum, "min ");
    add(curve.inflections, lp::Shape::Inflection, "");
    return scene;
}

std::vector<CurveCase> RealCurves()
{
    using std::numbers::pi;
    std::vector<CurveCase> cases;
    // (x - 1)(x - 2)(x - 3): its extrema at 2 -+ 1/sqrt(3), its inflection on its middle root.
    cases.push_back(
        {"cubic", {-6, 11, -6, 1}, 0, 4, {1, 2, 3}, {2 + 1 / std::sqrt(3.0)}, {2 - 1 / std::sqrt(3.0)}, {2}});
    // Chebyshev's T7 = 64x^7 - 112x^5 + 56x^3 - 7x: roots cos((2k - 1)pi/14), extrema cos(k pi/7)
    // (y = -1 for odd k, 1 for even), inflections where 2688x^5 - 2240x^3 + 336x = 0: at 0
    // and where 8u^2 - (20/3)u + 1 = 0 for u = x^2.
    CurveCase t7{"T7", {0, -7, 0, 56, 0, -112, 0, 64}, -1, 1, {}, {}, {}, {0}};
    for (int k = 1; k <= 7; ++k)
        t7.roots.push_back(std::cos((2 * k - 1) * pi / 14));
    for (int k = 1; k <= 6; ++k)
        (k % 2 == 1 ? t7.minima : t7.maxima).push_back(std::cos(k * pi / 7));
    const double b = 20.0 / 3;
    for (double u : {(b - std::sqrt(b * b - 32)) / 16, (b + std::sqrt(b * b - 32)) / 16}) {
        t7.inflections.push_back(std::sqrt(u));
        t7.inflections.push_back(-std::sqrt(u));
    }
    cases.push_back(t7);
    return cases;
}

// The designed chart's plot area, off the window's corner.
const QRectF kArea(45, 12, 500, 300);

TEST(LabelPlacement, EveryLabelOfARealCurveIsPlaced)
{
    for (const CurveCase& curve : RealCurves()) {
        SCOPED_TRACE(curve.name);
        // The points are what they are said to be: roots zero, extrema and inflections
        // where the first and second derivatives vanish.
        std::vector<double> first, second;
        for (std::size_t i = 1; i < curve.coefficients.size(); ++i)
            first.push_back(static_cast<double>(i) * curve.coefficients[i]);
        for (std::size_t i = 1; i < first.size(); ++i)
            second.push_back(static_cast<double>(i) * first[i]);
        for (double x : curve.roots)
            EXPECT_NEAR(Value(curve.coefficients, x), 0, 1e-9) << x;
        for (const auto* extrema : {&curve.minima, &curve.maxima})
            for (double x : *extrema)
                EXPECT_NEAR(Value(first, x), 0, 1e-9) << x;
        for (double x : curve.inflections)
            EXPECT_NEAR(Value(second, x), 0, 1e-9) << x;

        const lp::Scene scene = CurveScene(curve, kArea);
        const Tally tally = ExpectSound(scene, lp::Place(scene));
        EXPECT_EQ(tally.unplaced, 0);
    }
}

TEST(LabelPlacement, TheLikeliestFreeSideWins)
{
    const QPointF c(250, 150);
    const QSizeF size = LabelSize(QStringLiteral("(0,975; 0)"));
    // A line of curve pixels through where a root's label would stand on the right.
    std::vector<QPointF> rightwards;
    for (double x = c.x() + 8; x < c.x() + 90; x += 1)
        rightwards.emplace_back(x, c.y() + 1.5);
    struct Case {
        const char* name;
        lp::Shape shape;
        std::vector<lp::Side> sides;
        std::vector<QRectF> obstacles;
        std::vector<QPointF> curve;
        lp::Side expected;
    };
    const Case cases[] = {
        {"a maximum's above", lp::Shape::Maximum, {}, {}, {}, lp::Side::Above},
        {"a minimum's below", lp::Shape::Minimum, {}, {}, {}, lp::Side::Below},
        {"a root's to the right", lp::Shape::Root, {}, {}, {}, lp::Side::Right},
        {"an inflection's to the right", lp::Shape::Inflection, {}, {}, {}, lp::Side::Right},
        {"the mark's own order", lp::Shape::Maximum, {lp::Side::Left, lp::Side::Above}, {}, {}, lp::Side::Left},
        {"an obstacle above a maximum",
         lp::Shape::Maximum,
         {},
         {QRectF(c.x() - 2, c.y() - 12, 4, 4)},
         {},
         lp::Side::Right},
        {"an obstacle right of a root",
         lp::Shape::Root,
         {},
         {QRectF(c.x() + 30, c.y() - 20, 10, 40)},
         {},
         lp::Side::Left},
        {"an obstacle below a minimum",
         lp::Shape::Minimum,
         {},
         {QRectF(c.x() - 60, c.y() + 12, 120, 3)},
         {},
         lp::Side::Right},
        {"the curve right of a root", lp::Shape::Root, {}, {}, rightwards, lp::Side::Left},
        {"an obstacle above and the curve right of a maximum",
         lp::Shape::Maximum,
         {},
         {QRectF(c.x() - 2, c.y() - 12, 4, 4)},
         rightwards,
         lp::Side::Left},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        lp::Scene scene;
        scene.area = kArea;
        scene.marks.push_back({c, size, test.shape, test.sides});
        scene.obstacles = test.obstacles;
        scene.curve = test.curve;
        const std::vector<lp::Placement> placements = lp::Place(scene);
        ExpectSound(scene, placements);
        ASSERT_EQ(placements.size(), 1u);
        EXPECT_EQ(placements[0].how, lp::Placement::How::Side);
        EXPECT_EQ(placements[0].side, test.expected);
    }
}

TEST(LabelPlacement, ALabelBoxedInAtItsSidesTakesAShortLeader)
{
    // Small obstacles just off each side of the square: no side is free, the diagonals are.
    const QPointF c(250, 150);
    lp::Scene scene;
    scene.area = kArea;
    scene.marks.push_back({c, LabelSize(QStringLiteral("max (0,623; 1)")), lp::Shape::Maximum, {}});
    for (const QPointF way : {QPointF(0, -10), QPointF(0, 10), QPointF(-10, 0), QPointF(10, 0)})
        scene.obstacles.emplace_back(c + way - QPointF(2, 2), QSizeF(4, 4));
    const std::vector<lp::Placement> placements = lp::Place(scene);
    ExpectSound(scene, placements);
    ASSERT_EQ(placements.size(), 1u);
    ASSERT_EQ(placements[0].how, lp::Placement::How::Leader);
    // The nearest ring stands 10 pixels off; rounding to whole pixels moves it a little.
    EXPECT_LT(placements[0].leader.length(), 12);
    // Up, as a maximum's label goes.
    EXPECT_LT(placements[0].box.bottom(), c.y());
}

TEST(LabelPlacement, NoLeaderCrossesAnotherSquare)
{
    // A mark walled in by a ring of others whose squares overlap: no side is free, and a
    // leader out of the ring would cross a square, so its label has no place. (The ring's
    // labels are wider than the area: they take no place that could be what stops it.)
    const QPointF c(250, 150);
    lp::Scene scene;
    scene.area = kArea;
    scene.marks.push_back({c, LabelSize(QStringLiteral("(0,434; 0)")), lp::Shape::Root, {}});
    const QSizeF tooWide(kArea.width() + 1, 14);
    for (const double a : {-12.0, -4.0, 4.0, 12.0})
        for (const double b : {-12.0, 12.0}) {
            scene.marks.push_back({c + QPointF(a, b), tooWide, lp::Shape::Root, {}});
            if (a != b && a != -b)
                scene.marks.push_back({c + QPointF(b, a), tooWide, lp::Shape::Root, {}});
        }
    ASSERT_EQ(scene.marks.size(), 13u);
    const std::vector<lp::Placement> placements = lp::Place(scene);
    const Tally tally = ExpectSound(scene, placements);
    EXPECT_EQ(tally.unplaced, 13);

    // With the two squares above it gone, the label leaves through the gap.
    std::erase_if(scene.marks, [&](const lp::Mark& mark) {
        return mark.centre.y() == c.y() - 12 && std::abs(mark.centre.x() - c.x()) == 4;
    });
    ASSERT_EQ(scene.marks.size(), 11u);
    const std::vector<lp::Placement> opened = lp::Place(scene);
    ExpectSound(scene, opened);
    EXPECT_EQ(opened[0].how, lp::Placement::How::Leader);
    EXPECT_LT(opened[0].box.bottom(), c.y() - 12);
}

TEST(LabelPlacement, LabelsAtTheCornersStayInside)
{
    // Marks on the area's very corners (their squares half out of it) and just inside them.
    for (const double in : {0.0, 3.0, 9.5}) {
        SCOPED_TRACE(testing::Message() << in << " px in");
        lp::Scene scene;
        scene.area = kArea;
        // Each the worst shape for its corner: a maximum's label wants to go up, a
        // minimum's down.
        const QSizeF size = LabelSize(QStringLiteral("max (−0,623; 1)"));
        scene.marks = {{kArea.topLeft() + QPointF(in, in), size, lp::Shape::Maximum, {}},
                       {kArea.topRight() + QPointF(-in, in), size, lp::Shape::Maximum, {}},
                       {kArea.bottomLeft() + QPointF(in, -in), size, lp::Shape::Minimum, {}},
                       {kArea.bottomRight() + QPointF(-in, -in), size, lp::Shape::Minimum, {}}};
        const Tally tally = ExpectSound(scene, lp::Place(scene));
        EXPECT_EQ(tally.unplaced, 0);
    }
}

TEST(LabelPlacement, AClusterTighterThanItsLabels)
{
    // Ten marks within four pixels of each other, their squares overlapping.
    const QSizeF size = LabelSize(QStringLiteral("(0,975; 0)"));
    auto cluster = [&](const QRectF& area) {
        lp::Scene scene;
        scene.area = area;
        for (int i = 0; i < 10; ++i)
            scene.marks.push_back({area.center() + QPointF(i % 4 * 1.3, i / 4 * 2.0),
                                   size,
                                   i % 3 == 0 ? lp::Shape::Maximum : lp::Shape::Root,
                                   {}});
        return scene;
    };
    {
        SCOPED_TRACE("in the open");
        // Room all round: the leaders fan out and every label finds a place.
        const lp::Scene scene = cluster(kArea);
        const Tally tally = ExpectSound(scene, lp::Place(scene));
        EXPECT_EQ(tally.unplaced, 0);
        EXPECT_GT(tally.leaders, 0);
    }
    {
        SCOPED_TRACE("in a small area");
        // 150 x 64 pixels: less than the ten labels' 10 x 74 x 14 alone.
        const lp::Scene scene = cluster(QRectF(200, 100, 150, 64));
        const Tally tally = ExpectSound(scene, lp::Place(scene));
        EXPECT_GT(tally.unplaced, 0);
        EXPECT_GT(tally.sides + tally.leaders, 0);
    }
}

TEST(LabelPlacement, ACrowdOfMarksKeepsEveryRule)
{
    // Many marks and obstacles strewn at random (a fixed seed): the leaders' rules have
    // labels and squares all about them to cross.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> x(kArea.left(), kArea.right());
    std::uniform_real_distribution<double> y(kArea.top(), kArea.bottom());
    std::uniform_int_distribution<int> characters(6, 18);
    lp::Scene scene;
    scene.area = kArea;
    for (int i = 0; i < 40; ++i)
        scene.marks.push_back(
            {QPointF(x(random), y(random)), QSizeF(7.0 * characters(random) + 4, 14), lp::Shape(i % 4), {}});
    for (int i = 0; i < 6; ++i)
        scene.obstacles.emplace_back(QPointF(x(random), y(random)), QSizeF(20, 12));
    for (double at = kArea.left(); at < kArea.right(); at += 1)
        scene.curve.emplace_back(at, kArea.center().y() + 100 * std::sin(at / 30));
    const Tally tally = ExpectSound(scene, lp::Place(scene));
    EXPECT_GT(tally.leaders, 0);
    EXPECT_GT(tally.sides, 0);
}

} // namespace
