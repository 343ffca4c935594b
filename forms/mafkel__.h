// The chart window: the plotted polynomial as a line, with the tools that read it and take it out.
#pragma once

#include <QString>

#include <cstddef>
#include <vector>

#include "platform/tee/line_series.h"
#include "platform/vcl/form.h"
#include "ui_mafkel__.h"

class AnalysisPanel;
class ChartReadout;
class ChartTool;
class DerivativeCurves;
class IntegralTool;
class MarksList;
class MarksTool;
class PlottedCurve;
class PictureOut;
class PointsOut;
class QAction;
class QMenu;
class QToolBar;
class ReadoutStrip;
class TangentTool;
class ToolsHelp;
class TraceTool;
class ValuePanel;
class ValueTable;

// The window owns the chart's tools and builds the chart's context menu from their
// actions and the chart's view commands; the dialogs and the error boxes the tools
// need are its own.
class TForm2 : public TForm, public Ui::TForm2 {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    TLineSeries* Series1 = nullptr;

    // The polynomial the series samples on [from, to], for the chart's tools: its
    // coefficients, highest power first, as the plot command read them.
    void ShowCurve(std::vector<double> coefficients, double from, double to);
    const PlottedCurve& Curve() const { return *curve_; }

    // The tools, as the keys and the menu reach them.
    ChartReadout& Readout() const { return *readout_; }
    ReadoutStrip& Strip() const { return *strip_; }
    MarksList& MarksListView() const { return *marksList_; }
    TraceTool& Trace() const { return *trace_; }
    MarksTool& Marks() const { return *marks_; }
    DerivativeCurves& Derivatives() const { return *derivatives_; }
    TangentTool& TangentLine() const { return *tangent_; }
    IntegralTool& Integral() const { return *integral_; }
    ValuePanel& Values() const { return *values_; }
    ValueTable& Table() const { return *table_; }
    ToolsHelp& Help() const { return *help_; }
    PointsOut& Points() const { return *points_; }
    QMenu* ContextMenu() const { return menu_; }
    AnalysisPanel& Panel() const { return *panel_; }
    QToolBar& ToolBar() const { return *toolBar_; }
    // The menu's switch of the toolbar.
    QAction& ToolBarSwitch() const { return *showToolBar_; }

    // The picture and the points written to a file (the picture's format by the file's
    // extension); true when written, else an error box has said why (none when the user
    // cancelled a long save).
    bool SavePicture(const QString& path);
    bool SavePoints(const QString& path);

    // The points from which a save shows its progress and can be cancelled: half a second's
    // writing at the 7 million points a second measured on eight cores (a bit more on fewer).
    // Fewer points save without the dialog, at no cost for it.
    static constexpr std::size_t kSaveProgressFrom = 3'500'000;
    // Fewer for tests.
    void SetSaveProgressFrom(std::size_t points) { saveProgressFrom_ = points; }

public slots:
    void FormCreate();
    void FormResize();
    // What the tools ask of the window.
    void AskAndSavePicture();
    void AskAndSavePoints();
    void AskAndSaveTable();
    void Print();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Tool>
    Tool* Add(Tool* tool);
    void BuildToolBar();
    // Shows the analysis panel at that page, the window growing by it.
    void ShowPanel(QWidget* page);
    void BuildContextMenu();

    PlottedCurve* curve_ = nullptr;
    ChartReadout* readout_ = nullptr;
    ReadoutStrip* strip_ = nullptr;
    MarksList* marksList_ = nullptr;
    AnalysisPanel* panel_ = nullptr;
    int grownBy_ = 0; // what the window grew by for the panel
    QToolBar* toolBar_ = nullptr;
    QAction* showToolBar_ = nullptr;
    TraceTool* trace_ = nullptr;
    MarksTool* marks_ = nullptr;
    DerivativeCurves* derivatives_ = nullptr;
    TangentTool* tangent_ = nullptr;
    IntegralTool* integral_ = nullptr;
    ValuePanel* values_ = nullptr;
    ValueTable* table_ = nullptr;
    ToolsHelp* help_ = nullptr;
    PictureOut* picture_ = nullptr;
    PointsOut* points_ = nullptr;
    std::vector<ChartTool*> tools_; // in the menu's order
    QMenu* menu_ = nullptr;
    std::size_t saveProgressFrom_ = kSaveProgressFrom;
};

extern TForm2* Form2;
