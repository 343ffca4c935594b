// Choosing an axis's ticks from the room their labels take.
#include "platform/tee/axis_ticker.h"

#include "platform/tee/axis_scale.h"
#include "platform/tee/axis_view.h"
#include "platform/tee/decimal_ticks.h"
#include "platform/vcl/decimal_separator.h"

#include <QFontMetrics>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

namespace {

// Ticks stand at least this far apart, so that a long axis is not crowded
// with short labels; a short one may hold three whatever its length.
constexpr int kHorizontalSpacing = 80;
constexpr int kVerticalSpacing = 60;
constexpr int kShortAxisTicks = 3;

// The labels of a vertical axis take at most this share of the chart's width.
constexpr double kVerticalLabelsShare = 0.4;

// Candidate steps tried, from the finest allowed: enough for every view, since
// the finest already puts ticks no closer than kVerticalSpacing pixels.
constexpr int kCandidates = 16;

int DistanceToAxis(const QCPAxis& axis)
{
    return std::max({0, axis.tickLengthOut(), axis.subTickLengthOut()}) + axis.tickLabelPadding() + axis.offset();
}

// The font the axis measures its labels in (it adds a twentieth of a point
// against a rounding fault of QFontMetrics).
QFont MeasuringFont(const QCPAxis& axis)
{
    QFont font = axis.tickLabelFont();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 0.05);
    return font;
}

// Where the axis draws an outside, unrotated label of this size for a tick at pixel.
QRect LabelBox(const QCPAxis& axis, double pixel, QSize size)
{
    const QRect area = axis.axisRect()->rect();
    const int distance = DistanceToAxis(axis);
    const int halfWidth = static_cast<int>(-size.width() / 2.0);
    const int halfHeight = static_cast<int>(-size.height() / 2.0);
    switch (axis.axisType()) {
    case QCPAxis::atBottom:
        return QRect(static_cast<int>(pixel) + halfWidth, area.bottom() + distance, size.width(), size.height());
    case QCPAxis::atTop:
        return QRect(static_cast<int>(pixel) + halfWidth, area.top() - distance - size.height(), size.width(),
                     size.height());
    case QCPAxis::atLeft:
        return QRect(area.left() - distance - size.width(), static_cast<int>(pixel) + halfHeight, size.width(),
                     size.height());
    case QCPAxis::atRight: break;
    }
    return QRect(area.right() + distance, static_cast<int>(pixel) + halfHeight, size.width(), size.height());
}

// The labels of one candidate step, as they would be drawn.
struct Placed {
    std::vector<Tick> ticks;
    std::vector<QRect> boxes;
};

class Layout {
public:
    // obstacles: the labels of the other axis, which these must keep clear of.
    Layout(const QCPAxis& axis, const AxisView& view, const std::vector<QRect>& obstacles)
        : axis_(axis), view_(view), metrics_(MeasuringFont(axis)), horizontal_(axis.orientation() == Qt::Horizontal),
          obstacles_(obstacles)
    {
        const QRect viewport = axis.parentPlot()->viewport();
        // Along the axis the labels stay inside the widget; across it the
        // layout makes room for whatever they need.
        from_ = horizontal_ ? viewport.left() : viewport.top();
        to_ = horizontal_ ? viewport.right() : viewport.bottom();
        gap_ = horizontal_ ? metrics_.horizontalAdvance(QLatin1Char('0')) : metrics_.height() / 4;
        widest_ = static_cast<int>(viewport.width() * kVerticalLabelsShare);
    }

    // The ticks whose labels lie inside the widget and clear of the other
    // axis's labels, or nothing when two of them would touch or a label
    // cannot be drawn at all.
    std::optional<Placed> Place(std::vector<Tick> ticks) const
    {
        Placed placed;
        for (Tick& tick : ticks) {
            const QString text = QString::fromStdString(tick.text);
            const QSize size = metrics_.boundingRect(0, 0, 0, 0, Qt::TextDontClip | Qt::AlignHCenter, text).size();
            if (!horizontal_ && size.width() > widest_)
                return std::nullopt;
            const QRect box = LabelBox(axis_, axis_.coordToPixel(view_.ToAxis(tick.value)), size);
            if (!Inside(box) || Blocked(box))
                continue;
            placed.ticks.push_back(std::move(tick));
            placed.boxes.push_back(box);
        }
        // Ascending values run left to right, or bottom to top.
        for (std::size_t i = 1; i < placed.boxes.size(); ++i) {
            const QRect& a = placed.boxes[i - 1];
            const QRect& b = placed.boxes[i];
            const bool clear = horizontal_ ? b.left() - a.right() > gap_ : a.top() - b.bottom() > gap_;
            if (!clear)
                return std::nullopt;
        }
        return placed;
    }

private:
    bool Inside(const QRect& box) const
    {
        return horizontal_ ? box.left() >= from_ && box.right() < to_ : box.top() >= from_ && box.bottom() < to_;
    }

    bool Blocked(const QRect& box) const
    {
        const QRect spaced = box.adjusted(-1, 0, 1, 0); // not even touching
        return std::any_of(obstacles_.begin(), obstacles_.end(),
                           [&](const QRect& other) { return spaced.intersects(other); });
    }

    const QCPAxis& axis_;
    const AxisView view_;
    const QFontMetrics metrics_;
    const bool horizontal_;
    const std::vector<QRect>& obstacles_;
    int from_ = 0; // the first and the last pixel along the axis a label may cover
    int to_ = 0;
    int gap_ = 0;
    int widest_ = 0;
};

// Two units in the last place of the largest value in view: no finer step
// keeps neighbouring ticks on different doubles.
double FinestStep(double lower, double upper)
{
    const double largest = std::max(std::abs(lower), std::abs(upper));
    const double ulp = largest > 0 ? largest - std::nextafter(largest, 0.0) : DBL_TRUE_MIN;
    return 2 * std::max(ulp, DBL_TRUE_MIN);
}

} // namespace

NumberTicker::NumberTicker(const AxisScale& scale) : scale_(scale), axis_(scale.Axis()) {}

void NumberTicker::generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks,
                            QVector<double>* subTicks, QVector<QString>* tickLabels)
{
    Update(range);
    ticks = ticks_;
    if (subTicks)
        *subTicks = subTicks_;
    if (tickLabels)
        *tickLabels = labels_;
}

const std::vector<QRect>& NumberTicker::CurrentBoxes()
{
    Update(axis_.range());
    return boxes_;
}

void NumberTicker::Update(const QCPRange& range)
{
    const QRect area = axis_.axisRect()->rect();
    chosenFor_ = area;
    // The bottom axis's labels keep clear of the left axis's, which in the
    // corner may hang below the plot area; the left axis looks at no other.
    std::vector<QRect> obstacles;
    if (axis_.axisType() == QCPAxis::atBottom) {
        QCPAxis* left = axis_.axisRect()->axis(QCPAxis::atLeft);
        auto* leftTicker = left != nullptr ? dynamic_cast<NumberTicker*>(left->ticker().data()) : nullptr;
        if (leftTicker != nullptr && left->visible() && left->tickLabels())
            obstacles = leftTicker->CurrentBoxes();
    }
    Inputs inputs{.lower = range.lower,
                  .upper = range.upper,
                  .exponent = scale_.Exponent(),
                  .area = area,
                  .viewport = axis_.parentPlot()->viewport(),
                  .font = axis_.tickLabelFont(),
                  .separator = DecimalSeparator(),
                  .obstacles = std::move(obstacles)};
    if (inputs == chosenWith_)
        return;
    chosenWith_ = std::move(inputs);
    Choose(range, chosenWith_->obstacles);
}

void NumberTicker::Choose(const QCPRange& range, const std::vector<QRect>& obstacles)
{
    ticks_.clear();
    subTicks_.clear();
    labels_.clear();
    boxes_.clear();
    const QRect area = axis_.axisRect()->rect();

    const AxisView view{range.lower, range.upper, scale_.Exponent()};
    const double lower = view.TrueLower();
    const double upper = view.TrueUpper();
    const bool horizontal = axis_.orientation() == Qt::Horizontal;
    const int length = horizontal ? area.width() : area.height();
    if (length <= 0 || !(lower < upper) || !std::isfinite(lower) || !std::isfinite(upper))
        return;

    const int spacing =
        std::max(1, std::min(horizontal ? kHorizontalSpacing : kVerticalSpacing, length / kShortAxisTicks));
    const double finest = FinestStep(lower, upper);
    const double bySpacing = view.ToTrue((range.upper - range.lower) / length * spacing);
    const std::size_t limit = static_cast<std::size_t>(length / spacing) + 2;
    const double span = view.ToTrue(range.upper - range.lower); // may be infinite

    const Layout layout(axis_, view, obstacles);
    const char32_t separator = DecimalSeparator();
    std::optional<Placed> chosen;
    std::optional<Placed> single;
    TickStep chosenStep;
    TickStep singleStep;
    TickStep step = StepNotBelow(std::max(finest, bySpacing));
    for (int candidate = 0; candidate < kCandidates; ++candidate, step = step.Coarser()) {
        std::optional<Placed> placed = layout.Place(DecimalTicks(lower, upper, step, separator, limit));
        if (placed && placed->ticks.size() >= 2) {
            chosen = std::move(placed);
            chosenStep = step;
            break;
        }
        if (placed && placed->ticks.size() == 1 && !single) {
            single = std::move(placed);
            singleStep = step;
        }
        if (!(step.Value() <= span))
            break; // coarser steps hold one tick at most
    }
    if (!chosen) {
        chosen = std::move(single);
        chosenStep = singleStep;
    }
    if (!chosen)
        return;

    for (const Tick& tick : chosen->ticks) {
        ticks_.push_back(view.ToAxis(tick.value));
        labels_.push_back(QString::fromStdString(tick.text));
    }
    boxes_ = chosen->boxes;
    if (chosenStep.Sub().Value() >= finest) {
        const std::size_t subLimit = static_cast<std::size_t>(length / 3) + 2;
        for (double value : DecimalTickValues(lower, upper, chosenStep.Sub(), subLimit))
            subTicks_.push_back(view.ToAxis(value));
    }
}
