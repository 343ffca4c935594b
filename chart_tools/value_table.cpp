// The table of values: its fields, its model that writes the numbers as they are shown, copying and saving.
#include "chart_tools/value_table.h"

#include "chart_tools/number_texts.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/chart.h"
#include "platform/tee/points_text.h"
#include "platform/vcl/decimal_separator.h"
#include "plotting/plotted_curve.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIODevice>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

// The rows as a view reads them: the doubles are worked out once, their texts only for
// the cells on screen (a hundred thousand rows would be 400,000 items otherwise).
class TableRowsModel : public QAbstractTableModel {
public:
    explicit TableRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

    const TableRows& Rows() const { return rows_; }
    void SetRows(TableRows rows)
    {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.Size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(kTableColumns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        const auto row = static_cast<std::size_t>(index.row());
        if (index.column() == 0)
            return ShortestText(rows_.x[row]);
        return ShortestText(rows_.values[static_cast<std::size_t>(index.column() - 1)][row]);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < static_cast<int>(kTableColumns.size())) {
            const std::string_view name = kTableColumns[static_cast<std::size_t>(section)];
            return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        }
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    TableRows rows_;
};

namespace {

// Ctrl+C takes the rows, not the one cell an item view copies by itself.
class RowsView : public QTableView {
public:
    explicit RowsView(const ValueTable& table) : table_(table) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            QApplication::clipboard()->setText(table_.SelectedText());
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }

private:
    const ValueTable& table_;
};

// The number in a field, or a text saying why there is none.
std::optional<double> Read(const QLineEdit& field, const QString& name, QString& error)
{
    const QString text = field.text().trimmed();
    try {
        return StrToFloat(text.toStdString(), DecimalSeparator());
    } catch (const EOverflow&) {
        error = QStringLiteral("%1: „%2” leży poza zakresem liczb").arg(name, text);
    } catch (const Exception&) {
        error = QStringLiteral("%1: „%2” nie jest liczbą").arg(name, text);
    }
    return std::nullopt;
}

// A count of rows as a reader takes it in: digits in threes (a space that does not
// break the line between them), and a count too large to hold exactly by its size.
QString CountText(double count)
{
    if (!(count < kExactCount)) {
        if (std::isinf(count))
            return QStringLiteral("ponad ") + QString::fromStdString(FloatToStrDigits(1e308, 1, DecimalSeparator()));
        return QStringLiteral("około ") + QString::fromStdString(FloatToStrDigits(count, 2, DecimalSeparator()));
    }
    QString digits = QString::number(static_cast<qulonglong>(count));
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QChar(0x00A0));
    return digits;
}

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The rows' texts of "poza zakresem liczb", as every number text of the tools says it.
std::string BeyondRange()
{
    return ShortestText(std::optional<double>()).toStdString();
}

QPushButton* Button(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setAutoDefault(false); // Enter belongs to the field it is typed in
    return button;
}

QLineEdit* AddField(QGridLayout& grid, const QString& label)
{
    auto* name = new QLabel(label);
    auto* field = new QLineEdit;
    name->setBuddy(field);
    const int row = grid.rowCount();
    grid.addWidget(name, row, 0);
    grid.addWidget(field, row, 1);
    return field;
}

} // namespace

ValueTable::ValueTable(TChart& chart, const PlottedCurve& curve)
    : ChartTool(chart, MenuPart::Curve), curve_(curve), model_(new TableRowsModel(this)), widget_(new QWidget)
{
    widget_->setObjectName(QStringLiteral("ValueTable"));
    auto* layout = new QVBoxLayout(widget_);
    auto* fields = new QGridLayout;
    from_ = AddField(*fields, QStringLiteral("&od"));
    to_ = AddField(*fields, QStringLiteral("&do"));
    step_ = AddField(*fields, QStringLiteral("&krok"));
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    auto* show = Button(QStringLiteral("&Pokaż"));
    auto* save = Button(QStringLiteral("&Zapisz…"));
    buttons->addWidget(show);
    buttons->addStretch();
    buttons->addWidget(save);
    layout->addLayout(buttons);
    message_ = new QLabel;
    message_->setWordWrap(true);
    message_->setVisible(false);
    layout->addWidget(message_);

    view_ = new RowsView(*this);
    view_->setModel(model_);
    view_->setAccessibleName(QStringLiteral("Tabela wartości"));
    view_->verticalHeader()->setVisible(false);
    // A line of text a row, as a list of numbers reads; fixed, so that a hundred thousand
    // rows need not be measured.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 4);
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setWordWrap(false);
    layout->addWidget(view_, 1);

    for (QLineEdit* field : {from_, to_, step_})
        connect(field, &QLineEdit::returnPressed, widget_, [this] { Fill(); });
    connect(show, &QPushButton::clicked, widget_, [this] { Fill(); });
    connect(save, &QPushButton::clicked, this, &ValueTable::SaveAsked);
    connect(&curve, &PlottedCurve::Changed, widget_, [this] { CurveChanged(); });

    QAction* action = AddAction(QStringLiteral("Tabela wartości"), QKeySequence(Qt::Key_V));
    action->setVisible(false); // until there is a curve
    connect(action, &QAction::triggered, widget_, [this] {
        emit ShowAsked();
        from_->setFocus();
        from_->selectAll();
    });
}

ValueTable::~ValueTable()
{
    delete widget_.data();
}

void ValueTable::CurveChanged()
{
    Actions().first()->setVisible(!curve_.Empty());
    Say({});
    if (curve_.Empty()) {
        for (QLineEdit* field : {from_, to_, step_})
            field->clear();
        model_->SetRows({});
        return;
    }
    const double from = curve_.From();
    const double to = curve_.To();
    // Ten steps; an interval too wide for its difference, or too narrow for a tenth of
    // it, still gets a step.
    double step = (to - from) / 10;
    if (std::isinf(step))
        step = to / 10 - from / 10;
    if (!(step > 0))
        step = to - from;
    from_->setText(ShortestText(from));
    to_->setText(ShortestText(to));
    step_->setText(ShortestText(step));
    Fill();
}

void ValueTable::Fill()
{
    if (curve_.Empty() || !widget_)
        return;
    QString error;
    std::optional<double> read[3];
    QLineEdit* const fields[] = {from_, to_, step_};
    const QString names[] = {QStringLiteral("od"), QStringLiteral("do"), QStringLiteral("krok")};
    for (int i = 0; i < 3; ++i) {
        read[i] = Read(*fields[i], names[i], error);
        if (!read[i]) {
            Say(error);
            fields[i]->setFocus();
            return;
        }
    }
    const TableRequest request{*read[0], *read[1], *read[2]};
    if (!(request.step > 0)) {
        Say(QStringLiteral("Krok musi być większy od zera."));
        step_->setFocus();
        return;
    }
    if (request.from > request.to) {
        Say(QStringLiteral("„od” nie może być większe niż „do”."));
        from_->setFocus();
        return;
    }
    TableRows rows = MakeTableRows(curve_.Coefficients(), request);
    Say(rows.asked > static_cast<double>(rows.Size())
            ? QStringLiteral("Pokazano pierwsze %1 z %2 wierszy; zwiększ krok.")
                  .arg(CountText(static_cast<double>(rows.Size())), CountText(rows.asked))
            : QString());
    model_->SetRows(std::move(rows));
    // Measured on the rows about the top (Qt looks at a thousand), not all of them.
    view_->resizeColumnsToContents();
}

void ValueTable::Say(const QString& message)
{
    message_->setText(message);
    message_->setVisible(!message.isEmpty());
}

const TableRows& ValueTable::Rows() const
{
    return model_->Rows();
}

int ValueTable::RowCount() const
{
    return model_->rowCount();
}

QString ValueTable::Message() const
{
    return message_->text();
}

QString ValueTable::Text() const
{
    std::vector<std::size_t> all(Rows().Size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    return Utf8(TableText(Rows(), all, DecimalSeparator(), '\t', BeyondRange()));
}

QString ValueTable::SelectedText() const
{
    std::vector<std::size_t> rows;
    if (widget_)
        for (const QItemSelectionRange& range : view_->selectionModel()->selection())
            for (int row = range.top(); row <= range.bottom(); ++row)
                rows.push_back(static_cast<std::size_t>(row));
    if (rows.empty())
        return Text();
    // In the table's order, each once, however the selection was gathered.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return Utf8(TableText(Rows(), rows, DecimalSeparator(), '\t', BeyondRange()));
}

bool ValueTable::WriteCsv(QIODevice& device) const
{
    std::vector<std::size_t> all(Rows().Size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    const char32_t separator = DecimalSeparator();
    const std::string text = TableText(Rows(), all, separator, CsvFieldSeparator(separator), BeyondRange());
    return device.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}
