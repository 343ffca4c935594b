// The chart's settings, series list, layout, palette and accessible description.
#include "platform/tee/chart.h"

#include "platform/tee/axis_ticker.h"
#include "platform/tee/decimal_rounding.h"
#include "platform/tee/series_plottable.h"
#include "platform/vcl/contrast.h"
#include "platform/vcl/decimal_separator.h"
#include "platform/vcl/qt_colors.h"

#include <QRubberBand>

#include <algorithm>
#include <cmath>
#include <stdexcept>

const QString TChart::kPointerLayer = QStringLiteral("readout");

namespace {

constexpr int kZoomMilliseconds = 200;

// The layout places the axes by their labels and the labels by the axes: a
// pass or two more settles them (a second is needed when the size changed).
constexpr int kLayoutPasses = 4;

// The face the chart keeps when the palette's would not do.
const QColor kLightFace(0xF0, 0xF0, 0xF0);

// Contrast the chart keeps for the line against its face (text wants kTextContrast).
constexpr double kLineContrast = 3.0;

} // namespace

TChart::TChart(QWidget* parent)
    : QCustomPlot(parent), xScale_(*xAxis), yScale_(*yAxis), rubberBand_(new QRubberBand(QRubberBand::Rectangle, this))
{
    legend->setVisible(false);
    setAutoAddPlottableToLegend(false);
    axisRect()->setBackground(Qt::NoBrush);
    plotLayout()->setAutoMargins(QCP::msNone);
    xAxis->setTicker(QSharedPointer<NumberTicker>::create(xScale_));
    yAxis->setTicker(QSharedPointer<NumberTicker>::create(yScale_));

    addLayer(kPointerLayer, layer(QStringLiteral("overlay")), limBelow);
    layer(kPointerLayer)->setMode(QCPLayer::lmBuffered);
    CreateViewActions();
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
    auto series = std::make_unique<TLineSeries>(static_cast<SeriesOwner&>(*this));
    new SeriesPlottable(xScale_, yScale_, *series); // registers itself with the chart, which owns it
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
    history_.Clear();
}

std::optional<QPointF> TChart::PointerInPlotArea() const
{
    const QRect area = axisRect()->rect();
    if (!pointer_ || !area.contains(pointer_->toPoint()) || area.width() <= 0 || area.height() <= 0)
        return std::nullopt;
    return pointer_;
}

void TChart::SetViews(const AxisView& x, const AxisView& y)
{
    xScale_.SetView(x);
    yScale_.SetView(y);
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
            SetViews(x, y);
            paddedFor_ = QSize(); // made for the last layout's plot area
        }
    }
    LayOutAxes();
    // The padding is in pixels: views that follow the data are made afresh for a plot area
    // of another size (the window resized, a strip or a legend come or gone).
    if (!zoomed_ && dataPadding_ > 0 && axisRect()->rect().size() != paddedFor_) {
        paddedFor_ = axisRect()->rect().size();
        zoomAnimation_.stop();
        const auto [x, y] = DataViews();
        SetViews(x, y);
        LayOutAxes();
    }
    emit LayoutDone();
    RefreshDescription();
}

void TChart::LayOutAxes()
{
    for (int pass = 0; pass < kLayoutPasses; ++pass) {
        QCustomPlot::updateLayout();
        const QRect area = axisRect()->rect();
        const auto* xTicker = static_cast<const NumberTicker*>(xAxis->ticker().data());
        const auto* yTicker = static_cast<const NumberTicker*>(yAxis->ticker().data());
        if (xTicker->ChosenFor() == area && yTicker->ChosenFor() == area)
            break;
    }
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
        const double pixel = view.ToTrue((view.upper - view.lower) / std::max(1, pixels));
        return QString::fromStdString(ResolutionText(view.ToTrue(axisValue), pixel, DecimalSeparator()));
    };
    QString text = QStringLiteral("Punkty: %1; x od %2 do %3; y od %4 do %5")
                       .arg(points)
                       .arg(bound(x, x.lower, area.width()), bound(x, x.upper, area.width()),
                            bound(y, y.lower, area.height()), bound(y, y.upper, area.height()));
    for (const auto& [tool, detail] : descriptionDetails_)
        if (!detail.isEmpty())
            text += QStringLiteral("; ") + detail;
    if (accessibleDescription() != text)
        setAccessibleDescription(text);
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
    // Widened so that the outermost points lie the padding inside the plot area, as far as
    // the double range allows.
    const QRect area = axisRect()->rect();
    auto padded = [this](const AxisView& view, int pixels) {
        if (dataPadding_ <= 0 || pixels <= 4 * dataPadding_)
            return view;
        const double extra = (view.upper - view.lower) * dataPadding_ / (pixels - 2.0 * dataPadding_);
        return FittedView(view.lower - extra, view.upper + extra, view.exponent);
    };
    return {x.Empty() ? XView() : padded(DataView(x.lower, x.upper), area.width()),
            y.Empty() ? YView() : padded(DataView(y.lower, y.upper), area.height())};
}

void TChart::SetDataPadding(int pixels)
{
    if (pixels == dataPadding_)
        return;
    dataPadding_ = pixels;
    SeriesChanged(); // the views that follow the data take it up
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
    faceColour_ = face;
    textColour_ = text;
    setBackground(QBrush(face));
    // Width 0: a cosmetic pen, one device pixel wide at any scale.
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->setBasePen(QPen(text, 0));
        axis->setTickPen(QPen(text, 0));
        axis->setSubTickPen(QPen(text, 0));
        axis->setTickLabelColor(text);
        axis->setLabelColor(text);
    }
    emit PaletteChanged();
}

void TChart::SetDescriptionDetail(const QObject* tool, const QString& detail)
{
    auto entry = std::find_if(descriptionDetails_.begin(), descriptionDetails_.end(),
                              [tool](const auto& e) { return e.first == tool; });
    if (entry == descriptionDetails_.end())
        entry = descriptionDetails_.insert(entry, {tool, QString()});
    if (entry->second == detail)
        return;
    entry->second = detail;
    RefreshDescription();
}

void TChart::PointerAt(std::optional<QPointF> position)
{
    pointer_ = position;
    overlayChanged_ = false;
    emit PointerMoved();
    if (overlayChanged_)
        layer(kPointerLayer)->replot();
    overlayChanged_ = false;
}
