// Tests of the font substitutes for the windows' font names and of the form's pixel heights.
#include "platform/vcl/fonts.h"
#include "platform/vcl/form_properties.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <QWidget>

// Runs under a live QApplication and checks how font names resolve and how a "fontHeight" property
// becomes a pixel size. The substitutes are installed once before the other slots run, so no test
// depends on another. Each _data slot fills a table, and its partner runs once per row. The height
// tests set the property on a small widget tree first, then call ApplyFormProperties on the root
// and read the fonts back, including those that child widgets inherit.
class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void substitutes_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("resolved");

        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false << false << "Liberation Sans";
        QTest::newRow("Arial") << "Arial" << false << false << "Liberation Sans";
        QTest::newRow("Arial bold") << "Arial" << true << false << "Liberation Sans";
        QTest::newRow("Arial italic") << "Arial" << false << true << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman" << false << false << "Liberation Serif";
        QTest::newRow("Times New Roman bold") << "Times New Roman" << true << false << "Liberation Serif";
    }

    void substitutes()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, resolved);

#if defined(_WIN32)
        // Windows keeps the fonts it has; the stand-ins are for those it lacks.
        if (QFontDatabase::hasFamily(family))
            resolved = family;
        else
#endif
            QVERIFY(QFont::substitutes(family).contains(resolved, Qt::CaseInsensitive));
        QFont font(family);
        font.setPixelSize(13);
        font.setBold(bold);
        font.setItalic(italic);
        // QFontInfo describes the font Qt matched, whereas QFont only repeats the request. The
        // comparison therefore needs the expected family to be available to the application.
        const QFontInfo info(font);
        QCOMPARE(info.family(), resolved);
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.italic(), italic);
        QCOMPARE(info.pixelSize(), 13);
    }

    void heights_data()
    {
        QTest::addColumn<QVariant>("rootHeight");
        QTest::addColumn<QVariant>("childHeight");
        QTest::addColumn<int>("rootPixels");
        QTest::addColumn<int>("childPixels");
        QTest::addColumn<int>("grandchildPixels"); // has no height of its own

        // An invalid QVariant makes heights() skip setProperty, so the widget has no "fontHeight"
        // at all.
        const QVariant none;
        // Must equal the size set in heights(). It differs from the sizes the other rows ask for,
        // so a font left alone can be told from a changed one.
        const int untouched = 20; // what the test gives each widget first
        // The sign is dropped, so -11 gives 11 pixels. The grandchild takes 15 from its parent,
        // not 11 from the root.
        QTest::newRow("form and control") << QVariant(-11) << QVariant(-15) << 11 << 15 << 15;
        QTest::newRow("form only") << QVariant(-11) << none << 11 << untouched << untouched;
        QTest::newRow("control only") << none << QVariant(-13) << untouched << 13 << 13;
        QTest::newRow("positive height") << QVariant(16) << QVariant(12) << 16 << 12 << 12;
        QTest::newRow("zero leaves the font") << QVariant(0) << QVariant(0) << untouched << untouched << untouched;
        // The text is a valid QVariant, so the property is set but gives no number. The root stays
        // at 20 and the child below it still gets 9.
        QTest::newRow("not a number") << QVariant("tall") << QVariant(-9) << untouched << 9 << 9;
    }

    void heights()
    {
        QFETCH(QVariant, rootHeight);
        QFETCH(QVariant, childHeight);
        QFETCH(int, rootPixels);
        QFETCH(int, childPixels);
        QFETCH(int, grandchildPixels);

        QWidget root;
        QFont rootFont("MS Sans Serif");
        rootFont.setPixelSize(20);
        root.setFont(rootFont);
        auto* child = new QWidget(&root);
        QFont childFont("Arial");
        childFont.setPixelSize(20);
        // Bold, italic and the text colour are markers: changing the height must leave them as
        // they were.
        childFont.setBold(true);
        childFont.setItalic(true);
        child->setFont(childFont);
        QPalette purple = child->palette();
        purple.setColor(QPalette::Text, QColor(0x80, 0, 0x80));
        child->setPalette(purple);
        auto* grandchild = new QWidget(child);
        if (rootHeight.isValid())
            root.setProperty("fontHeight", rootHeight);
        if (childHeight.isValid())
            child->setProperty("fontHeight", childHeight);

        ApplyFormProperties(&root);

        QCOMPARE(root.font().pixelSize(), rootPixels);
        QCOMPARE(child->font().pixelSize(), childPixels);
        QCOMPARE(grandchild->font().pixelSize(), grandchildPixels);
        // QFont::family() returns the requested name, so the Windows name must still be here even
        // where a substitute is drawn.
        QCOMPARE(root.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(child->font().family(), QStringLiteral("Arial"));
        QVERIFY(child->font().bold());
        QVERIFY(child->font().italic());
        QVERIFY(grandchild->font().bold());
        QCOMPARE(child->palette().color(QPalette::Text), QColor(0x80, 0, 0x80));
    }

    void heightInheritedByLaterChildren()
    {
        // A control the form gives no font of its own follows its window's height.
        QWidget root;
        root.setProperty("fontHeight", -11);
        auto* label = new QWidget(&root);
        ApplyFormProperties(&root);
        QCOMPARE(label->font().pixelSize(), 11);
        // Created after ApplyFormProperties ran, so its 11 pixels can only come from the root's
        // own font through Qt's inheritance.
        auto* later = new QWidget(&root);
        QCOMPARE(later->font().pixelSize(), 11);
    }
};

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
