// The marks (K, "Punkty charakterystyczne"): the curve's roots and extrema marked on it with their coordinates.
#pragma once

#include "chart_tools/chart_tool.h"

#include <functional>
#include <vector>

class ChartReadout;
class QCPItemText;
class QCPItemTracer;

// Each mark has a label of its coordinates; hovering one shows them in full in the
// read-out. Where there are none worth marking, a note in the read-out says what
// there is instead.
class MarksTool : public ChartTool {
    Q_OBJECT
public:
    MarksTool(TChart& chart, ChartReadout& readout);

    // What a mark is, for where its label goes: above a maximum, below a minimum,
    // beside a root.
    enum class Shape { Root, Minimum, Maximum };
    struct Mark {
        double x;
        double y;
        QString kind; // its name in the read-out: "pierwiastek", "minimum", "maksimum"
        Shape shape = Shape::Root;
    };
    struct MarkSet {
        std::vector<Mark> marks;
        QString note;
    };
    void SetMarks(std::vector<Mark> marks, QString note = {});
    // The same, worked out only once marking is on: finding them may take longer than
    // a small plot. The tool shows in the menu from the first source on.
    void SetMarkSource(std::function<MarkSet()> source);

    bool Marking() const;
    void SetMarking(bool on);

private:
    void ShowMarks();
    void PlaceMarks();
    void Refresh();
    const Mark* MarkNear(QPointF position) const;

    ChartReadout& readout_;
    QAction* action_;
    std::function<MarkSet()> source_; // not yet asked: marks_ and note_ are out of date
    std::vector<Mark> marks_;
    QString note_;
    std::vector<QCPItemTracer*> dots_;
    std::vector<QCPItemText*> labels_;
};
