// The picture and the points out of the chart: clipboard, files and the printer.
#include "platform/tee/chart.h"

#include "platform/tee/points_text.h"
#include "platform/vcl/application.h"
#include "platform/vcl/busy_cursor.h"
#include "platform/vcl/decimal_separator.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#if KRZYWNIK_HAS_SVG
#include <QSvgGenerator>
#endif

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

// Why a file could not be written, in the user's words.
QString Reason(const QString& path, const QSaveFile& file)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QStringLiteral("katalog %1 nie istnieje").arg(QDir::toNativeSeparators(folder.filePath()));
    if (info.exists() && !info.isWritable())
        return QStringLiteral("plik jest tylko do odczytu");
    if (!folder.isWritable())
        return QStringLiteral("brak prawa zapisu w katalogu %1").arg(QDir::toNativeSeparators(folder.filePath()));
    if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError)
        return QStringLiteral("nie udało się zapisać danych (może brak miejsca na dysku): %1").arg(file.errorString());
    return file.errorString();
}

void ShowSaveError(const QString& path, const QString& reason)
{
    Application->MessageBox(
        QStringLiteral("Nie można zapisać pliku %1: %2.").arg(QDir::toNativeSeparators(path), reason),
        QStringLiteral("Blad"), MB_OK | MB_ICONERROR);
}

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

bool TChart::WriteFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    // A read-only file would be replaced by the new one's rename: refused as the user set it.
    const QFileInfo info(path);
    QSaveFile file(path);
    const bool written =
        !(info.exists() && !info.isWritable()) && file.open(QIODevice::WriteOnly) && write(file) && file.commit();
    if (!written) {
        file.cancelWriting();
        ShowSaveError(path, Reason(path, file));
    }
    return written;
}

QPixmap TChart::Picture()
{
    return toPixmap(width(), height());
}

bool TChart::SavePicture(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const int w = width();
    const int h = height();
    return WriteFile(path, [&](QIODevice& device) {
#if KRZYWNIK_HAS_SVG
        if (suffix == QLatin1String("svg")) {
            QSvgGenerator svg;
            svg.setOutputDevice(&device);
            svg.setSize(QSize(w, h));
            svg.setViewBox(QRect(0, 0, w, h));
            svg.setTitle(QStringLiteral("Wykres"));
            QCPPainter painter(&svg);
            toPainter(&painter, w, h);
            return painter.end();
        }
#endif
        if (suffix == QLatin1String("pdf")) {
            // One page the size of the chart, a point a pixel.
            QPdfWriter pdf(&device);
            pdf.setResolution(72);
            pdf.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Point));
            pdf.setPageMargins(QMarginsF());
            pdf.setTitle(QStringLiteral("Wykres"));
            QCPPainter painter(&pdf);
            toPainter(&painter, w, h);
            return painter.end();
        }
        return Picture().save(&device, "PNG");
    });
}

QByteArray TChart::PointsText() const
{
    const PointStore& points = series_.front()->Points();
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

bool TChart::SavePoints(const QString& path)
{
    const PointStore& points = series_.front()->Points();
    const char32_t separator = DecimalSeparator();
    const char field = CsvFieldSeparator(separator);
    return WriteFile(path, [&](QIODevice& device) {
        const BusyCursor busy(points.Size() >= kBusyPoints);
        return WritePoints(points.X(), points.Y(), points.Size(), separator, field, std::string("x") + field + "y",
                           [&device](const char* data, std::size_t size) {
                               return device.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
                           });
    });
}

void TChart::CopyPicture()
{
    QGuiApplication::clipboard()->setPixmap(Picture());
}

void TChart::CopyPoints()
{
    // As UTF-8, as it was written: text for other programs, without a copy twice its size in UTF-16.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/plain;charset=utf-8"), PointsText());
    QGuiApplication::clipboard()->setMimeData(data);
}

void TChart::AskAndSavePicture()
{
    QString filter;
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Zapisz wykres"), QStringLiteral("wykres.png"),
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
    SavePicture(path);
}

void TChart::AskAndSavePoints()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz punkty"), QStringLiteral("punkty.csv"),
                                                QStringLiteral("Plik CSV (*.csv)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    SavePoints(path);
}

void TChart::Print()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Drukuj wykres"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QCPPainter painter(&printer);
    // The chart as on screen, scaled to the page and kept in its proportions.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double scale = std::min(page.width() / width(), page.height() / height());
    painter.scale(scale, scale);
    toPainter(&painter, width(), height());
}
