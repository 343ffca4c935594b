// TStringGrid: a one-row text grid under a fixed header row, with columns that keep their texts.
#pragma once

#include <QTableView>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TStringGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(int colCount READ colCount WRITE setColCount)
    // The shape is fixed: the header row 0 above the editable row 1, no fixed columns.
    Q_PROPERTY(int rowCount READ rowCount CONSTANT)
    Q_PROPERTY(int fixedRows READ fixedRows CONSTANT)
    Q_PROPERTY(int fixedCols READ fixedCols CONSTANT)
    // Sizes exclude the 1-pixel grid line that follows every cell.
    // Setting the default width drops the widths given to single columns.
    Q_PROPERTY(int defaultColWidth READ defaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(int defaultRowHeight READ defaultRowHeight WRITE setDefaultRowHeight)

public:
    static constexpr int kGridLineWidth = 1;

    explicit TStringGrid(QWidget* parent = nullptr);

    int colCount() const;
    // At least 1. Texts of the columns a lower count removes are kept and show again
    // in the same columns when the count is raised.
    void setColCount(int count);
    int rowCount() const { return 2; }
    int fixedRows() const { return 1; }
    int fixedCols() const { return 0; }

    int defaultColWidth() const { return defaultWidth_; }
    void setDefaultColWidth(int width);
    int defaultRowHeight() const { return defaultHeight_; }
    void setDefaultRowHeight(int height);

    // A width for one column, also for a column beyond the count (applied once it exists).
    int colWidth(int col) const;
    void setColWidth(int col, int width);

    // row 0 is the header, row 1 the editable cells. While a cell is being edited its text
    // is what the editor shows. Columns beyond the count keep their texts for later; other
    // rows and negative columns read as empty and ignore writes.
    QString Cells(int col, int row) const;
    std::string CellsUtf8(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    void SetCells(int col, int row, std::string_view utf8);
    void SetCells(int col, int row, const char* utf8) { SetCells(col, row, std::string_view(utf8)); }

    // Which clipboard texts Ctrl+V in a cell's editor hands to the grid: for those the editor
    // closes (its text is in the cell already) and PasteAsked follows, as on the grid itself.
    // Any other text pastes into the editor, as into any field; so does every text while
    // none is set.
    void SetEditorPasteForGrid(std::function<bool(const QString& clipboard)> forGrid);

signals:
    // Ctrl+V or Ctrl+C (the system's keys for them) on the grid itself, and Ctrl+V in a
    // cell's editor with a text SetEditorPasteForGrid gives the grid: the window decides
    // what they do.
    void PasteAsked();
    void CopyAsked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab run round the cells of row 1 (the table view wraps them) and keep
    // the focus in the grid even where the view would hand it on, as with a single column.
    // Ctrl+Tab and Ctrl+Shift+Tab are the ways out.
    bool focusNextPrevChild(bool next) override;
    // A click on the current cell opens its editor at once. (Qt's own trigger for it waits
    // for the double-click time and drops whatever is typed meanwhile.)
    void mousePressEvent(QMouseEvent* event) override;
    // Escape in a cell's editor restores the text the cell had when the edit began.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    class Store;

    void ApplyColWidths(int from);
    // Gives the focus to the next (or the previous) tab stop of the window outside the grid.
    void LeaveGrid(bool forward);
    // Ctrl+V in editor: true when the grid took the clipboard's text (the editor is closed then).
    bool PasteFromEditor(QWidget* editor);

    Store* store_;
    int defaultWidth_ = 64;
    int defaultHeight_ = 24;
    std::vector<int> widths_; // per column, 0 for the default
    std::function<bool(const QString&)> editorPasteForGrid_;
};
