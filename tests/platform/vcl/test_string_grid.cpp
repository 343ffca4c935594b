// Tests of TStringGrid: kept texts, the header row, Tab round the row, live editing, scroll bars, sizes.
#include "platform/vcl/fonts.h"
#include "platform/vcl/string_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// The coefficient grid as the main window holds it.
struct Window {
    // Declared first because members are initialised in this order and the two below take its
    // address as parent. The root deletes both, so nothing here needs a delete.
    QWidget root;
    TStringGrid* grid = new TStringGrid(&root);
    // A second widget that accepts focus, outside the grid. Without it, a Tab that escaped the
    // grid would have nowhere to go and the tests would not notice.
    QLineEdit* next = new QLineEdit(&root);

    Window()
    {
        InstallFontSubstitutes();
        root.resize(456, 307);
        // The tests rely on this size: 393 less a 2-pixel frame on each side leaves the 389-pixel
        // viewport that decides when the scroll bar appears.
        grid->setGeometry(16, 24, 393, 89);
        QFont font("Arial");
        font.setBold(true);
        font.setPixelSize(13);
        grid->setFont(font);
        // With its grid line this column takes 58 pixels, while a column of default width takes
        // 65.
        grid->setColWidth(0, 57);
        next->setGeometry(16, 150, 57, 26);
    }

    // Key clicks sent to focus() need an active window, as there is no focus widget before that.
    // Returns false if the window does not become active in time, so callers wrap it in QVERIFY.
    bool showActive()
    {
        root.show();
        QApplication::setActiveWindow(&root);
        return QTest::qWaitForWindowActive(&root);
    }

    // Names the columns by falling powers: three columns get x^2, x^1 and x^0. Set the column
    // count first, because the names depend on it.
    void headers()
    {
        for (int col = 0; col < grid->colCount(); ++col)
            grid->SetCells(col, 0, "x^" + QString::number(grid->colCount() - 1 - col));
    }

    QWidget* focus() const { return QApplication::focusWidget(); }
    bool focusInGrid() const { return focus() == grid || grid->isAncestorOf(focus()); }
    // Finds the open editor through the focus, so an editor without focus counts as none. The
    // ancestor check keeps the field outside the grid from being taken for one.
    QLineEdit* editor() const
    {
        auto* line = qobject_cast<QLineEdit*>(focus());
        return line && grid->isAncestorOf(line) ? line : nullptr;
    }
};

// The second pass handles events that were posted while the first was running, such as layout work
// that follows a resize.
void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Empty parts are kept, so "a,b,c,d,," gives six entries, the last two standing for empty cells.
QStringList Split(const QString& list)
{
    return list.split(',');
}

} // namespace

// Slots that need focus, keys or visible geometry use a Window; the others work on a bare
// TStringGrid. Two numberings meet here: Cells(col, row) counts the header as row 0, while the
// model leaves it out and takes the row first. Cells(1, 1) is therefore model index (0, 1).
class TestStringGrid : public QObject {
    Q_OBJECT

private slots:
    void shapeAtStart()
    {
        Window window;
        TStringGrid& grid = *window.grid;
        QCOMPARE(grid.colCount(), 1);
        QCOMPARE(grid.rowCount(), 2);
        QCOMPARE(grid.fixedRows(), 1);
        QCOMPARE(grid.fixedCols(), 0);
        QCOMPARE(grid.defaultColWidth(), 64);
        QCOMPARE(grid.defaultRowHeight(), 24);
        // One less than rowCount(), because the header row is not a model row.
        QCOMPARE(grid.model()->rowCount(), 1);
        QCOMPARE(grid.currentIndex(), grid.model()->index(0, 0));
        QVERIFY(grid.showGrid());
        QVERIFY(grid.focusPolicy() & Qt::TabFocus);
    }

    void propertiesByName()
    {
        // uic sets these through the setters; the meta-object must know each one by this name.
        TStringGrid grid;
        QVERIFY(grid.setProperty("colCount", 3));
        QVERIFY(grid.setProperty("defaultColWidth", 70));
        QVERIFY(grid.setProperty("defaultRowHeight", 20));
        QCOMPARE(grid.colCount(), 3);
        QCOMPARE(grid.colWidth(2), 70);
        QCOMPARE(grid.defaultRowHeight(), 20);
        QCOMPARE(grid.property("rowCount").toInt(), 2);
        QCOMPARE(grid.property("fixedRows").toInt(), 1);
        QCOMPARE(grid.property("fixedCols").toInt(), 0);
        // The property can be read but has no setter, so setProperty returns false and the count
        // stays at 2.
        QVERIFY(!grid.setProperty("rowCount", 3));
        QCOMPARE(grid.rowCount(), 2);
    }

    void columnCountKeepsTexts_data()
    {
        // The counts are applied from left to right. In "4,2,6" the texts c and d are out of range
        // at 2, reappear at 6, and columns 4 and 5 come up empty.
        QTest::addColumn<QString>("counts"); // the first is where the texts are typed
        QTest::addColumn<QString>("shown");  // cells of row 1 shown at the last count

        QTest::newRow("3 down to 1 and back") << "3,1,3"
                                              << "a,b,c";
        QTest::newRow("4 down to 2, up to 6") << "4,2,6"
                                              << "a,b,c,d,,";
        QTest::newRow("4 down to 1 in steps, up to 4") << "4,3,2,1,2,3,4"
                                                       << "a,b,c,d";
        // A count below 1 is raised to 1, so both 0 and -5 leave the first column and its text in
        // place.
        QTest::newRow("down to 0 keeps one column") << "2,0"
                                                    << "a";
        QTest::newRow("negative keeps one column") << "2,-5,2"
                                                   << "a,b";
    }

    void columnCountKeepsTexts()
    {
        QFETCH(QString, counts);
        QFETCH(QString, shown);

        Window window;
        TStringGrid& grid = *window.grid;
        const QStringList steps = Split(counts);
        grid.setColCount(steps.first().toInt());
        window.headers();
        const QString letters = "abcdefgh";
        QStringList headersTyped;
        for (int col = 0; col < grid.colCount(); ++col) {
            grid.SetCells(col, 1, letters.mid(col, 1));
            headersTyped.append(grid.Cells(col, 0));
        }
        for (const QString& count : steps.mid(1))
            grid.setColCount(count.toInt());

        const QStringList expected = Split(shown);
        QCOMPARE(grid.colCount(), expected.size());
        QCOMPARE(grid.model()->columnCount(), expected.size());
        for (int col = 0; col < grid.colCount(); ++col) {
            QCOMPARE(grid.Cells(col, 1), expected[col]);
            // The text is read both through Cells and through the model, since the view paints
            // from the model and the two must agree.
            QCOMPARE(grid.model()->data(grid.model()->index(0, col)).toString(), expected[col]);
            // Columns that did not exist when the headers were typed must have empty ones.
            const QString header = col < headersTyped.size() ? headersTyped[col] : QString();
            QCOMPARE(grid.Cells(col, 0), header);
            QCOMPARE(grid.model()->headerData(col, Qt::Horizontal).toString(), header);
        }
    }

    void currentCellFollowsLoweredCount()
    {
        Window window;
        TStringGrid& grid = *window.grid;
        grid.setColCount(5);
        grid.setCurrentIndex(grid.model()->index(0, 4));
        // Column 4 no longer exists at a count of 2, so the current cell moves to the last
        // remaining column, 1, rather than becoming invalid.
        grid.setColCount(2);
        QCOMPARE(grid.currentIndex(), grid.model()->index(0, 1));
    }

    void headerRowNotEditable()
    {
        Window window;
        TStringGrid& grid = *window.grid;
        grid.setColCount(3);
        window.headers();
        QVERIFY(window.showActive());
        QCOMPARE(window.focus(), &grid);
        grid.setCurrentIndex(grid.model()->index(0, 1));

        QHeaderView* header = grid.horizontalHeader();
        // Aims at column 2 while column 1 is current, so a header click that moved the current
        // cell would show up below.
        const QPoint onHeader(header->sectionViewportPosition(2) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onHeader);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, onHeader);
        QCOMPARE(window.editor(), nullptr);
        QCOMPARE(grid.currentIndex(), grid.model()->index(0, 1));

        // Typed text lands in the cell below, never in the header.
        QTest::keyClick(window.focus(), Qt::Key_Z);
        QVERIFY(window.editor());
        QCOMPARE(grid.Cells(1, 1), QStringLiteral("z"));
        QCOMPARE(grid.Cells(2, 0), QStringLiteral("x^0"));
        QCOMPARE(grid.Cells(1, 0), QStringLiteral("x^1"));
    }

    void tabRunsRoundTheRow_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("keys");    // T: Tab, S: Shift+Tab
        QTest::addColumn<QString>("columns"); // current column after each key

        // Each case runs in both modes because the key takes a different path: to the grid itself
        // when a cell is only selected, to the line edit when an editor is open.
        for (bool editing : {false, true}) {
            const char* mode = editing ? "editing" : "selected";
            QTest::addRow("%s: forward to the end and round", mode) << 3 << 0 << editing << "TTT"
                                                                    << "1,2,0";
            QTest::addRow("%s: back from the first", mode) << 3 << 0 << editing << "S"
                                                           << "2";
            QTest::addRow("%s: back and forth", mode) << 4 << 2 << editing << "SST"
                                                      << "1,0,1";
            QTest::addRow("%s: one column stays", mode) << 1 << 0 << editing << "TS"
                                                        << "0,0";
            // Eight columns need 58 + 7 * 65 = 513 pixels and do not fit in the view, so the round
            // also passes through cells that must be scrolled to.
            QTest::addRow("%s: eight columns round", mode) << 8 << 6 << editing << "TTS"
                                                           << "7,0,7";
        }
    }

    void tabRunsRoundTheRow()
    {
        QFETCH(int, count);
        QFETCH(int, start);
        QFETCH(bool, editing);
        QFETCH(QString, keys);
        QFETCH(QString, columns);

        Window window;
        TStringGrid& grid = *window.grid;
        grid.setColCount(count);
        QVERIFY(window.showActive());
        grid.setCurrentIndex(grid.model()->index(0, start));
        QCOMPARE(window.focus(), &grid);

        const QStringList expected = Split(columns);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const int before = grid.currentIndex().column();
            if (editing) {
                // The digit opens an editor on the current cell, so the Tab that follows goes to
                // the editor.
                QTest::keyClick(window.focus(), Qt::Key_5);
                QVERIFY(window.editor());
            }
            if (keys[i] == 'T')
                QTest::keyClick(window.focus(), Qt::Key_Tab);
            else
                QTest::keyClick(window.focus(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(window.focusInGrid(), "the focus left the grid");
            QCOMPARE(grid.currentIndex().column(), expected[i].toInt());
            QCOMPARE(grid.currentIndex().row(), 0);
            // Leaving the cell by Tab must keep what was typed in it.
            if (editing)
                QCOMPARE(grid.Cells(before, 1), QStringLiteral("5"));
        }
    }

    // The other field accepts Tab focus too, but the grid was created first under the root and so
    // comes first in the tab order.
    void firstTabStop()
    {
        Window window;
        QVERIFY(window.showActive());
        QCOMPARE(window.focus(), window.grid);
    }

    // A click on the current cell followed at once by typing: the typed text counts and
    // stays after the double-click time.
    void clickThenType()
    {
        Window window;
        TStringGrid& grid = *window.grid;
        grid.setColCount(2);
        QVERIFY(window.showActive());
        grid.setFocus();
        const QRect cell = grid.visualRect(grid.currentIndex());
        // The click goes to the native window, so that Qt finds the target widget itself as it
        // does for a real mouse. The position must therefore be in the root's coordinates.
        const QPoint at = grid.viewport()->mapTo(&window.root, cell.center());
        QTest::mouseClick(window.root.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::keyClick(window.focus(), Qt::Key_1);
        // A click on the current cell can make an item view start editing after the double-click
        // interval. Waiting 200 ms longer lets such a delayed edit happen before the next key.
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        QCOMPARE(grid.Cells(0, 1), QStringLiteral("1"));
        // An editor may or may not be open by now. Either way the 2 must be added to the 1, not
        // replace it.
        if (window.editor())
            QTest::keyClick(window.editor(), Qt::Key_2);
        else
            QTest::keyClick(window.focus(), Qt::Key_2);
        QCOMPARE(grid.Cells(0, 1), QStringLiteral("12"));
    }

    void typedTextCountsAtOnce()
    {
        Window window;
        TStringGrid& grid = *window.grid;
        grid.setColCount(2);
        // An existing text, so that the first key can be seen to replace it instead of adding to
        // it.
        grid.SetCells(1, 1, "old");
        QVERIFY(window.showActive());
        grid.setCurrentIndex(grid.model()->index(0, 1));

        // Typing into a selected cell opens the editor with the typed character in place of the text.
        QTest::keyClick(window.focus(), Qt::Key_1);
        QLineEdit* editor = window.editor();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("1"));
        QCOMPARE(grid.Cells(1, 1), QStringLiteral("1"));

        QTest::keyClick(editor, Qt::Key_2);
        QCOMPARE(grid.Cells(1, 1), QStringLiteral("12"));
        // Typing inside the text: the cursor stays where the user put it.
        QTest::keyClick(editor, Qt::Key_Left);
        QTest::keyClick(editor, Qt::Key_Comma);
        QCOMPARE(editor->text(), QStringLiteral("1,2"));
        QCOMPARE(grid.Cells(1, 1), QStringLiteral("1,2"));
        // Shows where the cursor is: behind the comma, Backspace gives "12" again. Had writing to
        // the cell reset the editor and moved the cursor to the end, the result would be "1,".
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(grid.Cells(1, 1), QStringLiteral("12"));
        QCOMPARE(window.editor(), editor);

        // The program's write shows in the open editor too.
        grid.SetCells(1, 1, "7");
        QCOMPARE(editor->text(), QStringLiteral("7"));

        // The delegate closes the editor once the field has seen the key.
        QTest::keyClick(editor, Qt::Key_Return);
        // Polls because the editor is not closed within the key press itself but on a later turn
        // of the event loop.
        QTRY_COMPARE(window.editor(), nullptr);
        QCOMPARE(grid.Cells(1, 1), QStringLiteral("7"));
        QCOMPARE(grid.Cells(0, 1), QString());
    }

    // Ctrl+V or Shift+Insert in an open editor: a text the window wants goes to it through
    // PasteAsked, the editor closed first; any other pastes into the editor.
    void editorPasteForTheGrid_data()
    {
        QTest::addColumn<bool>("filtered"); // SetEditorPasteForGrid called
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("toGrid");
        // The tab character is what the test's filter looks for, so "1\t2" is meant for the grid
        // and "25" for the editor.
        QTest::newRow("taken, Ctrl+V") << true << QStringLiteral("1\t2") << QKeySequence(Qt::CTRL | Qt::Key_V) << true;
        QTest::newRow("taken, Shift+Insert")
            << true << QStringLiteral("1\t2") << QKeySequence(Qt::SHIFT | Qt::Key_Insert) << true;
        QTest::newRow("not taken") << true << QStringLiteral("25") << QKeySequence(Qt::CTRL | Qt::Key_V) << false;
        QTest::newRow("nothing set") << false << QStringLiteral("1\t2") << QKeySequence(Qt::CTRL | Qt::Key_V) << false;
    }
    void editorPasteForTheGrid()
    {
        QFETCH(bool, filtered);
        QFETCH(QString, clipboard);
        QFETCH(QKeySequence, keys);
        QFETCH(bool, toGrid);
        Window window;
        TStringGrid& grid = *window.grid;
        grid.setColCount(2);
        grid.SetCells(0, 1, "old");
        QStringList asked; // what the window was asked with, and the cell's text then
        if (filtered)
            grid.SetEditorPasteForGrid([&](const QString& text) {
                // Recording each call lets the test check that one paste asks exactly once, with
                // the full clipboard text.
                asked << text;
                return text.contains(QLatin1Char('\t'));
            });
        QSignalSpy pastes(&grid, &TStringGrid::PasteAsked);
        QVERIFY(window.showActive());
        // F2 opens the editor on the existing text, where typing a character would replace it. End
        // then drops any selection, so the 1 is appended and gives "old1".
        QTest::keyClick(window.focus(), Qt::Key_F2);
        QLineEdit* editor = window.editor();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_1);
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keySequence(editor, keys);
        QCOMPARE(asked, filtered ? QStringList{clipboard} : QStringList());
        if (toGrid) {
            QCOMPARE(pastes.size(), 1);
            QTRY_COMPARE(window.editor(), nullptr);
            QCOMPARE(window.focus(), window.grid);              // the keys go on in the grid
            QCOMPARE(grid.Cells(0, 1), QStringLiteral("old1")); // what was typed stays
        } else {
            // A refused text is pasted at the cursor like any other: "old1" and "25" give
            // "old125", and the cell follows at once.
            QCOMPARE(pastes.size(), 0);
            QCOMPARE(window.editor(), editor);
            QCOMPARE(editor->text(), QStringLiteral("old1") + clipboard);
            QCOMPARE(grid.Cells(0, 1), editor->text());
        }
    }

    void scrollBars_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("horizontal");

        QTest::newRow("1 column") << 1 << false;
        QTest::newRow("5 columns") << 5 << false;
        // 58 + 5 * 65 = 383 pixels fit in 389. A seventh column makes it 448, so the bar must
        // appear.
        QTest::newRow("6 columns: 57 and 5 of 64 fit") << 6 << false;
        QTest::newRow("7 columns do not fit") << 7 << true;
        QTest::newRow("8 columns") << 8 << true;
    }

    void scrollBars()
    {
        QFETCH(int, count);
        QFETCH(bool, horizontal);

        Window window;
        TStringGrid& grid = *window.grid;
        // Shown first because isVisible() is false for a scroll bar whose window is hidden,
        // whatever the column count.
        QVERIFY(window.showActive());
        grid.setColCount(count);
        window.headers();
        Settle();
        // Inside the 2-pixel sunken border.
        QCOMPARE(grid.frameWidth(), 2);
        // 393 - 2 * 2. A vertical scroll bar taking room beside the cells would make this smaller.
        QCOMPARE(grid.viewport()->width(), 389);
        QCOMPARE(grid.horizontalScrollBar()->isVisible(), horizontal);
        QVERIFY(!grid.verticalScrollBar()->isVisible());
        // Both rows are in view with room to spare under the scroll bar.
        QVERIFY(grid.rowViewportPosition(0) + grid.rowHeight(0) <= grid.viewport()->height());
    }

    void scrollingReachesTheLastColumn()
    {
        Window window;
        TStringGrid& grid = *window.grid;
        QVERIFY(window.showActive());
        grid.setColCount(8);
        Settle();
        // The last column starts at 58 + 6 * 65 = 448, beyond the 389-pixel viewport, so making it
        // current has to scroll the view.
        grid.setCurrentIndex(grid.model()->index(0, 7));
        Settle();
        const QRect last = grid.visualRect(grid.model()->index(0, 7));
        // The whole cell must be in view, not just its left edge.
        QVERIFY(grid.viewport()->rect().contains(last));
        QVERIFY(grid.horizontalScrollBar()->value() > 0);
    }

    void columnWidths()
    {
        Window window;
        TStringGrid& grid = *window.grid;
        // Column 4 does not exist yet. Its width must be remembered and used once the count
        // reaches 6.
        grid.setColWidth(4, 30);
        grid.setColCount(6);
        // Each cell is followed by its 1-pixel grid line.
        QCOMPARE(grid.colWidth(0), 57);
        QCOMPARE(grid.colWidth(1), 64);
        QCOMPARE(grid.columnViewportPosition(1), 58);
        QCOMPARE(grid.columnViewportPosition(2), 58 + 65);
        // Column 0 takes 58, columns 1 to 3 take 65 each and column 4 takes 30 + 1, so column 5
        // starts at 284.
        QCOMPARE(grid.columnViewportPosition(5), 58 + 3 * 65 + 31);
        // The default height of 24 plus the grid line; the header has to match the row below it.
        QCOMPARE(grid.rowHeight(0), 25);
        QCOMPARE(grid.horizontalHeader()->height(), 25);

        // Lowering the count and raising it again keeps the 57 given to column 0.
        grid.setColCount(1);
        grid.setColCount(3);
        QCOMPARE(grid.columnViewportPosition(1), 58);
        QCOMPARE(grid.colWidth(2), 64);

        // A new default width replaces the widths given to single columns.
        grid.setDefaultColWidth(40);
        QCOMPARE(grid.colWidth(0), 40);
        // Two columns of 40 + 1 pixels. The 57 set for column 0 no longer counts.
        QCOMPARE(grid.columnViewportPosition(2), 82);
        grid.setDefaultRowHeight(18);
        QCOMPARE(grid.rowHeight(0), 19);
        QCOMPARE(grid.horizontalHeader()->height(), 19);
    }

    void cellsOutsideTheRows_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        // With two rows, 0 and 1 are the valid ones. A write outside them is dropped and must not
        // land in a neighbouring cell, which the reads of (0, 0) and (0, 1) check.
        QTest::newRow("row 2") << 0 << 2;
        QTest::newRow("row -1") << 0 << -1;
        QTest::newRow("column -1") << -1 << 1;
    }

    void cellsOutsideTheRows()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        TStringGrid grid;
        grid.SetCells(col, row, "x");
        QCOMPARE(grid.Cells(col, row), QString());
        QCOMPARE(grid.Cells(0, 0), QString());
        QCOMPARE(grid.Cells(0, 1), QString());
    }

    void cellBeyondTheCountShowsLater()
    {
        TStringGrid grid;
        // Unlike a row outside the grid, a column beyond the count is stored: the count is still 1
        // here, and the texts appear once it reaches 4.
        grid.SetCells(3, 0, "x^0");
        grid.SetCells(3, 1, "2,5");
        QCOMPARE(grid.Cells(3, 1), QStringLiteral("2,5"));
        grid.setColCount(4);
        QCOMPARE(grid.model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("x^0"));
        QCOMPARE(grid.model()->data(grid.model()->index(0, 3)).toString(), QStringLiteral("2,5"));
    }

    void utf8Cells()
    {
        TStringGrid grid;
        grid.SetCells(0, 0, "x^2");
        // The literal is split before the d because a \x escape takes in all hex digits that
        // follow, and d is one of them. The bytes are UTF-8 and must come back the same from
        // CellsUtf8.
        grid.SetCells(0, 1,
                      std::string("\xc5\x82\xc3\xb3"
                                  "d\xc5\xba"));
        QCOMPARE(grid.Cells(0, 0), QStringLiteral("x^2"));
        QCOMPARE(grid.Cells(0, 1), QString::fromUtf8("\xc5\x82\xc3\xb3"
                                                     "d\xc5\xba"));
        QCOMPARE(grid.CellsUtf8(0, 1), std::string("\xc5\x82\xc3\xb3"
                                                   "d\xc5\xba"));
    }
};

QTEST_MAIN(TestStringGrid)
#include "test_string_grid.moc"
