// The chart's settings, series list, layout and pointer read-out.
#include "platform/tee/chart.h"

#include "platform/rtl/number_text.h"
#include "platform/tee/axis_ticker.h"
#include "platform/tee/decimal_rounding.h"
#include "platform/tee/series_plottable.h"
#include "platform/vcl/decimal_separator.h"

#include <QRubberBand>

#include <cmath>
#include <stdexcept>

namespace {

constexpr int kZoomMilliseconds = 200;

QString CoordinateText(double value, double pixelSize)
{
    // Digits finer than a pixel say nothing about where the pointer is.
    if (pixelSize > 0 && std::isfinite(pixelSize))
        value = RoundToDecade(value, DecadeOf(pixelSize));
    return QString::fromStdString(FloatToStr(value, DecimalSeparator()));
}

} // namespace

TChart::TChart(QWidget* parent)
    : QCustomPlot(parent), rubberBand_(new QRubberBand(QRubberBand::Rectangle, this))
{
    legend->setVisible(false);
    setAutoAddPlottableToLegend(false);
    axisRect()->setBackground(Qt::NoBrush);
    plotLayout()->setAutoMargins(QCP::msNone);
    xAxis->setTicker(QSharedPointer<NumberTicker>::create());
    yAxis->setTicker(QSharedPointer<NumberTicker>::create());

    // Its own buffered layer, so that moving the pointer redraws the read-out and not the line.
    addLayer(QStringLiteral("readout"), layer(QStringLiteral("overlay")), limBelow);
    layer(QStringLiteral("readout"))->setMode(QCPLayer::lmBuffered);
    readout_ = new QCPItemText(this);
    readout_->setLayer(QStringLiteral("readout"));
    readout_->position->setType(QCPItemPosition::ptAxisRectRatio);
    readout_->position->setCoords(1, 0);
    readout_->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
    readout_->setPadding(QMargins(4, 2, 4, 2));
    readout_->setVisible(false);
    ApplyPalette();

    setMouseTracking(true);
    zoomAnimation_.setDuration(kZoomMilliseconds);
    zoomAnimation_.setEasingCurve(QEasingCurve::OutCubic);
    zoomAnimation_.setStartValue(0.0);
    zoomAnimation_.setEndValue(1.0);
    connect(&zoomAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { ShowAxesAt(value.toDouble()); });
}

TChart::~TChart()
{
    zoomAnimation_.disconnect(this);
    zoomAnimation_.stop();
    // The plottables read the series, which go before the base class deletes them.
    clearPlottables();
}

TLineSeries* TChart::AddSeries()
{
    auto series = std::unique_ptr<TLineSeries>(new TLineSeries(*this));
    new SeriesPlottable(xAxis, yAxis, *series); // registers itself with the chart, which owns it
    series_.push_back(std::move(series));
    SeriesChanged();
    return series_.back().get();
}

TLineSeries* TChart::Series(int index) const
{
    if (index < 0 || index >= SeriesCount())
        throw std::out_of_range("chart series index out of range");
    return series_[static_cast<std::size_t>(index)].get();
}

int TChart::SeriesCount() const
{
    return static_cast<int>(series_.size());
}

void TChart::SetMargins(int left, int top, int right, int bottom)
{
    marginPercent_ = QMargins(left, top, right, bottom);
    replot(rpQueuedReplot);
}

void TChart::SetAnimatedZoom(bool animated)
{
    animatedZoom_ = animated;
}

void TChart::SeriesChanged()
{
    dataChanged_ = true;
    replot(rpQueuedReplot);
}

void TChart::SeriesCleared()
{
    zoomAnimation_.stop();
    zoomed_ = false;
}

void TChart::updateLayout()
{
    // Margins follow the size, which an export to a pixmap changes too.
    const QRect area = viewport();
    plotLayout()->setMargins(QMargins(qRound(area.width() * marginPercent_.left() / 100.0),
                                      qRound(area.height() * marginPercent_.top() / 100.0),
                                      qRound(area.width() * marginPercent_.right() / 100.0),
                                      qRound(area.height() * marginPercent_.bottom() / 100.0)));
    if (dataChanged_) {
        dataChanged_ = false;
        for (const auto& series : series_)
            series->changed_ = false;
        if (!zoomed_) {
            zoomAnimation_.stop();
            rescaleAxes();
        }
    }
    QCustomPlot::updateLayout();
}

void TChart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        ApplyPalette();
        replot(rpQueuedReplot);
    }
    QCustomPlot::changeEvent(event);
}

void TChart::ApplyPalette()
{
    const QColor face = palette().color(QPalette::Button);
    setBackground(QBrush(face));
    QColor shade = face;
    shade.setAlpha(200);
    readout_->setBrush(QBrush(shade));
}

QString TChart::Readout() const
{
    return readout_->visible() ? readout_->text() : QString();
}

void TChart::UpdateReadout(QPointF position)
{
    const QRect area = axisRect()->rect();
    const bool inside = area.contains(position.toPoint()) && area.width() > 0 && area.height() > 0;
    if (inside) {
        const double x = xAxis->pixelToCoord(position.x());
        const double y = yAxis->pixelToCoord(position.y());
        readout_->setText(QStringLiteral("x = %1   y = %2")
                              .arg(CoordinateText(x, xAxis->range().size() / area.width()),
                                   CoordinateText(y, yAxis->range().size() / area.height())));
    }
    if (!inside && !readout_->visible())
        return;
    readout_->setVisible(inside);
    readout_->layer()->replot();
}
