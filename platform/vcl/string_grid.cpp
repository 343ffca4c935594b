// TStringGrid: the cell store, the header row standing for row 0, live editing and Tab round the row.
#include "platform/vcl/string_grid.h"

#include <QMouseEvent>

#include <QAbstractTableModel>
#include <QShortcut>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <algorithm>

// Holds the texts of both rows for every column ever written, however many are shown.
class TStringGrid::Store : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    int columns() const { return shown; }

    void setColumns(int count)
    {
        if (count > shown) {
            beginInsertColumns({}, shown, count - 1);
            shown = count;
            endInsertColumns();
        } else if (count < shown) {
            beginRemoveColumns({}, count, shown - 1);
            shown = count;
            endRemoveColumns();
        }
    }

    QString text(int col, int row) const
    {
        const std::vector<QString>& texts = row == 0 ? header : cells;
        return col < static_cast<int>(texts.size()) ? texts[col] : QString();
    }

    void setText(int col, int row, const QString& text)
    {
        std::vector<QString>& texts = row == 0 ? header : cells;
        if (col >= static_cast<int>(texts.size())) {
            if (text.isEmpty())
                return;
            texts.resize(col + 1);
        }
        if (texts[col] == text)
            return;
        texts[col] = text;
        if (col >= shown)
            return;
        if (row == 0) {
            emit headerDataChanged(Qt::Horizontal, col, col);
            emit dataChanged(index(0, col), index(0, col), {Qt::AccessibleTextRole});
        }
        else
            emit dataChanged(index(0, col), index(0, col), {Qt::DisplayRole, Qt::EditRole, Qt::AccessibleDescriptionRole});
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shown; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return text(index.column(), 1);
        case Qt::AccessibleTextRole:
            // A screen reader names a cell by its header, x^n, and reads the coefficient after it.
            return text(index.column(), 0);
        case Qt::AccessibleDescriptionRole:
            return text(index.column(), 1).isEmpty() ? QStringLiteral("pusty") : text(index.column(), 1);
        default:
            return {};
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        setText(index.column(), 1, value.toString());
        return true;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return text(section, 0);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }

private:
    int shown = 1;
    std::vector<QString> header;
    std::vector<QString> cells;
};

namespace {

// An editor that writes every change straight into its cell, as a spreadsheet does.
class LiveDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setAccessibleName(index.data(Qt::AccessibleTextRole).toString());
        auto* self = const_cast<LiveDelegate*>(this);
        // Only the user's edits: the view's own setText must not be written back before it
        // knows the editor.
        QObject::connect(editor, &QLineEdit::textEdited, self, [self, editor] { emit self->commitData(editor); });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The write-back of the editor's own change must leave its cursor and undo history alone.
        auto* line = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (line->text() != text)
            line->setText(text);
    }
};

} // namespace

TStringGrid::TStringGrid(QWidget* parent)
    : QTableView(parent)
    , store(new Store(this))
{
    setModel(store);
    setItemDelegate(new LiveDelegate(this));

    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(ScrollPerItem);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setEditTriggers(AnyKeyPressed | EditKeyPressed | DoubleClicked);
    setTabKeyNavigation(true);
    setFocusPolicy(Qt::StrongFocus);

    // Row 0 is the horizontal header: fixed, drawn as a header, never a cell to edit or select.
    QHeaderView* top = horizontalHeader();
    top->setSectionsClickable(false);
    top->setHighlightSections(false);
    top->setSectionsMovable(false);
    top->setSectionResizeMode(QHeaderView::Fixed);
    top->setMinimumSectionSize(1);
    top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    top->setTextElideMode(Qt::ElideNone);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);

    setDefaultColWidth(defaultWidth);
    setDefaultRowHeight(defaultHeight);
    setCurrentIndex(store->index(0, 0));

    // Tab stays in the grid; Ctrl+Tab and Ctrl+Shift+Tab leave it, from a cell or its editor.
    auto* out = new QShortcut(this);
    out->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab)});
    out->setContext(Qt::WidgetWithChildrenShortcut);
    connect(out, &QShortcut::activated, this, [this] { leaveGrid(true); });
    auto* back = new QShortcut(this);
    back->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    back->setContext(Qt::WidgetWithChildrenShortcut);
    connect(back, &QShortcut::activated, this, [this] { leaveGrid(false); });
}

void TStringGrid::leaveGrid(bool forward)
{
    // The window's tab chain, from the grid on, past the grid's own parts.
    QWidget* candidate = this;
    for (;;) {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == nullptr || candidate == this)
            return;
        if (isAncestorOf(candidate) || candidate->window() != window())
            continue;
        if ((candidate->focusPolicy() & Qt::TabFocus) && candidate->isEnabled() && candidate->isVisibleTo(window())) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

int TStringGrid::colCount() const
{
    return store->columns();
}

void TStringGrid::setColCount(int count)
{
    count = std::max(count, 1);
    const int before = colCount();
    const int currentCol = currentIndex().isValid() ? currentIndex().column() : 0;
    store->setColumns(count);
    if (count > before)
        applyColWidths(before);
    // A current cell in a removed column moves to the last one left.
    if (!currentIndex().isValid() || currentCol >= count)
        setCurrentIndex(store->index(0, std::min(currentCol, count - 1)));
}

void TStringGrid::setDefaultColWidth(int width)
{
    defaultWidth = std::max(width, 0);
    widths.clear();
    horizontalHeader()->setDefaultSectionSize(defaultWidth + gridLineWidth);
    for (int col = 0; col < colCount(); ++col)
        horizontalHeader()->resizeSection(col, defaultWidth + gridLineWidth);
}

void TStringGrid::setDefaultRowHeight(int height)
{
    defaultHeight = std::max(height, 0);
    horizontalHeader()->setFixedHeight(defaultHeight + gridLineWidth);
    verticalHeader()->setDefaultSectionSize(defaultHeight + gridLineWidth);
    verticalHeader()->resizeSection(0, defaultHeight + gridLineWidth);
}

int TStringGrid::colWidth(int col) const
{
    if (col < 0)
        return 0;
    if (col < static_cast<int>(widths.size()) && widths[col] > 0)
        return widths[col];
    return defaultWidth;
}

void TStringGrid::setColWidth(int col, int width)
{
    if (col < 0)
        return;
    if (col >= static_cast<int>(widths.size()))
        widths.resize(col + 1, 0);
    widths[col] = std::max(width, 1);
    if (col < colCount())
        horizontalHeader()->resizeSection(col, widths[col] + gridLineWidth);
}

void TStringGrid::applyColWidths(int from)
{
    for (int col = from; col < colCount(); ++col)
        horizontalHeader()->resizeSection(col, colWidth(col) + gridLineWidth);
}

QString TStringGrid::Cells(int col, int row) const
{
    if (col < 0 || row < 0 || row >= rowCount())
        return {};
    return store->text(col, row);
}

std::string TStringGrid::CellsUtf8(int col, int row) const
{
    return Cells(col, row).toStdString();
}

void TStringGrid::SetCells(int col, int row, const QString& text)
{
    if (col < 0 || row < 0 || row >= rowCount())
        return;
    store->setText(col, row, text);
}

void TStringGrid::SetCells(int col, int row, std::string_view utf8)
{
    SetCells(col, row, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void TStringGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex before = currentIndex();
    QTableView::mousePressEvent(event);
    const QModelIndex hit = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && hit.isValid() && hit == before && state() != EditingState)
        edit(hit);
}

bool TStringGrid::focusNextPrevChild(bool next)
{
    if (!isEnabled())
        return QTableView::focusNextPrevChild(next);
    const QModelIndex target = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
    if (target.isValid())
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    return true;
}
