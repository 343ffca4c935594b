// The program from the keyboard alone: ways out of the grid, the button, Ctrl+Enter and F1
// from every field, Escape in the help, the up-down pairs and the focus, written texts.
#include <QtTest>
#include <functional>

#include "forms/mafkel___.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/message_boxes.h"
#include "tests/support/modal_loop.h"

namespace {

// A key as the window system delivers it: to the active window, then to its focus widget.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* window = QApplication::activeWindow() ? QApplication::activeWindow()->windowHandle() : nullptr;
    QVERIFY(window != nullptr);
    QTest::keyClick(window, key, modifiers);
}

// Runs whileOpen inside the help window's modal loop once it is up (opened by what
// open does); closes it afterwards if still open. Returns whether it came up.
bool WithHelpOpenedBy(const std::function<void()>& open, const std::function<void()>& whileOpen)
{
    bool cameUp = false;
    QTimer::singleShot(0, [&] {
        cameUp = QTest::qWaitFor([] { return Form3 && QApplication::activeModalWidget() == Form3; });
        if (cameUp)
            whileOpen();
        if (Form3 && Form3->isVisible())
            Form3->close();
        LetTheModalLoopSeeItsQuit();
    });
    open();
    return cameUp;
}

QWidget* Field(const QString& name)
{
    return Form1->findChild<QWidget*>(name);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartWindows(); }
    void init() { ResetWindows(); }

    void waysOutOfTheGrid_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("from a cell") << false;
        QTest::newRow("from a cell being edited") << true;
    }
    void waysOutOfTheGrid()
    {
        QFETCH(bool, editing);
        Form1->UpDown1->setPosition(2);
        Form1->UpDown1Click();
        Form1->StringGrid1->setFocus();
        if (editing)
            Key(Qt::Key_5); // opens the cell's editor with the digit in it
        // Tab stays in the grid, as the grid always did.
        Key(Qt::Key_Tab);
        QVERIFY(Form1->StringGrid1->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == Form1->StringGrid1);
        Form1->StringGrid1->setFocus();
        if (editing)
            Key(Qt::Key_7);
        Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), Form1->Edit3); // the next tab stop
        Form1->StringGrid1->setFocus();
        Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Form1->BitBtn1); // the previous one, round the window
        if (editing) {
            // What was typed stays in the cells.
            QCOMPARE(Form1->StringGrid1->Cells(0, 1), QStringLiteral("5"));
            QCOMPARE(Form1->StringGrid1->Cells(1, 1), QStringLiteral("7"));
        }
    }

    void enterAndSpacePressTheButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterAndSpacePressTheButton()
    {
        QFETCH(int, key);
        Form1->BitBtn1->setFocus();
        auto box = ReadNextBox();
        Key(static_cast<Qt::Key>(key));
        QTRY_VERIFY(box->shown);
        QCOMPARE(box->text, QStringLiteral("Nieprawidlowa liczba w polu wspolczynnikow"));
        QCOMPARE(box->caption, QStringLiteral("Blad"));
    }

    void ctrlEnterPlotsFromEveryField_data()
    {
        QTest::addColumn<QString>("field");
        for (const char* name : {"StringGrid1", "Edit3", "Edit4", "Edit1", "Edit2", "BitBtn1"})
            QTest::newRow(name) << name;
        QTest::newRow("a cell being edited") << "editor";
    }
    void ctrlEnterPlotsFromEveryField()
    {
        QFETCH(QString, field);
        if (field == "editor") {
            Form1->StringGrid1->setFocus();
            Key(Qt::Key_2); // typed, not yet left
        } else {
            Form1->StringGrid1->SetCells(0, 1, "2");
            Field(field)->setFocus();
        }
        Key(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(Form2->isVisible());
        TLineSeries& series = *Form2->Chart1->Series(0);
        QCOMPARE(series.Count(), 22);
        QCOMPARE(series.YValue(0), 2.0);
        QCOMPARE(series.XValue(21), 11.0);
    }

    void ctrlEnterGivesTheButtonsMessages()
    {
        Form1->StringGrid1->SetCells(0, 1, "1");
        Form1->Edit1->setText(QStringLiteral("5"));
        Form1->Edit2->setText(QStringLiteral("5"));
        Form1->Edit2->setFocus();
        auto box = ReadNextBox();
        Key(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QTRY_VERIFY(box->shown);
        QCOMPARE(box->text, QStringLiteral("Poczatek przedialu jest wiekszy lub rowny koncowi."));
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1);
        QVERIFY(!Form2->isVisible());
    }

    void f1OpensTheHelpAndEscapeClosesIt_data()
    {
        QTest::addColumn<QString>("field");
        for (const char* name : {"StringGrid1", "Edit3", "Edit4", "Edit1", "Edit2", "BitBtn1"})
            QTest::newRow(name) << name;
    }
    void f1OpensTheHelpAndEscapeClosesIt()
    {
        QFETCH(QString, field);
        QWidget* start = Field(field);
        start->setFocus();
        bool stayedForOtherKeys = false;
        bool closedByEscape = false;
        QVERIFY(WithHelpOpenedBy([] { Key(Qt::Key_F1); },
                                 [&] {
                                     // No other key closes it.
                                     for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_A, Qt::Key_F1})
                                         QTest::keyClick(Form3->windowHandle(), key);
                                     stayedForOtherKeys = Form3 && Form3->isVisible();
                                     QTest::keyClick(Form3->windowHandle(), Qt::Key_Escape);
                                     closedByEscape = !Form3->isVisible();
                                 }));
        QVERIFY(stayedForOtherKeys);
        QVERIFY(closedByEscape);
        QCOMPARE(Form3, nullptr);
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        QTRY_COMPARE(QApplication::focusWidget(), start);
    }

    void upDownClicksAndTheFocus()
    {
        // The accuracy's arrows have no field of their own: the focus stays where it was.
        Form1->Edit1->setFocus();
        ClickUpDown(Form1->UpDown2, true);
        QCOMPARE(Form1->UpDown2->position(), 1);
        QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
        // The degree's arrows hand it to the degree's field.
        ClickUpDown(Form1->UpDown1, true);
        QCOMPARE(Form1->UpDown1->position(), 1);
        QCOMPARE(QApplication::focusWidget(), Form1->Edit3);
        // Enter in the step's field still gives the degree's arrows the focus, and they work.
        Form1->Edit4->setFocus();
        Key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Form1->UpDown1);
        Key(Qt::Key_Up);
        QCOMPARE(Form1->UpDown1->position(), 2);
    }

    void writtenTextsShowTheirBeginning()
    {
        // The step at the finest accuracy is longer than its field.
        Form1->Edit4->setFocus();
        for (int i = 0; i < 100; ++i)
            Key(Qt::Key_Up);
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("9.99999999999999E-101"));
        QCOMPARE(Form1->Edit4->cursorPosition(), 0);
        QVERIFY(Form1->Edit4->fontMetrics().horizontalAdvance(Form1->Edit4->text()) > Form1->Edit4->width());
        // A nudged interval end too.
        Form1->Edit1->setText(QStringLiteral("0,123456789012345"));
        SetDecimalSeparator(U',');
        Form1->Edit1->setFocus();
        Key(Qt::Key_Up);
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("1,12345678901235"));
        QCOMPARE(Form1->Edit1->cursorPosition(), 0);
    }

    void escapeUndoesTheCellsEdit()
    {
        TStringGrid* grid = Form1->StringGrid1;
        Form1->UpDown1->setPosition(1);
        Form1->UpDown1Click();
        grid->SetCells(0, 1, "2,5");
        grid->setFocus();
        Key(Qt::Key_7); // the editor opens with the digit in place of the text
        Key(Qt::Key_8);
        QCOMPARE(grid->Cells(0, 1), QStringLiteral("78"));
        Key(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), grid); // the editor closed
        QCOMPARE(grid->Cells(0, 1), QStringLiteral("2,5"));
        // An edit ended otherwise keeps what was typed.
        Key(Qt::Key_9);
        Key(Qt::Key_Return);
        QCOMPARE(grid->Cells(0, 1), QStringLiteral("9"));
        // Escape in a cell not being edited changes nothing.
        Key(Qt::Key_Escape);
        QCOMPARE(grid->Cells(0, 1), QStringLiteral("9"));
    }
};

QTEST_APPLESS_MAIN_WITH_WINDOWS(TestKeyboard)
#include "test_keyboard.moc"
