// Tests of TEdit: virtual-key codes, KeyDown ahead of the field's own handling, swallowing, both connection styles.
#include "platform/vcl/edit.h"
#include "platform/vcl/key_codes.h"

#include <QApplication>
#include <QTest>

namespace {

// A receiver shaped like a window's handler slot, as a form file binds it.
class Handler : public QObject {
    Q_OBJECT

public:
    // Every code as it arrived, noted before the handler writes its replacement.
    QList<quint16> codes;
    QList<Qt::KeyboardModifiers> modifiers;
    // The field's text at the moment of each call, which tells whether the key had been handled by
    // then.
    QStringList textsSeen;
    quint16 replacement = 0;
    // Kept apart from the replacement, because writing 0 and leaving the key alone are different
    // cases.
    bool replace = false;
    // Not owned, and may be null; then no texts are noted.
    TEdit* edit = nullptr;

public slots:
    // The key comes by reference, so what is written here goes back to the field that sent the
    // signal.
    void Edit1KeyDown(quint16& key, Qt::KeyboardModifiers shift)
    {
        codes.append(key);
        modifiers.append(shift);
        if (edit)
            textsSeen.append(edit->text());
        if (replace)
            key = replacement;
    }
};

} // namespace

class TestEdit : public QObject {
    Q_OBJECT

private slots:
    void codes_data()
    {
        // Keys and codes are held as plain int to fit a test column; the test casts them back to
        // Qt::Key and quint16.
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("code");

        const Qt::KeyboardModifiers none;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << int(VK_RETURN);
        // Return and the keypad's Enter are two keys to Qt but share the code 13.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 13;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << 38;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << 40;
        // The keypad does not change an arrow's code, unlike those of the digits and the minus
        // sign below.
        QTest::newRow("keypad Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 38;
        QTest::newRow("Shift+Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 38;
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier) << 40;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << 37;
        QTest::newRow("Right") << int(Qt::Key_Right) << none << 39;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << 36;
        QTest::newRow("End") << int(Qt::Key_End) << none << 35;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 27;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 8;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 46;
        // A letter has the code of its capital, 65 for A, with or without Shift.
        QTest::newRow("letter a") << int(Qt::Key_A) << none << 65;
        QTest::newRow("letter Z with Shift") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 90;
        QTest::newRow("letter e") << int(Qt::Key_E) << none << 69;
        QTest::newRow("digit 0") << int(Qt::Key_0) << none << 48;
        QTest::newRow("digit 9") << int(Qt::Key_9) << none << 57;
        // Keypad digits count from 96, so 7 gives 103, while the 7 of the main row would give 55.
        QTest::newRow("keypad 7") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 103;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << 189;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 109;
        QTest::newRow("comma") << int(Qt::Key_Comma) << none << 188;
        QTest::newRow("F2") << int(Qt::Key_F2) << none << 113;
        // A key without a code is still reported, with 0.
        QTest::newRow("without a code") << int(Qt::Key_Percent) << none << 0;
    }

    void codes()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, code);

        TEdit edit;
        Handler handler;
        connect(&edit, &TEdit::KeyDown, &handler, &Handler::Edit1KeyDown);
        // keyClick presses and releases the key and also presses each held modifier first, Shift
        // before Control. Ctrl+Down therefore reports VK_CONTROL and then 40.
        QTest::keyClick(&edit, Qt::Key(key), modifiers);
        // A held modifier is a key press of its own, ahead of the key.
        QList<quint16> expected;
        if (modifiers & Qt::ShiftModifier)
            expected.append(VK_SHIFT);
        if (modifiers & Qt::ControlModifier)
            expected.append(VK_CONTROL);
        expected.append(quint16(code));
        QCOMPARE(handler.codes, expected);
        // The keypad is carried by the code alone; the other modifiers reach the handler.
        QCOMPARE(handler.modifiers.last(), modifiers & ~Qt::KeypadModifier);
    }

    void signalBeforeOwnHandling_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");

        // setText leaves the cursor at the end, so the typed character is appended: -1 becomes
        // -10.
        QTest::newRow("a digit") << "-1" << int(Qt::Key_0) << "-10";
        QTest::newRow("a letter") << "1" << int(Qt::Key_E) << "1e";
        QTest::newRow("Backspace") << "10" << int(Qt::Key_Backspace) << "1";
        QTest::newRow("Up keeps the text") << "10" << int(Qt::Key_Up) << "10";
    }

    void signalBeforeOwnHandling()
    {
        QFETCH(QString, initial);
        QFETCH(int, key);
        QFETCH(QString, after);

        TEdit edit;
        edit.setText(initial);
        Handler handler;
        handler.edit = &edit;
        connect(&edit, &TEdit::KeyDown, &handler, &Handler::Edit1KeyDown);
        QTest::keyClick(&edit, Qt::Key(key), Qt::NoModifier);
        // One entry holding the initial text shows both that the signal came once and that it came
        // before the field changed.
        QCOMPARE(handler.textsSeen, QStringList{initial});
        QCOMPARE(edit.text(), after);
    }

    void handlerChangesTheText()
    {
        // A handler that rewrites the text (as Up does for the interval ends) keeps its text:
        // the field's own handling of the arrow does not undo it.
        TEdit edit;
        edit.setText("-10");
        // The lambda leaves the key's code as it is, so the field goes on to handle the arrow
        // itself after the text has been replaced.
        connect(&edit, &TEdit::KeyDown, &edit, [&](quint16& key, Qt::KeyboardModifiers) {
            if (key == VK_UP)
                edit.setText("-9");
        });
        QTest::keyClick(&edit, Qt::Key_Up);
        QCOMPARE(edit.text(), QStringLiteral("-9"));
    }

    void swallowing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<int>("replacement");
        QTest::addColumn<QString>("after");

        QTest::newRow("left alone") << int(Qt::Key_5) << false << 0 << "15";
        QTest::newRow("set to 0: swallowed") << int(Qt::Key_5) << true << 0 << "1";
        // If the key were not swallowed, Backspace would leave the field empty.
        QTest::newRow("Backspace set to 0: swallowed") << int(Qt::Key_Backspace) << true << 0 << "1";
        // A code other than 0 does not turn the key into another one: the 5 is still typed, and no
        // Return takes its place.
        QTest::newRow("another code: handled as pressed") << int(Qt::Key_5) << true << int(VK_RETURN) << "15";
        // The code is 0 before the handler runs, so writing 0 changes nothing and the character is
        // typed. Only a code turned into 0 swallows the key.
        QTest::newRow("no code, left at 0: handled") << int(Qt::Key_Percent) << true << 0 << "1%";
    }

    void swallowing()
    {
        QFETCH(int, key);
        QFETCH(bool, replace);
        QFETCH(int, replacement);
        QFETCH(QString, after);

        TEdit edit;
        edit.setText("1");
        Handler handler;
        handler.replace = replace;
        handler.replacement = quint16(replacement);
        connect(&edit, &TEdit::KeyDown, &handler, &Handler::Edit1KeyDown);
        // The percent sign is sent with Shift held, so a Shift press is reported first. That is
        // why the check below takes the last code.
        QTest::keyClick(&edit, Qt::Key(key), key == Qt::Key_Percent ? Qt::ShiftModifier : Qt::NoModifier);
        // The handler notes the code before replacing it, so this is the code of the key pressed,
        // whatever was written afterwards.
        QCOMPARE(handler.codes.last(), quint16(VirtualKey(key, {})));
        QCOMPARE(edit.text(), after);
    }

    void connectionStyles_data()
    {
        QTest::addColumn<bool>("stringBased");
        QTest::newRow("SIGNAL/SLOT strings, as uic writes") << true;
        QTest::newRow("pointers to members") << false;
    }

    void connectionStyles()
    {
        QFETCH(bool, stringBased);

        TEdit edit;
        Handler handler;
        // Swallowing the key proves that the reference is passed through for both kinds of
        // connection: a write to a copy would leave an X in the field.
        handler.replace = true;
        handler.replacement = 0;
        // The string form is matched by signature text at run time, so a mismatch gives an invalid
        // connection, not a compile error. The check that follows catches it.
        const QMetaObject::Connection connection =
            stringBased ? QObject::connect(&edit, SIGNAL(KeyDown(quint16&, Qt::KeyboardModifiers)), &handler,
                                           SLOT(Edit1KeyDown(quint16&, Qt::KeyboardModifiers)))
                        : QObject::connect(&edit, &TEdit::KeyDown, &handler, &Handler::Edit1KeyDown);
        QVERIFY(connection);
        QTest::keyClick(&edit, Qt::Key_X, Qt::ShiftModifier);
        // Shift is reported as a key of its own, and X by its capital's code.
        QCOMPARE(handler.codes, (QList<quint16>{VK_SHIFT, quint16('X')}));
        QCOMPARE(handler.modifiers.last(), Qt::KeyboardModifiers(Qt::ShiftModifier));
        // The handler's write reached the field: the key was swallowed.
        QCOMPARE(edit.text(), QString());
    }

    void readOnlyStillReports()
    {
        QWidget root;
        // The parent deletes both child widgets, so neither is deleted here.
        auto* edit = new TEdit(&root);
        edit->setReadOnly(true);
        edit->setText("0");
        // A second widget that can take the focus, so that a key moving it away from the field
        // would show.
        auto* other = new QWidget(&root);
        other->setFocusPolicy(Qt::StrongFocus);
        root.show();
        QApplication::setActiveWindow(&root);
        // Keyboard focus exists only in the active window; without the wait, focusWidget could
        // still be null.
        QVERIFY(QTest::qWaitForWindowActive(&root));

        Handler handler;
        connect(edit, &TEdit::KeyDown, &handler, &Handler::Edit1KeyDown);
        edit->setFocus();
        QCOMPARE(QApplication::focusWidget(), edit);
        // Each key goes to whatever has the focus at that moment, not straight to the field. If
        // one key moved the focus, the codes after it would be missing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The field being read-only stops the typing of 7, not the report of it.
        QCOMPARE(handler.codes, (QList<quint16>{VK_UP, quint16('7'), VK_RETURN}));
        QCOMPARE(edit->text(), QStringLiteral("0"));
    }

    void utf8Text_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("ASCII") << QByteArray("-10");
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // next letters, a and d, are hex digits.
        QTest::newRow("Polish letters") << QByteArray("Dok\xc5\x82"
                                                      "adno\xc5\x9b\xc4\x87");
        QTest::newRow("empty") << QByteArray();
    }

    void utf8Text()
    {
        QFETCH(QByteArray, utf8);
        TEdit edit;
        // The length is passed along, so the view does not depend on a terminating zero and an
        // empty array gives an empty view.
        edit.SetText(std::string_view(utf8.constData(), size_t(utf8.size())));
        QCOMPARE(edit.text(), QString::fromUtf8(utf8));
        // The text comes back as the same UTF-8 bytes, so nothing is lost on the way through
        // QString.
        QCOMPARE(edit.Text(), utf8.toStdString());
    }
};

// Makes a main with a QApplication, which widgets need. The moc output included after it covers
// both classes with Q_OBJECT in this source file.
QTEST_MAIN(TestEdit)
#include "test_edit.moc"
