// The plot command's long way: a walk on other threads, its progress in the main window, Escape to stop it.
#include <QProgressBar>
#include <QShortcut>
#include <QTimer>

#include "forms/long_walk.h"
#include "forms/mafkel_.h"
#include "forms/mafkel__.h"
#include "forms/texts.h"
#include "platform/rtl/exceptions.h"
#include "platform/tee/chart.h"
#include "platform/tee/line_series.h"
#include "platform/vcl/application.h"

namespace {

constexpr int kProgressSteps = 1000;
constexpr int kProgressMilliseconds = 100;

} // namespace

TForm1::~TForm1() = default; // a long walk still running is stopped and waited for

void TForm1::StartLongWalk(std::vector<double> coefficients, const WalkPlan& plan)
{
    longCoefficients_ = coefficients;
    longWalk_ = std::make_unique<LongWalk>(std::move(coefficients), plan);
    connect(longWalk_.get(), &LongWalk::Finished, this, [this] { Guarded([this] { FinishLongWalk(); }); });
    ShowPlotProgress(true);
}

void TForm1::CancelPlot()
{
    if (longWalk_)
        longWalk_->Cancel();
}

void TForm1::ShowPlotProgress(bool on)
{
    if (!plotProgress_) {
        plotProgress_ = new QProgressBar(this);
        plotProgress_->setRange(0, kProgressSteps);
        plotProgress_->setFormat(texts::kPlotProgress);
        plotProgress_->setAccessibleName(texts::kPlotProgressName);
        auto* timer = new QTimer(plotProgress_);
        timer->setInterval(kProgressMilliseconds);
        connect(timer, &QTimer::timeout, plotProgress_, [this] {
            if (longWalk_)
                plotProgress_->setValue(static_cast<int>(longWalk_->Share() * kProgressSteps));
        });
        timer->start();
        for (QWidget* window : {static_cast<QWidget*>(this), static_cast<QWidget*>(Form2)}) {
            auto* key = new QShortcut(QKeySequence(Qt::Key_Escape), window, [this] { CancelPlot(); });
            key->setContext(Qt::WindowShortcut);
            key->setEnabled(false);
            cancelKeys_.push_back(key);
        }
    }
    // In the plot button's place: a second plot cannot start while one runs.
    plotProgress_->setGeometry(BitBtn1->geometry());
    plotProgress_->setValue(0);
    const bool hadFocus = BitBtn1->hasFocus();
    plotProgress_->setVisible(on);
    BitBtn1->setVisible(!on);
    if (!on && hadFocus)
        BitBtn1->setFocus();
    for (QShortcut* key : cancelKeys_)
        key->setEnabled(on);
}

void TForm1::FinishLongWalk()
{
    const std::unique_ptr<LongWalk> walk = std::move(longWalk_);
    ShowPlotProgress(false);
    const WalkResult result = walk->Result();
    if (result.cancelled || walk->CancelAsked())
        return; // the plot on view stays, and nothing more is said
    PointStore& points = walk->Points();
    points.Commit(result.count, kPointColour);
    TLineSeries* series = Form2->Chart1->Series(0);
    series->SwapPoints(points); // the old points go with the walk
    Form2->ShowCurve(longCoefficients_, X, XEnd);
    ShowWalked(result);
}
