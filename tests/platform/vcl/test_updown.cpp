// Tests of TUpDown: stepping within the range, Click only on real user changes, the associated field, holds.
#include "platform/vcl/edit.h"
#include "platform/vcl/updown.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Drives a TUpDown with simulated mouse and key input and checks its position, its Click signals,
// the text of its associated field and the focus. Window builds the usual pair of field and
// up-down, and Press sends one step to it by one of the three routes listed here. The table-driven
// tests take their rows from the slot of the same name ending in _data. The hold tests find the
// control's repeat timer by its object name and count its ticks, so they depend on that name as
// well as on public members.
enum class Input { Arrow, OwnKey, FieldKey };

// A window as the form builds it: a read-only field and the up-down beside it, bound by name.
struct Window {
    // Declared first because the two children below take its address as parent; when it is
    // destroyed it deletes them.
    QWidget root;
    TEdit* field = new TEdit(&root);
    TUpDown* upDown = new TUpDown(&root);

    // Pass false where only properties matter; input and focus tests need the window shown.
    explicit Window(bool show = true)
    {
        root.resize(120, 60);
        field->setObjectName("Edit3");
        field->setReadOnly(true);
        field->setGeometry(19, 10, 33, 26);
        // 52 is 19 + 33, so the up-down touches the field's right edge.
        upDown->setGeometry(52, 10, 16, 26);
        upDown->setAssociate(QStringLiteral("Edit3"));
        if (show) {
            root.show();
            // Without an active window QApplication::focusWidget() is null and the key routes of
            // Press have no target. Activation may come late, so tests that depend on it wait for
            // it first.
            QApplication::setActiveWindow(&root);
        }
    }
};

// The upper half is the up arrow and the lower half the down arrow: at 16 by 26 the points are (8,
// 6) and (8, 19). Anything but 'U' counts as down.
QPoint ArrowCentre(const TUpDown& upDown, QChar arrow)
{
    return arrow == 'U' ? QPoint(upDown.width() / 2, upDown.height() / 4)
                        : QPoint(upDown.width() / 2, upDown.height() * 3 / 4);
}

// Keys are sent to whichever widget holds the focus after setFocus(), not straight to the named
// one, so a refused or redirected focus shows up too.
void Press(Window& window, Input input, QChar arrow)
{
    const Qt::Key key = arrow == 'U' ? Qt::Key_Up : Qt::Key_Down;
    switch (input) {
    case Input::Arrow: QTest::mouseClick(window.upDown, Qt::LeftButton, {}, ArrowCentre(*window.upDown, arrow)); break;
    case Input::OwnKey:
        window.upDown->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key);
        break;
    case Input::FieldKey:
        window.field->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key);
        break;
    }
}

// Turns "4,3" into 4 and 3, and an empty string into an empty list. A part that is not a number
// reads as 0.
QList<int> Positions(const QString& list)
{
    QList<int> positions;
    for (const QString& item : list.split(',', Qt::SkipEmptyParts))
        positions.append(item.toInt());
    return positions;
}

} // namespace

// Keeps no fields: each test builds its own widgets, so no position or focus carries over from one
// to the next.
class TestUpDown : public QObject {
    Q_OBJECT

private slots:
    void defaults()
    {
        TUpDown upDown;
        QCOMPARE(upDown.min(), 0);
        QCOMPARE(upDown.max(), 100);
        QCOMPARE(upDown.position(), 0);
        QCOMPARE(upDown.increment(), 1);
        QCOMPARE(upDown.wrap(), false);
        // This policy rules out focus by Tab or by click but still lets setFocus() work, which
        // notATabStopButFocusable relies on.
        QCOMPARE(upDown.focusPolicy(), Qt::NoFocus);
    }

    void propertiesByName()
    {
        // uic sets these through the setters; the meta-object must know each one by this name.
        Window window(false);
        TUpDown& upDown = *window.upDown;
        // setProperty() returns true only for a declared property. For an unknown name it would
        // add a dynamic property and return false, so the result itself is the check.
        QVERIFY(upDown.setProperty("min", -100));
        QVERIFY(upDown.setProperty("max", 100));
        // Must follow min: in the default range of 0 to 100, -7 would be clamped to 0.
        QVERIFY(upDown.setProperty("position", -7));
        QVERIFY(upDown.setProperty("increment", 2));
        QVERIFY(upDown.setProperty("wrap", true));
        QVERIFY(upDown.setProperty("associate", QStringLiteral("Edit3")));
        QCOMPARE(upDown.min(), -100);
        QCOMPARE(upDown.max(), 100);
        QCOMPARE(upDown.position(), -7);
        QCOMPARE(upDown.increment(), 2);
        QCOMPARE(upDown.wrap(), true);
        QCOMPARE(upDown.property("associate").toString(), QStringLiteral("Edit3"));
        QCOMPARE(window.field->text(), QStringLiteral("-7"));
    }

    void userSteps_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("increment");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("presses");   // U and D
        QTest::addColumn<QString>("positions"); // after each press
        QTest::addColumn<int>("clicks");

        // A press that cannot move the position gives no Click. From -99, "DDU" goes to -100,
        // stays there and returns to -99: three presses, two clicks. A step that is cut short
        // still counts: from 6 by 3 up to a maximum of 10, the positions are 9, 10 and then 7,
        // with three clicks.
        const struct {
            const char* name;
            int min, max, start, increment;
            bool wrap;
            const char* presses;
            const char* positions;
            int clicks;
        } cases[] = {
            {"up from the start", 0, 7, 0, 1, false, "U", "1", 1},
            {"up and back down", 0, 7, 3, 1, false, "UD", "4,3", 2},
            {"down at the minimum", 0, 7, 0, 1, false, "D", "0", 0},
            {"up at the maximum", 0, 7, 7, 1, false, "U", "7", 0},
            {"up into the maximum and on", 0, 7, 5, 1, false, "UUUU", "6,7,7,7", 2},
            {"negative range, lower end", -100, 100, -99, 1, false, "DDU", "-100,-100,-99", 2},
            {"negative range, upper end", -100, 100, 99, 1, false, "UUD", "100,100,99", 2},
            {"a larger increment stops at the end", 0, 10, 6, 3, false, "UUD", "9,10,7", 3},
            {"wrap past the maximum", 0, 7, 7, 1, true, "U", "0", 1},
            {"wrap past the minimum", 0, 7, 0, 1, true, "DD", "7,6", 2},
        };
        const struct {
            const char* name;
            Input input;
        } inputs[] = {{"arrow", Input::Arrow}, {"own key", Input::OwnKey}, {"field key", Input::FieldKey}};

        // Crosses 3 inputs with 10 cases into 30 rows, so the mouse and both key routes must step
        // alike.
        for (const auto& input : inputs)
            for (const auto& c : cases)
                QTest::addRow("%s: %s", input.name, c.name)
                    << input.input << c.min << c.max << c.start << c.increment << c.wrap << QString(c.presses)
                    << QString(c.positions) << c.clicks;
    }

    void userSteps()
    {
        QFETCH(Input, input);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, start);
        QFETCH(int, increment);
        QFETCH(bool, wrap);
        QFETCH(QString, presses);
        QFETCH(QString, positions);
        QFETCH(int, clicks);

        Window window;
        QVERIFY(QTest::qWaitForWindowActive(&window.root));
        TUpDown& upDown = *window.upDown;
        // The range goes in before the position, or a start of -99 would be clamped to the default
        // minimum.
        upDown.setMin(min);
        upDown.setMax(max);
        upDown.setPosition(start);
        upDown.setIncrement(increment);
        upDown.setWrap(wrap);

        // The handler must find the new position both in the control and in its field.
        QStringList seenInField;
        QList<int> seenPositions;
        // Records both values while the signal is being delivered; reading them after the press
        // could not tell whether the field was written before or after Click.
        connect(&upDown, &TUpDown::Click, &upDown, [&] {
            seenPositions.append(upDown.position());
            seenInField.append(window.field->text());
        });
        QSignalSpy spy(&upDown, &TUpDown::Click);

        QList<int> after;
        for (QChar arrow : presses) {
            Press(window, input, arrow);
            after.append(upDown.position());
            // Checked after every press, also one that was refused at an end of the range.
            QCOMPARE(window.field->text(), QString::number(upDown.position()));
        }
        QCOMPARE(after, Positions(positions));
        QCOMPARE(spy.count(), clicks);
        // A field written only after Click would still hold the old text here, such as "0" beside
        // position 1.
        for (qsizetype i = 0; i < seenPositions.size(); ++i)
            QCOMPARE(seenInField[i], QString::number(seenPositions[i]));
    }

    void setPositionSilentAndClamped_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");

        QTest::newRow("inside") << 0 << 7 << 4 << 4;
        QTest::newRow("above") << 0 << 7 << 8 << 7;
        QTest::newRow("below") << 0 << 7 << -1 << 0;
        QTest::newRow("negative inside") << -100 << 100 << -42 << -42;
        QTest::newRow("far above") << -100 << 100 << 1000 << 100;
        QTest::newRow("far below") << -100 << 100 << -101 << -100;
    }

    void setPositionSilentAndClamped()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(int, expected);

        Window window;
        TUpDown& upDown = *window.upDown;
        upDown.setMin(min);
        upDown.setMax(max);
        // A known start inside the range. The spy is made after it, so it counts only the call
        // under test.
        upDown.setPosition(min);
        QSignalSpy spy(&upDown, &TUpDown::Click);
        upDown.setPosition(value);
        QCOMPARE(upDown.position(), expected);
        QCOMPARE(window.field->text(), QString::number(expected));
        QCOMPARE(spy.count(), 0);
    }

    void rangeChangeKeepsPositionInside()
    {
        TUpDown upDown;
        upDown.setPosition(50);
        upDown.setMax(7);
        QCOMPARE(upDown.position(), 7);
        // Arrives while the maximum is still 7, below the new minimum. The position is checked
        // only once the maximum of 20 makes the range valid again, and 7 must then have risen to
        // 10.
        upDown.setMin(10);
        upDown.setMax(20);
        QCOMPARE(upDown.position(), 10);
    }

    void associateResolved_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("name given before the field exists") << "name first";
        QTest::newRow("name given after the field exists") << "field first";
        QTest::newRow("field given directly") << "pointer";
        QTest::newRow("field elsewhere in the window") << "nested";
    }

    // Whichever comes first, the name, the field or the position, the field must end up linked and
    // showing the current position.
    void associateResolved()
    {
        QFETCH(QString, how);

        QWidget root;
        // The up-down sits in this box. The "nested" row puts the field in root instead, so the
        // search has to go beyond the up-down's own parent.
        QWidget box(&root);
        auto* upDown = new TUpDown(&box);
        upDown->setMax(7);
        QLineEdit* field = nullptr;
        auto makeField = [&](QWidget* parent) {
            field = new QLineEdit(parent);
            field->setObjectName("Edit3");
            // A text no position can produce, so a later "3" must have been written by the
            // up-down.
            field->setText("?");
        };
        if (how == "name first") {
            upDown->setAssociate(QStringLiteral("Edit3"));
            upDown->setPosition(3);
            makeField(&box);
        } else if (how == "field first") {
            makeField(&box);
            upDown->setPosition(3);
            upDown->setAssociate(QStringLiteral("Edit3"));
        } else if (how == "pointer") {
            makeField(&box);
            upDown->setPosition(3);
            upDown->setAssociate(field);
        } else {
            upDown->setAssociate(QStringLiteral("Edit3"));
            upDown->setPosition(3);
            makeField(&root);
        }
        root.show();
        QCOMPARE(upDown->AssociatedEdit(), field);
        QCOMPARE(field->text(), QStringLiteral("3"));
        // A second change shows that the link lasts and that the first text was not a single copy
        // made on linking.
        upDown->setPosition(6);
        QCOMPARE(field->text(), QStringLiteral("6"));
    }

    // The namesake's parent is created first, so a plain search down from root would meet the
    // wrong field first. Nothing is shown here: the lookup has to work in a hidden window too.
    void siblingPreferredOverNamesakeElsewhere()
    {
        QWidget root;
        QWidget first(&root);
        QWidget second(&root);
        auto* elsewhere = new QLineEdit(&first);
        elsewhere->setObjectName("Edit3");
        auto* sibling = new QLineEdit(&second);
        sibling->setObjectName("Edit3");
        auto* upDown = new TUpDown(&second);
        upDown->setAssociate(QStringLiteral("Edit3"));
        QCOMPARE(upDown->AssociatedEdit(), sibling);
    }

    void withoutAssociateNothingIsWritten()
    {
        QWidget root;
        auto* field = new QLineEdit(&root);
        field->setObjectName("Edit4");
        field->setText("1");
        auto* upDown = new TUpDown(&root);
        upDown->setMin(-100);
        root.show();
        QSignalSpy spy(upDown, &TUpDown::Click);
        QTest::mouseClick(upDown, Qt::LeftButton, {}, ArrowCentre(*upDown, 'U'));
        QCOMPARE(upDown->position(), 1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(field->text(), QStringLiteral("1"));
        // A line edit next to the up-down is not adopted unless it was associated.
        QCOMPARE(upDown->AssociatedEdit(), nullptr);
    }

    void otherKeysInFieldPassThrough()
    {
        Window window;
        // The fixture's field is read-only and would ignore the typed digit.
        window.field->setReadOnly(false);
        window.field->setFocus();
        QSignalSpy spy(window.upDown, &TUpDown::Click);
        // Puts the cursor behind the "0" written by the up-down, so typing 5 gives "05". The
        // position stays 0: text typed into the field is not read back.
        QTest::keyClick(window.field, Qt::Key_End);
        QTest::keyClick(window.field, '5');
        QCOMPARE(window.field->text(), QStringLiteral("05"));
        QCOMPARE(window.upDown->position(), 0);
        QCOMPARE(spy.count(), 0);
    }

    void notATabStopButFocusable()
    {
        QWidget root;
        auto* before = new QLineEdit(&root);
        auto* upDown = new TUpDown(&root);
        auto* after = new QLineEdit(&root);
        // Places the up-down between the two fields in the tab order, so Tab would land on it if
        // it were a tab stop.
        QWidget::setTabOrder(before, upDown);
        QWidget::setTabOrder(upDown, after);
        root.show();
        QApplication::setActiveWindow(&root);
        QVERIFY(QTest::qWaitForWindowActive(&root));

        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), before);

        upDown->setFocus();
        QCOMPARE(QApplication::focusWidget(), upDown);
    }

    void clickHandsFocusToField()
    {
        Window window;
        QVERIFY(QTest::qWaitForWindowActive(&window.root));
        QTest::mouseClick(window.upDown, Qt::LeftButton, {}, ArrowCentre(*window.upDown, 'U'));
        QCOMPARE(QApplication::focusWidget(), window.field);
    }

    void clickWithoutFieldLeavesTheFocus()
    {
        // Nothing shows its position, so nothing has a reason to take the focus.
        QWidget root;
        auto* field = new QLineEdit(&root);
        auto* upDown = new TUpDown(&root);
        // Sets it apart from the field, which stays at the window's top left corner; the click
        // below is delivered by its place in the window.
        upDown->setGeometry(100, 0, 16, 26);
        root.show();
        QApplication::setActiveWindow(&root);
        QVERIFY(QTest::qWaitForWindowActive(&root));
        field->setFocus();
        // Sent to the native window, so Qt picks the widget under the point; hence the mapping to
        // root's coordinates.
        QTest::mouseClick(root.windowHandle(), Qt::LeftButton, {}, upDown->mapTo(&root, ArrowCentre(*upDown, 'U')));
        QCOMPARE(upDown->position(), 1);
        QCOMPARE(QApplication::focusWidget(), field);
    }

    void pressedArrowDrawnSunken()
    {
        Window window;
        const QImage idle = window.upDown->grab().toImage();
        // At position 0 the down arrow has nowhere to go, yet it must still be drawn pressed.
        QTest::mousePress(window.upDown, Qt::LeftButton, {}, ArrowCentre(*window.upDown, 'D'));
        const QImage pressed = window.upDown->grab().toImage();
        QTest::mouseRelease(window.upDown, Qt::LeftButton, {}, ArrowCentre(*window.upDown, 'D'));
        const QImage released = window.upDown->grab().toImage();
        QVERIFY(pressed != idle);
        QCOMPARE(released, idle);
    }

    void heldArrowRepeats_data()
    {
        QTest::addColumn<QChar>("arrow");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("increment");

        QTest::newRow("up by 1") << QChar('U') << 0 << 1;
        QTest::newRow("down by 1") << QChar('D') << 0 << 1;
        QTest::newRow("up by 5") << QChar('U') << -50 << 5;
    }

    void heldArrowRepeats()
    {
        QFETCH(QChar, arrow);
        QFETCH(int, start);
        QFETCH(int, increment);

        Window window;
        TUpDown& upDown = *window.upDown;
        upDown.setMin(-100);
        upDown.setMax(100);
        upDown.setPosition(start);
        upDown.setIncrement(increment);
        // Found by object name among the control's children; renaming the timer breaks the hold
        // tests.
        auto* timer = upDown.findChild<QTimer*>("repeat");
        QVERIFY(timer);

        QList<int> positions;
        QList<int> waits; // the wait before each tick
        connect(&upDown, &TUpDown::Click, &upDown, [&] { positions.append(upDown.position()); });
        // Connected after the control's own slot: each entry is the wait set for the next tick.
        connect(timer, &QTimer::timeout, &upDown, [&] { waits.append(timer->interval()); });

        QTest::mousePress(&upDown, Qt::LeftButton, {}, ArrowCentre(upDown, arrow));
        QVERIFY(timer->isActive());
        waits.append(timer->interval());
        // Each tick of the hold is one step of one increment: 1 on the press, then 1 per tick.
        QCOMPARE(positions.size(), 1);
        // Seven waits are the one read at the press and six ticks. More ticks may arrive before
        // the release, so the checks below use the actual count.
        QTRY_VERIFY_WITH_TIMEOUT(waits.size() >= 7, 10000);
        QTest::mouseRelease(&upDown, Qt::LeftButton, {}, ArrowCentre(upDown, arrow));
        QVERIFY(!timer->isActive());

        const int sign = arrow == 'U' ? 1 : -1;
        QList<int> expected;
        // Waits and positions are equally many, since the press and each tick add one to both.
        // Seven steps down from 0 give -1 to -7. No clamping is allowed for, so the range must
        // outlast the hold: by 5 from -50 there are 30 steps to 100.
        for (int i = 1; i <= waits.size(); ++i)
            expected.append(start + sign * i * increment);
        QCOMPARE(positions, expected);
        // A constant rate: the first wait is the delay, every later one the same interval.
        QCOMPARE(waits.first(), TUpDown::kRepeatDelay);
        for (qsizetype i = 1; i < waits.size(); ++i)
            QCOMPARE(waits[i], TUpDown::kRepeatInterval);
    }

    void holdStopsAtTheEnd()
    {
        Window window;
        TUpDown& upDown = *window.upDown;
        upDown.setMax(7);
        upDown.setPosition(5);
        auto* timer = upDown.findChild<QTimer*>("repeat");
        QVERIFY(timer);
        QSignalSpy clicks(&upDown, &TUpDown::Click);
        QSignalSpy ticks(timer, &QTimer::timeout);

        QTest::mousePress(&upDown, Qt::LeftButton, {}, ArrowCentre(upDown, 'U'));
        // The press goes from 5 to 6 and the first tick to 7. The timer runs on at the end of the
        // range, but the later ticks give no Click, which leaves two.
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 5, 10000);
        QTest::mouseRelease(&upDown, Qt::LeftButton, {}, ArrowCentre(upDown, 'U'));
        QCOMPARE(upDown.position(), 7);
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(window.field->text(), QStringLiteral("7"));
    }

    void holdPausesOffTheArrow()
    {
        Window window;
        TUpDown& upDown = *window.upDown;
        auto* timer = upDown.findChild<QTimer*>("repeat");
        QVERIFY(timer);
        QSignalSpy clicks(&upDown, &TUpDown::Click);
        QSignalSpy ticks(timer, &QTimer::timeout);

        QTest::mousePress(&upDown, Qt::LeftButton, {}, ArrowCentre(upDown, 'U'));
        QCOMPARE(clicks.count(), 1);
        // Onto the other arrow: the held one no longer steps, nor does the one under the pointer.
        QTest::mouseMove(&upDown, ArrowCentre(upDown, 'D'));
        // The timer keeps ticking while the pointer is off the held arrow; only the stepping
        // pauses.
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 10000);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(upDown.position(), 1);

        QTest::mouseMove(&upDown, ArrowCentre(upDown, 'U'));
        // Counted after the pointer is back, as coming back is not a step in itself. With 3 ticks
        // here and 5 at the release, the clicks are 1 + 2 = 3, and so is the position, which
        // started at 0.
        const qsizetype ticksBack = ticks.count();
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= ticksBack + 2, 10000);
        QTest::mouseRelease(&upDown, Qt::LeftButton, {}, ArrowCentre(upDown, 'U'));
        QCOMPARE(clicks.count(), 1 + (ticks.count() - ticksBack));
        QCOMPARE(upDown.position(), clicks.count());
    }

    void hidingEndsHold()
    {
        Window window;
        TUpDown& upDown = *window.upDown;
        auto* timer = upDown.findChild<QTimer*>("repeat");
        QVERIFY(timer);
        QTest::mousePress(&upDown, Qt::LeftButton, {}, ArrowCentre(upDown, 'U'));
        QVERIFY(timer->isActive());
        // No release is sent to the up-down, so hiding alone has to stop the timer, and at once:
        // no events are processed before the check.
        window.root.hide();
        QVERIFY(!timer->isActive());
        QCOMPARE(upDown.position(), 1);
    }
};

QTEST_MAIN(TestUpDown)
#include "test_updown.moc"
