// The table of values: its rows after a plot and for typed bounds, its refusals, Ctrl+C, CSV and its key.
#include "chart_tools/table_rows.h"
#include "chart_tools/value_table.h"
#include "core/derivatives.h"
#include "core/sampling.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/chart.h"
#include "platform/vcl/decimal_separator.h"
#include "plotting/plotted_curve.h"

#include <QAccessible>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

// x^3 - 4x + 1 on [-3, 3].
const std::vector<double> kCubic = {1, 0, -4, 1};
constexpr double kFrom = -3;
constexpr double kTo = 3;

// Compares the bits, so the last digit counts and 0 differs from −0. QCOMPARE on doubles is
// approximate and would let a drifting sum through.
bool Same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Uses the separator in force at the moment of the call, so expected texts follow a test that has
// switched to the point.
QString Text(double value)
{
    return QString::fromStdString(ShortestToStr(value, DecimalSeparator()));
}

// The walk's value at x, none where it leaves the double range.
std::optional<double> WalkValue(const std::vector<double>& c, double x)
{
    try {
        return PolynomialValue(c, x);
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

bool Same(const std::optional<double>& a, const std::optional<double>& b)
{
    // Two missing values are equal, a missing and a present one are not; the order of the
    // conditions keeps the empty ones from being dereferenced.
    return a.has_value() == b.has_value() && (!a || Same(*a, *b));
}

// The line end the table's copies and files have: the system's.
const QString kEnd = QString::fromLatin1(kTextLineEnd.data(), static_cast<qsizetype>(kTextLineEnd.size()));

// A no-break space between each three digits, as the table counts rows.
QString Grouped(const char* digits)
{
    // Lets the data rows be typed with plain spaces: "100 001" here becomes the same digits with
    // U+00A0 between the groups.
    return QString::fromLatin1(digits).replace(QLatin1Char(' '), QChar(0x00A0));
}

} // namespace

// Drives the table the way a user does: init() plots the cubic beside a chart, the tests type into
// the fields, press keys or click buttons, and then compare the rows, the message, the cells and
// the copied text. Expected x values are decimals read with StrToFloat and expected function
// values come from the core functions, both compared bit for bit, so the table must neither
// accumulate rounding nor compute in a way of its own.
class TestValueTable : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultRowsAreThePlottedIntervalInTenSteps();
    void typedBoundsAndStep_data();
    void typedBoundsAndStep();
    void aRequestForTooManyRowsIsCut_data();
    void aRequestForTooManyRowsIsCut();
    void whatMakesNoRowsIsSaidAndTheTableStays_data();
    void whatMakesNoRowsIsSaidAndTheTableStays();
    void valuesBeyondTheRangeAreSaid();
    void ctrlCCopiesTheTableOrTheSelectedRows();
    void csvWithEachSeparator_data();
    void csvWithEachSeparator();
    void textWithEitherLineEnd_data();
    void textWithEitherLineEnd();
    void keyVAsksForTheTableAndSaveAsksForAFile();
    void screenReadersReadTheCells();

private:
    QLineEdit* Field(const QString& label) const;
    void Type(const QString& label, const QString& text);
    QTableView* View() const { return table_->Widget().findChild<QTableView*>(); }

    QWidget* host_ = nullptr;
    TChart* chart_ = nullptr;
    PlottedCurve* curve_ = nullptr;
    ValueTable* table_ = nullptr;
};

void TestValueTable::init()
{
    // The separator is shared by the whole program and some tests set it to the point, so it is
    // put back before each one. The curve comes before the table, which is built on references to
    // the chart and the curve.
    SetDecimalSeparator(U',');
    curve_ = new PlottedCurve;
    host_ = new QWidget;
    auto* layout = new QHBoxLayout(host_);
    chart_ = new TChart;
    table_ = new ValueTable(*chart_, *curve_);
    layout->addWidget(chart_);
    layout->addWidget(&table_->Widget());
    host_->resize(900, 500);
    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_));
    // Plotting is what fills the table: the tests find 11 rows without having asked for them.
    curve_->Set(kCubic, kFrom, kTo);
    chart_->setFocus();
}

void TestValueTable::cleanup()
{
    // The host goes first, taking the chart and the table's widget that its layout placed in it;
    // the curve they were built on has to outlive them.
    delete host_;
    delete curve_;
    host_ = nullptr;
    chart_ = nullptr;
    table_ = nullptr;
    curve_ = nullptr;
}

QLineEdit* TestValueTable::Field(const QString& label) const
{
    // Finds a field by its label's buddy, as a keyboard user reaches it. The label is matched with
    // its ampersand, so it is "&od", not "od". Null when no label has that text or its buddy is
    // not a line edit.
    for (QLabel* name : table_->Widget().findChildren<QLabel*>())
        if (name->text() == label)
            return qobject_cast<QLineEdit*>(name->buddy());
    return nullptr;
}

void TestValueTable::Type(const QString& label, const QString& text)
{
    QLineEdit* field = Field(label);
    QVERIFY(field != nullptr);
    // The old text is cleared first, or the keys would be added to it. Return then submits the
    // fields, so a test that types three of them asks for rows three times and should judge only
    // the state after the last.
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void TestValueTable::defaultRowsAreThePlottedIntervalInTenSteps()
{
    // The cubic is plotted on [−3, 3], so a tenth of the interval is 6 / 10 = 0,6, and ten steps
    // with both ends make 11 rows.
    QCOMPARE(Field(QStringLiteral("&od"))->text(), QStringLiteral("-3"));
    QCOMPARE(Field(QStringLiteral("&do"))->text(), QStringLiteral("3"));
    QCOMPARE(Field(QStringLiteral("&krok"))->text(), QStringLiteral("0,6"));
    QCOMPARE(table_->RowCount(), 11);
    QCOMPARE(table_->Message(), QString());
    const TableRows& rows = table_->Rows();
    QVERIFY(Same(rows.x.front(), kFrom));
    QVERIFY(Same(rows.x.back(), kTo));
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        // The expected x is built from whole tenths: for i = 3, −30 + 6 · 3 = −12, read from
        // "-12E-1".
        const double x = rows.x[i];
        // At the doubles of -3, -2,4, …: -1,2 is the double of -1.2, not -3 + 3 · 0.6.
        QVERIFY2(Same(x, StrToFloat(std::to_string(-30 + 6 * static_cast<int>(i)) + "E-1", U'.')), qPrintable(Text(x)));
        // values[0] is the polynomial, values[1] its slope and values[2] the second derivative,
        // each taken at the row's own x.
        QVERIFY2(Same(*rows.values[0][i], PolynomialValue(kCubic, x)), qPrintable(Text(x)));
        QVERIFY2(Same(*rows.values[1][i], DerivativeValue(kCubic, 1, x)), qPrintable(Text(x)));
        QVERIFY2(Same(*rows.values[2][i], DerivativeValue(kCubic, 2, x)), qPrintable(Text(x)));
    }
    // The cells say the same doubles in full.
    const QAbstractItemModel& model = *View()->model();
    // Column 0 of the model is x, so values[k] is shown in column k + 1.
    QCOMPARE(model.index(10, 0).data().toString(), QStringLiteral("3"));
    QCOMPARE(model.index(1, 1).data().toString(), Text(*rows.values[0][1]));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("p′(x)"));

    // A new plot starts the table afresh.
    curve_->Set({2, 0}, 0, 1);
    // The curve is now 2x on [0, 1]: a step of 1 / 10, and 2 · 1 = 2 in the last row.
    QCOMPARE(Field(QStringLiteral("&krok"))->text(), QStringLiteral("0,1"));
    QCOMPARE(table_->RowCount(), 11);
    QVERIFY(Same(table_->Rows().x.back(), 1));
    QVERIFY(Same(*table_->Rows().values[0].back(), 2));
}

void TestValueTable::typedBoundsAndStep_data()
{
    QTest::addColumn<uint>("separator");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("step");
    // The rows' decimals: (fromUnits + i·stepUnits) · 10^exponent, read as a typed number.
    QTest::addColumn<qlonglong>("fromUnits");
    QTest::addColumn<qlonglong>("stepUnits");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("last");
    // In tenths: −15 + 5 · 7 = 20, so the eighth row is at 2, exactly the upper bound.
    QTest::newRow("comma") << uint(U',') << "-1,5"
                           << "2"
                           << "0,5" << -15LL << 5LL << -1 << 8 << 2.0;
    QTest::newRow("point") << uint(U'.') << "0.1"
                           << "1"
                           << "0.1" << 1LL << 1LL << -1 << 10 << 1.0;
    QTest::newRow("hundredths, where a running sum drifts") << uint(U',') << "0"
                                                            << "100"
                                                            << "0,01" << 0LL << 1LL << -2 << 10001 << 100.0;
    // In doubles 0.1 + 3 · 0.2 is 0.7000000000000001, just above 0.7. The row must not be dropped
    // for that: in tenths 1 + 3 · 2 = 7 is the bound itself, so there are four rows.
    QTest::newRow("a hair past do, which it becomes") << uint(U',') << "0,1"
                                                      << "0,7"
                                                      << "0,2" << 1LL << 2LL << -1 << 4 << 0.7;
    // 3 · 0.3 in doubles is 0.8999999999999999; the row is at 0,9, as typing it would be.
    QTest::newRow("a step past the end") << uint(U'.') << "0"
                                         << "1"
                                         << "0.3" << 0LL << 3LL << -1 << 4 << 0.9;
    // Equal bounds give a single row whatever the step, and blanks around a number are accepted.
    QTest::newRow("one row") << uint(U',') << " 2,5 "
                             << "2,5"
                             << "1E-3" << 2500LL << 1LL << -3 << 1 << 2.5;
    // Twice the step leaves the range, the sum does not.
    QTest::newRow("across the whole range") << uint(U'.') << "-1E308"
                                            << "1E308"
                                            << "1E308" << -1LL << 1LL << 308 << 3 << 1e308;
}

void TestValueTable::typedBoundsAndStep()
{
    QFETCH(uint, separator);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, step);
    QFETCH(qlonglong, fromUnits);
    QFETCH(qlonglong, stepUnits);
    QFETCH(int, exponent);
    QFETCH(int, rows);
    QFETCH(double, last);
    // Set before typing, because the same separator decides how the typed text is read.
    SetDecimalSeparator(static_cast<char32_t>(separator));
    Type(QStringLiteral("&od"), from);
    Type(QStringLiteral("&do"), to);
    Type(QStringLiteral("&krok"), step);
    QCOMPARE(table_->Message(), QString());
    QCOMPARE(table_->RowCount(), rows);
    const TableRows& table = table_->Rows();
    for (std::size_t i = 0; i < table.Size(); ++i) {
        // Whole units are added as integers and only then read as a decimal, so no rounding builds
        // up: in the hundredths case row 7 is "7E-2". The last row is checked against its own
        // column, which need not be the upper bound: with a step of 0.3 up to 1 it is 0.9.
        const std::string decimal =
            std::to_string(fromUnits + static_cast<qlonglong>(i) * stepUnits) + "E" + std::to_string(exponent);
        const double x = i + 1 == table.Size() ? last : StrToFloat(decimal, U'.');
        QVERIFY2(Same(table.x[i], x), qPrintable(Text(table.x[i]) + QStringLiteral(" at ") + QString::number(i)));
        // WalkValue is needed for the widest case, where the cubic at ±1E308 leaves the double
        // range and the table must hold no value, while the middle row at 0 has one.
        QVERIFY(Same(table.values[0][i], WalkValue(kCubic, x)));
    }
    const double fromValue = StrToFloat(std::to_string(fromUnits) + "E" + std::to_string(exponent), U'.');
    // The cell shows the number read, not the text typed: " 2,5 " comes back without its blanks.
    QCOMPARE(View()->model()->index(0, 0).data().toString(), Text(fromValue));
}

void TestValueTable::aRequestForTooManyRowsIsCut_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<double>("asked"); // 0 where the count is an estimate
    QTest::addColumn<QString>("count");
    // Both ends count: 1 / 1E-6 steps and the starting row make 1 000 001.
    QTest::newRow("a million and one") << "1E-6" << 1'000'001.0 << Grouped("1 000 001");
    QTest::newRow("one more than the most") << "0,00001" << 100'001.0 << Grouped("100 001");
    QTest::newRow("beyond counting") << "1E-300" << 0.0 << QStringLiteral("około 1E300");
    // 1E-320 is still a double above zero, but 1 / 1E-320 is not within the range, so the count is
    // infinite and the message can only give a lower limit.
    QTest::newRow("beyond the range") << "1E-320" << std::numeric_limits<double>::infinity()
                                      << QStringLiteral("ponad 1E308");
}

void TestValueTable::aRequestForTooManyRowsIsCut()
{
    QFETCH(QString, step);
    QFETCH(double, asked);
    QFETCH(QString, count);
    Type(QStringLiteral("&od"), QStringLiteral("0"));
    Type(QStringLiteral("&do"), QStringLiteral("1"));
    Type(QStringLiteral("&krok"), step);
    // The table holds at most 100 000 rows; the message names both this limit and the number asked
    // for.
    QCOMPARE(table_->RowCount(), 100'000);
    QCOMPARE(table_->Message(),
             QStringLiteral("Pokazano pierwsze %1 z %2 wierszy; zwiększ krok.").arg(Grouped("100 000"), count));
    if (asked != 0)
        QCOMPARE(table_->Rows().asked, asked);
    // The last row shown is the 99 999th step's decimal, read as typed.
    const QString stepText = QString(step).replace(QLatin1Char(','), QLatin1Char('.'));
    // Splits the typed step into whole digits and a power of ten. "0.00001" has 5 places and the
    // digits 000001, so the last row is read from "99999E-5"; "1E-6" has no places and gives
    // "99999E-6".
    const std::string mantissa = stepText.section(QLatin1Char('E'), 0, 0).toStdString();
    const int exponent = stepText.contains(QLatin1Char('E')) ? stepText.section(QLatin1Char('E'), 1).toInt() : 0;
    const std::size_t point = mantissa.find('.');
    const int places = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    std::string digits = mantissa;
    if (point != std::string::npos)
        digits.erase(point, 1);
    const std::string last = std::to_string(99'999 * std::stoll(digits)) + "E" + std::to_string(exponent - places);
    QVERIFY(Same(table_->Rows().x.back(), StrToFloat(last, U'.')));
    // Exactly the most is no cut.
    Type(QStringLiteral("&do"), QStringLiteral("99999"));
    // From 0 to 99 999 by ones is exactly 100 000 rows, so the message about the cut has to
    // disappear.
    Type(QStringLiteral("&krok"), QStringLiteral("1"));
    QCOMPARE(table_->RowCount(), 100'000);
    QCOMPARE(table_->Message(), QString());
}

void TestValueTable::whatMakesNoRowsIsSaidAndTheTableStays_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Each case spoils one field and leaves the other two as the plot set them: −3, 3 and 0,6. The
    // message names the field without the ampersand of its label.
    QTest::newRow("not a number") << "&od"
                                  << "abc"
                                  << "od: „abc” nie jest liczbą";
    QTest::newRow("a point where the comma is the separator") << "&krok"
                                                              << "0.5"
                                                              << "krok: „0.5” nie jest liczbą";
    QTest::newRow("empty") << "&krok"
                           << ""
                           << "krok: „” nie jest liczbą";
    // Well formed but too large for a double, so it gets a message different from the one for text
    // that is no number.
    QTest::newRow("beyond the range") << "&do"
                                      << "1E400"
                                      << "do: „1E400” leży poza zakresem liczb";
    QTest::newRow("step zero") << "&krok"
                               << "0"
                               << "Krok musi być większy od zera.";
    QTest::newRow("negative step") << "&krok"
                                   << "-0,5"
                                   << "Krok musi być większy od zera.";
    // 4 is a proper number, refused only because the upper bound is still 3.
    QTest::newRow("od after do") << "&od"
                                 << "4"
                                 << "„od” nie może być większe niż „do”.";
}

void TestValueTable::whatMakesNoRowsIsSaidAndTheTableStays()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Taken before typing, to show that a refused request changes neither the rows nor the text
    // that would be copied.
    const std::vector<double> before = table_->Rows().x;
    const QString copied = table_->Text();
    Type(field, text);
    QCOMPARE(table_->Message(), message);
    QCOMPARE(table_->RowCount(), 11);
    QCOMPARE(table_->Rows().x, before);
    QCOMPARE(table_->Text(), copied);
    // Mended, the same fields fill it again, and the message goes.
    Field(QStringLiteral("&od"))->setText(QStringLiteral("-1"));
    Field(QStringLiteral("&do"))->setText(QStringLiteral("1"));
    Field(QStringLiteral("&krok"))->setText(QStringLiteral("1"));
    for (QPushButton* button : table_->Widget().findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("&Pokaż"))
            button->click();
    QCOMPARE(table_->Message(), QString());
    QCOMPARE(table_->RowCount(), 3);
}

void TestValueTable::valuesBeyondTheRangeAreSaid()
{
    const std::vector<double> seventh = {1, 0, 0, 0, 0, 0, 0, 0};
    // At 1E40 the seventh power is 1E280, still a double; at 1E200 it and both derivatives, 7x⁶
    // and 42x⁵, overflow.
    curve_->Set(seventh, 1e40, 1e200);
    Type(QStringLiteral("&krok"), QStringLiteral("1E200"));
    // 1E40 + 1E200 passes the upper bound by far less than a double can tell, so the second row is
    // the bound itself.
    QCOMPARE(table_->RowCount(), 2);
    const QStringList lines = table_->Text().split(kEnd);
    QCOMPARE(lines.value(1), QStringList({QStringLiteral("1E40"), Text(1e280), Text(DerivativeValue(seventh, 1, 1e40)),
                                          Text(DerivativeValue(seventh, 2, 1e40))})
                                 .join(QLatin1Char('\t')));
    // An overflow is written out in the cell's place, so the line keeps its four columns.
    QCOMPARE(lines.value(2), QStringLiteral("1E200\tpoza zakresem liczb\tpoza zakresem liczb\tpoza zakresem liczb"));
    QCOMPARE(View()->model()->index(1, 3).data().toString(), QStringLiteral("poza zakresem liczb"));
}

void TestValueTable::ctrlCCopiesTheTableOrTheSelectedRows()
{
    QTableView& view = *View();
    view.setFocus();
    const TableRows& rows = table_->Rows();
    // Builds a line from the stored doubles, for rows whose values are awkward to write by hand.
    auto line = [&rows](std::size_t i) {
        return QStringList{Text(rows.x[i]), Text(*rows.values[0][i]), Text(*rows.values[1][i]),
                           Text(*rows.values[2][i])}
            .join(QLatin1Char('\t'));
    };
    const QString header = QStringLiteral("x\tp(x)\tp′(x)\tp″(x)");

    // With nothing selected, Ctrl+C takes the whole table.
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    const QString all = QApplication::clipboard()->text();
    QCOMPARE(all, table_->Text());
    QStringList lines = all.split(kEnd);
    QCOMPARE(lines.size(), 13); // the header, 11 rows and the end of the last
    QCOMPARE(lines[0], header);
    // By hand at −3: −27 + 12 + 1 = −14, then 3 · 9 − 4 = 23 and 6 · (−3) = −18.
    QCOMPARE(lines[1], QStringLiteral("-3\t-14\t23\t-18"));
    QCOMPARE(lines[2], line(1));
    QVERIFY(lines[2].startsWith(QStringLiteral("-2,4\t")));
    QCOMPARE(lines[11], QStringLiteral("3\t16\t23\t18"));
    QCOMPARE(lines[12], QString());

    // Rows selected out of order come in the table's order.
    view.selectionModel()->select(view.model()->index(7, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view.selectionModel()->select(view.model()->index(5, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), header + kEnd + QStringLiteral("0\t1\t-4\t0") + kEnd + line(7) + kEnd);
}

void TestValueTable::csvWithEachSeparator_data()
{
    QTest::addColumn<uint>("separator");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("second");
    // Fields are parted by a semicolon when numbers have a decimal comma, and by a comma when they
    // have a point; otherwise "-2,4" would fall into two fields.
    QTest::newRow("comma") << uint(U',') << "x;p(x);p′(x);p″(x)"
                           << "-2,4;%1;%2;%3";
    QTest::newRow("point") << uint(U'.') << "x,p(x),p′(x),p″(x)"
                           << "-2.4,%1,%2,%3";
}

void TestValueTable::csvWithEachSeparator()
{
    QFETCH(uint, separator);
    QFETCH(QString, header);
    QFETCH(QString, second);
    // Changed after the table was filled: the file takes the separator in force when it is
    // written, not when the rows were made.
    SetDecimalSeparator(static_cast<char32_t>(separator));
    const TableRows& rows = table_->Rows();
    QBuffer file;
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(table_->WriteCsv(file));
    const QByteArray bytes = file.data();
    // The bytes must begin with the header itself in UTF-8, with nothing before it.
    QVERIFY(bytes.startsWith((header + kEnd).toUtf8()));
    const QStringList lines = QString::fromUtf8(bytes).split(kEnd);
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines[2], second.arg(Text(*rows.values[0][1]), Text(*rows.values[1][1]), Text(*rows.values[2][1])));
    QCOMPARE(lines[12], QString());

    QBuffer closed;
    // Has to stand before the call that causes the warning; Qt Test also fails the test if the
    // warning doesn't come. Writing to a device that isn't open must be reported as false.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): device not open");
    QVERIFY(!table_->WriteCsv(closed));
}

void TestValueTable::textWithEitherLineEnd_data()
{
    QTest::addColumn<QString>("lineEnd");
    QTest::newRow("LF, as elsewhere") << QStringLiteral("\n");
    QTest::newRow("CR LF, as on Windows") << QStringLiteral("\r\n");
}

void TestValueTable::textWithEitherLineEnd()
{
    QFETCH(QString, lineEnd);
    TableRows rows;
    // Rows made by hand and given straight to TableText, so both line ends are tested on every
    // system. The second row lacks its first value, which has to appear as the given word "brak".
    rows.x = {-0.5, 2};
    rows.values[0] = {0.25, std::nullopt};
    rows.values[1] = {-1.0 / 3, 1e300};
    // 4.94…E-324 is the smallest double above zero and must not be written as 0.
    rows.values[2] = {0, 4.9406564584124654e-324};
    const std::string end = lineEnd.toStdString();
    auto text = [](double value) { return QString::fromStdString(ShortestToStr(value, U',')); };
    // Rows in the order asked, each ended, and no other line end anywhere.
    QCOMPARE(QString::fromStdString(TableText(rows, {1, 0}, U',', ';', "brak", end)),
             QStringLiteral("x;p(x);p′(x);p″(x)") + lineEnd + QStringLiteral("2;brak;") + text(1e300) + ';' +
                 text(4.9406564584124654e-324) + lineEnd + QStringLiteral("-0,5;0,25;") + text(-1.0 / 3) +
                 QStringLiteral(";0") + lineEnd);
}

void TestValueTable::keyVAsksForTheTableAndSaveAsksForAFile()
{
    QSignalSpy shown(table_, &ValueTable::ShowAsked);
    QSignalSpy saved(table_, &ValueTable::SaveAsked);
    // value(0) gives null for an empty list, which the next line catches.
    QAction* action = table_->Actions().value(0);
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), QStringLiteral("Tabela wartości"));
    QVERIFY(action->isVisible());
    QTest::keyClick(chart_, Qt::Key_V);
    QCOMPARE(shown.count(), 1);
    // The key does more than send the signal: it puts the cursor in the first field, ready for
    // typing.
    QCOMPARE(QApplication::focusWidget(), Field(QStringLiteral("&od")));

    for (QPushButton* button : table_->Widget().findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("&Zapisz…"))
            button->click();
    // The button only asks, through the signal; choosing the file and writing it are left to
    // whoever listens.
    QCOMPARE(saved.count(), 1);

    // No curve, no table: the key does nothing.
    curve_->Clear();
    // Qt doesn't trigger a hidden action's shortcut, so hiding it is enough to silence the key.
    QVERIFY(!action->isVisible());
    QCOMPARE(table_->RowCount(), 0);
    // The first V moved the focus to a field. It goes back to the chart so that the second press
    // differs only in the missing curve.
    chart_->setFocus();
    QTest::keyClick(chart_, Qt::Key_V);
    QCOMPARE(shown.count(), 1);
}

void TestValueTable::screenReadersReadTheCells()
{
    QTableView& view = *View();
    QCOMPARE(view.accessibleName(), QStringLiteral("Tabela wartości"));
    // Qt keeps and frees this interface itself, so it must not be deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(accessible != nullptr);
    QAccessibleTableInterface* cells = accessible->tableInterface();
    QVERIFY(cells != nullptr);
    // The header isn't counted as a row: cell (0, 1) is already p(−3) = −14. The four columns are
    // x, the polynomial and its two derivatives.
    QCOMPARE(cells->rowCount(), 11);
    QCOMPARE(cells->columnCount(), 4);
    QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("-14"));
    QCOMPARE(cells->columnDescription(3), QStringLiteral("p″(x)"));
}

QTEST_MAIN(TestValueTable)
#include "test_value_table.moc"
