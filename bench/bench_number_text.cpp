// The number text both ways: everyday texts and values, and the longest text an edit field
// holds (32,767 characters) in the shapes that cost the reading most.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "platform/rtl/number_text.h"

namespace {

constexpr std::size_t kLongestText = 32767;

void BM_StrToFloatShort(benchmark::State& state)
{
    const char* const texts[] = {"3,14", "-0,000123", "1,5E-7", "2,5E3", "-7", "0,1", "12345678901234567890,5"};
    for (auto _ : state) {
        for (const char* text : texts)
            benchmark::DoNotOptimize(StrToFloat(text, U','));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(texts)));
}
BENCHMARK(BM_StrToFloatShort);

// Random digits after "0," and zeros: the zeros put the value's first digit at 10^-zeros.
// Near 1 only some 70 digits can decide the rounding and the rest is scanned; near the
// smallest extended values (4,900 zeros) some 11,500 digits can, the most there are.
std::string LongText(std::size_t zeros)
{
    std::mt19937_64 random(zeros);
    std::string text = "0," + std::string(zeros, '0');
    while (text.size() < kLongestText)
        text += static_cast<char>('1' + random() % 9);
    return text;
}

void BM_StrToFloatLongest(benchmark::State& state)
{
    const std::string text = LongText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(StrToFloat(text, U','));
    state.SetLabel(std::to_string(text.size()) + " characters, first digit at 10^-" +
                   std::to_string(state.range(0) + 1));
}
BENCHMARK(BM_StrToFloatLongest)->Arg(0)->Arg(300)->Arg(3000)->Arg(4935)->Unit(benchmark::kMicrosecond);

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
// v's exact value in fixed notation with the given number of digits after the point, the
// point left out.
std::string ExactDigits(long double v, int fraction)
{
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*Lf", fraction, v)) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*Lf", fraction, v);
    text.pop_back();
    text.erase(text.find('.'), 1);
    return text;
}

// The worst text there is: 32,767 characters on the midpoint between two neighbouring
// extended numbers near 10^-4900, a 1 in its last place putting it just above, so that
// every one of its 11,400 significant digits counts.
std::string LongestTie()
{
    const long double low = std::ldexp(1.5L, -16280);
    const long double high = std::nextafter(low, 1.0L);
    const int fraction = 16280 + 64;
    const std::string a = ExactDigits(low, fraction);
    const std::string b = ExactDigits(high, fraction);
    std::string sum(a.size(), '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int d = (a[i] - '0') + (b[i] - '0') + carry;
        sum[i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    std::string half(sum.size(), '0');
    for (std::size_t i = 0, rest = 0; i < sum.size(); ++i) {
        const std::size_t d = rest * 10 + static_cast<std::size_t>(sum[i] - '0');
        half[i] = static_cast<char>('0' + d / 2);
        rest = d % 2;
    }
    std::string text = "0," + half.substr(half.size() - static_cast<std::size_t>(fraction));
    while (text.back() == '0')
        text.pop_back();
    text += std::string(kLongestText - 1 - text.size(), '0') + "1";
    return text;
}

void BM_StrToFloatLongestTie(benchmark::State& state)
{
    const std::string text = LongestTie();
    for (auto _ : state)
        benchmark::DoNotOptimize(StrToFloat(text, U','));
    state.SetLabel(std::to_string(text.size()) + " characters, just above a midpoint near 10^-4900");
}
BENCHMARK(BM_StrToFloatLongestTie)->Unit(benchmark::kMicrosecond);
#endif

// Writes everyday values with the given writer.
template <std::string (*Write)(double, char32_t)>
void BM_Write(benchmark::State& state)
{
    const double values[] = {3.14, -0.000123, 1.5e-7, 1.0 / 3, 2500, 1e300, 100000000000000.5};
    for (auto _ : state) {
        for (double v : values)
            benchmark::DoNotOptimize(Write(v, U','));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(values)));
}
BENCHMARK(BM_Write<FloatToStr>)->Name("BM_FloatToStr");
BENCHMARK(BM_Write<ShortestToStr>)->Name("BM_ShortestToStr");

} // namespace

BENCHMARK_MAIN();
