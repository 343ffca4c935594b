// Writing the points as text, for the clipboard and for CSV files.
#include "chart_tools/points_out.h"

#include "platform/tee/chart.h"
#include "platform/tee/points_text.h"
#include "platform/vcl/busy_cursor.h"
#include "platform/vcl/decimal_separator.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QIODevice>
#include <QMimeData>

#include <algorithm>
#include <cstdint>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Points from this many on show the busy pointer while their text is written.
constexpr int kBusyPoints = 200'000;

// What a point's line takes in practice (two numbers of up to 17 digits, separators),
// reserved at once so that a big text does not grow by copying.
constexpr qsizetype kBytesPerPoint = 40;

// A big text's fresh memory costs a page fault every 4 KiB: where the system offers
// huge pages, ask for them (nothing is lost where it does not).
void AskForHugePages(char* data, std::size_t size)
{
    constexpr std::uintptr_t kHugePage = 2 << 20;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kHugePage - 1);
#if defined(__linux__)
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)end;
#endif
}

} // namespace

QByteArray PointsText(const TLineSeries& series)
{
    const PointStore& points = series.Points();
    const BusyCursor busy(points.Size() >= kBusyPoints);
    QByteArray text;
    text.reserve(static_cast<qsizetype>(points.Size()) * kBytesPerPoint);
    AskForHugePages(text.data(), static_cast<std::size_t>(text.capacity()));
    WritePoints(points.X(), points.Y(), points.Size(), DecimalSeparator(), '\t', {},
                [&text](const char* data, std::size_t size) {
                    text.append(data, static_cast<qsizetype>(size));
                    return true;
                });
    return text;
}

bool WritePointsCsv(const TLineSeries& series, QIODevice& device,
                    const std::function<bool(std::size_t written)>& progress)
{
    const PointStore& points = series.Points();
    const char32_t separator = DecimalSeparator();
    const char field = CsvFieldSeparator(separator);
    const std::string header = std::string("x") + field + "y";
    const auto toFile = [&device](const char* data, std::size_t size) {
        return device.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
    };
    if (!progress) {
        const BusyCursor busy(points.Size() >= kBusyPoints);
        return WritePoints(points.X(), points.Y(), points.Size(), separator, field, header, toFile);
    }
    // A slice of points at a time, the progress heard between them: each point is a line
    // of its own, so the slices' texts make the same file. No busy pointer over the
    // progress dialog's button.
    const std::size_t slice = PointsPerRound();
    for (std::size_t begin = 0; begin == 0 || begin < points.Size(); begin += slice) {
        const std::size_t size = std::min(slice, points.Size() - begin);
        if (!WritePoints(points.X() + begin, points.Y() + begin, size, separator, field,
                         begin == 0 ? std::string_view(header) : std::string_view(), toFile) ||
            !progress(begin + size))
            return false;
    }
    return true;
}

PointsOut::PointsOut(TChart& chart) : ChartTool(chart, MenuPart::Out)
{
    connect(AddAction(QStringLiteral("Kopiuj punkty"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
            &QAction::triggered, this, &PointsOut::CopyPoints);
    connect(AddAction(QStringLiteral("Zapisz punkty…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, &PointsOut::SaveAsked);
}

void PointsOut::CopyPoints()
{
    const std::size_t count = Chart().Series(0)->Points().Size();
    if (count > mostCopied_) {
        emit CopyRefused(count, mostCopied_);
        return;
    }
    // As UTF-8, as it was written: text for other programs, without a copy twice its size in
    // UTF-16. Plain "text/plain" too (the same bytes, shared), which X11 clients also reach
    // as UTF8_STRING, STRING and TEXT; the text is digits, signs and separators.
    const QByteArray text = PointsText(*Chart().Series(0));
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/plain;charset=utf-8"), text);
    data->setData(QStringLiteral("text/plain"), text);
    QGuiApplication::clipboard()->setMimeData(data);
}
