// The main window as a user drives it: degree and grid, accuracy and step, the interval
// fields' keys, and the errors their texts raise.
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>
#include <cfloat>

#include "forms/mafkel_.h"
#include "forms/mafkel__.h"
#include "platform/rtl/number_text.h"
#include "platform/vcl/application.h"
#include "platform/vcl/decimal_separator.h"
#include "platform/vcl/fonts.h"
#include "tests/forms/window_fixture.h"
#include "tests/platform/tee/chart_pictures.h"
#include "tests/support/message_boxes.h"
#include "tests/support/user_locale.h"

// Drives the main window with simulated keys, arrow clicks and clipboard text, then compares what
// the fields, the grid and any message box show. The tests share Form1 and Form2, put back by init
// before each run; only the colour test builds a form of its own. Data functions supply rows of
// input and expected result, and the test of the same name plays one row at a time. The decimal
// separator, palette, clipboard and locale belong to the whole process, so the order in which a
// test sets them matters. Where an error is due, the box reader is armed before the key that
// raises it.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartWindows(); }
    // Qt Test calls this before every test function and again before each data row, so no row sees
    // the degree, cells or texts left by the one before.
    void init() { ResetWindows(); }

    void fixedColoursReadableUnderAnyPalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light, as designed") << false;
        QTest::newRow("dark") << true;
    }
    // Each field is drawn to an image and the strongest contrast between its text area and its
    // ground is measured, so the check covers the colours really painted and not just those the
    // palette names.
    void fixedColoursReadableUnderAnyPalette()
    {
        QFETCH(bool, dark);
        // The palette is application-wide: it is kept here and set back at the end, after the
        // inner block has destroyed the form made under the scheme.
        const QPalette saved = QApplication::palette();
        QPalette scheme = saved;
        if (dark) {
            // Fusion's dark scheme, as desktops give it.
            const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a);
            // A widget paints with the colour group of its state, so all three groups get the same
            // colours; whether the window is active when it is drawn then makes no difference.
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                scheme.setColor(group, QPalette::Window, window);
                scheme.setColor(group, QPalette::Button, window);
                scheme.setColor(group, QPalette::Base, base);
                scheme.setColor(group, QPalette::AlternateBase, window);
                for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    scheme.setColor(group, text, Qt::white);
            }
        }
        QApplication::setPalette(scheme);
        {
            TForm1 form; // made under the scheme, as at start-up
            form.StringGrid1->SetCells(0, 0, "x^0");
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            struct Field {
                QWidget* widget;
                QRect text; // where the text stands
                // The pixel whose colour is taken as the background; it has to lie where no glyph
                // is drawn, or the contrast would be measured against the text itself.
                QPoint ground;
            };
            QHeaderView* header = form.StringGrid1->horizontalHeader();
            const int section = header->sectionSize(0);
            // The text area leaves out a 2-pixel border, so that the frame's lines are not taken
            // for text. The ground is read 5 pixels from the right edge at half height, beyond the
            // end of a short text.
            auto edit = [](QWidget* field) {
                return Field{field, field->rect().adjusted(2, 2, -2, -2),
                             QPoint(field->width() - 5, field->height() / 2)};
            };
            // The header is measured over its first section only. In a section 57 wide the text
            // area covers x from 1 to 49 and the ground is read at x = 52, between the text and
            // the section's right border.
            for (const Field& field : {edit(form.Edit1), edit(form.Edit2), edit(form.Edit3), edit(form.Edit4),
                                       Field{header, QRect(1, 1, section - 8, header->height() - 4),
                                             QPoint(section - 5, header->height() / 2)}}) {
                const QImage image = field.widget->grab().toImage();
                const QColor ground = image.pixelColor(field.ground);
                // A widget without a fontColor property, as the header may be, is judged by the
                // grid's colour.
                const QColor colour = field.widget->property("fontColor").isValid()
                                          ? field.widget->property("fontColor").value<QColor>()
                                          : form.StringGrid1->property("fontColor").value<QColor>();
                // 4.5:1, or what the form's own colour has on white where that is less (its red).
                const double wanted = std::min(4.5, Contrast(colour, Qt::white)) - 0.05;
                // The 0.05 taken off is slack for rounding: black, at 21:1 on white, has to reach
                // 4.45, while a colour with 4.0:1 on white has to reach 3.95.
                QVERIFY2(StrongestContrast(image, field.text, ground) >= wanted,
                         qPrintable(field.widget->objectName() + QStringLiteral(" on ") + ground.name()));
                if (!dark) { // as designed: the scheme's own grounds
                    // The header is painted on the button colour and the edit fields on the base
                    // colour, so each is compared with its own role.
                    const QPalette::ColorRole role = field.widget == header ? QPalette::Button : QPalette::Base;
                    QCOMPARE(field.widget->palette().color(role), scheme.color(role));
                }
            }
        }
        QApplication::setPalette(saved);
    }

    void pasteAndCopyInTheGrid_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<uint>("separator");
        QTest::addColumn<int>("degree");        // before
        QTest::addColumn<int>("column");        // the current cell
        QTest::addColumn<QStringList>("cells"); // after: every cell, x^degree first
        QTest::addColumn<QString>("error");     // the box's text, or empty
        // Three values pasted at degree 0 widen the grid to three columns, so the degree becomes
        // 2.
        QTest::newRow("a spreadsheet row, comma")
            << "1\t-2,5\t0,125\n"
            << uint(U',') << 0 << 0 << QStringList{"1", "-2,5", "0,125"} << QString();
        // Values fill the cells from the current one on: with four columns and column 1 current, 3
        // and 4.5 go to columns 1 and 2. The outer cells stay empty and the degree stays 3.
        QTest::newRow("semicolons, point, from the second cell")
            << "3;4.5" << uint(U'.') << 3 << 1 << QStringList{"", "3", "4.5", ""} << QString();
        // A polynomial sets the whole grid whatever the current cell is. Column 1 is current, yet
        // x^3 lands in column 0, and the absent x^2 is written as 0.
        QTest::newRow("a polynomial") << "x^3 - 4x + 1" << uint(U'.') << 1 << 1 << QStringList{"1", "0", "-4", "1"}
                                      << QString();
        // The degree also goes down: six columns at degree 5 become three for a polynomial of
        // degree 2.
        QTest::newRow("a polynomial with a comma")
            << "2x^2+0,5x-3" << uint(U',') << 5 << 0 << QStringList{"2", "0,5", "-3"} << QString();
        QTest::newRow("-x^7 + 1") << "-x^7 + 1" << uint(U'.') << 0 << 0
                                  << QStringList{"-1", "0", "0", "0", "0", "0", "0", "1"} << QString();
        // A refused paste changes neither cells nor degree: under a point separator 1,5 is no
        // number, and the two empty columns of degree 1 remain.
        QTest::newRow("the other separator") << "1,5\t2" << uint(U'.') << 1 << 0 << QStringList{"", ""}
                                             << QStringLiteral("Nieprawidłowa liczba we wklejonym tekście: 1,5");
        // The grid holds at most eight columns, x^7 to x^0. From column 2 that leaves 8 - 2 = 6
        // places, one too few for seven values.
        QTest::newRow("too many") << "1 2 3 4 5 6 7" << uint(U'.') << 2 << 2 << QStringList{"", "", ""}
                                  << QStringLiteral("Za dużo współczynników: 7, a od bieżącej komórki mieści się 6.");
        QTest::newRow("x^8") << "x^8 + 1" << uint(U'.') << 0 << 0 << QStringList{""}
                             << QStringLiteral("Najwyższa potęga to x^7: x^8");
        QTest::newRow("nothing") << " " << uint(U'.') << 0 << 0 << QStringList{""}
                                 << QStringLiteral("Schowek nie zawiera współczynników.");
    }
    void pasteAndCopyInTheGrid()
    {
        QFETCH(QString, clipboard);
        QFETCH(uint, separator);
        QFETCH(int, degree);
        QFETCH(int, column);
        QFETCH(QStringList, cells);
        QFETCH(QString, error);
        // The degree comes first, because the column chosen below has to exist before it can be
        // made the current cell.
        Form1->UpDown1->setPosition(degree);
        Form1->UpDown1Click();
        // After the new columns: a new widget's locale event has the separator read anew.
        SetDecimalSeparator(static_cast<char32_t>(separator));
        TStringGrid* grid = Form1->StringGrid1;
        grid->setFocus();
        // The model's rows leave out the header, while Cells counts it as row 0: model row 0 is
        // the row read below as Cells(col, 1).
        grid->setCurrentIndex(grid->model()->index(0, column));
        QGuiApplication::clipboard()->setText(clipboard);
        // Only where a box is due: a reader left waiting would take the next test's box.
        if (error.isEmpty()) {
            QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        } else {
            // The reader is set up before the key, since the box opens while the key is being
            // handled; by the time keyClick returns it has to have been seen.
            const auto seen = ReadNextBox();
            QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
            QVERIFY(seen->shown);
            QCOMPARE(seen->text, error);
            QCOMPARE(seen->caption, QStringLiteral("Blad"));
        }
        QStringList now;
        for (int col = 0; col < grid->colCount(); ++col)
            now << grid->Cells(col, 1);
        QCOMPARE(now, cells);
        // The number of cells fixes the degree and the first header: three cells mean position 2
        // and x^2, eight mean position 7 and x^7.
        QCOMPARE(Form1->UpDown1->position(), static_cast<int>(cells.size()) - 1);
        QCOMPARE(grid->Cells(0, 0), QStringLiteral("x^%1").arg(cells.size() - 1));

        // Ctrl+C gives the row back, tab-separated; in a cell's editor the keys are the editor's.
        QGuiApplication::clipboard()->clear();
        // The clipboard was emptied first because the first row pastes exactly the text it expects
        // back, 1, -2,5 and 0,125 with tabs and a newline. Left there, it would let a copy that
        // does nothing pass.
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        // Empty cells keep their place in the copy: two empty cells give a tab and a newline, a
        // single one just the newline.
        QCOMPARE(QGuiApplication::clipboard()->text(), cells.join(QLatin1Char('\t')) + QLatin1Char('\n'));
    }

    // Ctrl+V (or Shift+Insert) in a cell being edited: what the grid's paste takes fills the
    // grid as it does there, the editor closed first; a number, or what it would not take,
    // goes into the editor as text.
    void pasteInACellBeingEdited_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<uint>("separator");
        QTest::addColumn<int>("degree");        // before
        QTest::addColumn<int>("column");        // the current cell
        QTest::addColumn<QString>("before");    // its text
        QTest::addColumn<QString>("open");      // F2, or the character typed into the cell
        QTest::addColumn<QKeySequence>("keys"); // the paste
        QTest::addColumn<QStringList>("cells"); // after: every cell, x^degree first
        QTest::addColumn<QString>("editor");    // the open editor's text, or null where it closed
        QTest::addColumn<QString>("error");     // the box's text, or empty
        const QKeySequence ctrlV(Qt::CTRL | Qt::Key_V), shiftInsert(Qt::SHIFT | Qt::Key_Insert);
        // A null string, told apart by isNull() below. An empty but non-null string would instead
        // mean an editor still open with no text in it.
        const QString closed;
        QTest::newRow("a spreadsheet row, after F2")
            << "1\t-2,5\t0,125\n"
            << uint(U',') << 0 << 0 << "7"
            << "F2" << ctrlV << QStringList{"1", "-2,5", "0,125"} << closed << QString();
        QTest::newRow("a polynomial, after typing, Shift+Insert")
            << "x^3 - 4x + 1" << uint(U'.') << 1 << 1 << ""
            << "9" << shiftInsert << QStringList{"1", "0", "-4", "1"} << closed << QString();
        QTest::newRow("a row from the second cell, over what was typed")
            << "3;4.5" << uint(U'.') << 3 << 1 << ""
            << "2" << ctrlV << QStringList{"", "3", "4.5", ""} << closed << QString();
        // Too many values still count as a paste for the grid, so the editor closes and the box
        // appears. The 4 in the current cell survives, as F2 opened the editor without changing
        // it.
        QTest::newRow("too many: the grid's box, the cells as they were")
            << "1 2 3 4 5 6 7" << uint(U'.') << 2 << 2 << "4"
            << "F2" << ctrlV << QStringList{"", "", "4"} << closed
            << QStringLiteral("Za dużo współczynników: 7, a od bieżącej komórki mieści się 6.");
        // A lone number stays in the editor: F2 has selected the 7, so the pasted 2,5 replaces it.
        QTest::newRow("a number over the text F2 selects")
            << "2,5" << uint(U',') << 1 << 0 << "7"
            << "F2" << ctrlV << QStringList{"2,5", ""} << "2,5" << QString();
        // After typing, nothing is selected and the cursor stands behind the digit, so 5 pasted
        // after 1 makes 15.
        QTest::newRow("a number after a typed digit, Shift+Insert")
            << "5" << uint(U'.') << 0 << 0 << ""
            << "1" << shiftInsert << QStringList{"15"} << "15" << QString();
        // The same text raises a box when pasted with no editor open; here it becomes the cell's
        // text and no box is due.
        QTest::newRow("a power too high is text") << "x^8 + 1" << uint(U'.') << 0 << 0 << ""
                                                  << "F2" << ctrlV << QStringList{"x^8 + 1"} << "x^8 + 1" << QString();
        QTest::newRow("the other separator is text")
            << "1,5 2" << uint(U'.') << 1 << 0 << ""
            << "F2" << ctrlV << QStringList{"1,5 2", ""} << "1,5 2" << QString();
    }
    void pasteInACellBeingEdited()
    {
        QFETCH(QString, clipboard);
        QFETCH(uint, separator);
        QFETCH(int, degree);
        QFETCH(int, column);
        QFETCH(QString, before);
        QFETCH(QString, open);
        QFETCH(QKeySequence, keys);
        QFETCH(QStringList, cells);
        QFETCH(QString, editor);
        QFETCH(QString, error);
        Form1->UpDown1->setPosition(degree);
        Form1->UpDown1Click();
        // Set after UpDown1Click for the same reason as in the grid's paste test: new columns may
        // bring new widgets, whose locale event would replace it.
        SetDecimalSeparator(static_cast<char32_t>(separator));
        TStringGrid* grid = Form1->StringGrid1;
        grid->SetCells(column, 1, before);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, column));
        // Finds the editor through the focus: a line edit inside the grid counts, one elsewhere in
        // the window gives null, and so does the grid itself having the focus.
        auto openEditor = [grid] {
            auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return line && grid->isAncestorOf(line) ? line : nullptr;
        };
        // F2 opens the editor on the cell's present text; a typed character opens it with that
        // character in place of the text.
        if (open == QStringLiteral("F2"))
            QTest::keyClick(grid, Qt::Key_F2);
        else
            QTest::keyClicks(grid, open);
        // This pointer may dangle once the editor closes, so below it is used again only in the
        // rows that expect the editor to stay open.
        QLineEdit* line = openEditor();
        QVERIFY(line);
        QGuiApplication::clipboard()->setText(clipboard);
        if (error.isEmpty()) {
            QTest::keySequence(line, keys);
        } else {
            const auto seen = ReadNextBox();
            QTest::keySequence(line, keys);
            QVERIFY(seen->shown);
            QCOMPARE(seen->text, error);
        }
        if (editor.isNull()) {
            // Retried, because the view may finish closing the editor and handing back the focus
            // only when events are processed.
            QTRY_COMPARE(openEditor(), nullptr);
            QTRY_COMPARE(QApplication::focusWidget(), grid); // after a box, once the window is back
        } else {
            // It must be the very same editor: one closed and opened again with the same text
            // would not do.
            QCOMPARE(openEditor(), line);
            QCOMPARE(line->text(), editor);
        }
        QCoreApplication::processEvents(); // the closed editor gone, nothing of it written back
        QStringList now;
        for (int col = 0; col < grid->colCount(); ++col)
            now << grid->Cells(col, 1);
        // In the rows where the editor is still open, this also shows that its text reaches the
        // cell at once: the cell already reads 15 before the editor is left.
        QCOMPARE(now, cells);
        QCOMPARE(Form1->UpDown1->position(), static_cast<int>(cells.size()) - 1);
        if (!editor.isNull())
            QTest::keyClick(line, Qt::Key_Escape); // the next test's grid without an editor
    }

    // Checks the state that the other tests count from: degree 0 with one column, step 1 and the
    // interval from -10 to 10.
    void startsAsDesigned()
    {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Krzywnik v 1.0"));
        QCOMPARE(Form1->size(), QSize(456, 307));
        QCOMPARE(Form1->StringGrid1->colCount(), 1);
        QCOMPARE(Form1->StringGrid1->Cells(0, 0), QStringLiteral("x^0"));
        QCOMPARE(Form1->StringGrid1->Cells(0, 1), QString());
        QCOMPARE(Form1->Edit3->text(), QStringLiteral("0"));
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("1"));
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("-10"));
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("10"));
        QCOMPARE(Form1->StringGrid1->colWidth(0), 57);
        QVERIFY(Form1->Edit3->isReadOnly());
        QVERIFY(Form1->Edit4->isReadOnly());
        QVERIFY(!Form2->isVisible());
        QCOMPARE(QApplication::focusWidget(), Form1->StringGrid1);
    }

    // Texts belong to column numbers, not to powers. A degree change renames the headers over
    // them: the 5 typed under x^0 stays in column 0, which at degree 2 is headed x^2.
    void degreeSetsColumnsAndHeaders()
    {
        Form1->StringGrid1->SetCells(0, 1, "5");
        PressKeys(Form1->Edit3, Qt::Key_Up, 2);
        QCOMPARE(Form1->UpDown1->position(), 2);
        QCOMPARE(Form1->Edit3->text(), QStringLiteral("2"));
        QCOMPARE(Form1->StringGrid1->colCount(), 3);
        const QStringList headers = {"x^2", "x^1", "x^0"};
        for (int j = 0; j < 3; ++j)
            QCOMPARE(Form1->StringGrid1->Cells(j, 0), headers[j]);
        QCOMPARE(Form1->StringGrid1->Cells(0, 1), QStringLiteral("5")); // now under x^2

        // Texts of removed columns come back when the degree is raised again.
        PressKeys(Form1->Edit3, Qt::Key_Up, 1);
        Form1->StringGrid1->SetCells(2, 1, "c");
        Form1->StringGrid1->SetCells(3, 1, "d");
        // From degree 3 two steps down leave columns 0 and 1, so c in column 2 and d in column 3
        // are out of the grid until the degree is 3 again.
        PressKeys(Form1->Edit3, Qt::Key_Down, 2);
        QCOMPARE(Form1->StringGrid1->colCount(), 2);
        QCOMPARE(Form1->StringGrid1->Cells(1, 0), QStringLiteral("x^0"));
        PressKeys(Form1->Edit3, Qt::Key_Up, 2);
        QCOMPARE(Form1->StringGrid1->Cells(2, 1), QStringLiteral("c"));
        QCOMPARE(Form1->StringGrid1->Cells(3, 1), QStringLiteral("d"));
        QCOMPARE(Form1->StringGrid1->Cells(0, 0), QStringLiteral("x^3"));

        // The range ends at 7.
        PressKeys(Form1->Edit3, Qt::Key_Up, 10);
        // Ten presses from 3 would make 13; the position stops at 7, which gives eight columns.
        QCOMPARE(Form1->UpDown1->position(), 7);
        QCOMPARE(Form1->StringGrid1->colCount(), 8);
    }

    // The step is ten to the minus position, so Up makes it finer. These rows stand on both sides
    // of each change of notation: 0,0001 turns to 1E-5 at five up, and fifteen digits turn to 1E15
    // at fifteen down.
    void accuracyShowsTheStep_data()
    {
        QTest::addColumn<char32_t>("separator");
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("text");
        QTest::newRow("four up") << U',' << 4 << 0 << "0,0001";
        QTest::newRow("five up") << U',' << 5 << 0 << "1E-5";
        QTest::newRow("fourteen down") << U'.' << 0 << 14 << "100000000000000";
        QTest::newRow("fifteen down") << U'.' << 0 << 15 << "1E15";
        // The position stops at 100, and the step there is written with fifteen digits as
        // 9,99999999999999E-101 rather than 1E-100.
        QTest::newRow("past the top") << U',' << 105 << 0 << "9,99999999999999E-101";
        QTest::newRow("past the bottom") << U'.' << 0 << 105 << "1E100";
        QTest::newRow("there and back") << U'.' << 3 << 3 << "1";
    }
    void accuracyShowsTheStep()
    {
        QFETCH(char32_t, separator);
        QFETCH(int, ups);
        QFETCH(int, downs);
        QFETCH(QString, text);
        SetDecimalSeparator(separator);
        PressKeys(Form1->Edit4, Qt::Key_Up, ups);
        PressKeys(Form1->Edit4, Qt::Key_Down, downs);
        QCOMPARE(Form1->Edit4->text(), text);
        // Clamping the difference is right only while no row runs past an end and then comes back:
        // 105 up and 5 down would stop at 100 and end at 95, not at 100.
        QCOMPARE(Form1->UpDown2->position(), std::clamp(ups - downs, -100, 100));
    }

    // The arrows of the accuracy control show the step as well.
    void accuracyArrows()
    {
        // The second argument true presses the upper arrow. Two presses take the position from 0
        // to 2, a step of 0.01, and one press down brings it back to 1, a step of 0.1.
        ClickUpDown(Form1->UpDown2, true);
        ClickUpDown(Form1->UpDown2, true);
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("0.01"));
        ClickUpDown(Form1->UpDown2, false);
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("0.1"));
    }

    // Up adds 1 and Down takes 1 away, whatever the accuracy's step is. The field's text is read
    // as a number, surrounding spaces and a small e allowed, and written back with at most fifteen
    // significant digits.
    void intervalKeys_data()
    {
        QTest::addColumn<char32_t>("separator");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("up from -10") << U'.' << "-10" << int(Qt::Key_Up) << "-9";
        QTest::newRow("down from 10") << U'.' << "10" << int(Qt::Key_Down) << "9";
        QTest::newRow("comma up") << U',' << "0,5" << int(Qt::Key_Up) << "1,5";
        QTest::newRow("spaces and exponent") << U'.' << " 2e3 " << int(Qt::Key_Up) << "2001";
        // Adding 1 changes nothing at this size, but rounding to fifteen digits gives a text
        // slightly above the largest double. Reading that text back overflows, as the tests of bad
        // texts show.
        QTest::newRow("largest double") << U'.' << "1.7976931348623157E308" << int(Qt::Key_Up)
                                        << "1.79769313486232E308";
        // Neighbouring doubles near 1E20 lie 16384 apart, so taking 1 away gives the same number.
        QTest::newRow("tiny step lost") << U'.' << "1E20" << int(Qt::Key_Down) << "1E20";
    }
    void intervalKeys()
    {
        QFETCH(char32_t, separator);
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, after);
        SetDecimalSeparator(separator);
        for (TEdit* edit : {Form1->Edit1, Form1->Edit2}) {
            edit->setText(before);
            PressKeys(edit, Qt::Key(key), 1);
            QCOMPARE(edit->text(), after);
        }
    }

    // Neither modifier makes the step larger or blocks the key: from -10, two presses of 1 each
    // end at -8.
    void shiftAndControlActAsPlainArrows()
    {
        PressKeys(Form1->Edit1, Qt::Key_Up, 1, Qt::ShiftModifier);
        PressKeys(Form1->Edit1, Qt::Key_Up, 1, Qt::ControlModifier);
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("-8"));
    }

    // A changed locale brings a new separator; the step the program wrote follows it.
    void stepFollowsALocaleChange()
    {
        if (!UserLocale::CanChange())
            QSKIP("the user's own regional settings are not a test's to change");
        PressKeys(Form1->Edit4, Qt::Key_Up, 1);
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("0.1"));
        // Taken before the change, as it holds the settings to go back to.
        const UserLocale saved;
        UserLocale::Change("pl_PL.UTF-8");
        QCOMPARE(DecimalSeparator(), U',');
        // The separator is already new when Change returns, but the field is rewritten through
        // events, so its text is waited for.
        QTRY_COMPARE(Form1->Edit4->text(), QStringLiteral("0,1"));
        saved.Restore();
        UserLocale::Announce();
    }

    // Enter leads from the interval's start to its end, then to the step and on to the degree's
    // arrows, passing by the read-only degree field. The main Enter key and the keypad's act
    // alike.
    void enterChain()
    {
        Form1->Edit1->setFocus();
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Form1->Edit2);
        QTest::keyClick(Form1->Edit2, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), Form1->Edit4);
        QTest::keyClick(Form1->Edit4, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Form1->UpDown1);
    }

    void badFieldTextsReachTheDefaultDisplay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << "abc"
                                      << "'abc' is not a valid floating point value.";
        QTest::newRow("empty") << ""
                               << "'' is not a valid floating point value.";
        QTest::newRow("beyond the doubles") << "1E400"
                                            << "Floating point overflow.";
        // This is the text the field itself shows after a nudge at the largest double. It exceeds
        // 1.7976931348623157E308, so the next key press there ends in this error.
        QTest::newRow("rounded largest double") << "1.79769313486232E308"
                                                << "Floating point overflow.";
    }
    void badFieldTextsReachTheDefaultDisplay()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // Each text is tried in both fields and with both keys, four boxes a row; every round sets
        // the text again and needs a new reader, since one reader takes one box.
        for (TEdit* edit : {Form1->Edit1, Form1->Edit2}) {
            for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
                edit->setText(text);
                const auto seen = ReadNextBox();
                PressKeys(edit, key, 1);
                QVERIFY(seen->shown);
                QCOMPARE(seen->text, message);
                // Errors that come up through the default display carry the program's title and
                // the critical icon, unlike the form's own messages, whose caption is Blad.
                QCOMPARE(seen->caption, QStringLiteral("Krzywnik 2.0"));
                QCOMPARE(seen->icon, QMessageBox::Critical);
                // The failed reading happens before anything is written, so the text stays for the
                // user to correct.
                QCOMPARE(edit->text(), text);
            }
        }
    }
};

QTEST_APPLESS_MAIN_WITH_WINDOWS(TestMainWindow)

#include "test_main_window.moc"
