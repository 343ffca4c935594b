// The whole plot command, from the button to the chart painted into a pixmap, beside the
// walk alone over the same points.
#include <benchmark/benchmark.h>

#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <vector>

#include "core/sampling.h"
#include "forms/mafkel_.h"
#include "forms/mafkel__.h"
#include "platform/rtl/exceptions.h"
#include "platform/tee/chart.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fonts.h"

namespace {

const QStringList kCoefficientTexts = {"0.37", "-1.9", "2.25", "0.001", "-7.5", "3.3", "0.001", "-0.61"};

void SetUpPlot(int accuracy)
{
    Form1->UpDown1->setPosition(7);
    Form1->UpDown1Click();
    for (int j = 0; j < kCoefficientTexts.size(); ++j)
        Form1->StringGrid1->SetCells(j, 1, kCoefficientTexts[j]);
    Form1->Edit1->setText("-10");
    Form1->Edit2->setText("10");
    Form1->UpDown2->setPosition(accuracy);
    Form1->UpDown2Click();
}

void PlotAndPaint(benchmark::State& state)
{
    const int accuracy = static_cast<int>(state.range(0));
    SetUpPlot(accuracy);
    for (auto _ : state) {
        // A refused walk opens the error box; close it as soon as it is open.
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        Form1->BitBtn1Click();
        const QPixmap picture = Form2->Chart1->toPixmap(531, 339);
        benchmark::DoNotOptimize(picture.cacheKey());
    }
    bool refused = false;
    try {
        CheckWalk(-10, 10, StepFromAccuracy(accuracy));
    } catch (const Exception&) {
        refused = true;
    }
    state.counters["refused"] = refused;
    const double points = refused ? 0 : Form2->Chart1->Series(0)->Count();
    state.counters["points"] = points;
    if (points > 0)
        state.counters["ns/point"] = benchmark::Counter(points * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes/point"] =
        points > 0 ? static_cast<double>(Form2->Chart1->Series(0)->MemoryBytes()) / points : 0;
}

void WalkAlone(benchmark::State& state)
{
    const double step = StepFromAccuracy(static_cast<int>(state.range(0)));
    std::vector<double> c;
    for (const QString& text : kCoefficientTexts)
        c.push_back(text.toDouble());
    double points = 0;
    for (auto _ : state) {
        double sum = 0;
        double count = 0;
        try {
            Walk(c, -10, 10, step, [&](double, double y) {
                sum += y;
                ++count;
            });
        } catch (const Exception&) {
        }
        benchmark::DoNotOptimize(sum);
        points = count;
    }
    state.counters["points"] = points;
    if (points > 0)
        state.counters["ns/point"] = benchmark::Counter(points * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(PlotAndPaint)->Arg(3)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkAlone)->Arg(3)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    InstallFontSubstitutes();
    Application->SetTitle("Krzywnik 2.0");
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
