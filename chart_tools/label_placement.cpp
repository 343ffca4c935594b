// Placing the marks' labels: each mark's candidate places, then the marks with the least room first.
#include "chart_tools/label_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <tuple>

namespace label_placement {

namespace {

// How far a leader's label stands off its square, from the square's edge: the first ring
// that is clear wins, so the rings grow by steps that a reader still sees as "near".
constexpr std::array<double, 6> kLeaderReach = {10, 16, 24, 34, 46, 60};
// Directions a leader may take, evenly round the square, the first one to the right.
constexpr int kDirections = 16;
// The curve's count keeps to this many cells: a picture made much larger than the screen
// counts in coarser cells rather than take hundreds of megabytes for the sums.
constexpr std::int64_t kMaxCountCells = std::int64_t{4} << 20;

// One place a label may take.
struct Candidate {
    QRectF box;
    QLineF leader; // null at a side
    QRectF extent; // the box and the leader's bounds: what lies apart from it cannot meet it
    Side side = Side::Above;
    bool atSide = false;
    int ring = 0; // 0 at a side, else 1 + the leader's ring
    int covered = 0;
    int order = 0; // the side's rank in the mark's order and its place along it, or the leader's turn
};

// The curve's pixels per cell, summed from the area's top left corner, so that a box's
// count is four look-ups however many pixels the curve has.
class CurveCount {
public:
    CurveCount(const QRectF& area, const std::vector<QPointF>& curve)
    {
        if (curve.empty() || area.isEmpty())
            return;
        left_ = std::floor(area.left());
        top_ = std::floor(area.top());
        const double width = std::ceil(area.right()) - left_;
        const double height = std::ceil(area.bottom()) - top_;
        const double cells = width * height;
        if (cells > static_cast<double>(kMaxCountCells))
            cell_ = std::ceil(std::sqrt(cells / static_cast<double>(kMaxCountCells)));
        columns_ = static_cast<int>(std::ceil(width / cell_));
        rows_ = static_cast<int>(std::ceil(height / cell_));
        const std::size_t stride = static_cast<std::size_t>(columns_) + 1;
        sums_.assign(stride * (static_cast<std::size_t>(rows_) + 1), 0);
        for (const QPointF& p : curve) {
            const double x = std::floor((p.x() - left_) / cell_);
            const double y = std::floor((p.y() - top_) / cell_);
            // (Also false for a point that is not a number: one off the scale.)
            if (!(x >= 0 && x < columns_ && y >= 0 && y < rows_))
                continue;
            ++sums_[(static_cast<std::size_t>(y) + 1) * stride + static_cast<std::size_t>(x) + 1];
        }
        for (std::size_t row = 1; row <= static_cast<std::size_t>(rows_); ++row) {
            int run = 0;
            for (std::size_t column = 1; column < stride; ++column) {
                run += sums_[row * stride + column];
                sums_[row * stride + column] = sums_[(row - 1) * stride + column] + run;
            }
        }
    }

    // The pixels in the box, which lies on whole pixels: exact when the cells are pixels.
    int Inside(const QRectF& box) const
    {
        if (sums_.empty())
            return 0;
        const std::size_t x0 = Cell(box.left(), left_, columns_);
        const std::size_t x1 = Cell(box.right(), left_, columns_);
        const std::size_t y0 = Cell(box.top(), top_, rows_);
        const std::size_t y1 = Cell(box.bottom(), top_, rows_);
        const std::size_t stride = static_cast<std::size_t>(columns_) + 1;
        return sums_[y1 * stride + x1] - sums_[y0 * stride + x1] - sums_[y1 * stride + x0] + sums_[y0 * stride + x0];
    }

private:
    std::size_t Cell(double at, double origin, int cells) const
    {
        return static_cast<std::size_t>(std::clamp(std::round((at - origin) / cell_), 0.0, static_cast<double>(cells)));
    }

    double left_ = 0;
    double top_ = 0;
    double cell_ = 1;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> sums_;
};

// Boxes that share some area (touching edges do not). QRectF's own is out of line and
// fuzzy in its equality; these run some hundred thousand times a placement.
bool Overlap(const QRectF& a, const QRectF& b)
{
    return std::max(a.left(), b.left()) < std::min(a.right(), b.right()) &&
           std::max(a.top(), b.top()) < std::min(a.bottom(), b.bottom());
}

bool Within(const QRectF& box, const QRectF& area)
{
    return box.left() >= area.left() && box.right() <= area.right() && box.top() >= area.top() &&
           box.bottom() <= area.bottom();
}

bool SameBox(const QRectF& a, const QRectF& b)
{
    return a.left() == b.left() && a.top() == b.top() && a.width() == b.width() && a.height() == b.height();
}

// Closed boxes that share a point; QRectF::intersects wants a common area, and a leader's
// bounds may have none.
bool Meet(const QRectF& a, const QRectF& b)
{
    return std::max(a.left(), b.left()) <= std::min(a.right(), b.right()) &&
           std::max(a.top(), b.top()) <= std::min(a.bottom(), b.bottom());
}

// Whether the segment has a point in the closed box (its part inside the box, clipped).
bool SegmentMeets(const QLineF& segment, const QRectF& box)
{
    double low = 0;
    double high = 1;
    // The part of the segment where p * t <= q.
    auto clip = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            low = std::max(low, t);
        else
            high = std::min(high, t);
        return low <= high;
    };
    const double dx = segment.dx();
    const double dy = segment.dy();
    return clip(-dx, segment.x1() - box.left()) && clip(dx, box.right() - segment.x1()) &&
           clip(-dy, segment.y1() - box.top()) && clip(dy, box.bottom() - segment.y1());
}

double Cross(QPointF o, QPointF a, QPointF b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Whether two segments share a point (touching counts).
bool SegmentsMeet(const QLineF& a, const QLineF& b)
{
    if (!Meet(QRectF(a.p1(), a.p2()).normalized(), QRectF(b.p1(), b.p2()).normalized()))
        return false;
    const double d1 = Cross(b.p1(), b.p2(), a.p1());
    const double d2 = Cross(b.p1(), b.p2(), a.p2());
    const double d3 = Cross(a.p1(), a.p2(), b.p1());
    const double d4 = Cross(a.p1(), a.p2(), b.p2());
    // Collinear ones whose bounds meet overlap; otherwise each must have the other's ends
    // on both of its sides (or on itself).
    if (d1 == 0 && d2 == 0)
        return true;
    auto straddles = [](double p, double q) { return (p <= 0 && q >= 0) || (p >= 0 && q <= 0); };
    return straddles(d1, d2) && straddles(d3, d4);
}

// Two places of different marks that cannot both be taken.
bool Clash(const Candidate& a, const Candidate& b)
{
    if (!Meet(a.extent, b.extent))
        return false;
    if (Overlap(a.box, b.box))
        return true;
    if (!a.atSide && SegmentMeets(a.leader, b.box))
        return true;
    if (!b.atSide && SegmentMeets(b.leader, a.box))
        return true;
    return !a.atSide && !b.atSide && SegmentsMeet(a.leader, b.leader);
}

// The box [start, start + length] moved to lie within [low, high], as long as it still
// reaches across centre +- half (the square's side it stands at).
double Slide(double start, double length, double low, double high, double centre, double half)
{
    if (length < 2 * half)
        return start;
    start = std::max(std::min(start, high - length), low);
    return std::clamp(start, centre + half - length, centre - half);
}

// The label's boxes on that side of a square centred at the mark: in the middle (slid
// along that side as far as it takes to stay inside the area), then flush with either end
// of the side, which leaves room along it for a neighbour's label.
std::vector<QRectF> SideBoxes(QPointF centre, QSizeF size, Side side, double half, const QRectF& area)
{
    const double reach = half + kGap;
    const bool across = side == Side::Above || side == Side::Below;
    const double along = across ? centre.x() : centre.y();
    const double length = across ? size.width() : size.height();
    std::vector<double> starts = {across ? Slide(along - length / 2, length, area.left(), area.right(), along, half)
                                         : Slide(along - length / 2, length, area.top(), area.bottom(), along, half)};
    if (length > 2 * half) {
        starts.push_back(along - half);
        starts.push_back(along + half - length);
    }
    std::vector<QRectF> boxes;
    for (const double start : starts) {
        if (across) {
            const double top = side == Side::Above ? centre.y() - reach - size.height() : centre.y() + reach;
            boxes.emplace_back(start, top, size.width(), size.height());
        } else {
            const double left = side == Side::Right ? centre.x() + reach : centre.x() - reach - size.width();
            boxes.emplace_back(left, start, size.width(), size.height());
        }
    }
    return boxes;
}

// The box on whole pixels, where the label draws itself. A box that was inside the area
// stays inside: rounding may not push it over an edge that is not on a whole pixel.
QRectF OnPixels(const QRectF& box, const QRectF& area)
{
    auto snap = [](double start, double length, double low, double high) {
        const double at = std::round(start);
        if (start < low || start + length > high)
            return at;
        if (at < low)
            return std::ceil(low);
        if (at + length > high)
            return std::floor(high - length);
        return at;
    };
    return QRectF(snap(box.left(), box.width(), area.left(), area.right()),
                  snap(box.top(), box.height(), area.top(), area.bottom()), box.width(), box.height());
}

// The direction a leader's box stands in, k steps clockwise (on the screen) from the right.
QPointF Direction(int k)
{
    static const std::array<QPointF, kDirections> directions = [] {
        std::array<QPointF, kDirections> all;
        for (int i = 0; i < kDirections; ++i) {
            const double angle = 2 * std::numbers::pi * i / kDirections;
            all[static_cast<std::size_t>(i)] = QPointF(std::cos(angle), std::sin(angle));
        }
        return all;
    }();
    return directions[static_cast<std::size_t>(k)];
}

int DirectionOf(Side side)
{
    switch (side) {
    case Side::Below: return kDirections / 4;
    case Side::Left: return kDirections / 2;
    case Side::Above: return 3 * kDirections / 4;
    case Side::Right: break;
    }
    return 0;
}

class Placer {
public:
    explicit Placer(const Scene& scene)
        : scene_(scene), half_(scene.square / 2), count_(scene.area, scene.curve), candidates_(scene.marks.size()),
          chosen_(scene.marks.size(), -1)
    {
        for (const Mark& mark : scene.marks) {
            const double rim = half_ + kSquareMargin;
            squares_.emplace_back(mark.centre.x() - rim, mark.centre.y() - rim, 2 * rim, 2 * rim);
        }
        for (std::size_t i = 0; i < scene.marks.size(); ++i)
            candidates_[i] = CandidatesOf(i);
    }

    std::vector<Placement> Run()
    {
        std::vector<std::vector<int>> blocked(candidates_.size());
        for (std::size_t i = 0; i < candidates_.size(); ++i)
            blocked[i].assign(candidates_[i].size(), 0);
        auto take = [&](std::size_t i, int k) {
            chosen_[i] = k;
            const Candidate& taken = candidates_[i][static_cast<std::size_t>(k)];
            for (std::size_t j = 0; j < candidates_.size(); ++j) {
                if (chosen_[j] >= 0)
                    continue;
                for (std::size_t l = 0; l < candidates_[j].size(); ++l)
                    blocked[j][l] += Clash(taken, candidates_[j][l]) ? 1 : 0;
            }
        };
        // First the labels at their own sides, the mark with the fewest sides left first,
        // then those that need a leader, again the one with the least room first: a mark
        // with room to spare leaves its neighbours their only places.
        for (const bool sidesOnly : {true, false}) {
            for (;;) {
                std::size_t pick = candidates_.size();
                std::tuple<int, int, std::size_t> fewest{};
                for (std::size_t i = 0; i < candidates_.size(); ++i) {
                    if (chosen_[i] >= 0)
                        continue;
                    int sides = 0;
                    int all = 0;
                    for (std::size_t l = 0; l < candidates_[i].size(); ++l) {
                        if (blocked[i][l] == 0) {
                            ++all;
                            sides += candidates_[i][l].atSide ? 1 : 0;
                        }
                    }
                    const std::tuple<int, int, std::size_t> key{sidesOnly ? sides : all, all, i};
                    if ((sidesOnly ? sides : all) > 0 && (pick == candidates_.size() || key < fewest)) {
                        pick = i;
                        fewest = key;
                    }
                }
                if (pick == candidates_.size())
                    break;
                const auto first = std::find(blocked[pick].begin(), blocked[pick].end(), 0);
                take(pick, static_cast<int>(first - blocked[pick].begin()));
            }
        }
        Repair();

        std::vector<Placement> placements(candidates_.size());
        for (std::size_t i = 0; i < candidates_.size(); ++i) {
            if (chosen_[i] < 0)
                continue;
            const Candidate& c = candidates_[i][static_cast<std::size_t>(chosen_[i])];
            placements[i].how = c.atSide ? Placement::How::Side : Placement::How::Leader;
            placements[i].box = c.box;
            placements[i].side = c.side;
            placements[i].leader = c.leader;
        }
        return placements;
    }

private:
    // Every place about mark i that keeps clear of the area's edges, the squares and the
    // obstacles, best first.
    std::vector<Candidate> CandidatesOf(std::size_t i) const
    {
        const Mark& mark = scene_.marks[i];
        const std::vector<Side> sides = mark.sides.empty() ? SidesFor(mark.shape) : mark.sides;
        std::vector<Candidate> found;
        for (std::size_t rank = 0; rank < sides.size(); ++rank) {
            int variant = 0;
            for (const QRectF& box : SideBoxes(mark.centre, mark.label, sides[rank], half_, scene_.area)) {
                Candidate c;
                c.box = OnPixels(box, scene_.area);
                c.extent = c.box;
                c.side = sides[rank];
                c.atSide = true;
                c.order = static_cast<int>(3 * rank) + variant++;
                if (BoxClear(c.box)) {
                    c.covered = count_.Inside(c.box);
                    found.push_back(c);
                }
            }
        }
        const int likeliest = DirectionOf(sides.empty() ? Side::Right : sides.front());
        const double w = mark.label.width();
        const double h = mark.label.height();
        for (std::size_t ring = 0; ring < kLeaderReach.size(); ++ring) {
            for (int k = 0; k < kDirections; ++k) {
                // The box stands off the square in direction u, the nearer of its edges or
                // corners facing the square: u scaled to reach the square's edge (its
                // larger part 1) slides the box round the mark as u turns.
                const QPointF u = Direction(k);
                const double edge = 1 / std::max(std::abs(u.x()), std::abs(u.y()));
                const QPointF near = mark.centre + u * (half_ * edge + kLeaderReach[ring]);
                const QPointF middle = near + QPointF(u.x() * edge * w / 2, u.y() * edge * h / 2);
                // A box that would stick out of the area is pushed back into it, along the
                // edge: near the area's edges and corners those are the places there are.
                const QRectF& area = scene_.area;
                const double left =
                    std::clamp(middle.x() - w / 2, area.left(), std::max(area.left(), area.right() - w));
                const double top = std::clamp(middle.y() - h / 2, area.top(), std::max(area.top(), area.bottom() - h));
                Candidate c;
                c.box = OnPixels(QRectF(left, top, w, h), area);
                if (!BoxClear(c.box))
                    continue;
                c.leader = LeaderTo(mark.centre, c.box);
                if (!LeaderClear(i, c.leader))
                    continue;
                c.extent = c.box.united(QRectF(c.leader.p1(), c.leader.p2()).normalized());
                // Leaders as long as each other but for the rounding to whole pixels are
                // the same to a reader: the shortest ring the leader fits is its length.
                const double length = c.leader.length();
                c.ring = 1 + static_cast<int>(std::find_if(kLeaderReach.begin(), kLeaderReach.end(),
                                                           [&](double reach) { return length <= reach + 1; }) -
                                              kLeaderReach.begin());
                // Turning from the likeliest side, clockwise before anticlockwise.
                const int turn = ((k - likeliest) % kDirections + kDirections) % kDirections;
                c.order = 2 * std::min(turn, kDirections - turn) + (turn > kDirections / 2 ? 1 : 0);
                c.covered = count_.Inside(c.box);
                found.push_back(c);
            }
        }
        std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
            return std::tie(a.ring, a.covered, a.order) < std::tie(b.ring, b.covered, b.order);
        });
        // Boxes pushed into the area may land on one another: the best of each stays.
        std::vector<Candidate> distinct;
        distinct.reserve(found.size());
        for (const Candidate& c : found) {
            if (std::none_of(distinct.begin(), distinct.end(),
                             [&](const Candidate& other) { return SameBox(other.box, c.box); }))
                distinct.push_back(c);
        }
        return distinct;
    }

    bool BoxClear(const QRectF& box) const
    {
        // (A label of no size has nothing to show, and no nearest point to lead to.)
        if (!(box.width() > 0 && box.height() > 0) || !Within(box, scene_.area))
            return false;
        auto covers = [&](const QRectF& other) { return Overlap(other, box); };
        return std::none_of(squares_.begin(), squares_.end(), covers) &&
               std::none_of(scene_.obstacles.begin(), scene_.obstacles.end(), covers);
    }

    // From the square's edge to the box's point nearest the mark.
    QLineF LeaderTo(QPointF centre, const QRectF& box) const
    {
        const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()),
                              std::clamp(centre.y(), box.top(), box.bottom()));
        const QPointF way = nearest - centre;
        const double reach = std::max(std::abs(way.x()), std::abs(way.y()));
        return QLineF(centre + way * (half_ / reach), nearest);
    }

    bool LeaderClear(std::size_t i, const QLineF& leader) const
    {
        for (std::size_t j = 0; j < squares_.size(); ++j) {
            // A square that overlaps the mark's own has the leader start inside it.
            if (j != i && !squares_[j].contains(leader.p1()) && SegmentMeets(leader, squares_[j]))
                return false;
        }
        return std::none_of(scene_.obstacles.begin(), scene_.obstacles.end(),
                            [&](const QRectF& obstacle) { return SegmentMeets(leader, obstacle); });
    }

    const Candidate& Chosen(std::size_t i) const { return candidates_[i][static_cast<std::size_t>(chosen_[i])]; }

    // Each label still without a place tries its places in turn: one that clashes with a
    // single placed label is taken if that label can move to another place that clashes
    // with nothing. Every success places one more label, so this ends.
    void Repair()
    {
        for (bool progress = true; progress;) {
            progress = false;
            for (std::size_t i = 0; i < candidates_.size(); ++i) {
                if (chosen_[i] >= 0)
                    continue;
                for (std::size_t k = 0; k < candidates_[i].size() && chosen_[i] < 0; ++k) {
                    const Candidate& wanted = candidates_[i][k];
                    std::size_t blocker = candidates_.size();
                    int blockers = 0;
                    for (std::size_t j = 0; j < candidates_.size() && blockers < 2; ++j) {
                        if (chosen_[j] >= 0 && Clash(wanted, Chosen(j))) {
                            blocker = j;
                            ++blockers;
                        }
                    }
                    if (blockers == 0) {
                        chosen_[i] = static_cast<int>(k);
                    } else if (blockers == 1) {
                        const int moved = FreePlace(blocker, wanted);
                        if (moved >= 0) {
                            chosen_[blocker] = moved;
                            chosen_[i] = static_cast<int>(k);
                        }
                    }
                }
                progress = progress || chosen_[i] >= 0;
            }
        }
    }

    // The best other place of placed mark j that clashes neither with the wanted place
    // nor with any other placed label; -1 if none does.
    int FreePlace(std::size_t j, const Candidate& wanted) const
    {
        for (std::size_t l = 0; l < candidates_[j].size(); ++l) {
            const Candidate& c = candidates_[j][l];
            if (static_cast<int>(l) == chosen_[j] || Clash(c, wanted))
                continue;
            bool free = true;
            for (std::size_t p = 0; p < candidates_.size() && free; ++p)
                free = p == j || chosen_[p] < 0 || !Clash(c, Chosen(p));
            if (free)
                return static_cast<int>(l);
        }
        return -1;
    }

    const Scene& scene_;
    double half_;
    CurveCount count_;
    std::vector<QRectF> squares_; // with their rims
    std::vector<std::vector<Candidate>> candidates_;
    std::vector<int> chosen_; // each mark's candidate, -1 for none
};

} // namespace

std::vector<Side> SidesFor(Shape shape)
{
    switch (shape) {
    case Shape::Maximum: return {Side::Above, Side::Right, Side::Left, Side::Below};
    case Shape::Minimum: return {Side::Below, Side::Right, Side::Left, Side::Above};
    case Shape::Root:
    case Shape::Inflection: break;
    }
    return {Side::Right, Side::Left, Side::Above, Side::Below};
}

std::vector<Placement> Place(const Scene& scene)
{
    return Placer(scene).Run();
}

} // namespace label_placement
