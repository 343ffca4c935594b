// The strip under the plot area that shows the read-out, so that none of it covers the curve.
#pragma once

#include <QWidget>

#include <vector>

class ChartReadout;
class QLabel;

// One row for the pointer (its coordinates, the trace, a mark under it), always there, so
// that the plot area keeps its size as the pointer comes and goes; a row for each of the
// tools' lines (the marks' note, the tangent, the integral) while that tool is on, so
// the plot gives room only when the user turns a tool on or off. The rows are labels:
// a screen reader reads them, and each changes its accessible name with its text.
class ReadoutStrip : public QWidget {
    Q_OBJECT
public:
    ReadoutStrip(const ChartReadout& readout, QWidget* parent = nullptr);

    // The rows' labels, the pointer's first.
    const std::vector<QLabel*>& Rows() const { return rows_; }

private:
    void Show();

    const ChartReadout& readout_;
    std::vector<QLabel*> rows_;
};
