// Drawing p' and p'' across the view, and their legend.
#include "chart_tools/derivative_curves.h"

#include "chart_tools/polynomial_curve.h"
#include "chart_tools/readout.h"
#include "chart_tools/view_sampling.h"
#include "platform/tee/chart.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/qt_colors.h"

#include <QAction>
#include <QFontMetricsF>

#include <algorithm>

namespace {

const QString kNames[] = {QStringLiteral("p(x)"), QStringLiteral("p′(x)"), QStringLiteral("p″(x)")};

// What the next press does, as the menu says it.
const QString kNextStep[] = {QStringLiteral("Pochodna p′(x)"), QStringLiteral("Druga pochodna p″(x)"),
                             QStringLiteral("Ukryj pochodne")};

// The derivatives' pens: dark enough on the chart's light face, told apart by their
// dashes as well as their colours.
QPen CurvePen(int order)
{
    QPen pen(order == 1 ? QColor(0, 128, 0) : QColor(160, 0, 160), 1.5);
    pen.setStyle(order == 1 ? Qt::DashLine : Qt::DashDotLine);
    return pen;
}

constexpr int kSampleLength = 24; // the legend's stroke of each curve, in pixels
constexpr int kLegendPadding = 4;
constexpr int kLegendMargin = 4; // off the plot area's edges, clear of the axes

} // namespace

DerivativeCurves::DerivativeCurves(TChart& chart, const ChartReadout& readout)
    : ChartTool(chart, MenuPart::Curve), readout_(readout)
{
    for (int order = 1; order <= 2; ++order) {
        QCPGraph* graph = NewToolGraph(chart, CurvePen(order));
        graph->setVisible(false);
        graphs_.push_back(graph);
    }
    legendBox_ = new QCPItemRect(&chart);
    legendBox_->setLayer(QStringLiteral("legend"));
    for (auto* position : {legendBox_->topLeft, legendBox_->bottomRight})
        position->setType(QCPItemPosition::ptAbsolute);
    legendBox_->setVisible(false);
    for (int i = 0; i < 3; ++i) {
        auto* sample = new QCPItemLine(&chart);
        auto* text = new QCPItemText(&chart);
        for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(sample), static_cast<QCPAbstractItem*>(text)}) {
            item->setLayer(QStringLiteral("legend"));
            item->setVisible(false);
        }
        for (auto* position : {sample->start, sample->end, text->position})
            position->setType(QCPItemPosition::ptAbsolute);
        text->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setText(kNames[i]);
        legendSamples_.push_back(sample);
        legendTexts_.push_back(text);
    }
    QPen seriesPen(ToQColor(clBlue), 1.5);
    legendSamples_[0]->setPen(seriesPen);
    legendSamples_[1]->setPen(CurvePen(1));
    legendSamples_[2]->setPen(CurvePen(2));
    ApplyPalette();

    action_ = AddAction(kNextStep[0], QKeySequence(Qt::Key_D));
    action_->setVisible(false); // until there is a curve
    connect(action_, &QAction::triggered, this, [this] { SetShown((shown_ + 1) % 3); });
    connect(&chart, &TChart::LayoutDone, this, &DerivativeCurves::Refresh);
    connect(&chart, &TChart::PaletteChanged, this, &DerivativeCurves::ApplyPalette);
}

void DerivativeCurves::ApplyPalette()
{
    legendBox_->setPen(QPen(Chart().TextColour(), 0));
    legendBox_->setBrush(QBrush(Chart().FaceColour()));
    for (QCPItemText* text : legendTexts_)
        text->setColor(Chart().TextColour());
}

void DerivativeCurves::SetPolynomial(std::vector<double> coefficients)
{
    coefficients_ = std::move(coefficients);
    action_->setVisible(!coefficients_.empty());
    Chart().replot(QCustomPlot::rpQueuedReplot);
}

void DerivativeCurves::SetShown(int count)
{
    shown_ = std::clamp(count, 0, 2);
    action_->setText(kNextStep[shown_]);
    QStringList names;
    for (int order = 1; order <= shown_; ++order)
        names << kNames[order];
    Chart().SetDescriptionDetail(
        this, shown_ == 0 ? QString() : QStringLiteral("narysowane pochodne: ") + names.join(QStringLiteral(", ")));
    Chart().replot(QCustomPlot::rpQueuedReplot);
    // A replot lays the chart out afresh, and Refresh follows; offscreen or hidden, the
    // drawing waits, but what the tool shows is set now.
    Refresh();
}

QStringList DerivativeCurves::LegendLines() const
{
    QStringList lines;
    for (std::size_t i = 0; i < legendTexts_.size(); ++i)
        if (legendTexts_[i]->visible())
            lines << legendTexts_[i]->text();
    return lines;
}

void DerivativeCurves::Refresh()
{
    for (int order = 1; order <= 2; ++order) {
        QCPGraph* graph = graphs_[static_cast<std::size_t>(order - 1)];
        const bool on = order <= shown_ && !coefficients_.empty();
        graph->setVisible(on);
        if (!on) {
            graph->data()->clear();
            continue;
        }
        graph->data()->set(SampleAcrossView(Chart(), PolynomialCurve(coefficients_, order)), true);
    }
    PlaceLegend();
}

void DerivativeCurves::PlaceLegend()
{
    const int lines = coefficients_.empty() || shown_ == 0 ? 0 : shown_ + 1;
    legendBox_->setVisible(lines > 0);
    for (int i = 0; i < 3; ++i) {
        legendSamples_[static_cast<std::size_t>(i)]->setVisible(i < lines);
        legendTexts_[static_cast<std::size_t>(i)]->setVisible(i < lines);
    }
    if (lines == 0)
        return;
    const QFontMetricsF metrics(legendTexts_[0]->font());
    const double lineHeight = metrics.height() + 2;
    double textWidth = 0;
    for (int i = 0; i < lines; ++i)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(kNames[i]));
    const QSizeF size(kLegendPadding * 3 + kSampleLength + textWidth + 4, kLegendPadding * 2 + lineHeight * lines);
    // The first corner clear of the read-out: the upper left, then the lower ones.
    const QRectF area = Chart().axisRect()->rect();
    const double m = kLegendMargin;
    const QRectF corners[] = {
        QRectF(area.topLeft() + QPointF(m, m), size),
        QRectF(QPointF(area.left() + m, area.bottom() - size.height() - m), size),
        QRectF(QPointF(area.right() - size.width() - m, area.bottom() - size.height() - m), size),
        QRectF(QPointF(area.right() - size.width() - m, area.top() + m), size),
    };
    QRectF box = corners[0];
    for (const QRectF& corner : corners)
        if (!corner.intersects(readout_.Box())) {
            box = corner;
            break;
        }
    box = QRectF(box.topLeft().toPoint(), box.size().toSize());
    legendBox_->topLeft->setCoords(box.topLeft());
    legendBox_->bottomRight->setCoords(box.bottomRight());
    for (int i = 0; i < lines; ++i) {
        const double y = std::round(box.top() + kLegendPadding + lineHeight * (i + 0.5));
        const double left = box.left() + kLegendPadding;
        legendSamples_[static_cast<std::size_t>(i)]->start->setCoords(left, y);
        legendSamples_[static_cast<std::size_t>(i)]->end->setCoords(left + kSampleLength, y);
        legendTexts_[static_cast<std::size_t>(i)]->position->setCoords(left + kSampleLength + kLegendPadding, y);
    }
}
