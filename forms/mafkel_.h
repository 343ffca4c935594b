// The main window: degree, accuracy, interval and coefficients, and the plot button.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vcl/colors.h"
#include "platform/vcl/form.h"
#include "ui_mafkel_.h"

class LongWalk;
class QProgressBar;
class QShortcut;
class WalkPlan;
struct WalkResult;

class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // A long plot is running: its progress shows in place of the plot button, and
    // Escape in either window stops it.
    bool Plotting() const { return longWalk_ != nullptr; }
    void CancelPlot();

public slots:
    void FormCreate();
    void UpDown1Click();
    void UpDown2Click();
    void Edit1KeyDown(quint16& Key, Qt::KeyboardModifiers Shift);
    void Edit2KeyDown(quint16& Key, Qt::KeyboardModifiers Shift);
    void Edit4KeyDown(quint16& Key, Qt::KeyboardModifiers Shift);
    void BitBtn1Click();
    void Image1Click();
    // Ctrl+V and Ctrl+C on the grid: a row of coefficients or a polynomial written out
    // from the clipboard, and the row to it.
    void StringGrid1Paste();
    void StringGrid1Copy();

protected:
    void changeEvent(QEvent* event) override;

private:
    void UpdateGrid();
    double Power(int k, double base) const;
    void ShowStep();
    void PlotCommand();
    void PasteCoefficients();
    // A text the grid's paste fills cells with, also from a cell's editor: a row of more
    // than one number, or a polynomial. Anything else is the cell's own text.
    static bool PasteFillsCells(const QString& text);
    // The long way of the plot command: the walk on other threads, the windows
    // responsive, the plot on view kept until it is done.
    void StartLongWalk(std::vector<double> coefficients, const WalkPlan& plan);
    void FinishLongWalk();
    // The walk's points are in the series: the working fields take its last point, the
    // chart window shows them, and an overflow that ended the walk is raised after them.
    void ShowWalked(const WalkResult& result);
    void ShowPlotProgress(bool on);

    std::int32_t Order = 0;
    double X = 0;
    double XEnd = 0;
    double Step = 0;
    double Y = 0;
    double Coefficient = 0;

    // Every plotted point is blue, whatever the series' own colour.
    static constexpr TColor kPointColour = clBlue;

    std::unique_ptr<LongWalk> longWalk_;
    std::vector<double> longCoefficients_;
    QProgressBar* plotProgress_ = nullptr;
    std::vector<QShortcut*> cancelKeys_;
};

extern TForm1* Form1;
