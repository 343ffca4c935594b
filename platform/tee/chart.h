// The chart: a flat QCustomPlot holding line series, with the zoom and scroll gestures of a plotter.
#pragma once

#include "platform/tee/line_series.h"

#include <qcustomplot.h>

#include <QMargins>
#include <QVariantAnimation>

#include <memory>
#include <vector>

class QRubberBand;

// Set up as the chart window needs it, all by the constructor: flat, no title,
// no legend, margins of 1 % around the plot area, the plot area unfilled over
// the button-face background, both axes following the data, animated zoom.
// Only the margins and the zoom animation have setters.
//
// Mouse: drag with the left button towards the lower right to zoom into the
// rectangle; drag it any other way, or double-click, to undo the zoom; drag
// with the right button to scroll; the wheel zooms about the pointer.
class TChart : public QCustomPlot {
    Q_OBJECT
public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    // A new line series at the end of the series list, owned by the chart.
    TLineSeries* AddSeries();
    // Entry index of the series list (0 is the first); std::out_of_range beyond it.
    TLineSeries* Series(int index) const;
    int SeriesCount() const;

    // Space between the chart's edges and the plot area with its axes and
    // labels, in per cent of the chart's width (left, right) and height (top,
    // bottom). 1 each unless set.
    void SetMargins(int left, int top, int right, int bottom);
    QMargins Margins() const { return marginPercent_; }

    // True unless set: zooming moves the axes there in a short animation.
    void SetAnimatedZoom(bool animated);
    bool AnimatedZoom() const { return animatedZoom_; }

    // True once the user has zoomed or scrolled: the axes then stay put when
    // the data change. Clearing a series or undoing the zoom returns the axes
    // to following the data.
    bool Zoomed() const { return zoomed_; }
    void UndoZoom();

    // The pointer's coordinates as shown in the plot area's corner,
    // "x = 1,5   y = 2,25"; empty while the pointer is outside the plot area.
    QString Readout() const;

protected:
    void updateLayout() override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class TLineSeries;

    // From a series: its points changed (once until the next repaint) or were cleared.
    void SeriesChanged();
    void SeriesCleared();

    void ApplyPalette();
    void ZoomToPixels(QPoint from, QPoint to);
    void MoveAxesTo(const QCPRange& x, const QCPRange& y);
    void ShowAxesAt(double progress);
    void Scroll(QPoint to);
    void UpdateReadout(QPointF position);

    std::vector<std::unique_ptr<TLineSeries>> series_;
    QMargins marginPercent_{1, 1, 1, 1};
    bool animatedZoom_ = true;
    bool zoomed_ = false;
    bool dataChanged_ = false;

    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPoint dragOrigin_;
    QCPRange scrollStartX_;
    QCPRange scrollStartY_;
    QRubberBand* rubberBand_;
    QCPItemText* readout_ = nullptr;

    QCPRange animationFromX_;
    QCPRange animationFromY_;
    QCPRange animationToX_;
    QCPRange animationToY_;
    QVariantAnimation zoomAnimation_;
};
