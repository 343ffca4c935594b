// Marking the curve's characteristic points, and reading them under the pointer.
#include "chart_tools/marks_tool.h"

#include "chart_tools/curve_pixels.h"
#include "chart_tools/readout.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/chart.h"
#include "platform/vcl/decimal_separator.h"

#include <QAction>
#include <QFontMetrics>

#include <algorithm>
#include <optional>

#include <cmath>

namespace {

// A mark counts as under the pointer this close, in pixels.
constexpr double kMarkReach = 6;
// The marks' dots, in pixels across.
constexpr double kMarkSize = 7;
// Significant digits of a mark's label; the read-out gives them all on hover.
constexpr int kMarkLabelDigits = 6;
// Room between a label's text and the edge of its ground, and between label and square.
const QMargins kLabelPadding(2, 0, 2, 0);
constexpr double kLabelGap = 2;
// The labels' ground: the chart's face, a little transparent, so that the curve beneath
// shows through without thinning the text.
constexpr int kLabelGroundAlpha = 215;

// Where a label may stand about its square.
enum class Side { Above, Below, Right, Left };

// The sides tried, the likeliest first: a maximum's label above it, a minimum's below,
// a root's beside it.
std::vector<Side> SidesFor(MarksTool::Shape shape)
{
    switch (shape) {
    case MarksTool::Shape::Maximum: return {Side::Above, Side::Right, Side::Left, Side::Below};
    case MarksTool::Shape::Minimum: return {Side::Below, Side::Right, Side::Left, Side::Above};
    case MarksTool::Shape::Root: break;
    }
    return {Side::Right, Side::Left, Side::Above, Side::Below};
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

// The label's box on that side of a square centred at the dot, slid along that side as
// far as it takes to stay inside the area.
QRectF LabelBox(QPointF dot, QSizeF size, Side side, const QRectF& area)
{
    const double half = kMarkSize / 2;
    const double reach = half + kLabelGap;
    if (side == Side::Above || side == Side::Below) {
        const double left = Slide(dot.x() - size.width() / 2, size.width(), area.left(), area.right(), dot.x(), half);
        const double top = side == Side::Above ? dot.y() - reach - size.height() : dot.y() + reach;
        return QRectF(left, top, size.width(), size.height());
    }
    const double top = Slide(dot.y() - size.height() / 2, size.height(), area.top(), area.bottom(), dot.y(), half);
    const double left = side == Side::Right ? dot.x() + reach : dot.x() - reach - size.width();
    return QRectF(left, top, size.width(), size.height());
}

} // namespace

MarksTool::MarksTool(TChart& chart, ChartReadout& readout) : ChartTool(chart, MenuPart::Curve), readout_(readout)
{
    action_ = AddAction(QStringLiteral("Punkty charakterystyczne"), QKeySequence(Qt::Key_K), true);
    action_->setVisible(false); // until the owner gives marks to show
    connect(action_, &QAction::toggled, this, [this](bool on) {
        // Room in the view for the squares at the data's extremes.
        Chart().SetDataPadding(on ? static_cast<int>(kMarkSize) : 0);
        ShowMarks();
        Chart().replot(QCustomPlot::rpQueuedReplot);
    });
    connect(&chart, &TChart::PointerMoved, this, &MarksTool::Refresh);
    connect(&chart, &TChart::LayoutDone, this, [this] {
        PlaceMarks();
        Refresh();
    });
    connect(&chart, &TChart::PaletteChanged, this, &MarksTool::ShowMarks);
}

void MarksTool::SetMarks(std::vector<Mark> marks, QString note)
{
    SetMarkSource([set = MarkSet{std::move(marks), std::move(note)}] { return set; });
}

void MarksTool::SetMarkSource(std::function<MarkSet()> source)
{
    source_ = std::move(source);
    marks_.clear();
    note_.clear();
    action_->setVisible(true);
    ShowMarks();
    Chart().replot(QCustomPlot::rpQueuedReplot);
}

bool MarksTool::Marking() const
{
    return action_->isChecked();
}

void MarksTool::SetMarking(bool on)
{
    action_->setChecked(on);
}

const MarksTool::Mark* MarksTool::MarkNear(QPointF position) const
{
    const Mark* nearest = nullptr;
    double best = kMarkReach;
    for (const Mark& mark : marks_) {
        const double dx = Chart().XScale().PixelOf(mark.x) - position.x();
        const double dy = Chart().YScale().PixelOf(mark.y) - position.y();
        const double distance = std::hypot(dx, dy);
        if (distance <= best) {
            best = distance;
            nearest = &mark;
        }
    }
    return nearest;
}

void MarksTool::Refresh()
{
    QString hover;
    QString note;
    if (Marking()) {
        if (const std::optional<QPointF> pointer = Chart().PointerInPlotArea()) {
            if (const Mark* mark = MarkNear(*pointer)) {
                const char32_t separator = DecimalSeparator();
                hover = QStringLiteral("%1: x = %2   y = %3")
                            .arg(mark->kind, QString::fromStdString(ShortestToStr(mark->x, separator)),
                                 QString::fromStdString(ShortestToStr(mark->y, separator)));
            }
        }
        // What the marks would have shown, where there are none to show.
        note = note_;
    }
    readout_.Set(ChartReadout::Source::MarkUnderPointer, hover);
    readout_.Set(ChartReadout::Source::Note, note);
}

void MarksTool::ShowMarks()
{
    for (QCPAbstractItem* item : dots_)
        Chart().removeItem(item);
    for (QCPAbstractItem* item : labels_)
        Chart().removeItem(item);
    dots_.clear();
    labels_.clear();
    if (!Marking())
        return;
    if (source_) {
        MarkSet set = source_();
        source_ = nullptr;
        marks_ = std::move(set.marks);
        note_ = std::move(set.note);
    }
    const QColor colour = Chart().TextColour();
    QColor ground = Chart().FaceColour();
    ground.setAlpha(kLabelGroundAlpha);
    const char32_t separator = DecimalSeparator();
    for (const Mark& mark : marks_) {
        auto* dot = new QCPItemTracer(&Chart());
        dot->setStyle(QCPItemTracer::tsSquare);
        dot->setSize(kMarkSize);
        dot->setPen(QPen(colour, 1));
        dot->setBrush(QBrush(colour));
        auto* label = new QCPItemText(&Chart());
        label->setColor(colour);
        label->setBrush(QBrush(ground));
        label->setPadding(kLabelPadding);
        label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->position->setType(QCPItemPosition::ptAbsolute);
        label->setText(QStringLiteral("(%1; %2)")
                           .arg(QString::fromStdString(FloatToStrDigits(mark.x, kMarkLabelDigits, separator)),
                                QString::fromStdString(FloatToStrDigits(mark.y, kMarkLabelDigits, separator))));
        dots_.push_back(dot);
        labels_.push_back(label);
    }
    PlaceMarks();
}

void MarksTool::PlaceMarks()
{
    // The axes hold true values in units that change with the view.
    std::vector<QPointF> at;
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        dots_[i]->position->setCoords(Chart().XScale().ToAxis(marks_[i].x), Chart().YScale().ToAxis(marks_[i].y));
        at.emplace_back(Chart().XScale().PixelOf(marks_[i].x), Chart().YScale().PixelOf(marks_[i].y));
    }
    if (labels_.empty())
        return;

    // Each label on the side of its square that overlaps nothing (another label, a square,
    // the read-out's corner, the plot area's edges) and covers the least of the curve; a
    // label with no such side is left out, its square and its hover stay. A pixel inside
    // the plot area all round: the labels land on whole pixels.
    const QRectF area = QRectF(Chart().axisRect()->rect()).adjusted(1, 1, -1, -1);
    const std::vector<QPointF> curve = CurvePixels(Chart());
    std::vector<QRectF> taken = {readout_.Box()};
    for (const QPointF& dot : at)
        taken.emplace_back(dot.x() - kMarkSize / 2 - 1, dot.y() - kMarkSize / 2 - 1, kMarkSize + 2, kMarkSize + 2);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        QCPItemText* label = labels_[i];
        // Measured as the label measures itself when drawn.
        const QRect text = QFontMetrics(label->font())
                               .boundingRect(0, 0, 0, 0, Qt::TextDontClip | label->textAlignment(), label->text());
        const QSizeF size =
            text.adjusted(-kLabelPadding.left(), -kLabelPadding.top(), kLabelPadding.right(), kLabelPadding.bottom())
                .size();
        std::optional<QRectF> best;
        int fewest = 0;
        for (Side side : SidesFor(marks_[i].shape)) {
            const QRectF box = LabelBox(at[i], size, side, area);
            if (!area.contains(box) ||
                std::any_of(taken.begin(), taken.end(), [&](const QRectF& other) { return other.intersects(box); }))
                continue;
            const int covered = CountInside(curve, box);
            if (!best || covered < fewest) {
                best = box;
                fewest = covered;
            }
        }
        label->setVisible(best.has_value());
        if (best) {
            // On whole pixels, where the label draws its box.
            const QPointF corner(std::ceil(best->left()), std::ceil(best->top()));
            label->position->setCoords(corner);
            taken.push_back(QRectF(corner, size));
        }
    }
}
