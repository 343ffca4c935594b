// The copied points as other X11 programs paste them: read back through xclip, in every form they ask for.
#include "chart_tools/points_out.h"
#include "forms/mafkel__.h"
#include "platform/vcl/application.h"
#include "platform/vcl/decimal_separator.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class TestClipboardX11 : public QObject {
    Q_OBJECT
private slots:
    void pointsPasteInEveryTextForm_data();
    void pointsPasteInEveryTextForm();
};

void TestClipboardX11::pointsPasteInEveryTextForm_data()
{
    QTest::addColumn<QString>("target");
    // What terminals, Tk, Emacs and older clients ask for.
    for (const char* target : {"UTF8_STRING", "STRING", "TEXT", "text/plain", "text/plain;charset=utf-8"})
        QTest::newRow(target) << QString::fromLatin1(target);
}

void TestClipboardX11::pointsPasteInEveryTextForm()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run with the xcb platform)");
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    if (xclip.isEmpty())
        QSKIP("xclip is missing (scripts/install-deps test)");
    QFETCH(QString, target);

    TForm2 form;
    SetDecimalSeparator(U','); // after the window: a new widget's locale event reads it anew
    form.Series1->AddXY(-1.5, 0.1 + 0.2);
    form.Series1->AddXY(0, -1.0 / 3);
    form.Series1->AddXY(2.25, 1e300);
    form.Points().CopyPoints();
    const QByteArray expected = PointsText(*form.Series1);
    QVERIFY(expected.contains("-1,5\t0,30000000000000004\n"));

    // The program owns the selection and answers while its loop runs: xclip is waited
    // for with the loop running.
    QProcess reader;
    reader.start(xclip, {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                         QStringLiteral("-t"), target});
    QVERIFY(QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 10000));
    QCOMPARE(reader.exitCode(), 0);
    QCOMPARE(reader.readAllStandardOutput(), expected);
}

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestClipboardX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_clipboard_x11.moc"
