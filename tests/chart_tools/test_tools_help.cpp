// The chart's help: F1 opens it beside the chart, it names every key the chart has, Escape and its button close it.
#include "chart_tools/tools_help.h"
#include "platform/tee/chart.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Every key and gesture the help's rows name.
QStringList RowKeys()
{
    // The groups are flattened, so a test can ask for a key without knowing which group lists it.
    QStringList keys;
    for (const HelpGroup& group : ChartHelpRows())
        for (const HelpRow& row : group.rows)
            keys << row.keys;
    return keys;
}

// The keys as the window shows them: each row's keys are a line of their own, separated by commas.
QStringList ShownKeys(const QTextBrowser& text)
{
    // A line "A, B" gives the entries "A" and "B". Headings and descriptions end up in the list as
    // well, which does no harm because the tests only ask whether a key is contained.
    QStringList keys;
    for (const QString& line : text.toPlainText().split(QLatin1Char('\n')))
        keys << line.split(QStringLiteral(", "));
    return keys;
}

} // namespace

// Tests the help through a real, shown chart. Qt Test calls init() before and cleanup() after each
// test function and each of its data rows, so no test sees a window that another one opened. Most
// tests begin with PressF1(), which both opens the help and hands back its window.
class TestToolsHelp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void f1OpensTheHelp();
    void everyKeyOfTheChartIsNamed();
    void theToolsAreNamed();
    void escapeAndTheButtonClose_data();
    void escapeAndTheButtonClose();
    void besideTheChart_data();
    void besideTheChart();

private:
    // F1 on the chart, as the window system delivers it; the help window once open.
    QDialog* PressF1();

    TChart* chart_ = nullptr;
    ToolsHelp* help_ = nullptr;
};

void TestToolsHelp::init()
{
    // The chart must be shown and its window active before it takes the focus, or the key press of
    // PressF1() would not find it. The width of 250 is used again in besideTheChart_data().
    chart_ = new TChart;
    help_ = new ToolsHelp(*chart_);
    chart_->setGeometry(0, 0, 250, 200);
    chart_->show();
    QVERIFY(QTest::qWaitForWindowActive(chart_));
    chart_->setFocus();
}

void TestToolsHelp::cleanup()
{
    // Only the chart is deleted here; the help was built on it and its pointer is merely cleared.
    delete chart_;
    chart_ = nullptr;
    help_ = nullptr;
}

QDialog* TestToolsHelp::PressF1()
{
    // The key goes to the native window, not straight to the widget, so it passes through
    // shortcuts and focus as a real one does. The result is null both when no window was made and
    // when it is hidden.
    QTest::keyClick(chart_->windowHandle(), Qt::Key_F1);
    QDialog* window = help_->Window();
    return window && window->isVisible() ? window : nullptr;
}

void TestToolsHelp::f1OpensTheHelp()
{
    QVERIFY(!help_->Window()); // nothing made until asked for
    QDialog* window = PressF1();
    QVERIFY(window);
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Pomoc: wykres"));
    // The application's focus widget belongs to the active window, so the activation has to be
    // waited for before the next line asks.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), help_->Text());
    QVERIFY(help_->Text()->isReadOnly());
    // Lets a reader without a mouse move through the text and select it, although it can't be
    // edited.
    QVERIFY(help_->Text()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(!help_->Text()->accessibleName().isEmpty());
    // The chart stays usable beside it.
    QVERIFY(chart_->isEnabled() && !QApplication::activeModalWidget());
}

void TestToolsHelp::everyKeyOfTheChartIsNamed()
{
    QVERIFY(PressF1());
    const QStringList shown = ShownKeys(*help_->Text());
    const QStringList rows = RowKeys();
    QList<QAction*> actions = chart_->ViewActions();
    actions << chart_->actions(); // the tools' own
    // Without this check the loop below would still pass if the tools had added no actions to the
    // chart.
    QVERIFY(actions.size() > chart_->ViewActions().size());
    for (const QAction* action : actions) {
        // Native text is the spelling the user sees, so the help has to write its keys the same
        // way. Each key is looked for twice: in the rows' data and in the text displayed.
        const QString key = action->shortcut().toString(QKeySequence::NativeText);
        QVERIFY2(!key.isEmpty(), qPrintable(action->text()));
        QVERIFY2(rows.contains(key), qPrintable(key));
        QVERIFY2(shown.contains(key), qPrintable(key));
    }
}

void TestToolsHelp::theToolsAreNamed()
{
    const QStringList rows = RowKeys();
    // Written out by hand, so a key lost from both the actions and the help is still noticed.
    for (const char* key : {"T", "K", "W", "V", "D", "S", "C", "F1"})
        QVERIFY2(rows.contains(QLatin1String(key)), key);
    for (const HelpGroup& group : ChartHelpRows())
        for (const HelpRow& row : group.rows)
            QVERIFY2(!row.keys.isEmpty() && !row.what.isEmpty(), qPrintable(row.what));
}

void TestToolsHelp::escapeAndTheButtonClose_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("Zamknij") << false;
}

void TestToolsHelp::escapeAndTheButtonClose()
{
    QFETCH(bool, escape);
    QDialog* window = PressF1();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (escape) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    } else {
        QPushButton* close = nullptr;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Zamknij"))
                close = button;
        // A renamed button leaves the pointer null, and the test stops here instead of clicking on
        // nothing.
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
    }
    QVERIFY(!window->isVisible());
    // The window system hands activation back in its own time, hence the retry.
    QTRY_COMPARE(QApplication::focusWidget(), chart_); // the keyboard back on the chart
    // And once more: F1 opens it again.
    QVERIFY(PressF1());
}

void TestToolsHelp::besideTheChart_data()
{
    QTest::addColumn<QPoint>("chartAt");
    QTest::addColumn<bool>("onTheRight");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("chart at the left") << screen.topLeft() << true;
    // QRect's right() is the last column inside, left + width − 1. On a screen 1920 wide starting
    // at 0 it is 1919, so the chart goes to 1919 + 1 − 250 = 1670 and ends at the edge.
    QTest::newRow("chart at the right") << QPoint(screen.right() + 1 - 250, screen.top()) << false;
}

void TestToolsHelp::besideTheChart()
{
    QFETCH(QPoint, chartAt);
    QFETCH(bool, onTheRight);
    chart_->move(chartAt);
    // A move may take effect later, and the help's place is judged against the chart's, so the
    // chart has to arrive first.
    QTRY_COMPARE(chart_->frameGeometry().topLeft(), chartAt);
    QDialog* window = PressF1();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect available = chart_->screen()->availableGeometry();
    const QRect chart = chart_->frameGeometry();
    QVERIFY2(window->frameGeometry().width() <= available.width() - chart.width(),
             "no room beside the chart: the case tests nothing");
    // Placed again once the window system has framed it.
    QTRY_VERIFY(!window->frameGeometry().intersects(chart));
    // Read only after the retry above has succeeded; an earlier rectangle could be the one from
    // before the second placing.
    const QRect help = window->frameGeometry();
    QVERIFY(available.contains(help));
    QCOMPARE(help.left() > chart.left(), onTheRight);
    QCOMPARE(help.top(), chart.top());
}

QTEST_MAIN(TestToolsHelp)
#include "test_tools_help.moc"
