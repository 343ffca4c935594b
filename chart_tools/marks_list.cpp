// Filling the marks list and copying it.
#include "chart_tools/marks_list.h"

#include "chart_tools/mark_texts.h"
#include "chart_tools/marks_tool.h"
#include "chart_tools/number_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

namespace {

// The order here is the order of the header labels in the constructor and of the cells in Fill, so
// a new column goes before kColumns and gets an entry in both. kColumns comes last and so counts
// the columns: 4.
enum Column { kKind, kX, kY, kMultiplicity, kColumns };

} // namespace

MarksList::MarksList(const MarksTool& marks, QWidget* parent) : QTableWidget(parent), marks_(marks)
{
    setObjectName(QStringLiteral("MarksList"));
    setAccessibleName(texts::kMarksListTitle);
    setColumnCount(kColumns);
    setHorizontalHeaderLabels(
        {texts::kMarkKindColumn, QStringLiteral("x"), QStringLiteral("y"), texts::kMultiplicityColumn});
    verticalHeader()->setVisible(false);
    // A line of text a row, as a list of numbers reads.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
    // The table stays empty until the tool first reports a change. The tool is held by reference,
    // so it must outlive the list's use of it.
    connect(&marks, &MarksTool::MarksChanged, this, &MarksList::Fill);
}

// Rebuilds every row from the tool's current marks. With marking off Marks() is empty, so the row
// count drops to 0 and the table clears.
void MarksList::Fill()
{
    const std::vector<MarksTool::Mark>& marks = marks_.Marks();
    setRowCount(static_cast<int>(marks.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const MarksTool::Mark& mark = marks[static_cast<std::size_t>(row)];
        // A multiplicity of 0 means the mark is no root, and its cell is left blank. The blank
        // cell still gets an item, which Text() relies on when it reads every cell without a
        // check.
        const QString cells[kColumns] = {mark.kind, ShortestText(mark.x), ShortestText(mark.y),
                                         mark.multiplicity > 0 ? QString::number(mark.multiplicity) : QString()};
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setToolTip(cells[column]);
            if (column != kKind)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one that stood there before.
            setItem(row, column, item);
        }
    }
}

QString MarksList::Text() const
{
    QStringList lines;
    QStringList header;
    for (int column = 0; column < kColumns; ++column)
        header << horizontalHeaderItem(column)->text();
    lines << header.join(QLatin1Char('\t'));
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < kColumns; ++column)
            cells << item(row, column)->text();
        lines << cells.join(QLatin1Char('\t'));
    }
    // The last line ends with a newline too, so an empty list still gives the header line.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void MarksList::keyPressEvent(QKeyEvent* event)
{
    // The whole list is copied whatever rows are selected. Other keys go on to the table, which
    // keeps its own navigation.
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(Text());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
