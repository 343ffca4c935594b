// The main window's fixed frame and the face of what names no font, as the system draws them.
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "chart_tools/readout_strip.h"
#include "forms/mafkel_.h"
#include "forms/mafkel__.h"
#include "platform/tee/chart.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fonts.h"

#if defined(_WIN32)
#include <windows.h>
#undef MessageBox // the application's own, not the system's
#endif

namespace {

// The face text in font is drawn in.
QString Drawn(const QFont& font)
{
    return QFontInfo(font).family();
}

// The face of the text of the next message box, read while it is open, then closed.
QString MessageBoxFace(const QString& text)
{
    QString face;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !face.isEmpty())
            return;
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        face = label ? Drawn(label->font()) : QStringLiteral("(no label)");
        box->button(QMessageBox::Ok)->click();
    });
    watch.start();
    Application->MessageBox(text, QStringLiteral("Blad"), MB_OK | MB_ICONERROR);
    return face;
}

} // namespace

class TestNativeLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Application->SetTitle(QStringLiteral("Krzywnik 2.0"));
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
    }

    void mainWindowHasAFixedFrame()
    {
        Form1->show();
        Form2->show();
        QCoreApplication::processEvents();
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        QVERIFY(Form1->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
        // The chart window is the one to resize: its frame stays as it was.
        QVERIFY(!Form2->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
#if defined(_WIN32)
        const struct {
            QWidget* window;
            bool sizable;
        } windows[] = {{Form1, false}, { Form2, true }};
        for (const auto& [window, sizable] : windows) {
            const auto hwnd = reinterpret_cast<HWND>(window->winId());
            QVERIFY2(IsWindow(hwnd), "no native window (under Wine: no display driver in the prefix)");
            const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
            QVERIFY2((style & WS_CAPTION) == WS_CAPTION, qPrintable(QString::number(style, 16)));
            QVERIFY2((style & WS_MINIMIZEBOX) != 0, qPrintable(QString::number(style, 16)));
            QCOMPARE((style & WS_THICKFRAME) != 0, sizable);
            QCOMPARE((style & WS_MAXIMIZEBOX) != 0, sizable);
        }
#endif
        Form2->hide();
    }

    void textDrawnInASansFace_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("named"); // the form names the font ("MS Sans Serif"), or nothing does
        QTest::newRow("strip") << QStringLiteral("strip") << true;
        QTest::newRow("chart") << QStringLiteral("chart") << true;
        QTest::newRow("context menu") << QStringLiteral("menu") << false;
        QTest::newRow("message box") << QStringLiteral("box") << false;
    }

    void textDrawnInASansFace()
    {
        QFETCH(QString, where);
        QFETCH(bool, named);
        QString face;
        if (where == QLatin1String("strip"))
            face = Drawn(Form2->Strip().Rows().front()->font());
        else if (where == QLatin1String("chart"))
            face = Drawn(Form2->Chart1->font());
        else if (where == QLatin1String("menu"))
            face = Drawn(Form2->ContextMenu()->font());
        else
            face = MessageBoxFace(QStringLiteral("Nieprawidlowa liczba w polu Od"));
        // What names no font has the application's default, whatever the platform makes of it.
        if (!named)
            QCOMPARE(face, Drawn(QApplication::font()));
#if defined(_WIN32)
        // On Windows the system's dialog face, or Liberation Sans where it has none; the
        // form's own "MS Sans Serif" where the system has it. Never a serif.
        if (!named)
            QCOMPARE(face, SystemFontFace());
        const QStringList sans = {QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"),
                                  QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Microsoft Sans Serif")};
        QVERIFY2(sans.contains(face), qPrintable(face));
#else
        QVERIFY(SystemFontFace().isEmpty()); // the desktop's own default stays
#endif
    }
};

int main(int argc, char** argv)
{
#if defined(_WIN32)
    // A frame is the window system's: only the Windows platform makes native windows (the
    // suite's offscreen one has none), and only its font database is the system's.
    qputenv("QT_QPA_PLATFORM", "windows");
#endif
    TApplication app(argc, argv);
    InstallFontSubstitutes();
    TestNativeLook test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_native_look.moc"
