// Marking the curve's characteristic points, naming them and reading them under the pointer.
#include "chart_tools/marks_tool.h"

#include "chart_tools/curve_pixels.h"
#include "chart_tools/mark_texts.h"
#include "chart_tools/readout.h"
#include "chart_tools/trace_tool.h"
#include "chart_tools/view_numbers.h"
#include "core/curve_points.h"
#include "platform/tee/chart.h"
#include "plotting/plotted_curve.h"

#include <QAction>
#include <QFontMetrics>

#include <cmath>

namespace {

// A mark counts as under the pointer this close, in pixels.
constexpr double kMarkReach = 6;
// The marks' dots, in pixels across.
constexpr double kMarkSize = 7;
// The traced point's marker, kept clear of the labels, in pixels across (with its ring).
constexpr double kTracedSize = 9;
// Room between a label's text and the edge of its ground.
const QMargins kLabelPadding(2, 0, 2, 0);
// The labels' ground: the chart's face, a little transparent, so that the curve beneath
// shows through without thinning the text; a faint rim tells two labels side by side apart.
constexpr int kLabelGroundAlpha = 215;
constexpr int kLabelRimAlpha = 70;

// Translates the tool's shape into the placement's own enum. The switch names every shape and has
// no default, so a compiler can warn when one is added; a root leaves the switch and takes the
// final return.
label_placement::Shape PlacementShape(MarksTool::Shape shape)
{
    switch (shape) {
    case MarksTool::Shape::Minimum: return label_placement::Shape::Minimum;
    case MarksTool::Shape::Maximum: return label_placement::Shape::Maximum;
    case MarksTool::Shape::Inflection: return label_placement::Shape::Inflection;
    case MarksTool::Shape::Root: break;
    }
    return label_placement::Shape::Root;
}

} // namespace

// Wires every event that can outdate the marks to the cheapest step that mends it: new data or
// colours rebuild the items, a new layout or traced point only places them again, and a pointer
// move only refreshes the read-out.
MarksTool::MarksTool(TChart& chart, ChartReadout& readout, const PlottedCurve& curve, const TraceTool& trace)
    : ChartTool(chart, MenuPart::Curve), readout_(readout), trace_(trace)
{
    action_ = AddAction(QStringLiteral("Punkty charakterystyczne"), QKeySequence(Qt::Key_K), true);
    action_->setVisible(false); // until the owner gives marks to show
    connect(action_, &QAction::toggled, this, [this](bool on) {
        // Room in the view for the squares at the data's extremes.
        Chart().SetDataPadding(on ? static_cast<int>(kMarkSize) : 0);
        ShowMarks();
        Chart().replot(QCustomPlot::rpQueuedReplot);
    });
    // The polynomial and its interval are copied into the source, so a search put off until
    // marking is turned on still works on the curve as it was at this signal. A later change
    // replaces the source.
    connect(&curve, &PlottedCurve::Changed, this, [this, &curve] {
        if (curve.Empty()) {
            SetMarks({});
            // This has to follow SetMarks, which makes the action visible again through
            // SetMarkSource.
            action_->setVisible(false);
            return;
        }
        SetMarkSource(
            [c = curve.Coefficients(), from = curve.From(), to = curve.To()] { return MarksOf(c, from, to); });
    });
    // The traced point is an obstacle for the labels, so moving it can push them elsewhere. With
    // no labels there is nothing to move and no replot is asked for.
    connect(&trace, &TraceTool::TracedChanged, this, [this] {
        if (!labels_.empty()) {
            PlaceMarks();
            Chart().replot(QCustomPlot::rpQueuedReplot);
        }
    });
    connect(&chart, &TChart::PointerMoved, this, &MarksTool::Refresh);
    // Labels and leaders stand at pixel positions and their texts depend on the view, so each
    // layout places them anew. The still pointer may now be over another mark, hence the refresh.
    connect(&chart, &TChart::LayoutDone, this, [this] {
        PlaceMarks();
        Refresh();
    });
    connect(&chart, &TChart::PaletteChanged, this, &MarksTool::ShowMarks);
}

// Turns the points found into marks with their names, tags and shapes, and picks the note for the
// read-out. It touches no state of the tool. Only neighbours are compared when merging, so points
// sharing an x must come one after another.
MarksTool::MarkSet MarksTool::MarksOf(const std::vector<double>& coefficients, double from, double to)
{
    const CurvePoints found = FindCurvePoints(coefficients, from, to);
    MarkSet set;
    for (const CurvePoint& point : found.points) {
        QString kind;
        QString tag;
        Shape shape = Shape::Root;
        switch (point.kind) {
        case CurvePoint::Kind::Root:
            kind = point.multiplicity > 1 ? texts::MultipleRoot(point.multiplicity) : texts::kRoot;
            tag = point.multiplicity > 1 ? texts::MultiplicityTag(point.multiplicity) : QString();
            break;
        case CurvePoint::Kind::Minimum:
            kind = texts::kMinimum;
            tag = texts::kMinimumTag;
            shape = Shape::Minimum;
            break;
        case CurvePoint::Kind::Maximum:
            kind = texts::kMaximum;
            tag = texts::kMaximumTag;
            shape = Shape::Maximum;
            break;
        case CurvePoint::Kind::Inflection:
            kind = texts::kInflection;
            tag = texts::kInflectionTag;
            shape = Shape::Inflection;
            break;
        }
        // Points at one double are one mark, the root first: a double root at a minimum is
        // "min ×2", and its square is drawn once.
        if (!set.marks.empty() && set.marks.back().x == point.x) {
            Mark& mark = set.marks.back();
            mark.kind += QStringLiteral(", ") + kind;
            // The newer tag goes in front: "×2" followed by a minimum gives "min ×2", while a
            // simple root has no tag and just takes the newcomer's.
            mark.tag = mark.tag.isEmpty() ? tag : tag + QLatin1Char(' ') + mark.tag;
            // An extremum decides where the label fits best, so it is never overridden; a root or
            // an inflection gives way to the point that joins it.
            if (mark.shape == Shape::Root || mark.shape == Shape::Inflection)
                mark.shape = shape;
            continue;
        }
        // Zero stands for "not a root". A merged mark keeps the multiplicity of its first point,
        // which is why the root has to come first.
        const int multiplicity = point.kind == CurvePoint::Kind::Root ? point.multiplicity : 0;
        set.marks.push_back({point.x, point.y, kind, shape, tag, multiplicity});
    }
    if (found.zeroPolynomial)
        set.note = texts::kZeroPolynomialNote;
    else if (set.marks.empty())
        set.note = texts::kNoMarksNote;
    else
        set.note = texts::RootCount(found.rootCount);
    return set;
}

// Ready marks are wrapped as a source, so they take the same path as those still to be computed.
void MarksTool::SetMarks(std::vector<Mark> marks, QString note)
{
    SetMarkSource([set = MarkSet{std::move(marks), std::move(note)}] { return set; });
}

// Drops the old marks and keeps the source for ShowMarks to run, at once if marking is on,
// otherwise when it is turned on. Until then no time is spent on the search.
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
    // The action's toggled signal does the work, so setting the state it already has changes
    // nothing.
    action_->setChecked(on);
}

const std::vector<MarksTool::Mark>& MarksTool::Marks() const
{
    // A static empty list lets the function return a reference in both cases. The marks themselves
    // are kept while marking is off, ready to be shown again.
    static const std::vector<Mark> none;
    return Marking() ? marks_ : none;
}

std::vector<QRectF> MarksTool::Squares() const
{
    std::vector<QRectF> squares;
    for (const Mark& mark : Marks()) {
        const QPointF at(Chart().XScale().PixelOf(mark.x), Chart().YScale().PixelOf(mark.y));
        // The square is centred on the mark: a centre at (100, 50) gives a top left corner at
        // (96.5, 46.5).
        squares.emplace_back(at.x() - kMarkSize / 2, at.y() - kMarkSize / 2, kMarkSize, kMarkSize);
    }
    return squares;
}

// Finds the closest mark by distance on the screen, or null when none is in reach. It reads marks_
// whether marking is on or not, so Refresh checks that first. The pointer is good only until
// marks_ changes.
const MarksTool::Mark* MarksTool::MarkNear(QPointF position) const
{
    const Mark* nearest = nullptr;
    double best = kMarkReach;
    for (const Mark& mark : marks_) {
        const double dx = Chart().XScale().PixelOf(mark.x) - position.x();
        const double dy = Chart().YScale().PixelOf(mark.y) - position.y();
        const double distance = std::hypot(dx, dy);
        // The reach itself still counts, and of two marks equally far the later one wins.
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
            if (const Mark* mark = MarkNear(*pointer))
                hover = QStringLiteral("%1: x = %2   y = %3")
                            .arg(mark->kind, XText(Chart(), mark->x), YText(Chart(), mark->y));
        }
        // What the marks would have shown, where there are none to show.
        note = note_;
    }
    // Both texts are set on every call, empty ones included, so a hover or note that no longer
    // holds is cleared.
    readout_.Set(ChartReadout::Source::MarkUnderPointer, hover);
    readout_.Set(ChartReadout::Source::Note, note);
}

QString MarksTool::LabelText(const Mark& mark) const
{
    // The semicolon keeps the two numbers apart where the decimal separator is a comma.
    const QString at = QStringLiteral("(%1; %2)").arg(XText(Chart(), mark.x), YText(Chart(), mark.y));
    return mark.tag.isEmpty() ? at : mark.tag + QLatin1Char(' ') + at;
}

// Rebuilds the chart items from nothing. Afterwards dots_, leaders_ and labels_ hold one item per
// mark at the same index, or are all empty when marking is off; PlaceMarks depends on this.
void MarksTool::ShowMarks()
{
    // The chart owns its items and removeItem deletes them, so the lists must be emptied along
    // with it or they would keep dangling pointers.
    auto remove = [this](auto& items) {
        for (QCPAbstractItem* item : items)
            Chart().removeItem(item);
        items.clear();
    };
    remove(dots_);
    remove(labels_);
    remove(leaders_);
    placements_.clear();
    if (!Marking()) {
        emit MarksChanged();
        return;
    }
    if (source_) {
        MarkSet set = source_();
        // The source runs once. Later calls, for new colours or after marking was off for a while,
        // reuse marks_ and note_.
        source_ = nullptr;
        marks_ = std::move(set.marks);
        note_ = std::move(set.note);
    }
    const QColor colour = Chart().TextColour();
    QColor ground = Chart().FaceColour();
    ground.setAlpha(kLabelGroundAlpha);
    QColor rim = colour;
    rim.setAlpha(kLabelRimAlpha);
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        auto* dot = new QCPItemTracer(&Chart());
        dot->setStyle(QCPItemTracer::tsSquare);
        dot->setSize(kMarkSize);
        dot->setPen(QPen(colour, 1));
        dot->setBrush(QBrush(colour));
        auto* leader = new QCPItemLine(&Chart());
        leader->setPen(QPen(colour, 1));
        leader->setVisible(false);
        for (auto* end : {leader->start, leader->end})
            end->setType(QCPItemPosition::ptAbsolute);
        auto* label = new QCPItemText(&Chart());
        label->setColor(colour);
        label->setBrush(QBrush(ground));
        label->setPen(QPen(rim, 1));
        label->setPadding(kLabelPadding);
        // With this alignment the label's position is the top left corner of its padded box, the
        // very point PlaceMarks sets from the placement.
        label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->position->setType(QCPItemPosition::ptAbsolute);
        dots_.push_back(dot);
        leaders_.push_back(leader);
        labels_.push_back(label);
    }
    PlaceMarks();
    emit MarksChanged();
}

// Sets the texts, measures them, has the placement find room and moves the items there. It goes by
// the items' count, so with marking off it does nothing even though marks_ may still be filled.
void MarksTool::PlaceMarks()
{
    // The axes hold true values in units that change with the view.
    label_placement::Scene scene;
    // A pixel inside the plot area all round: the labels land on whole pixels.
    scene.area = QRectF(Chart().axisRect()->rect()).adjusted(1, 1, -1, -1);
    scene.square = kMarkSize;
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        const Mark& mark = marks_[i];
        // Dots are positioned in axis units, while the placement below needs the same point in
        // pixels.
        dots_[i]->position->setCoords(Chart().XScale().ToAxis(mark.x), Chart().YScale().ToAxis(mark.y));
        QCPItemText* label = labels_[i];
        label->setText(LabelText(mark));
        // Measured as the label measures itself when drawn.
        const QRect text = QFontMetrics(label->font())
                               .boundingRect(0, 0, 0, 0, Qt::TextDontClip | label->textAlignment(), label->text());
        // The box includes the padding: a text 60 by 14 pixels asks for room of 64 by 14.
        const QSizeF size =
            text.adjusted(-kLabelPadding.left(), -kLabelPadding.top(), kLabelPadding.right(), kLabelPadding.bottom())
                .size();
        // The empty list of sides leaves their order to the shape.
        scene.marks.push_back({QPointF(Chart().XScale().PixelOf(mark.x), Chart().YScale().PixelOf(mark.y)),
                               size,
                               PlacementShape(mark.shape),
                               {}});
    }
    if (labels_.empty())
        return;
    if (const std::optional<QPointF> traced = trace_.ChosenPoint()) {
        const QPointF at(Chart().XScale().PixelOf(traced->x()), Chart().YScale().PixelOf(traced->y()));
        scene.obstacles.emplace_back(at.x() - kTracedSize / 2, at.y() - kTracedSize / 2, kTracedSize, kTracedSize);
    }
    scene.curve = CurvePixels(Chart());
    // Placements come back in the marks' order, so index i means the same mark in all the lists.
    placements_ = label_placement::Place(scene);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const label_placement::Placement& placement = placements_[i];
        // A label without room is hidden and its dot stays. Visibility is set both ways, since the
        // label may have been hidden in the previous pass.
        labels_[i]->setVisible(placement.Placed());
        if (placement.Placed())
            labels_[i]->position->setCoords(placement.box.topLeft());
        const bool leader = placement.how == label_placement::Placement::How::Leader;
        leaders_[i]->setVisible(leader);
        if (leader) {
            leaders_[i]->start->setCoords(placement.leader.p1());
            leaders_[i]->end->setCoords(placement.leader.p2());
        }
    }
}
