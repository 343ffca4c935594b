// Drawing the chart to the clipboard, to PNG, SVG and PDF, and to a printer.
#include "chart_tools/picture_out.h"

#include "platform/tee/chart.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QPrinter>
#if KRZYWNIK_HAS_SVG
#include <QSvgGenerator>
#endif

#include <algorithm>

// Draws the chart for its three ways out through two paths: a pixmap at widget size serves the
// clipboard and PNG, while SVG, PDF and the printer get the chart's drawing commands through a
// painter. The format is picked from a path's extension and then handed to the writer with an open
// device. The tool's constructor ties copying straight to the pixmap, whereas saving and printing
// only emit signals for others to answer.
QPixmap ChartPicture(TChart& chart)
{
    return chart.toPixmap(chart.width(), chart.height());
}

PictureFormat PictureFormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The macro is read as a value here and by the preprocessor, so it has to be defined as 0 or
    // 1, not left out.
    if (KRZYWNIK_HAS_SVG && suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    return PictureFormat::Png;
}

bool WritePicture(TChart& chart, QIODevice& device, PictureFormat format)
{
    const int w = chart.width();
    const int h = chart.height();
    switch (format) {
    case PictureFormat::Svg: {
#if KRZYWNIK_HAS_SVG
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setSize(QSize(w, h));
        svg.setViewBox(QRect(0, 0, w, h));
        svg.setTitle(QStringLiteral("Wykres"));
        QCPPainter painter(&svg);
        chart.toPainter(&painter, w, h);
        // Ending the painter finishes the document while the generator and its device still exist.
        return painter.end();
#else
        break;
#endif
    }
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&device);
        // At 72 dpi one device unit is one point, so an 800×400 chart exactly fills its 800×400
        // point page, given the zero margins.
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Point));
        pdf.setPageMargins(QMarginsF());
        pdf.setTitle(QStringLiteral("Wykres"));
        QCPPainter painter(&pdf);
        chart.toPainter(&painter, w, h);
        return painter.end();
    }
    case PictureFormat::Png: break;
    }
    // An SVG request lands here too when Qt SVG is not built in.
    return ChartPicture(chart).save(&device, "PNG");
}

void PrintChart(TChart& chart, QPrinter& printer)
{
    QCPPainter painter(&printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // The smaller ratio keeps both sides on the page: 800×400 on 4800×6800 gives min(6, 17) = 6,
    // drawn 4800×2400.
    const double scale = std::min(page.width() / chart.width(), page.height() / chart.height());
    painter.scale(scale, scale);
    chart.toPainter(&painter, chart.width(), chart.height());
}

PictureOut::PictureOut(TChart& chart) : ChartTool(chart, MenuPart::Out)
{
    connect(AddAction(QStringLiteral("Kopiuj wykres"), QKeySequence(Qt::CTRL | Qt::Key_C)), &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setPixmap(ChartPicture(Chart())); });
    connect(AddAction(QStringLiteral("Zapisz wykres…"), QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered, this,
            &PictureOut::SaveAsked);
    connect(AddAction(QStringLiteral("Drukuj…"), QKeySequence(Qt::CTRL | Qt::Key_P)), &QAction::triggered, this,
            &PictureOut::PrintAsked);
}
