// Marking the curve's characteristic points, and reading them under the pointer.
#include "chart_tools/marks_tool.h"

#include "chart_tools/readout.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/chart.h"
#include "platform/vcl/decimal_separator.h"

#include <QAction>

#include <cmath>

namespace {

// A mark counts as under the pointer this close, in pixels.
constexpr double kMarkReach = 6;
// The marks' dots, in pixels across.
constexpr double kMarkSize = 7;
// Significant digits of a mark's label; the read-out gives them all on hover.
constexpr int kMarkLabelDigits = 6;

} // namespace

MarksTool::MarksTool(TChart& chart, ChartReadout& readout) : ChartTool(chart, MenuPart::Curve), readout_(readout)
{
    action_ = AddAction(QStringLiteral("Punkty charakterystyczne"), QKeySequence(Qt::Key_K), true);
    action_->setVisible(false); // until the owner gives marks to show
    connect(action_, &QAction::toggled, this, [this] {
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
    const char32_t separator = DecimalSeparator();
    for (const Mark& mark : marks_) {
        auto* dot = new QCPItemTracer(&Chart());
        dot->setStyle(QCPItemTracer::tsSquare);
        dot->setSize(kMarkSize);
        dot->setPen(QPen(colour, 1));
        dot->setBrush(QBrush(colour));
        auto* label = new QCPItemText(&Chart());
        label->setColor(colour);
        label->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        label->position->setParentAnchor(dot->position);
        label->position->setType(QCPItemPosition::ptAbsolute);
        label->position->setCoords(0, -kMarkSize);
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
    for (std::size_t i = 0; i < dots_.size(); ++i)
        dots_[i]->position->setCoords(Chart().XScale().ToAxis(marks_[i].x), Chart().YScale().ToAxis(marks_[i].y));
}
