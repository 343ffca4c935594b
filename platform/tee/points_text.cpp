// A series' points as text for other programs.
#include "platform/tee/points_text.h"

#include "platform/rtl/number_text.h"

#include <algorithm>
#include <cassert>
#include <future>
#include <string>
#include <thread>
#include <vector>

char CsvFieldSeparator(char32_t decimalSeparator)
{
    return decimalSeparator == U',' ? ';' : ',';
}

namespace {

// Pieces of about a megabyte: few calls, and each stays in its core's cache.
constexpr std::size_t kPointsPerPiece = 1 << 15;

unsigned Workers()
{
    constexpr unsigned kMostWorkers = 8;
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
}

void AppendPoints(std::string& out, const double* xs, const double* ys, std::size_t begin, std::size_t end,
                  std::string_view separatorUtf8, char field, std::string_view lineEnd)
{
    // A line at a time into a buffer of its own: one append a point. The line end is one
    // or two characters: its second is written only where there is one, no loop a point.
    char line[2 * (kShortestRoom + 4) + 3];
    const char endFirst = lineEnd.front();
    const bool endSecond = lineEnd.size() > 1;
    const char endLast = lineEnd.back();
    for (std::size_t i = begin; i < end; ++i) {
        char* at = WriteShortest(line, xs[i], separatorUtf8);
        *at++ = field;
        at = WriteShortest(at, ys[i], separatorUtf8);
        *at++ = endFirst;
        if (endSecond)
            *at++ = endLast;
        out.append(line, at);
    }
}

} // namespace

bool WritePoints(const double* xs, const double* ys, std::size_t count, char32_t decimalSeparator, char field,
                 std::string_view header, const std::function<bool(const char*, std::size_t)>& sink,
                 std::string_view lineEnd)
{
    assert(!lineEnd.empty() && lineEnd.size() <= 2);
    const unsigned workers = Workers();
    const std::string separator = EncodeUtf8(decimalSeparator);
    if (!header.empty()) {
        std::string line(header);
        line += lineEnd;
        if (!sink(line.data(), line.size()))
            return false;
    }
    std::vector<std::string> pieces(workers);
    for (std::size_t begin = 0; begin < count; begin += kPointsPerPiece * workers) {
        auto format = [&](unsigned w) {
            const std::size_t from = std::min(count, begin + w * kPointsPerPiece);
            const std::size_t to = std::min(count, from + kPointsPerPiece);
            pieces[w].clear();
            AppendPoints(pieces[w], xs, ys, from, to, separator, field, lineEnd);
        };
        std::vector<std::future<void>> helpers;
        for (unsigned w = 1; w < workers && begin + w * kPointsPerPiece < count; ++w)
            helpers.push_back(std::async(std::launch::async, format, w));
        format(0);
        for (auto& helper : helpers)
            helper.get();
        for (unsigned w = 0; w <= helpers.size(); ++w)
            if (!sink(pieces[w].data(), pieces[w].size()))
                return false;
    }
    return true;
}

std::size_t PointsPerRound()
{
    return kPointsPerPiece * Workers();
}
