// Ranking the read-out's sources and drawing the winner in the plot area's corner.
#include "chart_tools/readout.h"

#include "chart_tools/curve_pixels.h"
#include "platform/tee/chart.h"

#include <QFontMetricsF>

#include <algorithm>

#include <QStringList>

namespace {

// Room between the read-out's text and the edge of its box: left, top, right, bottom.
const QMargins kReadoutPadding(4, 2, 4, 2);

// What the read-out keeps room for at the least: the pointer's coordinates as a plot of
// a few hundred pixels gives them. Longer texts (a mark's full coordinates) take their own
// size while shown.
const QString kTypicalLine = QStringLiteral("x = -0,000123   y = -0,000123");

// The corners, as shares of the plot area, and how the box hangs from each.
struct Corner {
    double x;
    double y;
    Qt::Alignment alignment;
};
const Corner kCorners[] = {
    {1, 0, Qt::AlignRight | Qt::AlignTop},
    {0, 0, Qt::AlignLeft | Qt::AlignTop},
    {1, 1, Qt::AlignRight | Qt::AlignBottom},
    {0, 1, Qt::AlignLeft | Qt::AlignBottom},
};

} // namespace

ChartReadout::ChartReadout(TChart& chart) : QObject(&chart), chart_(chart), item_(new QCPItemText(&chart))
{
    item_->setLayer(TChart::kPointerLayer);
    item_->position->setType(QCPItemPosition::ptAxisRectRatio);
    item_->position->setCoords(1, 0); // the plot area's upper right corner, as shares of its size
    item_->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
    item_->setTextAlignment(Qt::AlignLeft);
    item_->setPadding(kReadoutPadding);
    item_->setVisible(false);
    ApplyPalette();
    connect(&chart, &TChart::PaletteChanged, this, &ChartReadout::ApplyPalette);
    connect(&chart, &TChart::LayoutDone, this, &ChartReadout::ChooseCorner);
}

QSizeF ChartReadout::ReservedSize() const
{
    const QFontMetricsF metrics(item_->font());
    const QSizeF text = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, item_->text()).size();
    const QSizeF longest(metrics.horizontalAdvance(kTypicalLine), metrics.height());
    return QSizeF(std::max(text.width(), longest.width()) + kReadoutPadding.left() + kReadoutPadding.right(),
                  std::max(text.height(), longest.height()) + kReadoutPadding.top() + kReadoutPadding.bottom());
}

QRectF ChartReadout::BoxAt(int corner) const
{
    const QRectF area = chart_.axisRect()->rect();
    const QSizeF size = ReservedSize().boundedTo(area.size());
    const Corner& c = kCorners[corner];
    const double left = c.x == 0 ? area.left() : area.right() - size.width();
    const double top = c.y == 0 ? area.top() : area.bottom() - size.height();
    return QRectF(QPointF(left, top), size);
}

QRectF ChartReadout::Box() const
{
    return BoxAt(corner_);
}

void ChartReadout::ChooseCorner()
{
    reserved_ = ReservedSize();
    const std::vector<QPointF> curve = CurvePixels(chart_);
    int best = corner_;
    int fewest = CountInside(curve, BoxAt(corner_));
    for (int corner = 0; corner < 4 && fewest > 0; ++corner) {
        const int covered = CountInside(curve, BoxAt(corner));
        if (covered < fewest) {
            fewest = covered;
            best = corner;
        }
    }
    if (best == corner_ && item_->positionAlignment() == kCorners[best].alignment)
        return;
    corner_ = best;
    item_->position->setCoords(kCorners[best].x, kCorners[best].y);
    item_->setPositionAlignment(kCorners[best].alignment);
}

void ChartReadout::ApplyPalette()
{
    // Opaque, so that the line beneath does not thin the text's contrast.
    item_->setBrush(QBrush(chart_.FaceColour()));
    item_->setColor(chart_.TextColour());
}

void ChartReadout::Set(Source source, const QString& text)
{
    QString& slot = texts_[static_cast<std::size_t>(source)];
    if (slot == text)
        return;
    slot = text;
    Show();
}

void ChartReadout::Show()
{
    int first = -1;
    for (std::size_t i = 0; i < kFirstLine && first < 0; ++i)
        if (!texts_[i].isEmpty())
            first = static_cast<int>(i);
    QStringList lines;
    if (first >= 0)
        lines << texts_[static_cast<std::size_t>(first)];
    for (std::size_t i = kFirstLine; i < kSources; ++i)
        if (!texts_[i].isEmpty())
            lines << texts_[i];
    const QString text = lines.join(QLatin1Char('\n'));
    if (item_->visible() != !lines.isEmpty() || item_->text() != text) {
        item_->setText(text);
        item_->setVisible(!lines.isEmpty());
        chart_.OverlayChanged();
        // A text longer than the room kept for it (a mark's full coordinates) widens the
        // room, and what keeps clear of it moves at the next layout.
        const QSizeF needed = ReservedSize();
        if (needed.width() > reserved_.width() || needed.height() > reserved_.height())
            chart_.replot(QCustomPlot::rpQueuedReplot);
    }
    if (first != shown_) {
        shown_ = first;
        emit ShownChanged();
    }
}

QString ChartReadout::Text() const
{
    return item_->visible() ? item_->text() : QString();
}

bool ChartReadout::Shows(Source source) const
{
    if (static_cast<std::size_t>(source) >= kFirstLine)
        return !texts_[static_cast<std::size_t>(source)].isEmpty();
    return shown_ == static_cast<int>(source);
}
