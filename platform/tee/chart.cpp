// The chart's settings, series list, layout and pointer read-out.
#include "platform/tee/chart.h"

#include "platform/rtl/number_text.h"
#include "platform/tee/axis_ticker.h"
#include "platform/tee/decimal_rounding.h"
#include "platform/tee/series_plottable.h"
#include "platform/vcl/decimal_separator.h"
#include "platform/vcl/qt_colors.h"

#include <QRubberBand>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kZoomMilliseconds = 200;

// The layout places the axes by their labels and the labels by the axes: a
// pass or two more settles them (a second is needed when the size changed).
constexpr int kLayoutPasses = 4;

// Room between the read-out's text and the edge of its box: left, top, right, bottom.
const QMargins kReadoutPadding(4, 2, 4, 2);

// The trace marker's ring, in pixels.
constexpr double kTracerPenWidth = 1.5;

// The face the chart keeps when the palette's would not do.
const QColor kLightFace(0xF0, 0xF0, 0xF0);

// Contrast the chart keeps: text against its background, the line against it.
constexpr double kTextContrast = 4.5;
constexpr double kLineContrast = 3.0;

QString CoordinateText(double value, double pixelSize)
{
    // Digits finer than a pixel say nothing about where the pointer is.
    return QString::fromStdString(ResolutionText(value, pixelSize, DecimalSeparator()));
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(const QColor& colour)
{
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TChart::TChart(QWidget* parent) : QCustomPlot(parent), rubberBand_(new QRubberBand(QRubberBand::Rectangle, this))
{
    legend->setVisible(false);
    setAutoAddPlottableToLegend(false);
    axisRect()->setBackground(Qt::NoBrush);
    plotLayout()->setAutoMargins(QCP::msNone);
    xAxis->setTicker(QSharedPointer<NumberTicker>::create(*xAxis, xExponent_));
    yAxis->setTicker(QSharedPointer<NumberTicker>::create(*yAxis, yExponent_));

    // Its own buffered layer, so that moving the pointer redraws the read-out and not the line.
    addLayer(QStringLiteral("readout"), layer(QStringLiteral("overlay")), limBelow);
    layer(QStringLiteral("readout"))->setMode(QCPLayer::lmBuffered);
    readout_ = new QCPItemText(this);
    readout_->setLayer(QStringLiteral("readout"));
    readout_->position->setType(QCPItemPosition::ptAxisRectRatio);
    readout_->position->setCoords(1, 0); // the plot area's upper right corner, as shares of its size
    readout_->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
    readout_->setPadding(kReadoutPadding);
    readout_->setVisible(false);
    CreateTools();
    ApplyPalette();

    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus); // for the keys
    setAccessibleName(QStringLiteral("Wykres"));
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
    history_.clear();
    lastChange_ = Change::None;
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
            series->ChangeTaken();
        if (!zoomed_) {
            zoomAnimation_.stop();
            const auto [x, y] = DataViews();
            SetView(xAxis, x);
            SetView(yAxis, y);
        }
    }
    PlaceMarks();
    for (int pass = 0; pass < kLayoutPasses; ++pass) {
        QCustomPlot::updateLayout();
        const QRect area = axisRect()->rect();
        const auto* xTicker = static_cast<const NumberTicker*>(xAxis->ticker().data());
        const auto* yTicker = static_cast<const NumberTicker*>(yAxis->ticker().data());
        if (xTicker->ChosenFor() == area && yTicker->ChosenFor() == area)
            break;
    }
    RefreshReadout();
    RefreshDescription();
}

void TChart::RefreshDescription()
{
    int points = 0;
    for (const auto& series : series_)
        points += series->Count();
    const QRect area = axisRect()->rect();
    const AxisView x = XView();
    const AxisView y = YView();
    // To a pixel's worth of digits, as the read-out.
    auto bound = [](const AxisView& view, double axisValue, int pixels) {
        return CoordinateText(view.ToTrue(axisValue), view.ToTrue((view.upper - view.lower) / std::max(1, pixels)));
    };
    const QString text = QStringLiteral("Punkty: %1; x od %2 do %3; y od %4 do %5")
                             .arg(points)
                             .arg(bound(x, x.lower, area.width()), bound(x, x.upper, area.width()),
                                  bound(y, y.lower, area.height()), bound(y, y.upper, area.height()));
    if (accessibleDescription() != text)
        setAccessibleDescription(text);
}

AxisView TChart::View(const QCPAxis* axis) const
{
    return AxisView{axis->range().lower, axis->range().upper, axis == xAxis ? xExponent_ : yExponent_};
}

void TChart::SetView(QCPAxis* axis, const AxisView& view)
{
    (axis == xAxis ? xExponent_ : yExponent_) = view.exponent;
    axis->setRange(view.lower, view.upper);
}

std::pair<AxisView, AxisView> TChart::DataViews() const
{
    Extremes x{INFINITY, -INFINITY};
    Extremes y{INFINITY, -INFINITY};
    for (const auto& series : series_) {
        const PointStore& points = series->Points();
        const std::size_t n = points.Size();
        if (n == 0)
            continue;
        // The points are sorted by X.
        x.lower = std::min(x.lower, points.X()[0]);
        x.upper = std::max(x.upper, points.X()[n - 1]);
        const Extremes values = series->Summary().Range(points.Y(), 0, n);
        if (!values.Empty()) {
            y.lower = std::min(y.lower, values.lower);
            y.upper = std::max(y.upper, values.upper);
        }
    }
    return {x.Empty() ? XView() : DataView(x.lower, x.upper), y.Empty() ? YView() : DataView(y.lower, y.upper)};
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
    // The button face, as the chart has always had it, while the blue line
    // and the palette's text stand out on it; a dark face gets a light one.
    QColor face = palette().color(QPalette::Button);
    QColor text = palette().color(QPalette::WindowText);
    if (Contrast(face, ToQColor(clBlue)) < kLineContrast || Contrast(face, text) < kTextContrast) {
        face = kLightFace;
        text = Qt::black;
    }
    setBackground(QBrush(face));
    // Width 0: a cosmetic pen, one device pixel wide at any scale.
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->setBasePen(QPen(text, 0));
        axis->setTickPen(QPen(text, 0));
        axis->setSubTickPen(QPen(text, 0));
        axis->setTickLabelColor(text);
        axis->setLabelColor(text);
    }
    // Opaque, so that the line beneath does not thin the text's contrast.
    readout_->setBrush(QBrush(face));
    readout_->setColor(text);
    tracer_->setPen(QPen(text, kTracerPenWidth));
    ShowMarks();
}

QString TChart::Readout() const
{
    return readout_->visible() ? readout_->text() : QString();
}

void TChart::RefreshReadout()
{
    const QRect area = axisRect()->rect();
    bool inside = pointerOver_ && area.contains(pointer_.toPoint()) && area.width() > 0 && area.height() > 0;
    bool traced = false;
    if (inside) {
        const AxisView x = XView();
        const AxisView y = YView();
        const double xPixel = x.ToTrue((x.upper - x.lower) / area.width());
        if (const Mark* mark = Marking() ? MarkNear(pointer_) : nullptr) {
            const char32_t separator = DecimalSeparator();
            readout_->setText(QStringLiteral("%1: x = %2   y = %3")
                                  .arg(mark->kind, QString::fromStdString(ShortestToStr(mark->x, separator)),
                                       QString::fromStdString(ShortestToStr(mark->y, separator))));
        } else if (Tracing()) {
            readout_->setText(TracedReadout(x, y, xPixel));
            traced = true;
        } else {
            readout_->setText(QStringLiteral("x = %1   y = %2")
                                  .arg(CoordinateText(x.ToTrue(xAxis->pixelToCoord(pointer_.x())), xPixel),
                                       CoordinateText(y.ToTrue(yAxis->pixelToCoord(pointer_.y())),
                                                      y.ToTrue((y.upper - y.lower) / area.height()))));
        }
    } else if (Marking() && !marksNote_.isEmpty()) {
        // What the marks would have shown, where there are none to show.
        readout_->setText(marksNote_);
        inside = true;
    }
    readout_->setVisible(inside);
    if (!traced)
        tracer_->setVisible(false);
}

void TChart::PointerAt(QPointF position, bool over)
{
    pointer_ = position;
    pointerOver_ = over;
    const bool wasVisible = readout_->visible();
    const QString was = readout_->text();
    const bool tracerWasVisible = tracer_->visible();
    RefreshReadout();
    if (readout_->visible() != wasVisible || (readout_->visible() && readout_->text() != was) ||
        tracer_->visible() != tracerWasVisible)
        readout_->layer()->replot();
}
