// Axis labels and the read-out: round decimals written as the program's number text.
#include "platform/rtl/number_text.h"
#include "platform/tee/chart.h"
#include "platform/tee/decimal_rounding.h"
#include "platform/vcl/decimal_separator.h"

#include <QtTest>

#include <cmath>

// Checks number texts at two levels: tables pin what ResolutionText, PixelText and DecadeOf return
// for chosen values, then tickLabels draws a chart and compares the labels on its two axes with
// its ticks. Qt Test calls initTestCase first, then runs a test slot once per row that its _data
// slot adds. The two meet by column name and type, so a QFETCH must match its addColumn. The
// decimal separator set at the start is the state the tests share.
class TestAxisLabels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void resolutionText_data();
    void resolutionText();
    void pixelText_data();
    void pixelText();
    void decadeOf_data();
    void decadeOf();
    void tickLabels_data();
    void tickLabels();
};

// The chart in tickLabels is given no separator, yet its labels are expected with commas, so this
// has to run before it. The text functions are passed theirs directly.
void TestAxisLabels::initTestCase()
{
    SetDecimalSeparator(U',');
}

void TestAxisLabels::resolutionText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("resolution");
    QTest::addColumn<QString>("text");

    QTest::newRow("3 * 0.1") << 3 * 0.1 << 0.1 << "0,3";
    QTest::newRow("7 * 0.1") << 7 * 0.1 << 0.01 << "0,7";
    QTest::newRow("noise around zero") << -2.7755575615628914e-17 << 0.1 << "0";
    // The resolution counts by its decade: 0.17 rounds to tenths, not to multiples of 0.17. So
    // 0.04 gives 0, while 0.06 in the next row gives 0,1.
    QTest::newRow("below half a unit") << 0.04 << 0.17 << "0";
    QTest::newRow("above half a unit") << 0.06 << 0.17 << "0,1";
    QTest::newRow("negative") << -0.30000000000000004 << 0.001 << "-0,3";
    // 0.125 is exact in binary, so this is a true tie; ties to even would give 0,12.
    QTest::newRow("half rounds away from zero") << 0.125 << 0.01 << "0,13";
    QTest::newRow("tens") << 1234.5678 << 10.0 << "1230";
    QTest::newRow("units") << 1234.5678 << 1.0 << "1235";
    QTest::newRow("rounds into the next decade") << 0.96 << 0.1 << "1";
    QTest::newRow("small") << 1.23456e-7 << 1e-9 << "1,23E-7";
    QTest::newRow("large with fine digits asked") << 1e20 << 1e-3 << "1E20";
    QTest::newRow("offset tick") << 1000000.2000000001 << 0.01 << "1000000,2";
    // 1 + 2^-52 takes 17 significant digits to tell from 1, and asking for finer ones in the next
    // row adds none.
    QTest::newRow("beyond 15 digits") << 1.0000000000000002 << 1e-16 << "1,0000000000000002";
    QTest::newRow("17 digits at most") << 1.0000000000000002 << 1e-30 << "1,0000000000000002";
    QTest::newRow("near the top of the range") << 1.7976931348623157e308 << 1e292 << "1,7976931348623157E308";
    // The value is three times the smallest subnormal. Its resolution's decade, 1E-324, is itself
    // too small for a double, so dividing by that power of ten cannot work here.
    QTest::newRow("subnormal") << 1.4821969375237396e-323 << 4.9406564584124654e-324 << "1,5E-323";
}

void TestAxisLabels::resolutionText()
{
    QFETCH(double, value);
    QFETCH(double, resolution);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ResolutionText(value, resolution, U',')), text);
}

void TestAxisLabels::pixelText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("pixel");
    QTest::addColumn<QString>("text");

    // A keyboard trace on x^3 - 4x + 1 over -3..3 at a few hundred pixels.
    QTest::newRow("trace x") << -0.9999999999999983 << 0.0125 << "-1";
    QTest::newRow("trace y") << 3.9999999999999982 << 0.08 << "4";
    // Fewer digits than the pixel's decade where a shorter decimal is near enough.
    QTest::newRow("shorter than the decade") << 1.236 << 0.09 << "1,2";
    // Half a pixel is 0.01, so both 1,23 and 1,24 are near enough; the closer one is wanted. 1,2
    // is 0.034 away, too far.
    QTest::newRow("the nearest of its length") << 1.234 << 0.02 << "1,23";
    QTest::newRow("zero within reach") << 0.004 << 0.01 << "0";
    // Half a pixel is 0.005, so zero is out of reach. 0,01 is near enough and as short, but 0,006
    // is nearer.
    QTest::newRow("just beyond zero's reach") << 0.006 << 0.01 << "0,006";
    QTest::newRow("negative zero") << -0.0 << 0.01 << "0";
    QTest::newRow("rounds into the next decade") << 99.7 << 1.0 << "100";
    QTest::newRow("fine pixel") << 1.0000000000000002 << 1e-20 << "1,0000000000000002";
    // The text lies about 4.86E299 below the value, just inside half a pixel, 5E299; one digit
    // fewer would miss by over 3E300.
    QTest::newRow("near the top of the range") << 1.7976931348623157e308 << 1e300 << "1,79769313E308";
    QTest::newRow("no pixel") << 0.1 << 0.0 << "0,1";
    QTest::newRow("scientific") << 1.23456e-7 << 1e-9 << "1,23E-7";
}

void TestAxisLabels::pixelText()
{
    QFETCH(double, value);
    QFETCH(double, pixel);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(PixelText(value, pixel, U',')), text);
}

void TestAxisLabels::decadeOf_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decade");

    // Exact powers of ten sit on the edge of a decade, where a logarithm rounded slightly low
    // would give one too few.
    QTest::newRow("one") << 1.0 << 0;
    QTest::newRow("just below one") << 0.9999999 << -1;
    QTest::newRow("a tenth") << 0.1 << -1;
    QTest::newRow("a quarter") << 0.25 << -1;
    QTest::newRow("a thousand") << 1000.0 << 3;
    QTest::newRow("5E-6") << 5e-6 << -6;
    QTest::newRow("1E-300") << 1e-300 << -300;
}

void TestAxisLabels::decadeOf()
{
    QFETCH(double, step);
    QFETCH(int, decade);
    QCOMPARE(DecadeOf(step), decade);
}

void TestAxisLabels::tickLabels_data()
{
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QStringList>("some");

    QTest::newRow("unit") << 0.0 << 1.0 << QStringList{"0", "0,2", "0,4", "0,6", "0,8", "1"};
    QTest::newRow("around zero") << -0.35 << 0.35 << QStringList{"-0,2", "-0,1", "0", "0,1", "0,3"};
    QTest::newRow("far from zero") << 1000000.0 << 1000001.0 << QStringList{"1000000,2", "1000000,8"};
    QTest::newRow("tiny") << 0.0 << 2.5e-5 << QStringList{"5E-6", "1E-5", "1,5E-5", "2E-5"};
    QTest::newRow("large") << -3e6 << 3e6 << QStringList{"-2000000", "0", "1000000"};
}

void TestAxisLabels::tickLabels()
{
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QStringList, some);

    TChart chart;
    chart.resize(400, 400);
    chart.xAxis->setRange(lower, upper);
    chart.yAxis->setRange(lower, upper);
    // The tick and label vectors read below are filled by the replot, from the ranges set above.
    chart.replot();
    for (QCPAxis* axis : {chart.xAxis, chart.yAxis}) {
        const QVector<double> ticks = axis->tickVector();
        const QVector<QString> labels = axis->tickVectorLabels();
        // A failed QCOMPARE leaves the test, so the loop below can index both vectors with one i.
        QCOMPARE(labels.size(), ticks.size());
        for (const QString& expected : some)
            QVERIFY2(labels.contains(expected), qPrintable(QStringList(labels.begin(), labels.end()).join(" | ")));
        // Every label is its tick, in few digits and with the comma.
        const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 1.0;
        for (int i = 0; i < labels.size(); ++i) {
            QVERIFY2(!labels[i].contains('.'), qPrintable(labels[i]));
            // Nine characters just fit 1000000,2, the longest label expected above; binary noise
            // in a tick would run past them.
            QVERIFY2(labels[i].size() <= 9, qPrintable(labels[i]));
            // The tolerance scales with the step: at 0.2 near 1000000 it is 2E-10, where
            // neighbouring doubles are about 1.2E-10 apart.
            QVERIFY(std::abs(StrToFloat(labels[i].toStdString(), U',') - ticks[i]) <= step * 1e-9);
        }
    }
}

QTEST_MAIN(TestAxisLabels)
#include "test_axis_labels.moc"
