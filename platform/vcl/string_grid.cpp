// TStringGrid: the cell store, the header row standing for row 0, live editing and Tab round the row.
#include "platform/vcl/string_grid.h"

#include <QMouseEvent>

#include <QAbstractTableModel>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

// Holds the texts of both rows for every column ever written, however many are shown.
class TStringGrid::Store : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int Columns() const { return shown_; }

    void SetColumns(int count)
    {
        if (count > shown_) {
            beginInsertColumns({}, shown_, count - 1);
            shown_ = count;
            endInsertColumns();
        } else if (count < shown_) {
            beginRemoveColumns({}, count, shown_ - 1);
            shown_ = count;
            endRemoveColumns();
        }
    }

    QString Text(int col, int row) const
    {
        const std::vector<QString>& texts = row == 0 ? header_ : cells_;
        return col < static_cast<int>(texts.size()) ? texts[col] : QString();
    }

    void SetText(int col, int row, const QString& text)
    {
        std::vector<QString>& texts = row == 0 ? header_ : cells_;
        if (col >= static_cast<int>(texts.size())) {
            if (text.isEmpty())
                return;
            texts.resize(col + 1);
        }
        if (texts[col] == text)
            return;
        texts[col] = text;
        if (col >= shown_)
            return;
        if (row == 0) {
            emit headerDataChanged(Qt::Horizontal, col, col);
            emit dataChanged(index(0, col), index(0, col), {Qt::AccessibleTextRole});
        } else {
            emit dataChanged(index(0, col), index(0, col),
                             {Qt::DisplayRole, Qt::EditRole, Qt::AccessibleDescriptionRole});
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shown_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return Text(index.column(), 1);
        case Qt::AccessibleTextRole:
            // A screen reader names a cell by its header, x^n, and reads the coefficient after it.
            return Text(index.column(), 0);
        case Qt::AccessibleDescriptionRole:
            return Text(index.column(), 1).isEmpty() ? QStringLiteral("pusty") : Text(index.column(), 1);
        default: return {};
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        SetText(index.column(), 1, value.toString());
        return true;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return Text(section, 0);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }

private:
    int shown_ = 1;
    std::vector<QString> header_;
    std::vector<QString> cells_;
};

namespace {

constexpr char kTextBeforeEdit[] = "textBeforeEdit";

// A cell's editor whose Ctrl+V the grid may take, for a text that is more than one cell's.
class CellEditor : public QLineEdit {
public:
    CellEditor(std::function<bool(QWidget*)> pasteToGrid, QWidget* parent)
        : QLineEdit(parent), pasteToGrid_(std::move(pasteToGrid))
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The field itself claims the key before any shortcut of the window, so it is asked here.
        if (event->matches(QKeySequence::Paste) && pasteToGrid_(this)) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    std::function<bool(QWidget*)> pasteToGrid_;
};

// An editor that writes every change straight into its cell, as a spreadsheet does.
class LiveDelegate : public QStyledItemDelegate {
public:
    LiveDelegate(std::function<bool(QWidget*)> pasteToGrid, QObject* parent)
        : QStyledItemDelegate(parent), pasteToGrid_(std::move(pasteToGrid))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new CellEditor(pasteToGrid_, parent);
        editor->setFrame(false);
        // What Escape brings back: the text the cell had before this edit.
        editor->setProperty(kTextBeforeEdit, index.data(Qt::EditRole));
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

private:
    std::function<bool(QWidget*)> pasteToGrid_;
};

} // namespace

TStringGrid::TStringGrid(QWidget* parent) : QTableView(parent), store_(new Store(this))
{
    setModel(store_);
    setItemDelegate(new LiveDelegate([this](QWidget* editor) { return PasteFromEditor(editor); }, this));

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

    setDefaultColWidth(defaultWidth_);
    setDefaultRowHeight(defaultHeight_);
    setCurrentIndex(store_->index(0, 0));

    // Tab stays in the grid; Ctrl+Tab and Ctrl+Shift+Tab leave it, from a cell or its editor.
    auto* out = new QShortcut(this);
    out->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab)});
    out->setContext(Qt::WidgetWithChildrenShortcut);
    connect(out, &QShortcut::activated, this, [this] { LeaveGrid(true); });
    auto* back = new QShortcut(this);
    back->setKeys(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    back->setContext(Qt::WidgetWithChildrenShortcut);
    connect(back, &QShortcut::activated, this, [this] { LeaveGrid(false); });
}

void TStringGrid::LeaveGrid(bool forward)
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
    return store_->Columns();
}

void TStringGrid::setColCount(int count)
{
    count = std::max(count, 1);
    const int before = colCount();
    const int currentCol = currentIndex().isValid() ? currentIndex().column() : 0;
    store_->SetColumns(count);
    if (count > before)
        ApplyColWidths(before);
    // A current cell in a removed column moves to the last one left.
    if (!currentIndex().isValid() || currentCol >= count)
        setCurrentIndex(store_->index(0, std::min(currentCol, count - 1)));
}

void TStringGrid::setDefaultColWidth(int width)
{
    defaultWidth_ = std::max(width, 0);
    widths_.clear();
    horizontalHeader()->setDefaultSectionSize(defaultWidth_ + kGridLineWidth);
    for (int col = 0; col < colCount(); ++col)
        horizontalHeader()->resizeSection(col, defaultWidth_ + kGridLineWidth);
}

void TStringGrid::setDefaultRowHeight(int height)
{
    defaultHeight_ = std::max(height, 0);
    horizontalHeader()->setFixedHeight(defaultHeight_ + kGridLineWidth);
    verticalHeader()->setDefaultSectionSize(defaultHeight_ + kGridLineWidth);
    verticalHeader()->resizeSection(0, defaultHeight_ + kGridLineWidth);
}

int TStringGrid::colWidth(int col) const
{
    if (col < 0)
        return 0;
    if (col < static_cast<int>(widths_.size()) && widths_[col] > 0)
        return widths_[col];
    return defaultWidth_;
}

void TStringGrid::setColWidth(int col, int width)
{
    if (col < 0)
        return;
    if (col >= static_cast<int>(widths_.size()))
        widths_.resize(col + 1, 0);
    widths_[col] = std::max(width, 1);
    if (col < colCount())
        horizontalHeader()->resizeSection(col, widths_[col] + kGridLineWidth);
}

void TStringGrid::ApplyColWidths(int from)
{
    for (int col = from; col < colCount(); ++col)
        horizontalHeader()->resizeSection(col, colWidth(col) + kGridLineWidth);
}

QString TStringGrid::Cells(int col, int row) const
{
    if (col < 0 || row < 0 || row >= rowCount())
        return {};
    return store_->Text(col, row);
}

std::string TStringGrid::CellsUtf8(int col, int row) const
{
    return Cells(col, row).toStdString();
}

void TStringGrid::SetCells(int col, int row, const QString& text)
{
    if (col < 0 || row < 0 || row >= rowCount())
        return;
    store_->SetText(col, row, text);
}

void TStringGrid::SetCells(int col, int row, std::string_view utf8)
{
    SetCells(col, row, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        emit PasteAsked();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        emit CopyAsked();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TStringGrid::SetEditorPasteForGrid(std::function<bool(const QString&)> forGrid)
{
    editorPasteForGrid_ = std::move(forGrid);
}

bool TStringGrid::PasteFromEditor(QWidget* editor)
{
    if (!editorPasteForGrid_ || !editorPasteForGrid_(QGuiApplication::clipboard()->text()))
        return false;
    // Closed first, without a commit: every keystroke is in the cell already, and what the
    // paste writes into the cells must not meet an open editor's text afterwards.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    emit PasteAsked();
    return true;
}

void TStringGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex before = currentIndex();
    QTableView::mousePressEvent(event);
    const QModelIndex hit = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && hit.isValid() && hit == before && state() != EditingState)
        edit(hit);
}

void TStringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The edit went into the cell as it was typed: Escape (which asks for the model's text
    // back) puts back the text from before it.
    const QVariant before = editor ? editor->property(kTextBeforeEdit) : QVariant();
    const QModelIndex index = currentIndex();
    QTableView::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::RevertModelCache && before.isValid() && index.isValid())
        store_->setData(index, before, Qt::EditRole);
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
