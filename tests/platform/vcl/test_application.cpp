// The application object: the default error display, message boxes, window set and locale.
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <stdexcept>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/application.h"
#include "platform/vcl/decimal_separator.h"
#include "tests/support/message_boxes.h"
#include "tests/support/user_locale.h"

namespace {

// A widget whose handler throws whatever it is given.
class Thrower : public QWidget {
public:
    // Called for each custom event. An empty function is allowed and makes the event pass without
    // a throw.
    std::function<void()> action;
    int events = 0;

protected:
    void customEvent(QEvent*) override
    {
        // Counted before the action runs, so an event whose action throws is counted too.
        ++events;
        if (action)
            action();
    }
};

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this ahead of the tests. The title set here is the caption that the default
    // error display is checked for.
    void initTestCase()
    {
        QVERIFY(Application);
        Application->SetTitle(QStringLiteral("Krzywnik 2.0"));
    }

    void fullStopRule_data()
    {
        // The rows fit one rule on the last character: a full stop is added when its code is above
        // that of the full stop. A slash is 0x2F, one above 0x2E, and gets one; a comma, hyphen,
        // space or exclamation mark lies below and does not.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("Polish letter") << "Błąd"
                                       << "Błąd.";
        QTest::newRow("digit") << "Kod 5"
                               << "Kod 5.";
        QTest::newRow("question mark") << "Co?"
                                       << "Co?.";
        QTest::newRow("colon") << "Uwaga:"
                               << "Uwaga:.";
        QTest::newRow("slash, just above the full stop") << "a/"
                                                         << "a/.";
        QTest::newRow("full stop") << "Koniec."
                                   << "Koniec.";
        QTest::newRow("exclamation mark") << "Stop!"
                                          << "Stop!";
        QTest::newRow("closing parenthesis") << "(x)"
                                             << "(x)";
        QTest::newRow("hyphen") << "a-"
                                << "a-";
        QTest::newRow("comma") << "a,"
                               << "a,";
        QTest::newRow("space") << "a "
                               << "a ";
        // With no last character to judge, the text stays empty.
        QTest::newRow("empty") << ""
                               << "";
    }
    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // Both conversions use UTF-8, so the Polish letters come through the std::string
        // unchanged.
        QCOMPARE(QString::fromStdString(WithFullStop(message.toStdString())), shown);
    }

    // Whatever a handler throws is shown in an error box captioned with the title, and
    // the program goes on delivering events.
    void defaultErrorDisplay_data()
    {
        // An exception cannot be carried in a test column, so a number selects which one the
        // action throws.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("conversion error") << 0 << "'abc' is not a valid floating point value.";
        QTest::newRow("overflow") << 1 << "Floating point overflow.";
        QTest::newRow("standard exception") << 2 << "bad thing.";
        // A thrown int brings no message, so the box appears with empty text and not even a full
        // stop.
        QTest::newRow("anything else") << 3 << "";
    }
    void defaultErrorDisplay()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        Thrower target;
        target.action = [kind] {
            switch (kind) {
            case 0: throw EConvertError("'abc' is not a valid floating point value");
            case 1: throw EOverflow();
            case 2: throw std::runtime_error("bad thing");
            default: throw 42;
            }
        };
        // This has to come before the event is sent: the box is modal, and sendEvent returns only
        // once it has been closed.
        const auto seen = ReadNextBox();
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&target, &event);
        QVERIFY(seen->shown);
        QCOMPARE(seen->text, text);
        QCOMPARE(seen->caption, QStringLiteral("Krzywnik 2.0"));
        QCOMPARE(seen->icon, QMessageBox::Critical);
        QCOMPARE(seen->buttons, 1);

        // The same event is sent again without a throw. A count of 2 shows that delivery still
        // works after the error.
        target.action = nullptr;
        QCoreApplication::sendEvent(&target, &event);
        QCOMPARE(target.events, 2);
    }

    void messageBox()
    {
        TForm owner;
        owner.show();
        owner.activateWindow();
        // The box is expected to belong to the active window, so the form must really be active
        // before it opens.
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        const auto seen = ReadNextBox();
        QCOMPARE(Application->MessageBox("Nieprawidlowa liczba", "Blad", MB_OK | MB_ICONERROR), IDOK);
        QVERIFY(seen->shown);
        QCOMPARE(seen->text, QStringLiteral("Nieprawidlowa liczba"));
        QCOMPARE(seen->caption, QStringLiteral("Blad"));
        QCOMPARE(seen->icon, QMessageBox::Critical);
        QCOMPARE(seen->buttons, 1);
        QVERIFY(seen->applicationModal);
        QCOMPARE(seen->owner, &owner);
        // The window system hands activation back some time after the box closes, so this waits
        // instead of checking once.
        QTRY_COMPARE(QApplication::activeWindow(), &owner);
    }

    // An error inside the error box's own loop does not open a second box.
    void noSecondBoxWhileOneIsOpen()
    {
        Thrower outer;
        Thrower inner;
        int boxes = 0;
        outer.action = [] { throw Exception("first"); };
        inner.action = [] { throw Exception("second"); };
        // The timer cannot fire until an event loop runs, and the first one to run is that of the
        // error box opened below. The lambda is also what closes that box; the locals it refers to
        // outlive it because sendEvent is still waiting.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            ++boxes;
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&inner, &event); // throws while the box is open
            // A second modal box would now be the active one, which would bring the count to 2.
            if (QApplication::activeModalWidget() != box)
                ++boxes;
            // Ends the box's loop, so that the outer sendEvent can return.
            box->button(QMessageBox::Ok)->click();
        });
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&outer, &event);
        QCOMPARE(boxes, 1);
        // Shows that the inner handler did run and throw, so a count of one box is not just a
        // missing second error.
        QCOMPARE(inner.events, 1);
    }

    void separatorFollowsTheLocale()
    {
        if (!UserLocale::CanChange())
            QSKIP("the user's own regional settings are not a test's to change");
        // Created before the first change, so that it holds the user's own locale for Restore.
        const UserLocale saved;
        UserLocale::Change("pl_PL.UTF-8");
        QCOMPARE(DecimalSeparator(), U',');
        // A second locale with another separator shows that the value follows a change made while
        // the program runs.
        UserLocale::Change("en_US.UTF-8");
        QCOMPARE(DecimalSeparator(), U'.');
        saved.Restore();
    }
};

} // namespace

// Written out instead of using QTEST_MAIN because the tests need a TApplication, which must exist
// before they run and outlive them.
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_application.moc"
