// The chart window's handlers: the chart's tools put together, the dialogs they need, the curve they read.
#include "forms/mafkel__.h"

#include "chart_tools/analysis_panel.h"
#include "chart_tools/derivative_curves.h"
#include "chart_tools/integral_tool.h"
#include "chart_tools/marks_list.h"
#include "chart_tools/marks_tool.h"
#include "chart_tools/picture_out.h"
#include "chart_tools/pointer_coordinates.h"
#include "chart_tools/points_out.h"
#include "chart_tools/polynomial_curve.h"
#include "chart_tools/readout.h"
#include "chart_tools/readout_strip.h"
#include "chart_tools/tangent_tool.h"
#include "chart_tools/tools_help.h"
#include "chart_tools/trace_tool.h"
#include "chart_tools/value_panel.h"
#include "chart_tools/value_table.h"
#include "forms/file_saving.h"
#include "forms/save_folders.h"
#include "forms/texts.h"
#include "platform/tee/chart.h"
#include "platform/vcl/application.h"
#include "platform/vcl/form_properties.h"
#include "plotting/plotted_curve.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QToolBar>

#include <algorithm>
#include <utility>

TForm2* Form2 = nullptr;

namespace {

// The narrowest plot the analysis panel leaves, where the screen is too small for both.
constexpr int kLeastPlotWidth = 320;

} // namespace

TForm2::TForm2(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    ApplyFormProperties(this);
    Series1 = Chart1->AddSeries();
    Series1->SetSeriesColor(clRed);

    // A tool is one line here, in the menu's order within its part; the tools that read
    // the curve follow it themselves.
    curve_ = new PlottedCurve(this);
    readout_ = new ChartReadout(*Chart1);
    Add(new PointerCoordinates(*Chart1, *readout_));
    trace_ = Add(new TraceTool(*Chart1, *readout_, *curve_));
    values_ = Add(new ValuePanel(*Chart1, *curve_));
    table_ = Add(new ValueTable(*Chart1, *curve_));
    marks_ = Add(new MarksTool(*Chart1, *readout_, *curve_, *trace_));
    derivatives_ = Add(new DerivativeCurves(*Chart1, *curve_));
    tangent_ = Add(new TangentTool(*Chart1, *readout_, *trace_, *curve_));
    integral_ = Add(new IntegralTool(*Chart1, *readout_, *curve_));
    picture_ = Add(new PictureOut(*Chart1));
    points_ = Add(new PointsOut(*Chart1));
    help_ = Add(new ToolsHelp(*Chart1));

    connect(values_, &ValuePanel::TraceAsked, trace_, &TraceTool::TraceAt);
    connect(values_, &ValuePanel::IntegralAsked, integral_, &IntegralTool::SetRange);
    connect(integral_, &IntegralTool::Changed, values_, [this] {
        if (const auto shown = integral_->Shown())
            values_->ShowIntegral(shown->from, shown->to, shown->integral, shown->area);
    });
    connect(picture_, &PictureOut::SaveAsked, this, &TForm2::AskAndSavePicture);
    connect(picture_, &PictureOut::PrintAsked, this, &TForm2::Print);
    connect(points_, &PointsOut::SaveAsked, this, &TForm2::AskAndSavePoints);
    connect(points_, &PointsOut::CopyRefused, this, [](std::size_t count, std::size_t most) {
        Application->MessageBox(texts::TooManyPointsToCopy(count, most), texts::kErrorCaption, MB_OK | MB_ICONERROR);
    });
    // What the tools say sits under the plot, their panel beside it: nothing of it over the curve.
    strip_ = new ReadoutStrip(*readout_, this);
    PlotColumn->addWidget(strip_);
    panel_ = new AnalysisPanel(this);
    panel_->installEventFilter(this);
    ClientArea->addWidget(panel_);
    panel_->AddPage(&values_->Panel(), texts::kValuePage);
    panel_->AddPage(&table_->Widget(), texts::kTablePage);
    marksList_ = new MarksList(*marks_, panel_);
    panel_->AddPage(marksList_, texts::kMarksPage);
    connect(values_, &ValuePanel::ShowAsked, panel_, [this] { ShowPanel(&values_->Panel()); });
    connect(table_, &ValueTable::ShowAsked, panel_, [this] { ShowPanel(&table_->Widget()); });
    connect(table_, &ValueTable::SaveAsked, this, &TForm2::AskAndSaveTable);
    connect(marks_, &MarksTool::MarksChanged, this, [this, marking = false]() mutable {
        // The list comes with the marks, and goes with them where it was what the panel showed;
        // other marks (a new plot) leave the page the user chose.
        if (marks_->Marking() == marking)
            return;
        marking = marks_->Marking();
        if (marking)
            ShowPanel(marksList_);
        else if (panel_->currentWidget() == marksList_)
            panel_->hide();
    });
    connect(panel_, &AnalysisPanel::BackToChart, Chart1, [this] { Chart1->setFocus(Qt::ShortcutFocusReason); });
    BuildToolBar();
    BuildContextMenu();
    connect(Chart1, &TChart::ContextMenuRequested, menu_, [this](QPoint at) { menu_->popup(at); });
}

template <typename Tool>
Tool* TForm2::Add(Tool* tool)
{
    tools_.push_back(tool);
    return tool;
}

void TForm2::BuildToolBar()
{
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    toolBar_->setAccessibleName(texts::kToolBar);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar_->setIconSize(QSize(16, 16));
    // A narrow window keeps its plot: the buttons that do not fit go behind the bar's arrow.
    toolBar_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (ChartTool* tool : tools_)
        if (tool->Part() == ChartTool::MenuPart::Curve)
            for (QAction* action : tool->Actions()) {
                action->setIconText(texts::ToolButtonText(action->shortcut()));
                // The tooltip names the key, and follows a text that changes with the tool's step.
                auto tip = [action] {
                    const QString tip = QStringLiteral("%1 (%2)").arg(
                        QString(action->text()).remove(QLatin1Char('&')).remove(QStringLiteral("…")),
                        action->shortcut().toString(QKeySequence::NativeText));
                    if (action->toolTip() != tip)
                        action->setToolTip(tip);
                };
                tip();
                connect(action, &QAction::changed, toolBar_, tip);
                toolBar_->addAction(action);
            }
    PlotColumn->insertWidget(0, toolBar_);
    showToolBar_ = new QAction(texts::kToolBar, this);
    showToolBar_->setCheckable(true);
    showToolBar_->setChecked(true);
    connect(showToolBar_, &QAction::toggled, toolBar_, &QWidget::setVisible);
}

void TForm2::BuildContextMenu()
{
    menu_ = new QMenu(Chart1);
    auto part = [this](ChartTool::MenuPart which) {
        for (ChartTool* tool : tools_)
            if (tool->Part() == which)
                menu_->addActions(tool->Actions());
    };
    part(ChartTool::MenuPart::Curve);
    menu_->addSeparator();
    menu_->addActions(Chart1->ViewActions());
    menu_->addAction(showToolBar_);
    menu_->addSeparator();
    part(ChartTool::MenuPart::Out);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    // The room the panel took is given back as it goes (ShowPanel grew the window for it).
    // Once the layout has let go of the panel's least width: queued.
    if (watched == panel_ && event->type() == QEvent::HideToParent && grownBy_ > 0) {
        const int by = std::exchange(grownBy_, 0);
        QMetaObject::invokeMethod(
            this,
            [this, by] {
                if (isVisible() && !panel_->isVisible() &&
                    !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
                    resize(width() - by, height());
            },
            Qt::QueuedConnection);
    }
    return TForm::eventFilter(watched, event);
}

void TForm2::ShowPanel(QWidget* page)
{
    // The window grows by the panel as it comes, as far as the screen has room, so that the
    // plot keeps its size; a maximised or full-screen window has none to give. The width is
    // taken before the panel shows: the layout widens the window to its new least at once.
    const bool grow =
        !panel_->isVisible() && isVisible() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const int before = width();
    if (grow)
        panel_->setFixedWidth(AnalysisPanel::kWidth);
    panel_->ShowPage(page);
    if (!grow)
        return;
    int wider = before + panel_->width();
    if (const QScreen* shown = screen())
        wider = std::min(wider, shown->availableGeometry().right() - frameGeometry().left() -
                                    (frameGeometry().width() - width()) + 1);
    // Where the screen has no room for the whole panel the panel gives some up, down to
    // its least, before the plot goes narrower than it can be read at.
    if (wider - before < panel_->width() && wider - panel_->width() < kLeastPlotWidth)
        panel_->setFixedWidth(std::max(AnalysisPanel::kLeastWidth, wider - kLeastPlotWidth));
    wider = std::max(wider, width());
    grownBy_ = wider - before;
    resize(wider, height());
}

void TForm2::FormCreate() {}

void TForm2::FormResize() {}

void TForm2::ShowCurve(std::vector<double> coefficients, double from, double to)
{
    curve_->Set(std::move(coefficients), from, to);
}

bool TForm2::SavePicture(const QString& path)
{
    const PictureFormat format = PictureFormatOf(path);
    return SaveFile(path, [&](QIODevice& device) { return WritePicture(*Chart1, device, format); });
}

bool TForm2::SavePoints(const QString& path)
{
    const PointStore& points = Series1->Points();
    const std::size_t count = points.Size();
    if (count < saveProgressFrom_)
        return SaveFile(path, [&](QIODevice& device) { return WritePointsCsv(*Series1, device); });
    // The loop runs between the slices, on this thread, rather than the writing on a
    // thread of its own: the slices are formatted on every core already, and the points,
    // the file and the dialog stay with one thread. The dialog keeps the user from a new
    // plot meanwhile, but a long plot already running may end in the loop and put its
    // points in the series', freeing these: the writing then stops before it reads on.
    const double* const xs = points.X();
    const double* const ys = points.Y();
    bool replaced = false;
    SaveProgress progress(this, texts::kSavePointsTitle, texts::kSavingPoints);
    const bool saved = SaveFile(
        path,
        [&](QIODevice& device) {
            return WritePointsCsv(*Series1, device, [&](std::size_t written) {
                if (!progress.Step(static_cast<double>(written) / static_cast<double>(std::max<std::size_t>(count, 1))))
                    return false;
                replaced = points.X() != xs || points.Y() != ys || points.Size() != count;
                if (replaced)
                    progress.Cancel();
                return !replaced;
            });
        },
        &progress);
    if (replaced) {
        progress.Close();
        Application->MessageBox(texts::PointsReplacedWhileSaving(QDir::toNativeSeparators(path)), texts::kErrorCaption,
                                MB_OK | MB_ICONERROR);
    }
    return saved;
}

void TForm2::AskAndSavePicture()
{
    QString filter;
    QString path = QFileDialog::getSaveFileName(
        Chart1, texts::kSavePictureTitle, RunSaveFolders().StartPath(SaveKind::Picture),
        KRZYWNIK_HAS_SVG ? QStringLiteral("Obraz PNG (*.png);;Rysunek SVG (*.svg);;Dokument PDF (*.pdf)")
                         : QStringLiteral("Obraz PNG (*.png);;Dokument PDF (*.pdf)"),
        &filter);
    if (path.isEmpty())
        return;
    // A name without an extension takes the one of the chosen filter.
    if (QFileInfo(path).suffix().isEmpty())
        path += filter.contains(QLatin1String("svg"))   ? QStringLiteral(".svg")
                : filter.contains(QLatin1String("pdf")) ? QStringLiteral(".pdf")
                                                        : QStringLiteral(".png");
    if (SavePicture(path))
        RunSaveFolders().Remember(path);
}

void TForm2::AskAndSavePoints()
{
    QString path =
        QFileDialog::getSaveFileName(Chart1, texts::kSavePointsTitle, RunSaveFolders().StartPath(SaveKind::Points),
                                     QStringLiteral("Plik CSV (*.csv)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    if (SavePoints(path))
        RunSaveFolders().Remember(path);
}

void TForm2::AskAndSaveTable()
{
    // Where the points go, under a name of its own.
    const QString folder = QFileInfo(RunSaveFolders().StartPath(SaveKind::Points)).absolutePath();
    QString path = QFileDialog::getSaveFileName(Chart1, texts::kSaveTableTitle,
                                                QDir(folder).filePath(QStringLiteral("tabela.csv")),
                                                QStringLiteral("Plik CSV (*.csv)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    if (SaveFile(path, [this](QIODevice& device) { return table_->WriteCsv(device); }))
        RunSaveFolders().Remember(path);
}

void TForm2::Print()
{
    // With no printer installed there is nothing to print on: the user is told so, rather
    // than left with a dialog that prints nowhere (a PDF is what "Zapisz wykres" is for).
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        Application->MessageBox(texts::kNoPrinter, texts::kErrorCaption, MB_OK | MB_ICONERROR);
        return;
    }
    QPrinter printer;
    QPrintDialog dialog(&printer, Chart1);
    dialog.setWindowTitle(texts::kPrintTitle);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintChart(*Chart1, printer);
}
