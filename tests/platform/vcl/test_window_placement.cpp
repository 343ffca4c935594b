// Where a window left to the window system first opens: beside the main window, or at least on the screen.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/vcl/application.h"
#include "platform/vcl/window_placement.h"

namespace {

// The program's windows' sizes; a frame as Windows draws them (the chart window's 531×339
// is 539×373 framed).
constexpr QSize kMainInside(456, 307);
constexpr QSize kChartInside(531, 339);
constexpr QSize kMainFrame(464, 341);
constexpr QSize kChartFrame(539, 373);

// The screens the window tests run on, side by side: on the first, where the window
// system puts a new window, the two windows do not fit beside each other; on the second
// they do; on the third, again not.
const QRect kSmallScreen(0, 0, 800, 600);
const QRect kLargeScreen(800, 0, 1600, 1200);
const QRect kOtherSmallScreen(2400, 0, 800, 600);

TForm* MainWindow = nullptr;

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 3);
        Application->CreateForm(MainWindow);
        MainWindow->setProperty("placement", QStringLiteral("poScreenCenter"));
        MainWindow->setFixedSize(kMainInside);
        MainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(MainWindow));
    }

    void besideTheMainWindow_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QPoint>("at");
        const QRect wide(0, 0, 1920, 1050);
        auto row = [](const char* name, QPoint main, QRect available, bool placed, QPoint at) {
            QTest::newRow(name) << QRect(main, kMainFrame) << available << placed << at;
        };
        row("room on the right", {100, 100}, wide, true, {564, 100});
        row("room only on the left", {1300, 100}, wide, true, {761, 100});
        row("room only below", {280, 20}, QRect(0, 0, 1024, 768), true, {280, 361});
        row("room only above", {280, 400}, QRect(0, 0, 1024, 768), true, {280, 27});
        row("no room on any side", {168, 129}, QRect(0, 0, 800, 600), false, {});
        row("chart larger than the area", {0, 0}, QRect(0, 0, 1280, 300), false, {});
        // Slid along the side it takes until it is on the area, still clear of the main window.
        row("main window partly above the area", {-200, -50}, QRect(0, 0, 1280, 1024), true, {264, 0});
        row("main window partly below the area", {600, 900}, QRect(0, 0, 1280, 1024), true, {61, 651});
        // 1280×1024 less a taskbar of 30 pixels at the bottom: centred, the main window leaves
        // no side wide or tall enough; moved to a corner it does.
        const QRect taskbar(0, 0, 1280, 994);
        row("1280x1024 with a taskbar, main window centred", {408, 326}, taskbar, false, {});
        row("1280x1024 with a taskbar, main window top left", {0, 0}, taskbar, true, {464, 0});
        row("1280x1024 with a taskbar, main window bottom left", {0, 653}, taskbar, true, {464, 621});
        // A second screen to the right of the first.
        row("on a second screen", {1700, 50}, QRect(1280, 0, 1920, 1080), true, {2164, 50});
    }

    void besideTheMainWindow()
    {
        QFETCH(QRect, main);
        QFETCH(QRect, available);
        QFETCH(bool, placed);
        QFETCH(QPoint, at);
        const std::optional<QPoint> got = PlaceBeside(main, kChartFrame, available);
        QCOMPARE(got.has_value(), placed);
        if (!got)
            return;
        QCOMPARE(*got, at);
        const QRect chart(*got, kChartFrame);
        QVERIFY(available.contains(chart));
        QVERIFY(!chart.intersects(main));
    }

    void keptWithinTheArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("at");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("within stays") << QRect(QPoint(100, 100), kChartFrame) << screen << QPoint(100, 100);
        QTest::newRow("15 pixels below the bottom")
            << QRect(QPoint(370, 666), kChartFrame) << screen << QPoint(370, 651);
        QTest::newRow("off the left and the top") << QRect(QPoint(-20, -10), kChartFrame) << screen << QPoint(0, 0);
        QTest::newRow("off the right of a second screen")
            << QRect(QPoint(2300, 50), kChartFrame) << QRect(1280, 0, 1280, 1024) << QPoint(2021, 50);
        QTest::newRow("larger than the area: its corner at the area's")
            << QRect(QPoint(50, 50), QSize(900, 700)) << QRect(0, 30, 800, 570) << QPoint(0, 30);
    }

    void keptWithinTheArea()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, at);
        QCOMPARE(KeptWithin(frame, available), at);
    }

    // Shown as a plot shows it, the chart window opens to the right of the main window;
    // closed and shown again it comes back where the user left it.
    void opensBesideTheMainWindowOnce()
    {
        MainWindow->move(kLargeScreen.topLeft() + QPoint(200, 100));
        QTRY_COMPARE(MainWindow->screen()->geometry(), kLargeScreen);
        TForm* chart = NewChartWindow();
        chart->SetVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        const QRect main = MainWindow->frameGeometry();
        const QRect outer = chart->frameGeometry();
        QVERIFY2(!outer.intersects(main), qPrintable(Describe(outer, main)));
        QVERIFY2(kLargeScreen.contains(outer), qPrintable(Describe(outer, main)));
        QCOMPARE(outer.topLeft(), QPoint(main.right() + 1, main.top()));
        QCOMPARE(chart->size(), kChartInside);

        // The user takes it over the main window, where no placement of the program's puts it.
        const QPoint left = main.topLeft() + QPoint(20, 20);
        chart->move(left);
        QTRY_COMPARE(chart->frameGeometry().topLeft(), left);
        chart->close();
        chart->SetVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QTest::qWait(50); // a late move would come within this
        QCOMPARE(chart->frameGeometry().topLeft(), left);
    }

    // On a screen without room for both the window system's place stands, brought onto the
    // free area of the main window's screen, and it is the window's own from then on.
    void withoutRoomWhereTheWindowSystemPutsIt_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::newRow("on the screen it puts new windows on") << kSmallScreen;
        QTest::newRow("on another screen") << kOtherSmallScreen;
    }

    void withoutRoomWhereTheWindowSystemPutsIt()
    {
        QFETCH(QRect, screen);
        MainWindow->move(screen.topLeft() + QPoint(150, 140));
        QTRY_COMPARE(MainWindow->screen()->geometry(), screen);
        TForm* chart = NewChartWindow();
        chart->SetVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QTRY_VERIFY2(screen.contains(chart->frameGeometry()),
                     qPrintable(Describe(chart->frameGeometry(), MainWindow->frameGeometry())));
        QCOMPARE(chart->size(), kChartInside);
        // A native window made anew (on the next show after a close) is given the widget's
        // place only when the widget has one of its own; the offscreen platform keeps the
        // place either way, a window manager does not.
        QVERIFY(chart->testAttribute(Qt::WA_Moved));
    }

private:
    static TForm* NewChartWindow()
    {
        TForm* chart = nullptr;
        Application->CreateForm(chart);
        chart->setProperty("placement", QStringLiteral("poDefaultPosOnly"));
        chart->resize(kChartInside);
        return chart;
    }

    static QString Describe(const QRect& chart, const QRect& main)
    {
        auto text = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        return QStringLiteral("chart %1, main %2").arg(text(chart), text(main));
    }
};

// The screens are the offscreen platform's, set from a file written for the run. The
// platform's arguments are split at colons, a drive letter's too: the file is named from
// the folder it is in.
int main(int argc, char** argv)
{
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        return 1;
    QFile config(QStringLiteral("screens.json"));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    auto screen = [](const char* name, const QRect& r) {
        return QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5})")
            .arg(QLatin1String(name))
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    };
    config.write(
        QStringLiteral(R"({"screens": [%1, %2, %3]})")
            .arg(screen("small", kSmallScreen), screen("large", kLargeScreen), screen("other small", kOtherSmallScreen))
            .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    TApplication app(argc, argv);
    QDir::setCurrent(before);
    WindowPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_placement.moc"
