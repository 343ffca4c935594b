// The chart's mouse gestures: rectangle zoom and its undo, scrolling, the wheel, the pointer read-out.
#include "platform/rtl/number_text.h"
#include "platform/tee/axis_view.h"
#include "platform/tee/chart.h"
#include "platform/vcl/decimal_separator.h"
#include "tests/support/chart_readout.h"

#include <QAccessible>
#include <QtTest>

#include <cmath>

namespace {

// The result is rounded to whole pixels, so the coordinate under it can lie up to half a pixel
// from x and y. Tests that need the exact value read it back with pixelToCoord.
QPoint At(const TChart& chart, double x, double y)
{
    return QPoint(qRound(chart.xAxis->coordToPixel(x)), qRound(chart.yAxis->coordToPixel(y)));
}

// The chart gets two moves before the release, the first half way, so a gesture is judged with the
// pointer already under way. The positions are widget pixels, with y growing downwards.
void Drag(TChart& chart, Qt::MouseButton button, QPoint from, QPoint to)
{
    QTest::mousePress(&chart, button, Qt::NoModifier, from);
    QTest::mouseMove(&chart, (from + to) / 2);
    QTest::mouseMove(&chart, to);
    QTest::mouseRelease(&chart, button, Qt::NoModifier, to);
}

// The tolerance grows with the size of b, so the expected range goes second: for 0..100 it is
// 1e-7. Below a size of 1 it stays at 1e-9, so an empty range does not demand exact equality.
bool Near(const QCPRange& a, const QCPRange& b)
{
    const double tolerance = 1e-9 * std::max(1.0, b.size());
    return std::abs(a.lower - b.lower) <= tolerance && std::abs(a.upper - b.upper) <= tolerance;
}

// The pointer comes to rest at a point without a button down.
void Hover(TChart& chart, QPoint at)
{
    // Both button arguments are NoButton: none caused the move and none is held. sendEvent
    // delivers before it returns, so the read-out can be checked straight after.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(chart.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
}

// True when the read-out names the coordinates of the point at, as the axes now show them, to within a pixel.
bool ReadoutNames(const TChart& chart, QPoint at)
{
    // Only the layout is fixed here; whether the two captures are numbers is left to StrToFloat.
    static const QRegularExpression form(QStringLiteral("^x = (\\S+)   y = (\\S+)$"));
    const QRegularExpressionMatch match = form.match(ReadoutOf(chart));
    // An empty read-out ends here too, so a caller that polls keeps waiting instead of failing on
    // a conversion.
    if (!match.hasMatch())
        return false;
    const QRect area = chart.axisRect()->rect();
    const AxisView x = chart.XView();
    const AxisView y = chart.YView();
    // The length of the view divided by the plot's pixels is the worth of one pixel. If ToTrue
    // leaves values as they are, a view of 0..100 over 500 pixels gives 0.2.
    const double pixelX = x.ToTrue(x.upper - x.lower) / area.width();
    const double pixelY = y.ToTrue(y.upper - y.lower) / area.height();
    // The comma has to match the separator set in initTestCase, or the text could not be read
    // back.
    const double shownX = StrToFloat(match.captured(1).toStdString(), U',');
    const double shownY = StrToFloat(match.captured(2).toStdString(), U',');
    return std::abs(shownX - x.ToTrue(chart.xAxis->pixelToCoord(at.x()))) <= pixelX &&
           std::abs(shownY - y.ToTrue(chart.yAxis->pixelToCoord(at.y()))) <= pixelY;
}

// The rotation goes in as the vertical angle delta, with the pixel delta left empty. 120 is one
// notch of an ordinary wheel, and positive values turn it away from the user.
void Wheel(TChart& chart, QPoint at, int delta)
{
    QWheelEvent event(at, chart.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&chart, &event);
}

} // namespace

// Qt Test calls init and cleanup around every data row, so a row starts on a new chart showing all
// its points, with no zoom or earlier views left over from the row before.
class TestChartMouse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dragTowardsLowerRightZoomsIn_data();
    void dragTowardsLowerRightZoomsIn();
    void undoReturnsToTheData_data();
    void undoReturnsToTheData();
    void rightDragScrolls();
    void wheelZoomsAboutThePointer_data();
    void wheelZoomsAboutThePointer();
    void readoutShowsThePointer();
    void readoutFollowsEveryChangeOfView_data();
    void readoutFollowsEveryChangeOfView();
    void keysMoveTheView_data();
    void keysMoveTheView();
    void backspaceStepsBackThroughTheViews();
    void describedForScreenReaders();

private:
    // Owned by the test: made in init, deleted in cleanup, null in between.
    TChart* chart_ = nullptr;
};

void TestChartMouse::initTestCase()
{
    // Runs once before the first test. The read-out checks depend on it, since they parse with a
    // comma and reject a full stop.
    SetDecimalSeparator(U',');
}

void TestChartMouse::init()
{
    chart_ = new TChart;
    chart_->resize(600, 400);
    AttachReadout(*chart_);
    // The points lie on the diagonal from (0, 0) to (100, 100) in steps of 0.1. Both axes
    // therefore start at 0..100, which the tests use as the view of all the data.
    TLineSeries& series = *chart_->AddSeries();
    for (int i = 0; i <= 1000; ++i)
        series.AddXY(i / 10.0, i / 10.0, "", clBlue);
    chart_->show();
    // Pixel positions mean something only once the window is laid out, so wait for that before a
    // test converts any.
    QVERIFY(QTest::qWaitForWindowExposed(chart_));
    // The range may settle only after events have run, hence the polling. The y axis is then
    // compared just once.
    QTRY_COMPARE(chart_->xAxis->range(), QCPRange(0, 100));
    QCOMPARE(chart_->yAxis->range(), QCPRange(0, 100));
}

void TestChartMouse::cleanup()
{
    delete chart_;
    chart_ = nullptr;
}

// Both rows must end on the same ranges; they differ in whether the view may be there at once.
void TestChartMouse::dragTowardsLowerRightZoomsIn_data()
{
    QTest::addColumn<bool>("animated");
    QTest::newRow("animated") << true;
    QTest::newRow("at once") << false;
}

void TestChartMouse::dragTowardsLowerRightZoomsIn()
{
    QFETCH(bool, animated);
    TChart& chart = *chart_;
    chart.SetAnimatedZoom(animated);
    const QPoint from = At(chart, 20, 80);
    const QPoint to = At(chart, 60, 30);
    // Taken before the gesture, because the zoom changes what these pixels mean. They come from
    // the rounded pixels, not from 20, 60, 30 and 80, so the result can be compared closely.
    const QCPRange x(chart.xAxis->pixelToCoord(from.x()), chart.xAxis->pixelToCoord(to.x()));
    // Pixels grow downwards and values upwards, so the end of the drag gives the lower bound:
    // about 30..80.
    const QCPRange y(chart.yAxis->pixelToCoord(to.y()), chart.yAxis->pixelToCoord(from.y()));

    // The steps of Drag are written out here because the band has to be looked at between the move
    // and the release.
    QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&chart, to);
    // The rubber band shows the rectangle while the button is down.
    const QRubberBand* band = chart.findChild<QRubberBand*>();
    QVERIFY(band != nullptr && band->isVisible());
    QCOMPARE(band->geometry(), QRect(from, to).normalized());
    QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, to);
    // The same pointer is used after the release, so the band must be hidden then and not deleted.
    QVERIFY(!band->isVisible());
    QVERIFY(chart.Zoomed());
    if (animated)
        QVERIFY(!Near(chart.xAxis->range(), x)); // it moves there, it does not jump
    QTRY_VERIFY(Near(chart.xAxis->range(), x));
    QVERIFY(Near(chart.yAxis->range(), y));

    // A click is no gesture.
    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, At(chart, 40, 50));
    // Lets the event loop run, so that a change of view started by the click would have time to
    // show.
    QTest::qWait(20);
    QVERIFY(Near(chart.xAxis->range(), x));
}

// The three drags cover the directions other than towards the lower right, which is the one that
// zooms in.
void TestChartMouse::undoReturnsToTheData_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::newRow("drag towards the upper left") << "up-left";
    QTest::newRow("drag towards the upper right") << "up-right";
    QTest::newRow("drag towards the lower left") << "down-left";
    QTest::newRow("double-click") << "double-click";
}

void TestChartMouse::undoReturnsToTheData()
{
    QFETCH(QString, gesture);
    TChart& chart = *chart_;
    chart.SetAnimatedZoom(false);
    // With animation off the zoom is complete when Drag returns, so the undo starts from a settled
    // view of about 10..40 by 60..90.
    Drag(chart, Qt::LeftButton, At(chart, 10, 90), At(chart, 40, 60));
    QVERIFY(chart.Zoomed());
    // Guards the test itself: without a real zoom, the final comparison with 0..100 would prove
    // nothing.
    QVERIFY(chart.xAxis->range().size() < 40);
    chart.SetAnimatedZoom(true);

    // The offsets below are in pixels with y downwards, so (50, -40) is to the right and up.
    const QPoint middle = chart.axisRect()->center();
    if (gesture == "up-left")
        Drag(chart, Qt::LeftButton, middle, middle - QPoint(50, 40));
    else if (gesture == "up-right")
        Drag(chart, Qt::LeftButton, middle, middle + QPoint(50, -40));
    else if (gesture == "down-left")
        Drag(chart, Qt::LeftButton, middle, middle + QPoint(-50, 40));
    else {
        // As the system delivers it: a click, then the second press as a double-click, and its release.
        QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, middle);
        // The string "double-click" matches none of the branches above and ends up here.
        QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, middle);
        QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, middle);
    }
    // The flag must drop as soon as the gesture ends, while the ranges may still be moving; those
    // are polled next.
    QVERIFY(!chart.Zoomed());
    QTRY_VERIFY(Near(chart.xAxis->range(), QCPRange(0, 100)));
    QVERIFY(Near(chart.yAxis->range(), QCPRange(0, 100)));
}

void TestChartMouse::rightDragScrolls()
{
    TChart& chart = *chart_;
    const QPoint from = At(chart, 50, 50);
    const QPoint to = from + QPoint(80, -60);
    // The coordinates under the starting pixel are kept, to be looked for under the final pixel
    // after the scroll.
    const double x = chart.xAxis->pixelToCoord(from.x());
    const double y = chart.yAxis->pixelToCoord(from.y());
    // The checks follow without waiting, so a scroll has to be complete by the release. If the
    // plot were 500 pixels wide, 80 pixels to the right would be 16 units, and the x axis would go
    // from 0..100 to -16..84.
    Drag(chart, Qt::RightButton, from, to);
    QVERIFY(chart.Zoomed());
    // The point under the pointer went with it; the view kept its size.
    QCOMPARE(chart.xAxis->pixelToCoord(to.x()), x);
    QCOMPARE(chart.yAxis->pixelToCoord(to.y()), y);
    QCOMPARE(chart.xAxis->range().size(), 100.0);
    QCOMPARE(chart.yAxis->range().size(), 100.0);
    // The band may not have been created yet, which is as good as hidden: a right drag must not
    // show one.
    QVERIFY(chart.findChild<QRubberBand*>() == nullptr || !chart.findChild<QRubberBand*>()->isVisible());
}

// One notch away from the user and two notches towards the user.
void TestChartMouse::wheelZoomsAboutThePointer_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("narrower");
    QTest::newRow("away from the user zooms in") << 120 << true;
    QTest::newRow("towards the user zooms out") << -240 << false;
}

void TestChartMouse::wheelZoomsAboutThePointer()
{
    QFETCH(int, delta);
    QFETCH(bool, narrower);
    TChart& chart = *chart_;
    const QPoint at = At(chart, 30, 70);
    // Read from the rounded pixel, since that is the point which has to stay in place; 30 and 70
    // themselves may lie beside it.
    const double x = chart.xAxis->pixelToCoord(at.x());
    const double y = chart.yAxis->pixelToCoord(at.y());
    Wheel(chart, at, delta);
    QVERIFY(chart.Zoomed());
    // Comparing the two booleans lets one line serve both rows: below 100 when zooming in, not
    // below when zooming out.
    QCOMPARE(chart.xAxis->range().size() < 100, narrower);
    QCOMPARE(chart.yAxis->range().size() < 100, narrower);
    QCOMPARE(chart.xAxis->pixelToCoord(at.x()), x);
    QCOMPARE(chart.yAxis->pixelToCoord(at.y()), y);
}

void TestChartMouse::readoutShowsThePointer()
{
    TChart& chart = *chart_;
    // Before the pointer has been over the chart the text is empty.
    QCOMPARE(ReadoutOf(chart), QString());
    // The pixel can lie up to half a pixel away from these values, which the tolerance of one
    // pixel below covers.
    const QPoint at = At(chart, 25.5, 62.25);
    QTest::mouseMove(&chart, at);
    const QString text = ReadoutOf(chart);
    const QRegularExpression form(QStringLiteral("^x = (\\S+)   y = (\\S+)$"));
    const QRegularExpressionMatch match = form.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));

    // Each value within a pixel of the pointer, written to about a pixel's
    // worth of digits: 100 units over some 550 pixels is 0,1 per digit step.
    const double pixelX = 100.0 / chart.axisRect()->width();
    const double pixelY = 100.0 / chart.axisRect()->height();
    const double x = StrToFloat(match.captured(1).toStdString(), U',');
    const double y = StrToFloat(match.captured(2).toStdString(), U',');
    QVERIFY2(std::abs(x - 25.5) <= pixelX, qPrintable(text));
    QVERIFY2(std::abs(y - 62.25) <= pixelY, qPrintable(text));
    // A full stop would mean a number written without the chosen separator.
    QVERIFY2(!text.contains('.'), qPrintable(text));
    // section takes what follows the first comma: "25,5" leaves one digit, "25" leaves none, and
    // "25,50" would leave two and fail.
    QVERIFY2(match.captured(1).section(',', 1).size() <= 1, qPrintable(text));
    QVERIFY2(match.captured(2).section(',', 1).size() <= 1, qPrintable(text));

    // Outside the plot area there is nothing to read.
    QTest::mouseMove(&chart, QPoint(2, 2));
    // The last values must be cleared, not left standing.
    QCOMPARE(ReadoutOf(chart), QString());
}

// The strings select the branch in the test. Those containing "undo" also get a zoom beforehand,
// and "plot" is handled by the final else.
void TestChartMouse::readoutFollowsEveryChangeOfView_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("rectangle zoom") << "zoom";
    QTest::newRow("reverse-drag undo") << "drag undo";
    QTest::newRow("double-click undo") << "double-click undo";
    QTest::newRow("right-drag scroll") << "scroll";
    QTest::newRow("wheel") << "wheel";
    QTest::newRow("resize") << "resize";
    QTest::newRow("resize leaves the pointer outside") << "shrink";
    QTest::newRow("new plot") << "plot";
}

void TestChartMouse::readoutFollowsEveryChangeOfView()
{
    QFETCH(QString, change);
    TChart& chart = *chart_;
    // Undoing needs a zoom first.
    if (change.contains("undo")) {
        // This zoom is done at once so that the starting view is at rest. Animation is then
        // switched on again for the change under test.
        chart.SetAnimatedZoom(false);
        Drag(chart, Qt::LeftButton, At(chart, 10, 90), At(chart, 40, 60));
        chart.SetAnimatedZoom(true);
    }
    // Away from the centre, yet with room inside the plot for the drags that start here.
    const QPoint start = chart.axisRect()->center() - QPoint(80, 40);
    Hover(chart, start);
    QVERIFY(ReadoutNames(chart, start));
    const QString before = ReadoutOf(chart);
    // The views and the plot area are copies from before the change, for viewChanged to compare
    // with.
    const AxisView x = chart.XView();
    const AxisView y = chart.YView();
    const QRect area = chart.axisRect()->rect();
    // Exact comparison is wanted: the first step of an animation already counts as a change. The
    // plot area is included because a resize may leave the axis ranges as they were.
    auto viewChanged = [&] {
        const AxisView nowX = chart.XView();
        const AxisView nowY = chart.YView();
        return nowX.TrueLower() != x.TrueLower() || nowX.TrueUpper() != x.TrueUpper() ||
               nowY.TrueLower() != y.TrueLower() || nowY.TrueUpper() != y.TrueUpper() ||
               chart.axisRect()->rect() != area;
    };

    // Where the pointer rests once the view has changed.
    QPoint rest = start;
    if (change == "zoom") {
        rest = start + QPoint(120, 90);
        Drag(chart, Qt::LeftButton, start, rest);
    } else if (change == "drag undo") {
        rest = start - QPoint(60, 40);
        Drag(chart, Qt::LeftButton, start, rest);
    } else if (change == "double-click undo") {
        QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, start);
    } else if (change == "scroll") {
        rest = start + QPoint(70, -30);
        Drag(chart, Qt::RightButton, start, rest);
    } else if (change == "wheel") {
        Wheel(chart, start, 240);
    } else if (change == "resize" || change == "shrink") {
        // The start lies near the middle of a 600 by 400 chart, which is beyond the edges of one
        // of 150 by 100.
        chart.resize(change == "resize" ? QSize(500, 330) : QSize(150, 100));
    } else {
        TLineSeries& series = *chart.Series(0);
        // The series is reused with other data, 0..300 by 0..50, so both axes must change while
        // the pointer stays still.
        series.Clear();
        for (int i = 0; i <= 100; ++i)
            series.AddXY(i * 3.0, i * 0.5, "", clBlue);
    }

    // This wait has to come first. Until the view changes, the old text still agrees with the old
    // axes, and the check below would pass too early.
    QTRY_VERIFY(viewChanged());
    if (change == "shrink") {
        // Once the pointer is outside there are no coordinates to compare, so this row ends with
        // the empty text.
        QTRY_VERIFY(!chart.axisRect()->rect().contains(rest));
        QTRY_COMPARE(ReadoutOf(chart), QString());
        return;
    }
    // ReadoutNames asks the axes anew at each attempt, so it may succeed in the middle of an
    // animation as well as at its end.
    QTRY_VERIFY2(ReadoutNames(chart, rest), qPrintable(before + " -> " + ReadoutOf(chart)));
    // The wheel and a scroll keep the point under the pointer; every other change moves it.
    if (change != "wheel" && change != "scroll")
        QVERIFY(ReadoutOf(chart) != before);
}

void TestChartMouse::keysMoveTheView_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QCPRange>("x");
    QTest::addColumn<QCPRange>("y");
    // The view starts at 20..60 on both axes.
    QTest::newRow("+ zooms in about the centre") << int(Qt::Key_Plus) << QCPRange(30, 50) << QCPRange(30, 50);
    // Zooming halves or doubles the size about the centre, 40. The size of 40 becomes 20 for plus,
    // giving 30..50, and 80 for minus, giving 0..80.
    QTest::newRow("- zooms out about the centre") << int(Qt::Key_Minus) << QCPRange(0, 80) << QCPRange(0, 80);
    // An arrow moves one axis by a tenth of its size, here 4, and leaves the other alone.
    QTest::newRow("left") << int(Qt::Key_Left) << QCPRange(16, 56) << QCPRange(20, 60);
    QTest::newRow("right") << int(Qt::Key_Right) << QCPRange(24, 64) << QCPRange(20, 60);
    QTest::newRow("up") << int(Qt::Key_Up) << QCPRange(20, 60) << QCPRange(24, 64);
    QTest::newRow("down") << int(Qt::Key_Down) << QCPRange(20, 60) << QCPRange(16, 56);
    QTest::newRow("Home shows every point") << int(Qt::Key_Home) << QCPRange(0, 100) << QCPRange(0, 100);
    QTest::newRow("Backspace undoes the zoom") << int(Qt::Key_Backspace) << QCPRange(0, 100) << QCPRange(0, 100);
}

void TestChartMouse::keysMoveTheView()
{
    QFETCH(int, key);
    QFETCH(QCPRange, x);
    QFETCH(QCPRange, y);
    TChart& chart = *chart_;
    chart.SetAnimatedZoom(false);
    // The drag comes first because it marks the chart as zoomed and gives Backspace a view to
    // return to. The ranges set below only replace its rounded result.
    Drag(chart, Qt::LeftButton, At(chart, 20, 60), At(chart, 60, 20));
    chart.xAxis->setRange(20, 60); // exactly, whatever the pixels rounded to
    chart.yAxis->setRange(20, 60);
    chart.SetAnimatedZoom(true);
    chart.setFocus();

    QTest::keyClick(&chart, static_cast<Qt::Key>(key));
    // Animated like the mouse zoom: on its way, then there.
    QVERIFY(!Near(chart.xAxis->range(), x) || !Near(chart.yAxis->range(), y));
    // Both axes are polled in one condition, so they must be in place at the same moment.
    QTRY_VERIFY(Near(chart.xAxis->range(), x) && Near(chart.yAxis->range(), y));
    // Only the two keys that return to all the data clear the flag.
    QCOMPARE(chart.Zoomed(), key != Qt::Key_Home && key != Qt::Key_Backspace);
}

void TestChartMouse::backspaceStepsBackThroughTheViews()
{
    TChart& chart = *chart_;
    // Without animation the range can be read straight after each key or gesture.
    chart.SetAnimatedZoom(false);
    chart.setFocus();
    QTest::keyClick(&chart, Qt::Key_Plus);
    const QCPRange zoomedOnce = chart.xAxis->range();
    QCOMPARE(zoomedOnce, QCPRange(25, 75));
    Drag(chart, Qt::LeftButton, At(chart, 30, 70), At(chart, 40, 60));
    // Kept as reached, about 30..40 after pixel rounding, so that the way back can be compared
    // closely.
    const QCPRange rectangle = chart.xAxis->range();
    // The position is worked out anew for each call, because the zoom before it changed the
    // mapping.
    Wheel(chart, At(chart, 35, 65), 120);
    Wheel(chart, At(chart, 35, 65), 120); // one run of the wheel is one step
    Drag(chart, Qt::RightButton, At(chart, 35, 65), At(chart, 35, 65) + QPoint(30, 0));
    QTest::keyClick(&chart, Qt::Key_Right);

    // The arrow key added a tenth of the size, so the view before it is this one less a tenth:
    // 36..46 would have come from 35..45.
    const QCPRange scrolled = chart.xAxis->range();
    QTest::keyClick(&chart, Qt::Key_Backspace); // before the arrow key
    QVERIFY(Near(chart.xAxis->range(),
                 QCPRange(scrolled.lower - scrolled.size() / 10, scrolled.upper - scrolled.size() / 10)));
    QTest::keyClick(&chart, Qt::Key_Backspace); // before the drag
    // Two notches were turned, but this single step must undo both and land on the rectangle.
    QTest::keyClick(&chart, Qt::Key_Backspace); // before the wheel
    QVERIFY(Near(chart.xAxis->range(), rectangle));
    QTest::keyClick(&chart, Qt::Key_Backspace); // before the rectangle
    QVERIFY(Near(chart.xAxis->range(), zoomedOnce));
    // The view of 25..75 is itself a zoom, so the flag must hold until the last step back.
    QVERIFY(chart.Zoomed());
    QTest::keyClick(&chart, Qt::Key_Backspace); // before the first zoom
    QVERIFY(Near(chart.xAxis->range(), QCPRange(0, 100)));
    QVERIFY(!chart.Zoomed());
    QTest::keyClick(&chart, Qt::Key_Backspace); // nothing earlier: every point
    QVERIFY(Near(chart.xAxis->range(), QCPRange(0, 100)));
}

void TestChartMouse::describedForScreenReaders()
{
    TChart& chart = *chart_;
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&chart);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), QString("Wykres"));
    // The loop in init runs from 0 to 1000 inclusive, hence 1001 points.
    QCOMPARE(accessible->text(QAccessible::Description), QString("Punkty: 1001; x od 0 do 100; y od 0 do 100"));
    chart.SetAnimatedZoom(false);
    chart.setFocus();
    QTest::keyClick(&chart, Qt::Key_Plus);
    // The ranges follow the view but the count does not: it stays at all 1001 points, although
    // just 501 of them lie within 25..75.
    QTRY_COMPARE(accessible->text(QAccessible::Description), QString("Punkty: 1001; x od 25 do 75; y od 25 do 75"));
}

// Supplies the QApplication that the widgets need. The moc include after it is required because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestChartMouse)
#include "test_chart_mouse.moc"
