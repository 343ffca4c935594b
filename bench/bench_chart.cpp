// Appending to and repainting the chart's line series at the sizes the program plots.
#include "chart_tools/derivative_curves.h"
#include "chart_tools/integral_tool.h"
#include "chart_tools/marks_tool.h"
#include "chart_tools/points_out.h"
#include "chart_tools/tangent_tool.h"
#include "chart_tools/trace_tool.h"
#include "forms/mafkel__.h"
#include "platform/tee/chart.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstddef>
#include <limits>
#include <memory>

namespace {

constexpr int kAppendPoints = 2000001;
constexpr int kRepaintPoints = 10000000;

// The chart as the chart window shows it at its designed size.
constexpr int kWidth = 531;
constexpr int kHeight = 339;

// The program's workload: a polynomial walked over an interval, every point blue, no label.
void Plot(TLineSeries& series, int count)
{
    const double step = 4.0 / (count - 1);
    for (int i = 0; i < count; ++i) {
        const double x = -2.0 + i * step;
        series.AddXY(x, (x * x - 1.0) * x, "", clBlue);
    }
}

std::unique_ptr<TChart> NewChart()
{
    auto chart = std::make_unique<TChart>();
    chart->resize(kWidth, kHeight);
    chart->AddSeries();
    return chart;
}

void SetPerPoint(benchmark::State& state, const TLineSeries& series, int points)
{
    state.counters["time_per_point"] =
        benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_point"] = static_cast<double>(series.MemoryBytes()) / series.Count();
}

// Ten million points shared by the repaint benchmarks, built once in main.
TChart* bigChart = nullptr;
// As many in the chart window, for its save.
TForm2* bigForm = nullptr;

void BM_AppendToNewSeries(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto chart = NewChart();
        state.ResumeTiming();
        Plot(*chart->Series(0), kAppendPoints);
        state.PauseTiming();
        SetPerPoint(state, *chart->Series(0), kAppendPoints);
        chart.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AppendToNewSeries)->Unit(benchmark::kMillisecond);

void BM_ClearAndAppend(benchmark::State& state)
{
    auto chart = NewChart();
    TLineSeries& series = *chart->Series(0);
    Plot(series, kAppendPoints);
    for (auto _ : state) {
        series.Clear();
        Plot(series, kAppendPoints);
    }
    SetPerPoint(state, series, kAppendPoints);
}
BENCHMARK(BM_ClearAndAppend)->Unit(benchmark::kMillisecond);

// The repaint right after a plot, which also summarises the new points.
void BM_FirstRepaint(benchmark::State& state)
{
    TLineSeries& series = *bigChart->Series(0);
    for (auto _ : state) {
        state.PauseTiming();
        series.Clear();
        Plot(series, kRepaintPoints);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bigChart->toPixmap());
    }
    state.counters["bytes_per_point"] = static_cast<double>(series.MemoryBytes()) / series.Count();
}
BENCHMARK(BM_FirstRepaint)->Unit(benchmark::kMillisecond)->Iterations(8);

// Repaints of the same points: the whole range, then zoomed to a share of it
// (in thousandths of the X range, about its middle).
void BM_Repaint(benchmark::State& state)
{
    TChart& chart = *bigChart;
    chart.UndoZoom();
    chart.toPixmap();
    const double share = state.range(0) / 1000.0;
    if (share < 1.0) {
        const QCPRange all = chart.xAxis->range();
        chart.xAxis->setRange(all.center() - all.size() * share / 2, all.center() + all.size() * share / 2);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(chart.toPixmap());
    state.counters["visible_points"] = kRepaintPoints * share;
    state.counters["bytes_per_point"] = static_cast<double>(chart.Series(0)->MemoryBytes()) / chart.Series(0)->Count();
}
BENCHMARK(BM_Repaint)->Arg(1000)->Arg(250)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

// The chart window's repaint with every tool on over the same ten million points: the
// marks with their labels, the trace at a typed x, p' and p'' with the legend, the tangent
// and the integral's shading.
void BM_RepaintEveryTool(benchmark::State& state)
{
    TChart& chart = *bigForm->Chart1;
    bigForm->ShowCurve({1, 0, -1, 0}, -2, 2);
    bigForm->Marks().SetMarking(true);
    bigForm->Trace().TraceAt(0.5);
    bigForm->Derivatives().SetShown(2);
    bigForm->TangentLine().SetShowing(true);
    bigForm->Integral().SetShowing(true);
    chart.toPixmap();
    for (auto _ : state)
        benchmark::DoNotOptimize(chart.toPixmap());
    bigForm->Marks().SetMarking(false);
    bigForm->Derivatives().SetShown(0);
    bigForm->TangentLine().SetShowing(false);
    bigForm->Integral().SetShowing(false);
    bigForm->Trace().SetTracing(false);
}
BENCHMARK(BM_RepaintEveryTool)->Unit(benchmark::kMillisecond);

// The points out, at the largest plot: to the clipboard as text, and to a CSV file.
void BM_CopyPoints(benchmark::State& state)
{
    PointsOut tool(*bigChart);
    for (auto _ : state)
        tool.CopyPoints();
    state.counters["points"] = bigChart->Series(0)->Count();
}
BENCHMARK(BM_CopyPoints)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SavePoints(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("punkty.csv"));
    // As the chart window saves them: whole into a temporary file, renamed when complete.
    for (auto _ : state) {
        QSaveFile file(path);
        benchmark::DoNotOptimize(file.open(QIODevice::WriteOnly) && WritePointsCsv(*bigChart->Series(0), file) &&
                                 file.commit());
    }
    state.counters["bytes_per_point"] = static_cast<double>(QFileInfo(path).size()) / bigChart->Series(0)->Count();
}
BENCHMARK(BM_SavePoints)->Unit(benchmark::kMillisecond)->Iterations(3);

// The chart window's save, as Ctrl+Shift+S runs it once a name is chosen: without the
// progress dialog (0) and with it (1), the loop run between the pieces.
void BM_SavePointsFromTheWindow(benchmark::State& state)
{
    const bool progress = state.range(0) != 0;
    bigForm->SetSaveProgressFrom(progress ? 0 : std::numeric_limits<std::size_t>::max());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("punkty.csv"));
    for (auto _ : state)
        if (!bigForm->SavePoints(path))
            state.SkipWithError("the save failed");
    state.SetLabel(progress ? "progress" : "no progress");
    state.counters["bytes_per_point"] = static_cast<double>(QFileInfo(path).size()) / bigForm->Series1->Count();
}
BENCHMARK(BM_SavePointsFromTheWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    auto chart = NewChart();
    Plot(*chart->Series(0), kRepaintPoints);
    bigChart = chart.get();
    TForm2 form;
    Plot(*form.Series1, kRepaintPoints);
    form.show();
    QApplication::processEvents(); // shown and painted before the saves are timed
    bigForm = &form;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
