// The panel of values at a typed x and of the integral over typed bounds.
#include "chart_tools/value_panel.h"

#include "chart_tools/number_texts.h"
#include "chart_tools/polynomial_curve.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/chart.h"
#include "platform/vcl/decimal_separator.h"
#include "plotting/plotted_curve.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The number in a field, or a text saying why there is none.
std::optional<double> Read(const QLineEdit& field, QString& error)
{
    // Spaces around the number don't count: " 2 " is read as "2", and the messages below quote the
    // trimmed text.
    const QString text = field.text().trimmed();
    try {
        // StrToFloat reports a bad text by throwing. EOverflow is caught ahead of the general
        // Exception, so a number too large gets its own message. Either handler sets error and
        // ends in nullopt; on success error is left untouched, so callers pass in an empty one.
        return StrToFloat(text.toStdString(), DecimalSeparator());
    } catch (const EOverflow&) {
        error = QStringLiteral("„%1” leży poza zakresem liczb").arg(text);
    } catch (const Exception&) {
        error = QStringLiteral("„%1” nie jest liczbą").arg(text);
    }
    return std::nullopt;
}

QPushButton* Button(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setAutoDefault(false); // Enter belongs to the field it is typed in
    return button;
}

} // namespace

// Builds the page with no parent for panel_; the fields and labels get theirs when the layouts
// installed on panel_ take them in. Rows are appended from top to bottom, so the order of the
// statements is the order on the screen.
ValuePanel::ValuePanel(TChart& chart, const PlottedCurve& curve)
    : ChartTool(chart, MenuPart::Curve), curve_(curve), panel_(new QWidget)
{
    panel_->setObjectName(QStringLiteral("ValuePanel"));
    panel_->setAccessibleName(QStringLiteral("Wartość w punkcie"));
    auto* grid = new QGridLayout(panel_);
    auto* xLabel = new QLabel(QStringLiteral("&x ="));
    x_ = new QLineEdit;
    xLabel->setBuddy(x_);
    auto* show = Button(QStringLiteral("&Pokaż"));
    grid->addWidget(xLabel, 0, 0);
    grid->addWidget(x_, 0, 1);
    grid->addWidget(show, 0, 2);
    // These three must be added before the integrals: AddResult also appends to labels_, and Text
    // finds the integrals' labels after the values' ones.
    for (const QString& name : {QStringLiteral("p(x) ="), QStringLiteral("p′(x) ="), QStringLiteral("p″(x) =")})
        values_.push_back(AddResult(name));

    auto* bounds = new QHBoxLayout;
    auto* fromLabel = new QLabel(QStringLiteral("Całka &od"));
    from_ = new QLineEdit;
    fromLabel->setBuddy(from_);
    auto* toLabel = new QLabel(QStringLiteral("&do"));
    to_ = new QLineEdit;
    toLabel->setBuddy(to_);
    bounds->addWidget(from_);
    bounds->addWidget(toLabel);
    bounds->addWidget(to_);
    auto* integrate = Button(QStringLiteral("O&blicz"));
    // The next free row: x took row 0 and the three results rows 1 to 3, so the bounds go in row
    // 4.
    int row = grid->rowCount();
    grid->addWidget(fromLabel, row, 0);
    grid->addLayout(bounds, row, 1);
    grid->addWidget(integrate, row, 2);
    for (const QString& name : {QStringLiteral("∫ p(x) dx ="), QStringLiteral("∫ |p(x)| dx =")})
        integrals_.push_back(AddResult(name));

    error_ = new QLabel;
    error_->setWordWrap(true);
    error_->setVisible(false);
    // The two integrals filled rows 5 and 6, so the error gets row 7 across all three columns, the
    // copy button row 8, and the stretch goes to row 9.
    row = grid->rowCount();
    grid->addWidget(error_, row, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    auto* copy = Button(QStringLiteral("&Kopiuj"));
    buttons->addStretch();
    buttons->addWidget(copy);
    grid->addLayout(buttons, row + 1, 0, 1, 3);
    grid->setRowStretch(row + 2, 1); // the fields at the top of their page

    connect(x_, &QLineEdit::returnPressed, this, &ValuePanel::Evaluate);
    connect(show, &QPushButton::clicked, this, &ValuePanel::Evaluate);
    connect(from_, &QLineEdit::returnPressed, this, &ValuePanel::EvaluateIntegral);
    connect(to_, &QLineEdit::returnPressed, this, &ValuePanel::EvaluateIntegral);
    connect(integrate, &QPushButton::clicked, this, &ValuePanel::EvaluateIntegral);
    connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(Text()); });

    connect(&curve, &PlottedCurve::Changed, this, &ValuePanel::CurveChanged);
    QAction* action = AddAction(QStringLiteral("Wartość w punkcie…"), QKeySequence(Qt::Key_W));
    action->setVisible(false); // until there is a curve
    connect(action, &QAction::triggered, this, [this] {
        emit ShowAsked(); // the window shows the page, then the keyboard can go there
        x_->setFocus();
        x_->selectAll();
    });
}

// A window that holds the panel deletes it as its child, and the QPointer is then null. Only a
// panel never placed, or taken out of its parent again, is deleted here; deleting one that has a
// parent would pull it out of a window still using it.
ValuePanel::~ValuePanel()
{
    if (panel_ && !panel_->parent())
        delete panel_;
}

// Appends one row, a label and a read-only field. The label is recorded here, while the caller
// keeps the field in values_ or integrals_, so both lists must grow in the same order.
QLineEdit* ValuePanel::AddResult(const QString& label)
{
    auto* grid = static_cast<QGridLayout*>(panel_->layout());
    auto* name = new QLabel(label);
    auto* value = new QLineEdit;
    value->setReadOnly(true); // selectable and copyable, not typed in
    value->setFrame(false);
    value->setAccessibleName(label);
    name->setBuddy(value);
    const int row = grid->rowCount();
    grid->addWidget(name, row, 0);
    grid->addWidget(value, row, 1, 1, 2);
    labels_.push_back(name);
    return value;
}

// Results of the former curve are cleared, so that none stands beside the new one, and the bounds
// return to the plotted interval.
void ValuePanel::CurveChanged()
{
    Actions().first()->setVisible(!curve_.Empty());
    from_->setText(ShortestText(curve_.From()));
    to_->setText(ShortestText(curve_.To()));
    for (QLineEdit* field : values_)
        field->clear();
    for (QLineEdit* field : integrals_)
        field->clear();
    // A typed x is evaluated again for the new curve, but only while the panel is visible:
    // Evaluate also emits TraceAsked, and a hidden panel should not move the trace.
    if (!x_->text().isEmpty() && !curve_.Empty() && panel_->isVisible())
        Evaluate();
}

void ValuePanel::Evaluate()
{
    if (curve_.Empty())
        return;
    QString error;
    const std::optional<double> read = Read(*x_, error);
    // Set after a good read too, when the empty text hides an earlier message.
    error_->setText(error);
    error_->setVisible(!error.isEmpty());
    if (!read)
        return;
    const double x = read.value();
    // The order of the derivative is also the index in values_: for p(x) = x² at x = 3 the fields
    // get 9, 6 and 2.
    for (int order = 0; order < 3; ++order)
        values_[static_cast<std::size_t>(order)]->setText(
            ShortestText(PolynomialCurve(curve_.Coefficients(), order)(x)));
    emit TraceAsked(x);
}

// Only reads the bounds and passes them on by IntegralAsked; the results come back through
// ShowIntegral. Bounds in descending order are passed on as typed.
void ValuePanel::EvaluateIntegral()
{
    if (curve_.Empty())
        return;
    QString error;
    const std::optional<double> from = Read(*from_, error);
    // The upper bound is read only once the lower one is good, so the message names the first bad
    // field.
    const std::optional<double> to = from ? Read(*to_, error) : std::nullopt;
    error_->setText(error);
    error_->setVisible(!error.isEmpty());
    if (from && to)
        emit IntegralAsked(from.value(), to.value());
}

// The bounds are written back beside the results they belong to. Setting a text does not emit
// returnPressed, so this starts no new calculation.
void ValuePanel::ShowIntegral(double from, double to, std::optional<double> integral, std::optional<double> area)
{
    from_->setText(ShortestText(from));
    to_->setText(ShortestText(to));
    integrals_[0]->setText(ShortestText(integral));
    integrals_[1]->setText(ShortestText(area));
}

// A group with no results is left out along with its x or bounds line, so the text is empty before
// anything is worked out.
QString ValuePanel::Text() const
{
    QStringList lines;
    if (!values_[0]->text().isEmpty())
        lines << QStringLiteral("x = ") + x_->text().trimmed();
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (!values_[i]->text().isEmpty())
            lines << labels_[i]->text() + QLatin1Char(' ') + values_[i]->text();
    if (!integrals_[0]->text().isEmpty())
        lines << QStringLiteral("od %1 do %2").arg(from_->text().trimmed(), to_->text().trimmed());
    // labels_ holds the three values' labels first, so integral 0 has label 3 and integral 1 label
    // 4.
    for (std::size_t i = 0; i < integrals_.size(); ++i)
        if (!integrals_[i]->text().isEmpty())
            lines << labels_[values_.size() + i]->text() + QLatin1Char(' ') + integrals_[i]->text();
    return lines.join(QLatin1Char('\n'));
}
