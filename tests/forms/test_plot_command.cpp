// The plot button: its checks with their messages and focus moves, and the points it plots.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>
#include <cfloat>
#include <cstddef>
#include <utility>
#include <vector>

#include "chart_tools/marks_tool.h"
#include "chart_tools/readout.h"
#include "chart_tools/readout_strip.h"
#include "chart_tools/trace_tool.h"
#include "chart_tools/view_numbers.h"
#include "core/sampling.h"
#include "forms/long_walk.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/line_series.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/message_boxes.h"
#include <QToolBar>

namespace {

TLineSeries* Series()
{
    return Form2->Chart1->Series(0);
}

std::vector<double> Xs()
{
    std::vector<double> xs;
    for (int i = 0; i < Series()->Count(); ++i)
        xs.push_back(Series()->XValue(i));
    return xs;
}

void SetDegree(int degree)
{
    Form1->UpDown1->setPosition(degree);
    Form1->UpDown1Click();
}

void SetCoefficients(const QStringList& texts)
{
    SetDegree(static_cast<int>(texts.size()) - 1);
    for (int j = 0; j < texts.size(); ++j)
        Form1->StringGrid1->SetCells(j, 1, texts[j]);
}

void SetAccuracy(int p)
{
    Form1->UpDown2->setPosition(p);
    Form1->UpDown2Click();
}

// Presses the plot button as a user would and reads the box it opens, if any.
SeenBox PressPlot()
{
    const auto seen = ReadNextBox();
    Click(Form1->BitBtn1);
    return *seen;
}

// A plot that must succeed: no box at all.
void Plot()
{
    Click(Form1->BitBtn1);
}

// Counts the times a window is shown, and the points the chart held each time.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget* window) : window_(window) { window_->installEventFilter(this); }
    ~ShowCounter() override { window_->removeEventFilter(this); }
    std::vector<int> pointsAtShow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show)
            pointsAtShow.push_back(Series()->Count());
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

class TestPlotCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartWindows(); }
    void init() { ResetWindows(); }

    void failures_data()
    {
        QTest::addColumn<QStringList>("coefficients");
        QTest::addColumn<QString>("edit1");
        QTest::addColumn<QString>("edit2");
        QTest::addColumn<QString>("edit3");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("focus");
        const QString blad = "Blad";
        const QString title = "Krzywnik 2.0";
        // A click on the button gives it the focus; only the field checks move it.
        const QString coefficientMessage = "Nieprawidlowa liczba w polu wspolczynnikow";
        const QString interval = "Poczatek przedialu jest wiekszy lub rowny koncowi.";
        QTest::newRow("empty coefficient right after start") << QStringList{""} << "-10"
                                                             << "10"
                                                             << "0" << coefficientMessage << blad << "BitBtn1";
        QTest::newRow("bad coefficient, last column checked first") << QStringList{"x", "1"} << "-10"
                                                                    << "10"
                                                                    << "1" << coefficientMessage << blad << "BitBtn1";
        QTest::newRow("degree text") << QStringList{"1"} << "-10"
                                     << "10"
                                     << "?"
                                     << "Nieprawidlowa liczba w polu Edit3" << blad << "Edit3";
        QTest::newRow("end text") << QStringList{"1"} << "-10"
                                  << "dziesiec"
                                  << "0"
                                  << "Nieprawidlowa liczba w polu Edit2" << blad << "Edit2";
        QTest::newRow("start text") << QStringList{"1"} << ""
                                    << "10"
                                    << "0"
                                    << "Nieprawidlowa liczba w polu Edit1" << blad << "Edit1";
        QTest::newRow("end checked before start") << QStringList{"1"} << "a"
                                                  << "b"
                                                  << "0"
                                                  << "Nieprawidlowa liczba w polu Edit2" << blad << "Edit2";
        QTest::newRow("coefficient before start") << QStringList{"z"} << "a"
                                                  << "10"
                                                  << "0" << coefficientMessage << blad << "BitBtn1";
        QTest::newRow("empty interval") << QStringList{"1"} << "5"
                                        << "5"
                                        << "0" << interval << blad << "Edit1";
        QTest::newRow("reversed interval") << QStringList{"1"} << "5"
                                           << "1"
                                           << "0" << interval << blad << "Edit1";
        QTest::newRow("coefficient beyond the doubles") << QStringList{"1e400"} << "-10"
                                                        << "10"
                                                        << "0"
                                                        << "Floating point overflow." << title << "BitBtn1";
        QTest::newRow("coefficient beyond the extended range") << QStringList{"1e5000"} << "-10"
                                                               << "10"
                                                               << "0" << coefficientMessage << blad << "BitBtn1";
        QTest::newRow("end beyond the doubles") << QStringList{"1"} << "-10"
                                                << "1e400"
                                                << "0"
                                                << "Floating point overflow." << title << "BitBtn1";
    }
    void failures()
    {
        QFETCH(QStringList, coefficients);
        QFETCH(QString, edit1);
        QFETCH(QString, edit2);
        QFETCH(QString, edit3);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        QFETCH(QString, focus);

        // A plot already on the chart must survive every refused one.
        SetCoefficients({"1"});
        SetAccuracy(0);
        Plot();
        QCOMPARE(Series()->Count(), 22);
        Form2->hide();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));

        SetCoefficients(coefficients);
        Form1->Edit1->setText(edit1);
        Form1->Edit2->setText(edit2);
        Form1->Edit3->setText(edit3);
        Form1->StringGrid1->setFocus();

        const SeenBox seen = PressPlot();
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.caption, caption);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.applicationModal);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(Series()->Count(), 22);
        QVERIFY(!Form2->isVisible());
    }

    void guardRefusesBeforeTheChartIsTouched()
    {
        SetCoefficients({"1"});
        Plot();
        QCOMPARE(Series()->Count(), 22);
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        SetAccuracy(9); // 20,000,000,001 points: more than memory or a series can hold
        const SeenBox seen = PressPlot();
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("Zbyt wiele punktow wykresu. Zmniejsz dokladnosc lub przedzial."));
        QCOMPARE(seen.caption, QStringLiteral("Blad"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit4);
        QCOMPARE(Series()->Count(), 22);
    }

    void constantOverWholeSteps()
    {
        SetCoefficients({"2"});
        Plot();
        QCOMPARE(Series()->Count(), 22);
        for (int i = 0; i < 22; ++i) {
            QCOMPARE(Series()->XValue(i), -10.0 + i);
            QCOMPARE(Series()->YValue(i), 2.0);
            QCOMPARE(Series()->ValueColor(i), TColor(0xFF0000));
            QCOMPARE(Series()->Label(i), std::string());
        }
        QVERIFY(Form2->isVisible());
        QCOMPARE(Series()->SeriesColor(), clRed);
    }

    void parabola()
    {
        SetCoefficients({"1", "0", "0"});
        Form1->Edit1->setText("-1");
        Form1->Edit2->setText("1");
        Plot();
        QCOMPARE(Xs(), (std::vector<double>{-1, 0, 1, 2}));
        const double ys[] = {1, 0, 1, 4};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Series()->YValue(i), ys[i]);
    }

    void chartGetsTheCurveAndItsPoints()
    {
        // (x - 1)(x - 2)(x - 3): three roots, a maximum and a minimum between them.
        SetCoefficients({"1", "-6", "11", "-6"});
        Plot();
        TChart* chart = Form2->Chart1;
        Form2->Marks().SetMarking(true);
        chart->replot();
        // Each mark named, with what its square does not say; the inflection at the middle
        // root is that root's mark too. The numbers to what the view tells apart.
        static const QRegularExpression label(QStringLiteral("^(?:(\\S+) )?\\((\\S+); (\\S+)\\)$"));
        QStringList tags;
        std::vector<QPointF> shown;
        for (int i = 0; i < chart->itemCount(); ++i)
            if (auto* text = qobject_cast<QCPItemText*>(chart->item(i)); text && text->visible()) {
                const QRegularExpressionMatch match = label.match(text->text());
                QVERIFY2(match.hasMatch(), qPrintable(text->text()));
                tags << match.captured(1);
                shown.emplace_back(StrToFloat(match.captured(2).toStdString(), U'.'),
                                   StrToFloat(match.captured(3).toStdString(), U'.'));
                QVERIFY2(text->text().size() <= 20, qPrintable(text->text()));
            }
        QCOMPARE(tags, (QStringList{"", "max", "przeg.", "min", ""}));
        const std::vector<MarksTool::Mark>& marks = Form2->Marks().Marks();
        QCOMPARE(marks.size(), shown.size());
        for (std::size_t i = 0; i < marks.size(); ++i) {
            QVERIFY(std::abs(shown[i].x() - marks[i].x) <= PixelWidth(*chart) / 2);
            QVERIFY(std::abs(shown[i].y() - marks[i].y) <= PixelHeight(*chart) / 2);
        }
        QCOMPARE(marks[2].kind, QStringLiteral("pierwiastek, punkt przegięcia"));

        // The trace gives the walk's own value wherever the pointer is, to what the view
        // tells apart.
        Form2->Trace().SetTracing(true);
        const QPoint at = chart->axisRect()->rect().center() + QPoint(23, 0);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(chart->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
        // Under the trace's line, the marks' count of the roots.
        const QStringList lines = Form2->Readout().Text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[1], QStringLiteral("3 pierwiastki w przedziale"));
        const QStringList parts = lines[0].split(QStringLiteral("   "));
        QCOMPARE(parts.size(), 2);
        const double x = StrToFloat(parts[0].mid(4).toStdString(), U'.');
        QCOMPARE(parts[1].mid(4), YText(*chart, PolynomialValue({1, -6, 11, -6}, x)));

        // The zero polynomial: no marks, a word instead.
        SetCoefficients({"0", "0"});
        Plot();
        Form2->Trace().SetTracing(false);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(chart, &leave);
        QTRY_VERIFY2(Form2->Readout().Text().startsWith(QStringLiteral("Wielomian zerowy")),
                     qPrintable(Form2->Readout().Text()));
        Form2->Marks().SetMarking(false);
    }

    void commaIntervalAtAccuracyOne()
    {
        SetDecimalSeparator(U',');
        SetCoefficients({"1,5"});
        SetAccuracy(1);
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("0,1"));
        Form1->Edit1->setText("0");
        Form1->Edit2->setText("0,2");
        Plot();
        QCOMPARE(Xs(), (std::vector<double>{0, 0.1, 0.2}));
        QCOMPARE(Series()->YValue(2), 1.5);
    }

    void replotReplacesThePoints()
    {
        SetCoefficients({"1"});
        Plot();
        QCOMPARE(Series()->Count(), 22);
        SetCoefficients({"3", "0"});
        Form1->Edit1->setText("0");
        Form1->Edit2->setText("1");
        Plot();
        QCOMPARE(Xs(), (std::vector<double>{0, 1, 2}));
        QCOMPARE(Series()->YValue(2), 6.0);
    }

    // An overflow during the walk keeps the points before it and shows the window.
    void overflowDuringTheWalk()
    {
        SetCoefficients({"1", "0", "0", "0", "0", "0", "0", "0"});
        Form1->Edit1->setText("1e44");
        Form1->Edit2->setText("1.2e44");
        SetAccuracy(-42);
        const SeenBox seen = PressPlot();
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("Floating point overflow."));
        QCOMPARE(seen.caption, QStringLiteral("Krzywnik 2.0"));
        QCOMPARE(Series()->Count(), 9);
        QVERIFY(Form2->isVisible());
    }

    void overflowAtTheFirstPointLeavesTheWindowHidden()
    {
        SetCoefficients({"1", "0", "0", "0", "0", "0", "0", "0"});
        Form1->Edit1->setText("1e45");
        Form1->Edit2->setText("1e46");
        SetAccuracy(-45);
        const SeenBox seen = PressPlot();
        QCOMPARE(seen.text, QStringLiteral("Floating point overflow."));
        QCOMPARE(Series()->Count(), 0);
        QVERIFY(!Form2->isVisible());
    }

    // What the open cell editor shows is what is plotted.
    void coefficientBeingTyped()
    {
        Form1->StringGrid1->setFocus(); // on the first coefficient cell
        QTest::keyClicks(Form1->StringGrid1, "7");
        QVERIFY(Form1->StringGrid1->findChild<QLineEdit*>() != nullptr);
        Plot();
        QCOMPARE(Series()->Count(), 22);
        QCOMPARE(Series()->YValue(0), 7.0);
    }

    void chartWindowVisibility()
    {
        SetCoefficients({"1"});
        Plot();
        QVERIFY(Form2->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), Form2);

        // A re-plot while the main window is active neither raises nor activates the chart.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Plot();
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), Form1);

        // Closed by the user, it comes back with the next plot, active, holding only the new points.
        Form2->close();
        QVERIFY(!Form2->isVisible());
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        SetCoefficients({"4"});
        Plot();
        QVERIFY(Form2->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), Form2);
        QCOMPARE(Series()->Count(), 22);
        QCOMPARE(Series()->YValue(21), 4.0);
    }

    // The points come to the chart a block of the walk at a time; what it holds is the walk,
    // point for point, whatever the number of blocks.
    void chartHoldsTheWalksPoints_data()
    {
        QTest::addColumn<QStringList>("coefficients");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("accuracy");
        QTest::addColumn<bool>("overflows");
        QTest::newRow("two points") << QStringList{"2", "-1"} << "0"
                                    << "0.5" << 0 << false;
        QTest::newRow("one whole block") << QStringList{"1", "0", "-3"} << "0"
                                         << "510" << 0 << false;
        QTest::newRow("a block and a point") << QStringList{"1", "0", "-3"} << "0"
                                             << "511" << 0 << false;
        QTest::newRow("many blocks") << QStringList{"0.5", "-2", "0", "1"} << "-3"
                                     << "3" << 3 << false;
        QTest::newRow("an overflow after many blocks") << QStringList{"1", "0", "0", "0", "0", "0", "0", "0"} << "1e44"
                                                       << "2e44" << -39 << true;
    }
    void chartHoldsTheWalksPoints()
    {
        QFETCH(QStringList, coefficients);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, accuracy);
        QFETCH(bool, overflows);
        SetCoefficients(coefficients);
        Form1->Edit1->setText(from);
        Form1->Edit2->setText(to);
        SetAccuracy(accuracy);

        std::vector<double> c;
        for (const QString& text : coefficients)
            c.push_back(text.toDouble());
        std::vector<std::pair<double, double>> walked;
        bool walkOverflowed = false;
        try {
            Walk(c, from.toDouble(), to.toDouble(), StepFromAccuracy(accuracy),
                 [&](double x, double y) { walked.emplace_back(x, y); });
        } catch (const EOverflow&) {
            walkOverflowed = true;
        }
        QCOMPARE(walkOverflowed, overflows);

        if (overflows) {
            const SeenBox seen = PressPlot();
            QCOMPARE(seen.text, QStringLiteral("Floating point overflow."));
            QVERIFY(walked.size() > 2 * detail::WalkBlock::kCapacity);
        } else {
            Plot();
        }
        QCOMPARE(Series()->Count(), static_cast<int>(walked.size()));
        for (int i = 0; i < Series()->Count(); ++i) {
            const auto& [x, y] = walked[static_cast<std::size_t>(i)];
            if (Series()->XValue(i) != x || Series()->YValue(i) != y || Series()->ValueColor(i) != clBlue)
                QFAIL(qPrintable(QStringLiteral("point %1 differs").arg(i)));
        }
    }

    // The window is shown once a plot, with the walk's first block already in the chart,
    // and only when there is a point to show.
    void chartWindowShownOncePerPlot()
    {
        SetCoefficients({"1", "0"});
        SetAccuracy(2); // 2,002 points, four blocks
        {
            const ShowCounter shows(Form2);
            Plot();
            QCOMPARE(Series()->Count(), 2002);
            QCOMPARE(shows.pointsAtShow.size(), std::size_t{1});
            QVERIFY(shows.pointsAtShow[0] > 0);
        }
        {
            // Already visible: a re-plot does not show it again.
            const ShowCounter shows(Form2);
            Plot();
            QVERIFY(shows.pointsAtShow.empty());
        }
        Form2->hide();
        {
            // Overflowing in its second block: shown once, before the message.
            SetCoefficients({"1", "0", "0", "0", "0", "0", "0", "0"});
            Form1->Edit1->setText("1e44");
            Form1->Edit2->setText("2e44");
            SetAccuracy(-40);
            const ShowCounter shows(Form2);
            const SeenBox seen = PressPlot();
            QCOMPARE(seen.text, QStringLiteral("Floating point overflow."));
            QCOMPARE(shows.pointsAtShow.size(), std::size_t{1});
            QVERIFY(Form2->isVisible());
        }
    }

    // A long plot: its progress in the button's place, the windows running meanwhile, the
    // old plot on view until it is done; the same points as the plot the short way.
    void longPlotRunsBesideTheWindows()
    {
        SetCoefficients({"1", "-2", "0.5"});
        Plot();
        QCOMPARE(Series()->Count(), 22);
        SetLongWalkPoints(1000);
        SetAccuracy(6); // 20,000,002 points, from -10 to 10.000001
        Plot();
        QVERIFY(Form1->Plotting());
        QProgressBar* progress = Form1->findChild<QProgressBar*>();
        QVERIFY(progress && progress->isVisible());
        QVERIFY(!Form1->BitBtn1->isVisible());
        QCOMPARE(progress->accessibleName(), QStringLiteral("Postęp rysowania wykresu"));
        QCOMPARE(Series()->Count(), 22); // nothing half-drawn
        Form1->BitBtn1Click();           // a second plot does not start
        QTRY_VERIFY_WITH_TIMEOUT(!Form1->Plotting(), 20000);
        SetLongWalkPoints(0);
        QVERIFY(!progress->isVisible());
        QVERIFY(Form1->BitBtn1->isVisible());
        QCOMPARE(Series()->Count(), 20'000'002);
        QVERIFY(Form2->isVisible());
        // The same bits as the walk gives.
        const std::vector<double> c = {1, -2, 0.5};
        const WalkPlan plan = CheckWalk(-10, 10, StepFromAccuracy(6));
        std::size_t i = 0, wrong = 0;
        WalkBlocks(c, plan, [&](const double* xs, const double* ys, std::size_t n) {
            for (std::size_t k = 0; k < n; ++k, ++i)
                wrong +=
                    Series()->XValue(static_cast<int>(i)) != xs[k] || Series()->YValue(static_cast<int>(i)) != ys[k];
        });
        QCOMPARE(i, std::size_t{20'000'002});
        QCOMPARE(wrong, std::size_t{0});
        SetAccuracy(0);
        Plot();
    }

    // Escape stops a long plot in either window, and the plot on view stays, unsaid.
    void longPlotStoppedByEscape_data()
    {
        QTest::addColumn<bool>("inChart");
        QTest::newRow("main window") << false;
        QTest::newRow("chart window") << true;
    }
    void longPlotStoppedByEscape()
    {
        QFETCH(bool, inChart);
        SetCoefficients({"2"});
        Plot();
        QCOMPARE(Series()->Count(), 22);
        SetLongWalkPoints(1000);
        SetAccuracy(6);
        // Any box that opens meanwhile, read and closed (a local watch: it ends with the test).
        QString boxes;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&boxes] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes += box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        watch.start(5);
        Plot();
        QVERIFY(Form1->Plotting());
        QWidget* window = inChart ? static_cast<QWidget*>(Form2) : static_cast<QWidget*>(Form1);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!Form1->Plotting(), 20000);
        SetLongWalkPoints(0);
        QCOMPARE(Series()->Count(), 22);
        QCOMPARE(Series()->YValue(21), 2.0);
        QTest::qWait(50);
        QCOMPARE(boxes, QString()); // a cancel says nothing
        SetAccuracy(0);
    }

    // An overflow ends a long plot as it ends a short one: the points before it, then the box.
    void longPlotEndsInAnOverflow()
    {
        SetCoefficients({"1", "0", "0", "0", "0", "0", "0", "0"});
        Form1->Edit1->setText("1e44");
        Form1->Edit2->setText("2e44");
        SetAccuracy(-40);
        SetLongWalkPoints(1);
        const auto seen = ReadNextBox();
        Plot();
        QTRY_VERIFY_WITH_TIMEOUT(!Form1->Plotting(), 20000);
        QTRY_VERIFY(seen->shown);
        SetLongWalkPoints(0);
        QCOMPARE(seen->text, QStringLiteral("Floating point overflow."));
        QVERIFY(Series()->Count() > 0);
        QVERIFY(Form2->isVisible());
        SetAccuracy(0);
    }

    // The storage is set aside once, from the guard's count, before the first point.
    void storageReservedFromTheGuardsCount()
    {
        SetCoefficients({"0.37", "-1.9", "2.25", "0.001", "-7.5", "3.3", "0.001", "-0.61"});
        SetAccuracy(5);
        const WalkPlan plan = CheckWalk(-10, 10, StepFromAccuracy(5));
        QVERIFY(Series()->Capacity() < plan.MaxPoints()); // so that the plot must reserve
        Plot();
        QCOMPARE(Series()->Count(), 2'000'002);
        QCOMPARE(Series()->Capacity(), plan.MaxPoints());

        // A smaller plot after it keeps the storage.
        SetAccuracy(3);
        Plot();
        QCOMPARE(Series()->Count(), 20'002);
        QCOMPARE(Series()->Capacity(), plan.MaxPoints());
    }

    void chartFollowsTheWindowSize()
    {
        // The chart takes the window but for the toolbar over it and the read-out's strip under it.
        Form2->Marks().SetMarking(false);
        Form2->show();
        const int others = Form2->Strip().height() + Form2->ToolBar().height();
        Form2->resize(700, 500);
        QTRY_COMPARE(Form2->Chart1->width(), 700);
        QCOMPARE(Form2->Chart1->height(), 500 - others);
        Form2->resize(800, 600);
        QTRY_COMPARE(Form2->Chart1->width(), 800);
        QCOMPARE(Form2->Chart1->height(), 600 - others);
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Wykres"));
    }
};

QTEST_APPLESS_MAIN_WITH_WINDOWS(TestPlotCommand)

#include "test_plot_command.moc"
