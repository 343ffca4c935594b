// Placing the labels of Chebyshev's T7's marks at the chart's designed size.
#include "chart_tools/label_placement.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

namespace lp = label_placement;

// The chart window's plot area at its designed size.
const QRectF kArea(45, 12, 500, 300);
// The squares' room, kept free at the data's extremes.
constexpr double kPad = 7;

double T7(double x)
{
    const double x2 = x * x;
    return x * (-7 + x2 * (56 + x2 * (-112 + x2 * 64)));
}

QPointF Pixel(double x, double y)
{
    return QPointF(kArea.left() + kPad + (x + 1) / 2 * (kArea.width() - 2 * kPad),
                   kArea.top() + kPad + (1 - y) / 2 * (kArea.height() - 2 * kPad));
}

// A coordinate as a label writes it: three decimals at most, a decimal comma, a true minus.
QString Number(double value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text.replace(QLatin1Char('.'), QLatin1Char(',')).replace(QLatin1Char('-'), QChar(0x2212));
}

// T7's seven roots, six extrema and five inflections (one of them on the root at 0), with
// labels as an 8 pt sans font sets them (about 7 pixels a character, 14 high), and the
// curve's pixels about a pixel apart along the line.
lp::Scene T7Scene(int curvePoints)
{
    using std::numbers::pi;
    lp::Scene scene;
    scene.area = kArea;
    auto add = [&](double x, lp::Shape shape, const char* prefix) {
        const double y = T7(x);
        const QString text = QString::fromLatin1(prefix) + QStringLiteral("(%1; %2)").arg(Number(x), Number(y));
        scene.marks.push_back({Pixel(x, y), QSizeF(7.0 * static_cast<double>(text.size()) + 4, 14), shape, {}});
    };
    for (int k = 1; k <= 7; ++k)
        add(std::cos((2 * k - 1) * pi / 14), lp::Shape::Root, "");
    for (int k = 1; k <= 6; ++k)
        add(std::cos(k * pi / 7), k % 2 == 1 ? lp::Shape::Minimum : lp::Shape::Maximum, k % 2 == 1 ? "min " : "max ");
    // p'' = 112x(24x^4 - 20x^2 + 3): zero at 0 and at x^2 = (5 -+ sqrt 7) / 12.
    add(0, lp::Shape::Inflection, "");
    for (const double u : {(5 - std::sqrt(7.0)) / 12, (5 + std::sqrt(7.0)) / 12}) {
        add(std::sqrt(u), lp::Shape::Inflection, "");
        add(-std::sqrt(u), lp::Shape::Inflection, "");
    }
    if (curvePoints > 0) {
        // As many points evenly in x as the chart's sampling takes at most.
        for (int i = 0; i < curvePoints; ++i) {
            const double x = -1 + 2.0 * i / (curvePoints - 1);
            scene.curve.push_back(Pixel(x, T7(x)));
        }
    } else {
        for (int i = 0; i <= 200000; ++i) {
            const double x = -1 + 2.0 * i / 200000;
            const QPointF at = Pixel(x, T7(x));
            if (scene.curve.empty() || QLineF(scene.curve.back(), at).length() >= 1)
                scene.curve.push_back(at);
        }
    }
    return scene;
}

void Place(benchmark::State& state, const lp::Scene& scene)
{
    int placed = 0;
    for (auto _ : state) {
        const std::vector<lp::Placement> placements = lp::Place(scene);
        placed = static_cast<int>(
            std::count_if(placements.begin(), placements.end(), [](const lp::Placement& p) { return p.Placed(); }));
        benchmark::DoNotOptimize(placements.data());
    }
    state.counters["marks"] = static_cast<double>(scene.marks.size());
    state.counters["placed"] = placed;
    state.counters["curve"] = static_cast<double>(scene.curve.size());
}

// The curve's pixels a pixel apart along the line.
void Chebyshev7(benchmark::State& state)
{
    Place(state, T7Scene(0));
}

// The most pixels the chart hands over for a curve (CurvePixels' default).
void Chebyshev7DenseCurve(benchmark::State& state)
{
    Place(state, T7Scene(20000));
}

} // namespace

BENCHMARK(Chebyshev7)->Unit(benchmark::kMicrosecond);
BENCHMARK(Chebyshev7DenseCurve)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
