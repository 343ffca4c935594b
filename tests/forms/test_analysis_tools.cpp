// The chart window's analysis tools: the value at a typed x, the derivatives, the tangent and the exact integral.
#include "chart_tools/analysis_panel.h"
#include "chart_tools/derivative_curves.h"
#include "chart_tools/formula_legend.h"
#include "chart_tools/integral_tool.h"
#include "chart_tools/readout.h"
#include "chart_tools/readout_strip.h"
#include "chart_tools/table_rows.h"
#include "chart_tools/tangent_tool.h"
#include "chart_tools/tools_help.h"
#include "chart_tools/trace_tool.h"
#include "chart_tools/value_panel.h"
#include "chart_tools/value_table.h"
#include "chart_tools/view_numbers.h"
#include "core/derivatives.h"
#include "core/exact_polynomial.h"
#include "core/sampling.h"
#include "forms/mafkel__.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/chart.h"
#include "platform/vcl/application.h"
#include "platform/vcl/decimal_separator.h"

#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <tuple>

#include <bit>
#include <vector>

namespace {

// x^3 - 4x + 1 on [-3, 3]: three roots, a maximum and a minimum.
const std::vector<double> kCubic = {1, 0, -4, 1};
constexpr double kFrom = -3;
constexpr double kTo = 3;

bool Same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

QString Text(double value, char32_t separator)
{
    return QString::fromStdString(ShortestToStr(value, separator));
}

// The panel's field that a label names.
QLineEdit* FieldOf(QWidget& panel, const QString& label)
{
    for (QLabel* name : panel.findChildren<QLabel*>())
        if (name->text() == label)
            return qobject_cast<QLineEdit*>(name->buddy());
    return nullptr;
}

QPushButton* ButtonOf(QWidget& panel, const QString& text)
{
    for (QPushButton* button : panel.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class TestAnalysisTools : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void valueAtATypedX_data();
    void valueAtATypedX();
    void valuePanelSaysWhatItCannotRead();
    void keyboardTraceReadsTheViewsDigits();
    void derivativesStepThroughTheirCurves();
    void tangentAtTheTracedPoint();
    void integralOverTheIntervalADragAndTypedBounds();
    void panelBesideThePlot();
    void toolBarNamesTheKeys();
    void tangentFollowsANewPlot();
    void tableRowsAreThePanelsValues();
    void helpNamesEveryKey();
    void everyToolFromTheMenuAndItsKey();

private:
    void Type(QLineEdit* field, const QString& text);

    TForm2* form_ = nullptr;
    TChart* chart_ = nullptr;
};

void TestAnalysisTools::init()
{
    form_ = new TForm2;
    form_->resize(600, 400);
    chart_ = form_->Chart1;
    chart_->SetAnimatedZoom(false);
    TLineSeries& series = *form_->Series1;
    Walk(kCubic, kFrom, kTo, 0.01, [&](double x, double y) { series.AddXY(x, y, "", clBlue); });
    form_->ShowCurve(kCubic, kFrom, kTo);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    chart_->setFocus();
    SetDecimalSeparator(U',');
    chart_->replot();
}

void TestAnalysisTools::cleanup()
{
    delete form_;
    form_ = nullptr;
    chart_ = nullptr;
}

void TestAnalysisTools::Type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void TestAnalysisTools::valueAtATypedX_data()
{
    QTest::addColumn<uint>("separator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("x");
    QTest::newRow("comma") << uint(U',') << QStringLiteral("0,7") << 0.7;
    QTest::newRow("point") << uint(U'.') << QStringLiteral("-2.15") << -2.15;
    QTest::newRow("exponent") << uint(U',') << QStringLiteral(" 1,5E-3 ") << 1.5e-3;
    QTest::newRow("beyond the plot") << uint(U'.') << QStringLiteral("40") << 40.0;
}

void TestAnalysisTools::valueAtATypedX()
{
    QFETCH(uint, separator);
    QFETCH(QString, typed);
    QFETCH(double, x);
    const char32_t sep = static_cast<char32_t>(separator);
    SetDecimalSeparator(sep);
    QTest::keyClick(chart_, Qt::Key_W);
    QWidget& panel = form_->Values().Panel();
    QVERIFY(panel.isVisible());
    Type(FieldOf(panel, QStringLiteral("&x =")), typed);

    // p(x) is what the walk gives at that very x, bit for bit.
    double walked = std::nan("");
    Walk(kCubic, x, x + 1, 1, [&](double at, double y) {
        if (at == x)
            walked = y;
    });
    const QString p = FieldOf(panel, QStringLiteral("p(x) ="))->text();
    QCOMPARE(p, Text(walked, sep));
    QVERIFY(Same(StrToFloat(p.toStdString(), sep), walked));
    QCOMPARE(FieldOf(panel, QStringLiteral("p′(x) ="))->text(), Text(DerivativeValue(kCubic, 1, x), sep));
    QCOMPARE(FieldOf(panel, QStringLiteral("p″(x) ="))->text(), Text(DerivativeValue(kCubic, 2, x), sep));

    // The trace went there, and the view with it.
    QVERIFY(form_->Trace().Tracing());
    // On the chart, to what the view tells apart; in the panel, in full.
    QVERIFY2(form_->Readout().Text().startsWith(
                 QStringLiteral("x = %1   y = %2").arg(XText(*chart_, x), YText(*chart_, walked))),
             qPrintable(form_->Readout().Text()));
    QVERIFY(chart_->XView().TrueLower() <= x && x <= chart_->XView().TrueUpper());
    QVERIFY(chart_->accessibleDescription().contains(QStringLiteral("śledzony punkt: x = ") + XText(*chart_, x)));

    // Kopiuj puts every line on the clipboard.
    QTest::mouseClick(ButtonOf(panel, QStringLiteral("&Kopiuj")), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(QStringLiteral("x = %1\np(x) = %2\np′(x) = ").arg(typed.trimmed(), p)),
             qPrintable(copied));
    form_->Panel().hide();
}

void TestAnalysisTools::valuePanelSaysWhatItCannotRead()
{
    QTest::keyClick(chart_, Qt::Key_W);
    QWidget& panel = form_->Values().Panel();
    QLineEdit* x = FieldOf(panel, QStringLiteral("&x ="));
    Type(x, QStringLiteral("2"));
    const QString before = FieldOf(panel, QStringLiteral("p(x) ="))->text();
    QCOMPARE(before, QStringLiteral("1"));
    struct Case {
        QString typed;
        QString says;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("„abc” nie jest liczbą")},
        {QStringLiteral("2.5"), QStringLiteral("„2.5” nie jest liczbą")}, // the separator is a comma here
        {QStringLiteral("1E400"), QStringLiteral("„1E400” leży poza zakresem liczb")},
    };
    QLabel* error = nullptr;
    for (QLabel* label : panel.findChildren<QLabel*>())
        if (label->wordWrap())
            error = label;
    QVERIFY(error);
    for (const Case& c : cases) {
        Type(x, c.typed);
        QCOMPARE(error->text(), c.says);
        QVERIFY(error->isVisibleTo(&panel));
        QCOMPARE(FieldOf(panel, QStringLiteral("p(x) ="))->text(), before); // left as it was
    }
    // A value beyond the double range is said so, not shown as a number.
    Type(x, QStringLiteral("1E120"));
    QVERIFY(!error->isVisibleTo(&panel));
    QCOMPARE(FieldOf(panel, QStringLiteral("p(x) ="))->text(), QStringLiteral("poza zakresem liczb"));
    form_->Panel().hide();
}

void TestAnalysisTools::keyboardTraceReadsTheViewsDigits()
{
    // The walk from -3 by 0.01 reaches -1 only near it: its sums carry noise.
    const TLineSeries& series = *form_->Series1;
    QVERIFY(series.XValue(200) != -1 && std::abs(series.XValue(200) + 1) < 1e-12);
    QTest::keyClick(chart_, Qt::Key_T);
    QTest::keyClick(chart_, Qt::Key_Home);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(chart_, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(form_->Readout().Text(), QStringLiteral("x = -1   y = 4"));
    // The strip shows it, and a screen reader hears it there.
    QCOMPARE(form_->Strip().Rows().front()->text(), QStringLiteral("x = -1   y = 4"));
    QCOMPARE(form_->Strip().Rows().front()->accessibleName(), QStringLiteral("x = -1   y = 4"));
}

void TestAnalysisTools::derivativesStepThroughTheirCurves()
{
    DerivativeCurves& tool = form_->Derivatives();
    const int points = form_->Series1->Count();
    const QRect area = chart_->axisRect()->rect();
    struct Step {
        int shown;
        QStringList legend;
        QString described;
    };
    const Step steps[] = {
        {1, {"p(x) = x³ − 4x + 1", "p′(x) = 3x² − 4"}, QStringLiteral("narysowane pochodne: p′(x)")},
        {2,
         {"p(x) = x³ − 4x + 1", "p′(x) = 3x² − 4", "p″(x) = 6x"},
         QStringLiteral("narysowane pochodne: p′(x), p″(x)")},
        {0, {}, QString()},
    };
    for (const Step& step : steps) {
        QTest::keyClick(chart_, Qt::Key_D);
        chart_->replot();
        QCOMPARE(tool.Shown(), step.shown);
        QCOMPARE(tool.LegendLines(), step.legend);
        // Above the plot area, in the chart (and so in its pictures), one box an entry.
        const std::vector<QRectF> entries = tool.Legend().EntryBoxes();
        QCOMPARE(entries.size(), static_cast<std::size_t>(step.legend.size()));
        for (const QRectF& entry : entries)
            QVERIFY(entry.bottom() <= chart_->axisRect()->rect().top() && entry.top() >= 0);
        QCOMPARE(chart_->accessibleDescription().contains(QStringLiteral("narysowane pochodne")),
                 !step.described.isEmpty());
        if (!step.described.isEmpty())
            QVERIFY(chart_->accessibleDescription().contains(step.described));
        for (int order = 1; order <= 2; ++order) {
            const QCPGraph& graph = tool.Graph(order);
            QCOMPARE(graph.visible(), order <= step.shown);
            if (order > step.shown)
                continue;
            // A point a pixel column, each the program's value of that derivative there.
            QVERIFY(graph.dataCount() >= area.width());
            int checked = 0;
            for (auto it = graph.data()->constBegin(); it != graph.data()->constEnd(); ++it) {
                const double x = chart_->XView().ToTrue(it->key);
                const double y = DerivativeValue(kCubic, order, x);
                const double shown = chart_->YView().ToAxis(y);
                if (shown >= chart_->YView().lower && shown <= chart_->YView().upper) {
                    QVERIFY(Same(it->value, shown));
                    ++checked;
                }
            }
            QVERIFY(checked > area.width() / 4);
        }
    }
    QCOMPARE(form_->Series1->Count(), points); // the series is the curve's alone
}

void TestAnalysisTools::tangentAtTheTracedPoint()
{
    form_->Trace().TraceAt(2);
    QTest::keyClick(chart_, Qt::Key_S);
    TangentTool& tool = form_->TangentLine();
    QVERIFY(tool.Showing());
    // At 2: p = 1, p' = 8, so y = 8x - 15.
    QCOMPARE(tool.TouchingAt(), std::optional<double>(2));
    QVERIFY(tool.Line());
    QCOMPARE(tool.Line()->slope, 8.0);
    QCOMPARE(tool.Line()->intercept, -15.0);
    QVERIFY(form_->Readout().Text().contains(QStringLiteral("\nstyczna: y = 8·x − 15")));
    QVERIFY(chart_->accessibleDescription().contains(QStringLiteral("styczna w x = 2: y = 8·x − 15")));

    // The pointer takes the trace, and the tangent follows it, a and b as TangentAt gives them.
    const QPoint at = chart_->axisRect()->rect().center() + QPoint(37, 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(chart_->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(chart_, &move);
    const std::optional<double> x0 = form_->Trace().TracedX();
    QVERIFY(x0 && *x0 != 2);
    QCOMPARE(tool.TouchingAt(), x0);
    const Tangent expected = TangentAt(kCubic, *x0);
    QVERIFY(Same(tool.Line()->slope, expected.slope));
    QVERIFY(Same(tool.Line()->intercept, expected.intercept));

    // a and b to 7 digits: at 1.4, a = 3 * 1.4^2 - 4 is 1.8799999999999999 in doubles.
    form_->Trace().TraceAt(1.4);
    QCOMPARE(tool.Line()->slope, 1.8799999999999999);
    QVERIFY2(form_->Readout().Text().contains(QStringLiteral("\nstyczna: y = 1,88·x − 4,488")),
             qPrintable(form_->Readout().Text()));

    QTest::keyClick(chart_, Qt::Key_S);
    QVERIFY(!tool.Line());
    QVERIFY(!form_->Readout().Text().contains(QStringLiteral("styczna")));
    QVERIFY(!chart_->accessibleDescription().contains(QStringLiteral("styczna")));
}

void TestAnalysisTools::integralOverTheIntervalADragAndTypedBounds()
{
    IntegralTool& tool = form_->Integral();
    QTest::keyClick(chart_, Qt::Key_C);
    QVERIFY(tool.Showing());
    // Over the plotted interval: the odd terms cancel, 1 over [-3, 3] leaves 6.
    QVERIFY(tool.Shown());
    QCOMPARE(tool.Shown()->from, kFrom);
    QCOMPARE(tool.Shown()->to, kTo);
    QCOMPARE(tool.Shown()->integral, std::optional<double>(6));
    QCOMPARE(tool.Shown()->area, AbsoluteIntegral(kCubic, kFrom, kTo));
    // The area to 7 digits on the chart; the tool keeps the double.
    const QString area7 = QString::fromStdString(FloatToStrDigits(*tool.Shown()->area, 7, U','));
    QVERIFY(Text(*tool.Shown()->area, U',').size() > area7.size());
    QVERIFY2(form_->Readout().Text().contains(QStringLiteral("∫ od -3 do 3 = 6   ∫|p| = ") + area7),
             qPrintable(form_->Readout().Text()));
    QVERIFY(chart_->accessibleDescription().contains(QStringLiteral("całka oznaczona: ∫ od -3 do 3 = 6")));

    // A Shift-drag sets another range, and the view stays: it is no zoom.
    chart_->replot();
    const QCPRange view = chart_->xAxis->range();
    const QRect area = chart_->axisRect()->rect();
    const QPoint from(area.left() + area.width() / 2, area.center().y());
    const QPoint to(area.right() - 10, area.center().y() + 30);
    QTest::mousePress(chart_, Qt::LeftButton, Qt::ShiftModifier, from);
    QTest::mouseMove(chart_, to);
    QTest::mouseRelease(chart_, Qt::LeftButton, Qt::ShiftModifier, to);
    QCOMPARE(chart_->xAxis->range(), view);
    const auto dragged = tool.Shown();
    QVERIFY(dragged);
    QVERIFY(dragged->from > -0.2 && dragged->from < 0.2);
    QVERIFY(dragged->to > 2.5 && dragged->to <= 3.05);
    QCOMPARE(dragged->integral, ExactIntegral(kCubic, dragged->from, dragged->to));
    // The shading lies within the range, above the axis in one part and below in the other.
    chart_->replot();
    for (int part = 0; part < 2; ++part) {
        const QCPGraph& shading = tool.Shading(part);
        QVERIFY(shading.visible());
        QVERIFY(shading.dataCount() > 10);
        for (auto it = shading.data()->constBegin(); it != shading.data()->constEnd(); ++it) {
            const double x = chart_->XView().ToTrue(it->key);
            QVERIFY(x >= dragged->from && x <= dragged->to);
            QVERIFY(part == 0 ? it->value >= 0 : it->value <= 0);
        }
    }

    // Typed bounds keep their order: from 1 to 0 is the negative of from 0 to 1; the area
    // is the area. The panel shows the results.
    QTest::keyClick(chart_, Qt::Key_W);
    QWidget& panel = form_->Values().Panel();
    for (const auto& [from, to, integral] : {std::tuple{0.0, 1.0, -0.75}, std::tuple{1.0, 0.0, 0.75}}) {
        FieldOf(panel, QStringLiteral("Całka &od"))->setText(Text(from, U','));
        Type(FieldOf(panel, QStringLiteral("&do")), Text(to, U','));
        QCOMPARE(tool.Shown()->from, from);
        QCOMPARE(tool.Shown()->to, to);
        QCOMPARE(tool.Shown()->integral, std::optional<double>(integral)); // 1/4 - 2 + 1
        QCOMPARE(FieldOf(panel, QStringLiteral("∫ p(x) dx ="))->text(), Text(integral, U','));
        QCOMPARE(FieldOf(panel, QStringLiteral("∫ |p(x)| dx ="))->text(), Text(*AbsoluteIntegral(kCubic, 0, 1), U','));
        QCOMPARE(FieldOf(panel, QStringLiteral("Całka &od"))->text(), Text(from, U','));
        QCOMPARE(FieldOf(panel, QStringLiteral("&do"))->text(), Text(to, U','));
    }
    form_->Panel().hide();

    // A new plot goes back to its interval.
    form_->ShowCurve(kCubic, -1, 2);
    QCOMPARE(tool.Shown()->from, -1.0);
    QCOMPARE(tool.Shown()->to, 2.0);
    QTest::keyClick(chart_, Qt::Key_C);
    QVERIFY(!tool.Shown());
    QVERIFY(!form_->Readout().Text().contains(QStringLiteral("∫")));
}

// W shows the panel in the chart window, beside the plot, which keeps its size; the
// keyboard goes to the x field, and Escape brings it back to the chart.
void TestAnalysisTools::panelBesideThePlot()
{
    // Narrow enough for the panel to fit on the screen beside it (offscreen: 800 pixels).
    form_->move(0, 0);
    form_->resize(300, 400);
    QTRY_COMPARE(form_->width(), 300);
    const QSize chartBefore = chart_->size();
    const int windowBefore = form_->width();
    QTest::keyClick(chart_, Qt::Key_W);
    AnalysisPanel& panel = form_->Panel();
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.window(), static_cast<QWidget*>(form_));
    QCOMPARE(panel.currentWidget(), &form_->Values().Panel());
    QTRY_COMPARE(form_->width(), windowBefore + panel.width());
    QTRY_COMPARE(chart_->size(), chartBefore);
    const QRect plot(chart_->mapTo(form_, QPoint()), chart_->size());
    const QRect beside(panel.mapTo(form_, QPoint()), panel.size());
    QVERIFY(!plot.intersects(beside));
    QLineEdit* x = FieldOf(form_->Values().Panel(), QStringLiteral("&x ="));
    QTRY_VERIFY(x->hasFocus());
    QTest::keyClick(x, Qt::Key_Escape);
    QVERIFY(chart_->hasFocus());
    QVERIFY(panel.isVisible()); // Escape moves the keyboard, and closes nothing
    // Its button closes it, and the window gives the room back.
    auto* close = qobject_cast<QToolButton*>(panel.cornerWidget());
    QVERIFY(close);
    close->click();
    QVERIFY(!panel.isVisible());
    QTRY_COMPARE(form_->width(), windowBefore);
    QCOMPARE(chart_->size(), chartBefore);

    // Where the screen has no room to grow by the whole panel, the panel narrows before
    // the plot gets too narrow to read.
    form_->move(200, 0); // 600 pixels to the screen's edge
    form_->resize(500, 400);
    QTRY_COMPARE(form_->width(), 500);
    QTest::keyClick(chart_, Qt::Key_W);
    QTRY_VERIFY(form_->frameGeometry().right() <= form_->screen()->availableGeometry().right());
    QVERIFY(panel.width() < AnalysisPanel::kWidth);
    QVERIFY(panel.width() >= AnalysisPanel::kLeastWidth);
    QVERIFY(chart_->width() >= 320 || panel.width() == AnalysisPanel::kLeastWidth);
}

// The tools on the toolbar, each button's tooltip naming its key; the menu hides the bar,
// and the keys work on.
void TestAnalysisTools::toolBarNamesTheKeys()
{
    QToolBar& bar = form_->ToolBar();
    QVERIFY(bar.isVisible());
    QStringList tips;
    for (QAction* action : bar.actions())
        if (action->isVisible())
            tips << action->toolTip();
    for (const char* tip : {"Śledź krzywą (T)", "Wartość w punkcie (W)", "Punkty charakterystyczne (K)",
                            "Pochodna p′(x) (D)", "Styczna (S)", "Całka oznaczona (C)"})
        QVERIFY2(tips.contains(QString::fromUtf8(tip)), qPrintable(tips.join(QStringLiteral(" | "))));
    // A button switches what the key switches, and shows it.
    QAction* trace = nullptr;
    for (QAction* action : bar.actions())
        if (action->shortcut() == QKeySequence(Qt::Key_T))
            trace = action;
    QVERIFY(trace && trace->isCheckable());
    qobject_cast<QToolButton*>(bar.widgetForAction(trace))->click();
    QVERIFY(form_->Trace().Tracing());
    QTest::keyClick(chart_, Qt::Key_T);
    QVERIFY(!trace->isChecked());
    // The step's text follows into the tooltip.
    QTest::keyClick(chart_, Qt::Key_D);
    for (QAction* action : bar.actions())
        if (action->shortcut() == QKeySequence(Qt::Key_D))
            QCOMPARE(action->toolTip(), QStringLiteral("Druga pochodna p″(x) (D)"));
    form_->Derivatives().SetShown(0);
    // Hidden from the menu, the keys still work.
    form_->ToolBarSwitch().trigger();
    QVERIFY(!bar.isVisible());
    QTest::keyClick(chart_, Qt::Key_T);
    QVERIFY(form_->Trace().Tracing());
    form_->ToolBarSwitch().trigger();
    QVERIFY(bar.isVisible());
}

// After a new plot on another interval the tangent touches the new curve in the new view,
// not the old point.
void TestAnalysisTools::tangentFollowsANewPlot()
{
    form_->Trace().TraceAt(2);
    form_->TangentLine().SetShowing(true);
    QCOMPARE(form_->TangentLine().TouchingAt(), std::optional<double>(2));
    form_->Series1->Clear();
    Walk(kCubic, 10, 20, 0.01, [&](double x, double y) { form_->Series1->AddXY(x, y, "", clBlue); });
    form_->ShowCurve(kCubic, 10, 20);
    chart_->replot();
    const std::optional<double> x0 = form_->TangentLine().TouchingAt();
    QVERIFY(x0 && *x0 >= 10 && *x0 <= 20);
    QVERIFY(form_->TangentLine().Line());
    QVERIFY2(form_->Readout().Text().contains(QStringLiteral("styczna: y = ")), qPrintable(form_->Readout().Text()));
}

// V shows the table on the panel; each row's values are, bit for bit, what the value
// panel gives at that x.
void TestAnalysisTools::tableRowsAreThePanelsValues()
{
    QTest::keyClick(chart_, Qt::Key_V);
    QCOMPARE(form_->Panel().currentWidget(), &form_->Table().Widget());
    QVERIFY(form_->Panel().isVisible());
    const TableRows& rows = form_->Table().Rows();
    QCOMPARE(rows.Size(), std::size_t{11}); // the plotted interval in ten steps
    QWidget& panel = form_->Values().Panel();
    for (std::size_t i = 0; i < rows.Size(); i += 3) {
        chart_->setFocus(); // as Escape in the panel gives it back
        QTest::keyClick(chart_, Qt::Key_W);
        QCOMPARE(form_->Panel().currentWidget(), &form_->Values().Panel());
        Type(FieldOf(panel, QStringLiteral("&x =")), Text(rows.x[i], U','));
        const char* names[] = {"p(x) =", "p′(x) =", "p″(x) ="};
        for (int order = 0; order < 3; ++order) {
            const std::optional<double> inTable = rows.values[static_cast<std::size_t>(order)][i];
            QVERIFY(inTable);
            QVERIFY(Same(StrToFloat(FieldOf(panel, QString::fromUtf8(names[order]))->text().toStdString(), U','),
                         *inTable));
        }
    }
}

// F1 in the chart window opens the chart's own help, which names every key of its menu.
void TestAnalysisTools::helpNamesEveryKey()
{
    QTest::keyClick(chart_, Qt::Key_F1);
    QDialog* help = form_->Help().Window();
    QVERIFY(help && help->isVisible());
    const QString text = form_->Help().Text()->toPlainText();
    for (QAction* action : form_->ContextMenu()->actions())
        if (!action->shortcut().isEmpty())
            QVERIFY2(text.contains(action->shortcut().toString(QKeySequence::NativeText)),
                     qPrintable(action->shortcut().toString(QKeySequence::NativeText)));
    QVERIFY(!QRect(help->frameGeometry()).intersects(form_->frameGeometry()) ||
            help->screen()->availableGeometry().width() <
                help->frameGeometry().width() + form_->frameGeometry().width());
    help->close();
}

void TestAnalysisTools::everyToolFromTheMenuAndItsKey()
{
    QStringList seen;
    for (QAction* action : form_->ContextMenu()->actions())
        if (!action->isSeparator() && action->isVisible())
            seen << action->text() + QLatin1Char('|') + action->shortcut().toString();
    for (const char* item : {"Wartość w punkcie…|W", "Pochodna p′(x)|D", "Styczna|S", "Całka oznaczona|C"})
        QVERIFY2(seen.contains(QString::fromUtf8(item)), item);
    // From the menu, as from the keys.
    auto trigger = [this](const QString& text) {
        for (QAction* action : form_->ContextMenu()->actions())
            if (action->text() == text)
                action->trigger();
    };
    trigger(QStringLiteral("Pochodna p′(x)"));
    QCOMPARE(form_->Derivatives().Shown(), 1);
    trigger(QStringLiteral("Druga pochodna p″(x)")); // the item says what comes next
    QCOMPARE(form_->Derivatives().Shown(), 2);
    trigger(QStringLiteral("Styczna"));
    QVERIFY(form_->TangentLine().Showing());
    QVERIFY(form_->Trace().Tracing()); // the tangent needs a traced point
    trigger(QStringLiteral("Całka oznaczona"));
    QVERIFY(form_->Integral().Showing());
    trigger(QStringLiteral("Wartość w punkcie…"));
    QVERIFY(form_->Values().Panel().isVisible());
    form_->Panel().hide();

    // No curve, no tools.
    form_->ShowCurve({}, 0, 1);
    for (QAction* action : form_->ContextMenu()->actions())
        QVERIFY2(!action->isVisible() || (action->text() != QStringLiteral("Styczna") &&
                                          action->text() != QStringLiteral("Całka oznaczona")),
                 qPrintable(action->text()));
}

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestAnalysisTools test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_analysis_tools.moc"
