// The icons rendered from the program's SVG master: the same picture as the XPM in each, every size a
// desktop asks for, and the Windows icon laid out as Windows reads it.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

QString Made(const QString& name)
{
    return QStringLiteral(KRZYWNIK_ICON_DIR "/") + name;
}

QImage Drawn()
{
    return QImage(QStringLiteral(KRZYWNIK_XPM)).convertToFormat(QImage::Format_ARGB32);
}

quint32 U8(const QByteArray& bytes, qsizetype at)
{
    return static_cast<quint8>(bytes.at(at));
}

quint32 U16(const QByteArray& bytes, qsizetype at)
{
    return U8(bytes, at) | U8(bytes, at + 1) << 8;
}

quint32 U32(const QByteArray& bytes, qsizetype at)
{
    return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

} // namespace

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void samePicture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("desktop icon") << "krzywnik.png" << QByteArray("png");
        QTest::newRow("Windows icon") << "krzywnik.ico" << QByteArray("ico");
    }
    void samePicture()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        if (!QImageReader::supportedImageFormats().contains(format))
            QSKIP("Qt here has no reader for this format");
        const QImage drawn = Drawn();
        QCOMPARE(drawn.size(), QSize(32, 32));
        QImageReader reader(Made(file), format);
        const QImage made = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!made.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(made.size(), drawn.size());
        int seeThrough = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb expected = drawn.pixel(x, y);
                const QRgb actual = made.pixel(x, y);
                const QString where = QStringLiteral("at %1,%2").arg(x).arg(y);
                if (qAlpha(expected) == 0) {
                    ++seeThrough;
                    QVERIFY2(qAlpha(actual) == 0, qPrintable(where + QStringLiteral(" not see-through")));
                } else {
                    QVERIFY2(
                        actual == expected,
                        qPrintable(where + QStringLiteral(": %1, not %2").arg(actual, 8, 16).arg(expected, 8, 16)));
                }
            }
        }
        QVERIFY(seeThrough > 0); // the drawing has see-through corners, so the mask is checked too
    }

    // One 32x32 image of 8 bits a pixel through a 256-colour palette, with its mask.
    void everySize_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void everySize()
    {
        QFETCH(int, size);
        const QImage made =
            QImage(Made(QStringLiteral("%1x%1/krzywnik.png").arg(size))).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!made.isNull());
        QCOMPARE(made.size(), QSize(size, size));
        // Whole multiples of 32 keep the picture's pixels exactly, each a square block.
        const QImage drawn = Drawn();
        if (size % 32 == 0) {
            const int block = size / 32;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    QCOMPARE(made.pixel(x * block + block / 2, y * block + block / 2), drawn.pixel(x, y));
        } else {
            // Smaller ones: the card's frame colour at its corner, the see-through margin outside it.
            QCOMPARE(qAlpha(made.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(made.pixel(size / 2, size / 2)), 255);
        }
    }

    void windowsIconLayout()
    {
        QFile file(Made(QStringLiteral("krzywnik.ico")));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray icon = file.readAll();
        QVERIFY(icon.size() > 22);
        QCOMPARE(U16(icon, 0), 0u);
        QCOMPARE(U16(icon, 2), 1u); // an icon, not a cursor
        QCOMPARE(U16(icon, 4), 1u); // one image
        QCOMPARE(U8(icon, 6), 32u);
        QCOMPARE(U8(icon, 7), 32u);
        QCOMPARE(U8(icon, 8), 0u); // 256 colours
        QCOMPARE(U16(icon, 10), 1u);
        QCOMPARE(U16(icon, 12), 8u);
        const quint32 size = U32(icon, 14);
        const quint32 at = U32(icon, 18);
        QCOMPARE(qsizetype(at + size), icon.size());

        QCOMPARE(U32(icon, at), 40u);
        QCOMPARE(U32(icon, at + 4), 32u);
        QCOMPARE(U32(icon, at + 8), 64u); // colour rows and mask rows
        QCOMPARE(U16(icon, at + 12), 1u);
        QCOMPARE(U16(icon, at + 14), 8u);
        QCOMPARE(U32(icon, at + 16), 0u); // uncompressed
        const quint32 colours = U32(icon, at + 32);
        QVERIFY(colours == 0 || colours == 256);
        const quint32 palette = at + 40;
        const quint32 pixels = palette + 256 * 4;
        const quint32 mask = pixels + 32 * 32;
        QCOMPARE(size, 40u + 256 * 4 + 32 * 32 + 32 * 4);

        // The mask marks exactly the see-through pixels, and those carry black, which
        // leaves the screen beneath unchanged.
        const QImage drawn = Drawn();
        for (int row = 0; row < 32; ++row) {
            const int y = 31 - row; // bottom row first
            for (int x = 0; x < 32; ++x) {
                const bool masked = (U8(icon, mask + row * 4 + x / 8) & (0x80u >> (x % 8))) != 0;
                const bool seeThrough = qAlpha(drawn.pixel(x, y)) == 0;
                QVERIFY2(masked == seeThrough, qPrintable(QStringLiteral("mask at %1,%2").arg(x).arg(y)));
                if (masked) {
                    const quint32 entry = palette + 4 * U8(icon, pixels + row * 32 + x);
                    QCOMPARE(U32(icon, entry) & 0xFFFFFFu, 0u);
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestIcons)

#include "test_icons.moc"
