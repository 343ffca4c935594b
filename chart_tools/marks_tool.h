// The marks (K, "Punkty charakterystyczne"): the curve's roots, extrema and inflection points marked on it, each with a label.
#pragma once

#include "chart_tools/chart_tool.h"
#include "chart_tools/label_placement.h"

#include <functional>
#include <vector>

class ChartReadout;
class PlottedCurve;
class QCPItemLine;
class QCPItemText;
class QCPItemTracer;
class TraceTool;

// Each mark has a label of its coordinates, to what the view tells apart, and of what it
// is where its square does not say ("max", "min", "×2"); hovering one shows it in the
// read-out. The labels keep off each other, the squares and the point the keys trace;
// where a mark's own sides have no room, its label stands off along a short line. Where
// there are none worth marking, a note in the read-out says what there is instead.
class MarksTool : public ChartTool {
    Q_OBJECT
public:
    // The marks are the plotted curve's, found once marking is on.
    MarksTool(TChart& chart, ChartReadout& readout, const PlottedCurve& curve, const TraceTool& trace);

    // What a mark is, for where its label goes: above a maximum, below a minimum,
    // beside a root or an inflection.
    enum class Shape { Root, Minimum, Maximum, Inflection };
    struct Mark {
        double x;
        double y;
        QString kind; // in words: "pierwiastek", "maksimum", "pierwiastek 2-krotny, minimum"
        Shape shape = Shape::Root;
        QString tag;          // on its label before the coordinates ("max", "min ×2"); none for a simple root
        int multiplicity = 0; // the root's, where it is one
    };
    struct MarkSet {
        std::vector<Mark> marks;
        QString note;
    };
    // Marks of another making than the plotted curve's, until the curve changes.
    void SetMarks(std::vector<Mark> marks, QString note = {});
    // The same, worked out only once marking is on: finding them may take longer than
    // a small plot. The tool shows in the menu from the first source on.
    void SetMarkSource(std::function<MarkSet()> source);
    // The plotted curve's marks: points of one double merged into one mark.
    static MarkSet MarksOf(const std::vector<double>& coefficients, double from, double to);

    bool Marking() const;
    void SetMarking(bool on);

    // The marks shown, in ascending x; none while off.
    const std::vector<Mark>& Marks() const;
    // Where the last layout put each mark's label, in the marks' order.
    const std::vector<label_placement::Placement>& Placements() const { return placements_; }
    // Each mark's square, in the chart's pixels.
    std::vector<QRectF> Squares() const;

signals:
    // Other marks are shown, or none.
    void MarksChanged();

private:
    void ShowMarks();
    void PlaceMarks();
    void Refresh();
    const Mark* MarkNear(QPointF position) const;
    QString LabelText(const Mark& mark) const;

    ChartReadout& readout_;
    const TraceTool& trace_;
    QAction* action_;
    std::function<MarkSet()> source_; // not yet asked: marks_ and note_ are out of date
    std::vector<Mark> marks_;
    QString note_;
    std::vector<QCPItemTracer*> dots_;
    std::vector<QCPItemText*> labels_;
    std::vector<QCPItemLine*> leaders_;
    std::vector<label_placement::Placement> placements_;
};
