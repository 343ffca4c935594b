// The chart's tools: the trace, the marked points and the context menu with every action.
#include "platform/tee/chart.h"

#include "platform/rtl/number_text.h"
#include "platform/tee/decimal_rounding.h"
#include "platform/vcl/decimal_separator.h"

#include <QAction>
#include <QMenu>

#include <cmath>

namespace {

// A mark counts as under the pointer this close, in pixels.
constexpr double kMarkReach = 6;
// The marks' dots and the trace marker, in pixels across.
constexpr double kMarkSize = 7;
// Significant digits of a mark's label; the read-out gives them all on hover.
constexpr int kMarkLabelDigits = 6;

QString Number(double value)
{
    return QString::fromStdString(ShortestToStr(value, DecimalSeparator()));
}

} // namespace

// The tracer and the two checkable actions made here are used unchecked by Tracing, SetTracing,
// TracedReadout, Marking and SetMarkSource, so this runs before any of them. The chart is the
// parent of the actions and the menu, and so owns them.
void TChart::CreateTools()
{
    tracer_ = new QCPItemTracer(this);
    tracer_->setLayer(QStringLiteral("readout"));
    tracer_->setStyle(QCPItemTracer::tsCircle);
    tracer_->setSize(kMarkSize);
    // The tracer is given no graph to follow; TracedReadout sets its coordinates itself, so there
    // is nothing to interpolate between.
    tracer_->setInterpolating(false);
    tracer_->setVisible(false);

    traceAction_ = new QAction(QStringLiteral("Śledź krzywą"), this);
    traceAction_->setCheckable(true);
    traceAction_->setShortcut(QKeySequence(Qt::Key_T));
    connect(traceAction_, &QAction::toggled, this, [this] { replot(rpQueuedReplot); });

    marksAction_ = new QAction(QStringLiteral("Punkty charakterystyczne"), this);
    marksAction_->setCheckable(true);
    marksAction_->setShortcut(QKeySequence(Qt::Key_K));
    marksAction_->setVisible(false); // until the owner gives marks to show
    // Both ways of the switch go through ShowMarks: turned off, it removes the items and returns
    // before building new ones.
    connect(marksAction_, &QAction::toggled, this, [this] {
        ShowMarks();
        replot(rpQueuedReplot);
    });

    auto tool = [this](const QString& text, const QKeySequence& keys, void (TChart::*run)()) {
        auto* action = new QAction(text, this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    // The order matters: the two checkable actions come first, because the menu puts them in a
    // group of their own and takes the rest with mid(2).
    const QList<QAction*> tools = {
        traceAction_,
        marksAction_,
        tool(QStringLiteral("Kopiuj wykres"), QKeySequence(Qt::CTRL | Qt::Key_C), &TChart::CopyPicture),
        tool(QStringLiteral("Zapisz wykres…"), QKeySequence(Qt::CTRL | Qt::Key_S), &TChart::AskAndSavePicture),
        tool(QStringLiteral("Drukuj…"), QKeySequence(Qt::CTRL | Qt::Key_P), &TChart::Print),
        tool(QStringLiteral("Kopiuj punkty"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TChart::CopyPoints),
        tool(QStringLiteral("Zapisz punkty…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
             &TChart::AskAndSavePoints),
    };
    for (QAction* action : tools) {
        // The keys work while the chart has the focus; the main window keeps its own.
        action->setShortcutContext(Qt::WidgetShortcut);
        // A widget shortcut fires only for a widget that holds the action, so being in the menu
        // alone would not make the keys work on the chart.
        addAction(action);
    }

    menu_ = new QMenu(this);
    menu_->addActions({traceAction_, marksAction_});
    menu_->addSeparator();
    // The view keys, run as the keys run them; the keys themselves stay with keyPressEvent.
    const std::pair<QString, int> views[] = {
        {QStringLiteral("Powiększ"), Qt::Key_Plus},
        {QStringLiteral("Pomniejsz"), Qt::Key_Minus},
        {QStringLiteral("Poprzedni widok"), Qt::Key_Backspace},
        {QStringLiteral("Cały wykres"), Qt::Key_Home},
    };
    for (const auto& [text, key] : views) {
        // The init-capture makes a plain copy of the key, since a structured binding cannot be
        // captured portably.
        QAction* action = menu_->addAction(text, this, [this, key = key] { ViewKey(key); });
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::WidgetShortcut); // shown in the menu, taken by keyPressEvent
    }
    menu_->addSeparator();
    for (QAction* action : tools.mid(2))
        menu_->addAction(action);
}

QMenu* TChart::ContextMenu()
{
    return menu_;
}

void TChart::SetCurve(CurveValue value)
{
    curve_ = std::move(value);
    replot(rpQueuedReplot);
}

// TracedReadout calls curve_ without testing it, so this must be true first. The action may stay
// checked while no curve is set.
bool TChart::Tracing() const
{
    return traceAction_->isChecked() && static_cast<bool>(curve_);
}

// Goes through the action, so the menu's tick and the replot follow. Setting the state it already
// has emits no signal and does nothing.
void TChart::SetTracing(bool on)
{
    traceAction_->setChecked(on);
}

// Writes the pointer's x as text, reads that text back and evaluates the curve there. If x is
// 1.23456 and the text comes out as 1.235, the curve is taken at 1.235, and the marker stands
// there too, slightly off the pointer.
QString TChart::TracedReadout(const AxisView& x, const AxisView& y, double xPixel)
{
    const char32_t separator = DecimalSeparator();
    // The curve at the x the read-out shows, so that the pair can be checked by hand.
    const std::string xText = ResolutionText(x.ToTrue(xAxis->pixelToCoord(pointer_.x())), xPixel, separator);
    // Must read with the separator the text was written with.
    const double at = StrToFloat(xText, separator);
    const std::optional<double> value = curve_(at);
    tracer_->setVisible(value.has_value());
    if (!value)
        return QStringLiteral("x = %1   y poza zakresem liczb").arg(QString::fromStdString(xText));
    // The curve works in true values, the tracer in axis units, hence the conversion of both.
    tracer_->position->setCoords(x.ToAxis(at), y.ToAxis(*value));
    return QStringLiteral("x = %1   y = %2").arg(QString::fromStdString(xText), Number(*value));
}

// Wraps ready marks as a source, so that both kinds of marks take the same path through ShowMarks.
void TChart::SetMarks(std::vector<Mark> marks, QString note)
{
    SetMarkSource([set = MarkSet{std::move(marks), std::move(note)}] { return set; });
}

// The source is only stored here; ShowMarks calls it once marking is on, which is at once if the
// action is already checked.
void TChart::SetMarkSource(std::function<MarkSet()> source)
{
    markSource_ = std::move(source);
    marks_.clear();
    marksNote_.clear();
    marksAction_->setVisible(true);
    // Needed straight after marks_ is cleared: markDots_ still has the old count, and PlaceMarks
    // would index marks_ past its end.
    ShowMarks();
    replot(rpQueuedReplot);
}

bool TChart::Marking() const
{
    return marksAction_->isChecked();
}

void TChart::SetMarking(bool on)
{
    marksAction_->setChecked(on);
}

// Gives the closest mark within reach, or null. One 3 pixels across and 4 down is 5 away and
// counts; at equal distance the later mark wins. The pointer is into marks_, so it lasts only
// until the marks are replaced.
const TChart::Mark* TChart::MarkNear(QPointF position) const
{
    const AxisView x = XView();
    const AxisView y = YView();
    const Mark* nearest = nullptr;
    double best = kMarkReach;
    for (const Mark& mark : marks_) {
        const double dx = xAxis->coordToPixel(x.ToAxis(mark.x)) - position.x();
        const double dy = yAxis->coordToPixel(y.ToAxis(mark.y)) - position.y();
        const double distance = std::hypot(dx, dy);
        if (distance <= best) {
            best = distance;
            nearest = &mark;
        }
    }
    return nearest;
}

// Rebuilds the items from nothing, and fetches the marks the first time they are wanted.
void TChart::ShowMarks()
{
    for (QCPAbstractItem* item : markDots_)
        removeItem(item);
    for (QCPAbstractItem* item : markLabels_)
        removeItem(item);
    // removeItem has deleted the items, so these pointers must not be kept.
    markDots_.clear();
    markLabels_.clear();
    if (!marksAction_ || !Marking())
        return;
    if (markSource_) {
        MarkSet set = markSource_();
        // Dropping the source makes it run once per set; later switching off and on redraws from
        // marks_.
        markSource_ = nullptr;
        marks_ = std::move(set.marks);
        marksNote_ = std::move(set.note);
    }
    const QColor colour = readout_->color();
    const char32_t separator = DecimalSeparator();
    for (const Mark& mark : marks_) {
        auto* dot = new QCPItemTracer(this);
        dot->setStyle(QCPItemTracer::tsSquare);
        dot->setSize(kMarkSize);
        dot->setPen(QPen(colour, 1));
        dot->setBrush(QBrush(colour));
        auto* label = new QCPItemText(this);
        label->setColor(colour);
        label->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        label->position->setParentAnchor(dot->position);
        label->position->setType(QCPItemPosition::ptAbsolute);
        // With a parent anchor, absolute coordinates are pixels from the dot's centre, y growing
        // downwards. The label's bottom is thus 7 above the centre and 3.5 above the dot's edge,
        // at any zoom.
        label->position->setCoords(0, -kMarkSize);
        // A semicolon parts the numbers, as the decimal separator may be a comma.
        label->setText(QStringLiteral("(%1; %2)")
                           .arg(QString::fromStdString(FloatToStrDigits(mark.x, kMarkLabelDigits, separator)),
                                QString::fromStdString(FloatToStrDigits(mark.y, kMarkLabelDigits, separator))));
        markDots_.push_back(dot);
        markLabels_.push_back(label);
    }
    PlaceMarks();
}

// Relies on markDots_ and marks_ having the same order and length. Only the dots are moved, since
// the labels are anchored to them; the replot is left to the caller.
void TChart::PlaceMarks()
{
    // The axes hold true values in units that change with the view.
    const AxisView x = XView();
    const AxisView y = YView();
    for (std::size_t i = 0; i < markDots_.size(); ++i)
        markDots_[i]->position->setCoords(x.ToAxis(marks_[i].x), y.ToAxis(marks_[i].y));
}
