// Build tool: renders the program's icon (the SVG master, or an XPM) into a PNG of a given size for
// desktops, or into a Windows icon file with one paletted 32 x 32 image.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <map>
#include <vector>

namespace {

void PutU8(QByteArray& out, unsigned value)
{
    out.append(static_cast<char>(value & 0xFF));
}

void PutU16(QByteArray& out, unsigned value)
{
    PutU8(out, value);
    PutU8(out, value >> 8);
}

void PutU32(QByteArray& out, quint32 value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// One image of 8 bits a pixel through a 256-entry palette, with the 1-bit mask that
// marks the see-through pixels: the icon format every version of Windows shows as it is.
bool PalettedIcon(const QImage& source, QByteArray& out, QString& error)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    if (width < 1 || height < 1 || width > 256 || height > 256) {
        error = QStringLiteral("an icon image is 1 to 256 pixels on a side, not %1x%2").arg(width).arg(height);
        return false;
    }
    // Black first: a see-through pixel carries it under its mask bit, so that the
    // screen shows through unchanged.
    std::vector<QRgb> palette{qRgb(0, 0, 0)};
    std::map<QRgb, int> indexOf{{palette[0], 0}};
    std::vector<int> pixels(static_cast<size_t>(width) * height, 0);
    std::vector<bool> seeThrough(pixels.size(), false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const size_t at = static_cast<size_t>(y) * width + x;
            if (qAlpha(pixel) < 128) {
                seeThrough[at] = true;
                continue;
            }
            const QRgb colour = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            auto found = indexOf.find(colour);
            if (found == indexOf.end()) {
                if (palette.size() == 256) {
                    error = QStringLiteral("the picture has more than 256 colours");
                    return false;
                }
                found = indexOf.emplace(colour, static_cast<int>(palette.size())).first;
                palette.push_back(colour);
            }
            pixels[at] = found->second;
        }
    }
    palette.resize(256, qRgb(0, 0, 0));

    const quint32 colourStride = (width + 3) & ~3; // rows are padded to whole 32-bit words
    const quint32 maskStride = (width + 31) / 32 * 4;
    const quint32 bitmapBytes = colourStride * height + maskStride * height;
    const quint32 imageBytes = 40 + 256 * 4 + bitmapBytes;
    constexpr quint32 directoryBytes = 6 + 16;

    // The directory: one icon image.
    PutU16(out, 0);
    PutU16(out, 1);
    PutU16(out, 1);
    PutU8(out, width == 256 ? 0 : width);
    PutU8(out, height == 256 ? 0 : height);
    PutU8(out, 0); // 0: 256 colours or more
    PutU8(out, 0);
    PutU16(out, 1);
    PutU16(out, 8);
    PutU32(out, imageBytes);
    PutU32(out, directoryBytes);

    // The image: a bitmap header whose height counts the colour rows and the mask rows together.
    PutU32(out, 40);
    PutU32(out, width);
    PutU32(out, 2 * height);
    PutU16(out, 1);
    PutU16(out, 8);
    PutU32(out, 0); // uncompressed
    PutU32(out, bitmapBytes);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 256);
    PutU32(out, 0);
    for (QRgb colour : palette) {
        PutU8(out, qBlue(colour));
        PutU8(out, qGreen(colour));
        PutU8(out, qRed(colour));
        PutU8(out, 0);
    }
    // Both bitmaps run from the bottom row up.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            PutU8(out, pixels[static_cast<size_t>(y) * width + x]);
        for (quint32 pad = width; pad < colourStride; ++pad)
            PutU8(out, 0);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < width; ++x)
            if (seeThrough[static_cast<size_t>(y) * width + x])
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return true;
}

int Fail(const QString& message)
{
    std::fprintf(stderr, "icon_convert: %s\n", qPrintable(message));
    return 1;
}

// The picture at size x size pixels: an SVG rendered to it, anything else read as it is.
QImage Picture(const QString& input, int size, QString& error)
{
    if (!input.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QImage picture(input);
        if (picture.isNull())
            error = QStringLiteral("cannot read the picture %1").arg(input);
        return picture;
    }
    QSvgRenderer renderer(input);
    if (!renderer.isValid()) {
        error = QStringLiteral("cannot read the picture %1").arg(input);
        return {};
    }
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
        return Fail(QStringLiteral("usage: icon_convert <picture.svg|picture.xpm> <icon.png|icon.ico> [size]"));
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const int size = argc == 4 ? QString::fromLocal8Bit(argv[3]).toInt() : 32;
    if (size < 1 || size > 1024)
        return Fail(QStringLiteral("the size is 1 to 1024 pixels, not %1").arg(QString::fromLocal8Bit(argv[3])));
    QString error;
    const QImage picture = Picture(input, size, error);
    if (picture.isNull())
        return Fail(error);

    if (output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        if (!picture.convertToFormat(QImage::Format_ARGB32).save(output, "PNG"))
            return Fail(QStringLiteral("cannot write %1").arg(output));
        return 0;
    }
    if (output.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive)) {
        QByteArray icon;
        if (!PalettedIcon(picture, icon, error))
            return Fail(error);
        QFile file(output);
        if (!file.open(QIODevice::WriteOnly) || file.write(icon) != icon.size())
            return Fail(QStringLiteral("cannot write %1").arg(output));
        return 0;
    }
    return Fail(QStringLiteral("the output's name ends in .png or .ico, not %1").arg(output));
}
