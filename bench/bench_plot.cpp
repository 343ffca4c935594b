// The whole plot command, from the button to the chart painted into a pixmap, beside the
// walk alone over the same points: a plot repeated in one process, and the first plot of a
// fresh process, which also pays for the program's first touch of its memory and its
// first paint.
#include <benchmark/benchmark.h>

#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/sampling.h"
#include "forms/mafkel_.h"
#include "forms/mafkel__.h"
#include "platform/rtl/exceptions.h"
#include "platform/tee/chart.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fonts.h"

extern char** environ;

namespace {

const QStringList kCoefficientTexts = {"0.37", "-1.9", "2.25", "0.001", "-7.5", "3.3", "0.001", "-0.61"};

// An interval and an accuracy as typed into the main window.
struct Interval {
    const char* from;
    const char* to;
    int accuracy;
};

// Arguments of the benchmarks below: -10 to 10 at accuracies 3, 5, 6 and 7 (20,002,
// 2,000,002, 20,000,002 and 200,000,002 points, the last where memory allows, the long
// way, with its progress), and 10,000,000 points from -5 to 4.999999 at accuracy 6.
Interval IntervalOf(int argument)
{
    if (argument == 10'000'000)
        return {"-5", "4.999999", 6};
    return {"-10", "10", argument};
}

void SetUpPlot(const Interval& interval)
{
    Form1->UpDown1->setPosition(7);
    Form1->UpDown1Click();
    for (int j = 0; j < kCoefficientTexts.size(); ++j)
        Form1->StringGrid1->SetCells(j, 1, kCoefficientTexts[j]);
    Form1->Edit1->setText(interval.from);
    Form1->Edit2->setText(interval.to);
    Form1->UpDown2->setPosition(interval.accuracy);
    Form1->UpDown2Click();
}

// The button pressed and the chart painted, as a user waits for it.
void PressAndPaint()
{
    // A refused walk opens the error box; close it as soon as it is open.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    Form1->BitBtn1Click();
    // A long plot runs beside the event loop, which brings its end.
    while (Form1->Plotting())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const QPixmap picture = Form2->Chart1->toPixmap(531, 339);
    benchmark::DoNotOptimize(picture.cacheKey());
}

double PlottedPoints(const Interval& interval)
{
    try {
        CheckWalk(std::strtod(interval.from, nullptr), std::strtod(interval.to, nullptr),
                  StepFromAccuracy(interval.accuracy));
    } catch (const Exception&) {
        return 0;
    }
    return Form2->Chart1->Series(0)->Count();
}

void SetPerPoint(benchmark::State& state, double points, double bytes)
{
    state.counters["points"] = points;
    if (points > 0)
        state.counters["ns/point"] = benchmark::Counter(points * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes/point"] = points > 0 ? bytes / points : 0;
}

void PlotAndPaint(benchmark::State& state)
{
    const Interval interval = IntervalOf(static_cast<int>(state.range(0)));
    SetUpPlot(interval);
    for (auto _ : state)
        PressAndPaint();
    const double points = PlottedPoints(interval);
    state.counters["refused"] = points == 0;
    SetPerPoint(state, points, static_cast<double>(Form2->Chart1->Series(0)->MemoryBytes()));
}

void WalkAlone(benchmark::State& state)
{
    const Interval interval = IntervalOf(static_cast<int>(state.range(0)));
    const double from = std::strtod(interval.from, nullptr);
    const double to = std::strtod(interval.to, nullptr);
    const double step = StepFromAccuracy(interval.accuracy);
    std::vector<double> c;
    for (const QString& text : kCoefficientTexts)
        c.push_back(text.toDouble());
    double points = 0;
    for (auto _ : state) {
        double sum = 0;
        double count = 0;
        try {
            Walk(c, from, to, step, [&](double, double y) {
                sum += y;
                ++count;
            });
        } catch (const Exception&) {
        }
        benchmark::DoNotOptimize(sum);
        points = count;
    }
    SetPerPoint(state, points, 0);
    state.counters.erase("bytes/point");
}

// The program's resident memory, from the system's own count.
double ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

constexpr const char* kFirstPlotFlag = "--first-plot=";

// In the child: the windows made as the program makes them, the first plot pressed and
// painted, and "seconds points bytes resident" written to the parent's pipe.
int FirstPlotChild(int argument, int out)
{
    const Interval interval = IntervalOf(argument);
    SetUpPlot(interval);
    QApplication::processEvents(); // the main window is up before the user presses the button
    const double residentBefore = ResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    PressAndPaint();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double resident = ResidentBytes() - residentBefore;
    const std::string line = std::to_string(elapsed.count()) + ' ' + std::to_string(PlottedPoints(interval)) + ' ' +
                             std::to_string(Form2->Chart1->Series(0)->MemoryBytes()) + ' ' + std::to_string(resident);
    return write(out, line.data(), line.size()) == static_cast<ssize_t>(line.size()) ? 0 : 1;
}

// One child process per sample: this program again, told to make one first plot.
void FirstPlotInFreshProcess(benchmark::State& state)
{
    const int argument = static_cast<int>(state.range(0));
    double points = 0;
    double bytes = 0;
    double resident = 0;
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const std::string flag = kFirstPlotFlag + std::to_string(argument) + ',' + std::to_string(pipeEnds[1]);
        char self[] = "/proc/self/exe";
        std::vector<char*> argv = {self, const_cast<char*>(flag.c_str()), nullptr};
        pid_t child = 0;
        const int spawned = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ);
        close(pipeEnds[1]);
        std::string reply;
        char buffer[256];
        for (ssize_t n; spawned == 0 && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            reply.append(buffer, static_cast<std::size_t>(n));
        close(pipeEnds[0]);
        int status = 0;
        if (spawned == 0)
            waitpid(child, &status, 0);
        double seconds = 0;
        if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            std::sscanf(reply.c_str(), "%lf %lf %lf %lf", &seconds, &points, &bytes, &resident) != 4) {
            state.SkipWithError("the child process gave no time");
            return;
        }
        state.SetIterationTime(seconds);
    }
    SetPerPoint(state, points, bytes);
    state.counters["resident bytes/point"] = points > 0 ? resident / points : 0;
}

} // namespace

BENCHMARK(PlotAndPaint)->Arg(3)->Arg(5)->Arg(6)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlotAndPaint)->Arg(7)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WalkAlone)->Arg(3)->Arg(5)->Arg(6)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPlotInFreshProcess)
    ->Arg(5)
    ->Arg(10'000'000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int firstPlot = 0;
    int out = -1;
    const bool child = argc == 2 && std::strncmp(argv[1], kFirstPlotFlag, std::strlen(kFirstPlotFlag)) == 0 &&
                       std::sscanf(argv[1] + std::strlen(kFirstPlotFlag), "%d,%d", &firstPlot, &out) == 2;
    if (child)
        argc = 1;
    TApplication app(argc, argv);
    InstallFontSubstitutes();
    Application->SetTitle("Krzywnik 2.0");
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->show();
    if (child)
        return FirstPlotChild(firstPlot, out);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
