// The chart window's tools: the trace, the marks, the context menu, and the picture and the points out.
#include "chart_tools/analysis_panel.h"
#include "chart_tools/derivative_curves.h"
#include "chart_tools/formula_legend.h"
#include "chart_tools/integral_tool.h"
#include "chart_tools/marks_list.h"
#include "chart_tools/marks_tool.h"
#include "chart_tools/points_out.h"
#include "chart_tools/readout.h"
#include "chart_tools/readout_strip.h"
#include "chart_tools/tangent_tool.h"
#include "chart_tools/trace_tool.h"
#include "chart_tools/view_numbers.h"
#include "core/sampling.h"
#include "forms/mafkel__.h"
#include "forms/save_folders.h"
#include "forms/texts.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/chart.h"
#include "platform/tee/decimal_rounding.h"
#include "platform/tee/point_store.h"
#include "platform/tee/points_text.h"
#include "platform/vcl/application.h"
#include "platform/vcl/decimal_separator.h"

#include <QBuffer>
#include <QClipboard>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#if KRZYWNIK_HAS_SVG
#include <QSvgRenderer>
#endif
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <vector>
#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace {

const std::vector<double> kCoefficients = {0.37, -1.9, 2.25, 0.001, -7.5, 3.3, 1e-3, -0.61};

// The pointer comes to rest at a point without a button down.
void Hover(TChart& chart, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(chart.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
}

double Read(const QString& text, char32_t separator)
{
    return StrToFloat(text.toStdString(), separator);
}

// The same double, to the bit.
bool Same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A number as other programs read it: correctly rounded, the separator a point.
double ReadPlain(QString text, char32_t separator)
{
    text.replace(QString::fromStdString(EncodeUtf8(separator)), QStringLiteral("."));
    const std::string plain = text.toStdString();
    double value = std::nan("");
    const auto read = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return read.ptr == plain.data() + plain.size() ? value : std::nan("");
}

// Whether the picture holds pixels of the line's blue.
bool ShowsTheLine(const QImage& image)
{
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue += c.blue() > c.red() + 60 && c.blue() > c.green() + 60; // antialiased on a light face
        }
    return blue > 200;
}

// What printing opens on this machine, as RunWithModal names it: the print dialog where a
// printer is installed, else the error box saying there is none.
QString PrintOpens()
{
    if (QPrinterInfo::availablePrinters().isEmpty())
        return QStringLiteral("QMessageBox:%1:%2").arg(texts::kErrorCaption, texts::kNoPrinter);
    return QStringLiteral("QPrintDialog:");
}

// Runs work and returns the first modal window it opens (class, title and a box's
// text), closed by close; empty when it opens none.
template <typename Work, typename Close>
QString RunWithModal(Work work, Close close)
{
    QString seen;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !seen.isEmpty())
            return;
        seen = QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(':') + modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen += QLatin1Char(':') + box->text();
        close(modal);
    });
    watch.start();
    work(); // a modal window runs its own loop, and the watch with it
    return seen;
}

// Runs work, handing look the active modal window at every turn of the loop meanwhile.
template <typename Work, typename Look>
void WatchModals(Work work, Look look)
{
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget())
            look(modal);
    });
    watch.start();
    work();
}

// Counts the paint events a widget gets.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// A home of a temporary folder while it lives, where QStandardPaths looks for the user's
// folders (by the home and XDG's configuration, both set back at the end).
class TemporaryHome {
public:
    TemporaryHome()
    {
        qputenv("HOME", QFile::encodeName(folder_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Folder(QStringLiteral(".config"))));
    }
    ~TemporaryHome()
    {
        qputenv("HOME", home_);
        if (hadConfig_)
            qputenv("XDG_CONFIG_HOME", config_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString Path() const { return folder_.path(); }
    QString Folder(const QString& name) const { return folder_.filePath(name); }

private:
    const QByteArray home_ = qgetenv("HOME");
    const QByteArray config_ = qgetenv("XDG_CONFIG_HOME");
    const bool hadConfig_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    QTemporaryDir folder_;
};

} // namespace

class TestChartTools : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void traceReadsTheCurveAtThePointer_data();
    void traceReadsTheCurveAtThePointer();
    void traceStaysRightAfterAChangeOfView();
    void traceWalksTheSeriesFromTheKeyboard();
    void rightClickOpensTheMenuRightDragScrolls();
    void marksShowTheirCoordinates();
    void marksSayWhatTheyAre_data();
    void marksSayWhatTheyAre();
    void marksListCopies();
    void marksLabelsKeepClear_data();
    void marksLabelsKeepClear();
    void toolTextsStayOffThePlot();
    void menuRunsEveryTool_data();
    void menuRunsEveryTool();
    void pictureOut();
    void pictureSavedThroughTheDialog();
    void saveFoldersByKind_data();
    void saveFoldersByKind();
    void saveDialogsStartInTheirFolders();
    void printOpensThePrintDialogOrSaysThereIsNoPrinter();
    void pointsOut_data();
    void pointsOut();
    void pointsWithEitherLineEnd_data();
    void pointsWithEitherLineEnd();
    void failedSaveLeavesNoFile();
    void cannotSaveEndsInOneFullStop_data();
    void cannotSaveEndsInOneFullStop();
    void copyRefusedBeyondTheLine_data();
    void copyRefusedBeyondTheLine();
    void longSaveShowsProgress_data();
    void longSaveShowsProgress();
    void failedLongSaveSaysWhy();
    void nothingWrittenIntoTheHome();

private:
    TForm2* form_ = nullptr;
    TChart* chart_ = nullptr;
};

void TestChartTools::init()
{
    // The chart window with its tools; the chart fills it.
    form_ = new TForm2;
    form_->resize(600, 400);
    chart_ = form_->Chart1;
    chart_->SetAnimatedZoom(false);
    TLineSeries& series = *form_->Series1;
    Walk(kCoefficients, -1, 1.2, 0.001, [&](double x, double y) { series.AddXY(x, y, "", clBlue); });
    form_->Trace().SetCurve([](double x) -> std::optional<double> { return PolynomialValue(kCoefficients, x); });
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    chart_->setFocus();
    // After the widgets are made: a new widget's locale event has the separator read anew.
    SetDecimalSeparator(U',');
}

void TestChartTools::cleanup()
{
    delete form_;
    form_ = nullptr;
    chart_ = nullptr;
}

void TestChartTools::traceReadsTheCurveAtThePointer_data()
{
    QTest::addColumn<uint>("separator");
    QTest::newRow("comma") << uint(U',');
    QTest::newRow("point") << uint(U'.');
}

void TestChartTools::traceReadsTheCurveAtThePointer()
{
    QFETCH(uint, separator);
    SetDecimalSeparator(static_cast<char32_t>(separator));
    static const QRegularExpression form(QStringLiteral("^x = (\\S+)   y = (\\S+)$"));
    const QRect area = chart_->axisRect()->rect();

    // Off: the pointer's own height.
    const QPoint middle = area.center();
    Hover(*chart_, middle);
    QTRY_VERIFY(form.match(form_->Readout().Text()).hasMatch());
    const double pointerY = Read(form.match(form_->Readout().Text()).captured(2), separator);

    QTest::keyClick(chart_, Qt::Key_T);
    QVERIFY(form_->Trace().Tracing());
    for (int column = area.left(); column < area.right(); column += 7) {
        const QPoint at(column, middle.y());
        Hover(*chart_, at);
        const QRegularExpressionMatch match = form.match(form_->Readout().Text());
        QVERIFY2(match.hasMatch(), qPrintable(form_->Readout().Text()));
        // y is the program's value at the very x shown, to what the view tells apart.
        const double x = Read(match.captured(1), separator);
        QCOMPARE(match.captured(2),
                 QString::fromStdString(PixelText(PolynomialValue(kCoefficients, x), PixelHeight(*chart_), separator)));
        QVERIFY(match.captured(1).size() <= 8 && match.captured(2).size() <= 8);
    }
    Hover(*chart_, middle);
    QVERIFY(Read(form.match(form_->Readout().Text()).captured(2), separator) != pointerY);

    QTest::keyClick(chart_, Qt::Key_T);
    QVERIFY(!form_->Trace().Tracing());
    Hover(*chart_, middle + QPoint(1, 0));
    Hover(*chart_, middle);
    QCOMPARE(Read(form.match(form_->Readout().Text()).captured(2), separator), pointerY);
}

void TestChartTools::traceStaysRightAfterAChangeOfView()
{
    static const QRegularExpression form(QStringLiteral("^x = (\\S+)   y = (\\S+)$"));
    form_->Trace().SetTracing(true);
    const QPoint at = chart_->axisRect()->rect().center() + QPoint(37, 0);
    Hover(*chart_, at);
    QString previous = form_->Readout().Text();
    // (Left, Right, Home and End move the trace itself: see the keyboard test below.)
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Backspace}) {
        QTest::keyClick(chart_, key);
        QTRY_VERIFY(form_->Readout().Text() != previous); // the view, and with it the read-out, has moved
        previous = form_->Readout().Text();
        const QRegularExpressionMatch match = form.match(form_->Readout().Text());
        QVERIFY2(match.hasMatch(), qPrintable(form_->Readout().Text()));
        const double x = Read(match.captured(1), U',');
        QCOMPARE(match.captured(2),
                 QString::fromStdString(PixelText(PolynomialValue(kCoefficients, x), PixelHeight(*chart_), U',')));
        const AxisView view = chart_->XView();
        QVERIFY2(std::abs(x - view.ToTrue(chart_->xAxis->pixelToCoord(at.x()))) <=
                     view.ToTrue(view.upper - view.lower) / chart_->axisRect()->width(),
                 qPrintable(form_->Readout().Text() + QStringLiteral(" at %1, pointer at %2")
                                                          .arg(view.ToTrue(chart_->xAxis->pixelToCoord(at.x())))
                                                          .arg(int(key))));
    }
}

void TestChartTools::traceWalksTheSeriesFromTheKeyboard()
{
    const TLineSeries& series = *form_->Series1;
    const int last = series.Count() - 1;
    // The series' own point, to what the view tells apart.
    auto expected = [&](int i) {
        return QStringLiteral("x = %1   y = %2")
            .arg(QString::fromStdString(PixelText(series.XValue(i), PixelWidth(*chart_), U',')),
                 QString::fromStdString(PixelText(series.YValue(i), PixelHeight(*chart_), U',')));
    };
    // Without the trace the arrows scroll, as ever.
    const QCPRange before = chart_->xAxis->range();
    QTest::keyClick(chart_, Qt::Key_Right);
    QVERIFY(chart_->xAxis->range().lower > before.lower);
    QTest::keyClick(chart_, Qt::Key_Home);
    QTRY_COMPARE(chart_->xAxis->range(), before);

    QTest::keyClick(chart_, Qt::Key_T);
    QTest::keyClick(chart_, Qt::Key_Home);
    QCOMPARE(form_->Readout().Text(), expected(0));
    const QCPRange still = chart_->xAxis->range();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int index;
    };
    for (const Step& step : {Step{Qt::Key_Right, Qt::NoModifier, 1}, Step{Qt::Key_Right, Qt::ControlModifier, 11},
                             Step{Qt::Key_Left, Qt::NoModifier, 10}, Step{Qt::Key_Left, Qt::ControlModifier, 0},
                             Step{Qt::Key_Left, Qt::NoModifier, 0}, Step{Qt::Key_End, Qt::NoModifier, last},
                             Step{Qt::Key_Right, Qt::NoModifier, last}}) {
        QTest::keyClick(chart_, step.key, step.modifiers);
        QCOMPARE(form_->Readout().Text(), expected(step.index));
    }
    QCOMPARE(chart_->xAxis->range(), still); // every point was in view: the view stayed
    // A screen reader is told the traced point.
    QVERIFY2(chart_->accessibleDescription().endsWith(
                 QStringLiteral("śledzony punkt: x = %1, y = %2")
                     .arg(QString::fromStdString(PixelText(series.XValue(last), PixelWidth(*chart_), U',')),
                          QString::fromStdString(PixelText(series.YValue(last), PixelHeight(*chart_), U',')))),
             qPrintable(chart_->accessibleDescription()));
    // The walk's abscissas carry the noise of their sums; the read-out does not.
    QTest::keyClick(chart_, Qt::Key_Home);
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(chart_, Qt::Key_Right, Qt::ControlModifier);
    QVERIFY2(QString::fromStdString(ShortestToStr(series.XValue(1000), U',')).size() > 8,
             qPrintable(QString::fromStdString(ShortestToStr(series.XValue(1000), U','))));
    QVERIFY2(form_->Readout().Text().startsWith(QStringLiteral("x = 0   y = ")), qPrintable(form_->Readout().Text()));

    // Zoomed in on the middle, the view follows the traced point out of it.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(chart_, Qt::Key_Plus);
    QTest::keyClick(chart_, Qt::Key_Home);
    QCOMPARE(form_->Readout().Text(), expected(0));
    QTRY_VERIFY(chart_->XView().TrueLower() <= series.XValue(0) && series.XValue(0) <= chart_->XView().TrueUpper());
    QVERIFY(chart_->YView().TrueLower() <= series.YValue(0) && series.YValue(0) <= chart_->YView().TrueUpper());

    // The pointer takes the trace back, and off, the description says no more of it.
    Hover(*chart_, chart_->axisRect()->rect().center());
    QVERIFY(form_->Readout().Text() != expected(0));
    QVERIFY(!chart_->accessibleDescription().contains(QStringLiteral("śledzony")));
    QTest::keyClick(chart_, Qt::Key_End);
    QVERIFY(chart_->accessibleDescription().contains(QStringLiteral("śledzony")));
    QTest::keyClick(chart_, Qt::Key_T);
    QTRY_VERIFY(!chart_->accessibleDescription().contains(QStringLiteral("śledzony")));
}

void TestChartTools::rightClickOpensTheMenuRightDragScrolls()
{
    const QPoint at = chart_->axisRect()->rect().center();
    const QCPRange before = chart_->xAxis->range();
    QTest::mouseClick(chart_, Qt::RightButton, Qt::NoModifier, at);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList seen;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isVisible())
            seen << action->text() + QLatin1Char('|') + action->shortcut().toString();
    const QStringList expected = {
        QStringLiteral("Śledź krzywą|T"),
        QStringLiteral("Powiększ|+"),
        QStringLiteral("Pomniejsz|-"),
        QStringLiteral("Poprzedni widok|Backspace"),
        QStringLiteral("Cały wykres|Home"),
        QStringLiteral("Pasek narzędzi|"),
        QStringLiteral("Kopiuj wykres|Ctrl+C"),
        QStringLiteral("Zapisz wykres…|Ctrl+S"),
        QStringLiteral("Drukuj…|Ctrl+P"),
        QStringLiteral("Kopiuj punkty|Ctrl+Shift+C"),
        QStringLiteral("Zapisz punkty…|Ctrl+Shift+S"),
        QStringLiteral("Pomoc|F1"),
    };
    QCOMPARE(seen, expected);
    QCOMPARE(chart_->xAxis->range(), before); // a click moves nothing

    // The trace from the menu, as from its key.
    menu->actions().first()->trigger();
    menu->close();
    QVERIFY(form_->Trace().Tracing());
    // A zoom from the menu, as from +.
    for (QAction* action : form_->ContextMenu()->actions())
        if (action->text() == QStringLiteral("Powiększ"))
            action->trigger();
    QVERIFY(chart_->Zoomed());
    QVERIFY(chart_->xAxis->range().size() < before.size());

    // A drag with the right button scrolls and opens no menu.
    const QCPRange zoomed = chart_->xAxis->range();
    QTest::mousePress(chart_, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseMove(chart_, at + QPoint(20, 0));
    QTest::mouseMove(chart_, at + QPoint(40, 0));
    QTest::mouseRelease(chart_, Qt::RightButton, Qt::NoModifier, at + QPoint(40, 0));
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(chart_->xAxis->range().lower < zoomed.lower);
}

void TestChartTools::marksShowTheirCoordinates()
{
    const double top = PolynomialValue(kCoefficients, 0.3);
    form_->Marks().SetMarks(
        {{0.5, 0, QStringLiteral("pierwiastek"), MarksTool::Shape::Root, {}, 1},
         {0.3, top, QStringLiteral("maksimum"), MarksTool::Shape::Maximum, QStringLiteral("max"), 0}});
    // The tool shows in the menu once there are marks to show.
    QAction* tool = nullptr;
    for (QAction* action : form_->ContextMenu()->actions())
        if (action->text() == QStringLiteral("Punkty charakterystyczne"))
            tool = action;
    QVERIFY(tool && tool->isVisible() && tool->isCheckable());
    QCOMPARE(tool->shortcut(), QKeySequence(Qt::Key_K));

    auto labels = [this] {
        QStringList texts;
        for (int i = 0; i < chart_->itemCount(); ++i)
            if (auto* text = qobject_cast<QCPItemText*>(chart_->item(i)); text && text->visible())
                texts << text->text();
        return texts;
    };
    QVERIFY(labels().isEmpty());
    QTest::keyClick(chart_, Qt::Key_K);
    QVERIFY(form_->Marks().Marking());
    // To what the view tells apart, with what the square does not say.
    QTRY_COMPARE(labels(),
                 (QStringList{QStringLiteral("(0,5; 0)"), QStringLiteral("max (0,3; %1)").arg(YText(*chart_, top))}));
    QVERIFY(YText(*chart_, top).size() < QString::fromStdString(ShortestToStr(top, U',')).size());

    // Hovering a mark gives its coordinates in full.
    const AxisView x = chart_->XView();
    const AxisView y = chart_->YView();
    const QPoint onMark(qRound(chart_->xAxis->coordToPixel(x.ToAxis(0.5))),
                        qRound(chart_->yAxis->coordToPixel(y.ToAxis(0.0))));
    Hover(*chart_, onMark);
    QCOMPARE(form_->Readout().Text(), QStringLiteral("pierwiastek: x = 0,5   y = 0"));
    Hover(*chart_, onMark + QPoint(30, 30));
    QVERIFY(!form_->Readout().Text().startsWith(QStringLiteral("pierwiastek")));

    // None to mark: the note says why, even with the pointer away.
    form_->Marks().SetMarks({}, QStringLiteral("Wielomian zerowy"));
    Hover(*chart_, QPoint(-1, -1));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart_, &leave);
    QTRY_COMPARE(form_->Readout().Text(), QStringLiteral("Wielomian zerowy"));
    QVERIFY(labels().isEmpty());
    // With the pointer over the plot too, under its coordinates.
    Hover(*chart_, chart_->axisRect()->rect().center());
    const QStringList lines = form_->Readout().Text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith(QStringLiteral("x = ")), qPrintable(lines[0]));
    QCOMPARE(lines[1], QStringLiteral("Wielomian zerowy"));
    Hover(*chart_, QPoint(-1, -1));
    QApplication::sendEvent(chart_, &leave);
    QTest::keyClick(chart_, Qt::Key_K);
    QTRY_COMPARE(form_->Readout().Text(), QString());
    // The menu's item is the same switch.
    tool->trigger();
    QVERIFY(form_->Marks().Marking());
    QTRY_COMPARE(form_->Readout().Text(), QStringLiteral("Wielomian zerowy"));
}

void TestChartTools::marksSayWhatTheyAre_data()
{
    QTest::addColumn<std::vector<double>>("coefficients");
    QTest::addColumn<QStringList>("tags");  // on the labels, in x order
    QTest::addColumn<QStringList>("kinds"); // in the list and the hover
    QTest::newRow("a double root at its minimum")
        << std::vector<double>{1, 0, 0} << QStringList{"min ×2"} << QStringList{"pierwiastek 2-krotny, minimum"};
    QTest::newRow("x^4: a root of four, a minimum, no inflection")
        << std::vector<double>{1, 0, 0, 0, 0} << QStringList{"min ×4"} << QStringList{"pierwiastek 4-krotny, minimum"};
    QTest::newRow("a triple root, an inflection") << std::vector<double>{1, 0, 0, 0} << QStringList{"przeg. ×3"}
                                                  << QStringList{"pierwiastek 3-krotny, punkt przegięcia"};
    QTest::newRow("x^3 - 4x + 1 on [-1, 1]") << std::vector<double>{1, 0, -4, 1} << QStringList{"przeg.", ""}
                                             << QStringList{"punkt przegięcia", "pierwiastek"};
}

// A label says what its mark is where the square does not; points at one double are one mark.
void TestChartTools::marksSayWhatTheyAre()
{
    QFETCH(std::vector<double>, coefficients);
    QFETCH(QStringList, tags);
    QFETCH(QStringList, kinds);
    const MarksTool::MarkSet set = MarksTool::MarksOf(coefficients, -1, 1);
    QStringList shownTags, shownKinds;
    for (const MarksTool::Mark& mark : set.marks) {
        shownTags << mark.tag;
        shownKinds << mark.kind;
    }
    QCOMPARE(shownTags, tags);
    QCOMPARE(shownKinds, kinds);
}

// The list names each mark in full, and Ctrl+C in it copies it with a header line.
void TestChartTools::marksListCopies()
{
    const std::vector<double> cubic = {1, 0, -4, 1};
    form_->ShowCurve(cubic, -3, 3);
    form_->Marks().SetMarking(true);
    MarksList& list = form_->MarksListView();
    QVERIFY(list.isVisible());
    const std::vector<MarksTool::Mark>& marks = form_->Marks().Marks();
    QCOMPARE(list.rowCount(), 6); // three roots, a maximum, a minimum, an inflection
    QStringList expected{QStringLiteral("rodzaj\tx\ty\tkrotność")};
    for (const MarksTool::Mark& mark : marks)
        expected << QStringList{mark.kind, QString::fromStdString(ShortestToStr(mark.x, U',')),
                                QString::fromStdString(ShortestToStr(mark.y, U',')),
                                mark.multiplicity > 0 ? QString::number(mark.multiplicity) : QString()}
                        .join(QLatin1Char('\t'));
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // Every digit: the roots read back to the very doubles marked.
    for (const QString& line : QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1))
        QVERIFY(Same(Read(line.split(QLatin1Char('\t'))[1], U','),
                     marks[static_cast<std::size_t>(expected.indexOf(line) - 1)].x));
    QCOMPARE(list.accessibleName(), QStringLiteral("Punkty charakterystyczne"));
    form_->Marks().SetMarking(false);
    QVERIFY(!list.isVisible());
}

void TestChartTools::marksLabelsKeepClear_data()
{
    QTest::addColumn<std::vector<double>>("coefficients");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("step");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("everyLabel"); // else as many as find room
    const std::vector<double> chebyshev = {64, 0, -112, 0, 56, 0, -7, 0};
    const std::vector<double> cubic = {1, -6, 11, -6}; // (x - 1)(x - 2)(x - 3)
    QTest::newRow("T7, designed size") << chebyshev << -1.0 << 1.0 << 0.001 << QSize(531, 339) << true;
    QTest::newRow("T7, large") << chebyshev << -1.0 << 1.0 << 0.001 << QSize(1000, 700) << true;
    QTest::newRow("cubic on 0..4, designed size") << cubic << 0.0 << 4.0 << 0.001 << QSize(531, 339) << true;
    QTest::newRow("T7, 320x240") << chebyshev << -1.0 << 1.0 << 0.001 << QSize(320, 240) << false;
    QTest::newRow("a cubic on 0..200") << std::vector<double>{0.000123, -0.0456, 2.5, -13.7} << 0.0 << 200.0 << 0.1
                                       << QSize(531, 339) << true;
    QTest::newRow("2x^3 - x + 5") << std::vector<double>{2, 0, -1, 5} << -10.0 << 10.0 << 0.1 << QSize(531, 339)
                                  << true;
    QTest::newRow("dense: T7 small") << chebyshev << -1.0 << 1.0 << 0.001 << QSize(200, 150) << false;
}

// Every label shown stands clear of the others, of every square and of the plot area's
// edges, and a leader crosses no other label; every square is whole inside the plot area;
// at a size with room, every mark has its label; whatever has none, the list names.
void TestChartTools::marksLabelsKeepClear()
{
    QFETCH(std::vector<double>, coefficients);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, step);
    QFETCH(QSize, size);
    QFETCH(bool, everyLabel);
    form_->Series1->Clear();
    Walk(coefficients, from, to, step, [&](double x, double y) { form_->Series1->AddXY(x, y, "", clBlue); });
    form_->ShowCurve(coefficients, from, to);
    form_->Marks().SetMarking(true);
    // The window has grown by the panel beside the chart, the list on it: the chart at the size asked.
    QVERIFY(form_->MarksListView().isVisible());
    form_->resize(size + QSize(form_->Panel().width(), 0));
    QTRY_COMPARE(chart_->width(), size.width());
    const QImage picture = chart_->toPixmap().toImage(); // laid out and drawn at this size
    QVERIFY(!picture.isNull());

    const QRectF area = chart_->axisRect()->rect();
    std::vector<QRectF> squares, labels;
    std::vector<QLineF> leaders;
    for (int i = 0; i < chart_->itemCount(); ++i) {
        if (auto* dot = qobject_cast<QCPItemTracer*>(chart_->item(i)); dot && dot->style() == QCPItemTracer::tsSquare) {
            const QPointF at = dot->position->pixelPosition();
            squares.emplace_back(at.x() - dot->size() / 2, at.y() - dot->size() / 2, dot->size(), dot->size());
        } else if (auto* text = qobject_cast<QCPItemText*>(chart_->item(i)); text && text->visible()) {
            labels.push_back(QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition()));
        } else if (auto* line = qobject_cast<QCPItemLine*>(chart_->item(i)); line && line->visible()) {
            leaders.emplace_back(line->start->pixelPosition(), line->end->pixelPosition());
        }
    }
    const std::size_t marks = form_->Marks().Marks().size();
    QCOMPARE(squares.size(), marks);
    QVERIFY(marks > 0);
    QVERIFY(!labels.empty());
    if (everyLabel)
        QCOMPARE(labels.size(), marks);
    // The list names every mark, labelled on the chart or not.
    QCOMPARE(form_->MarksListView().rowCount(), static_cast<int>(marks));
    QVERIFY(form_->MarksListView().isVisible());
    for (const QRectF& square : squares)
        QVERIFY2(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(square),
                 qPrintable(QStringLiteral("a square cut by the plot area's edge: %1,%2 in %3,%4 %5x%6")
                                .arg(square.x())
                                .arg(square.y())
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())));
    auto crosses = [](const QLineF& line, const QRectF& box) {
        // Sampled along the line: a pixel's step is enough for boxes of a label's size.
        const int steps = std::max(2, static_cast<int>(line.length()));
        for (int k = 1; k < steps; ++k)
            if (box.adjusted(0.5, 0.5, -0.5, -0.5).contains(line.pointAt(double(k) / steps)))
                return true;
        return false;
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QVERIFY2(area.contains(labels[i]), "a label beyond the plot area");
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            QVERIFY2(!labels[i].intersects(labels[j]), "two labels over one another");
        for (const QRectF& square : squares)
            QVERIFY2(!labels[i].intersects(square), "a label over a square");
    }
    for (const QLineF& leader : leaders) {
        int ends = 0; // the label it leads to (two where it ends on the edge they share)
        for (const QRectF& label : labels) {
            ends += label.adjusted(-1, -1, 1, 1).contains(leader.p2());
            if (!label.adjusted(-1, -1, 1, 1).contains(leader.p2()))
                QVERIFY2(!crosses(leader, label), "a leader across another label");
        }
        QVERIFY(ends >= 1);
    }
    form_->Marks().SetMarking(false);
    QVERIFY(!form_->MarksListView().isVisible());
}

// Nothing the tools write is over the plot: the read-out, the notes and the tools' lines
// are in the strip under the chart, the legend above the plot area, and the plot area
// keeps its size as the pointer comes and goes.
void TestChartTools::toolTextsStayOffThePlot()
{
    form_->ShowCurve(kCoefficients, -1, 1.2);
    form_->Marks().SetMarking(true);
    form_->TangentLine().SetShowing(true);
    form_->Integral().SetShowing(true);
    form_->Derivatives().SetShown(2);
    form_->resize(531 + form_->Panel().width(), 339);
    QTRY_COMPARE(chart_->width(), 531);
    chart_->replot();
    QApplication::processEvents();
    const QRect area = chart_->axisRect()->rect();
    Hover(*chart_, area.center());
    QTRY_VERIFY(!form_->Readout().Row(0).isEmpty());
    chart_->replot();
    QCOMPARE(chart_->axisRect()->rect(), area);
    const QRect plot(chart_->mapTo(form_, area.topLeft()), area.size());
    const ReadoutStrip& strip = form_->Strip();
    QCOMPARE(form_->Readout().Text().count(QLatin1Char('\n')), 3); // the pointer, the note, the tangent, the integral
    for (QLabel* row : strip.Rows()) {
        QVERIFY2(row->isVisible(), qPrintable(row->text()));
        const QRect shown(row->mapTo(form_, QPoint(0, 0)), row->size());
        QVERIFY2(!shown.intersects(plot), qPrintable(row->text()));
        QVERIFY(!row->accessibleName().isEmpty());
    }
    // The legend's entries lie above the plot area, inside the chart.
    const QStringList legend = form_->Derivatives().LegendLines();
    QCOMPARE(legend.size(), 3);
    QVERIFY2(legend[0].startsWith(QStringLiteral("p(x) = 0,37x⁷ − 1,9x⁶ + 2,25x⁵")), qPrintable(legend[0]));
    for (const QRectF& entry : form_->Derivatives().Legend().EntryBoxes()) {
        QVERIFY(entry.bottom() <= area.top());
        QVERIFY(QRectF(chart_->rect()).contains(entry));
    }
    // The pointer leaving takes its line but not its room.
    Hover(*chart_, QPoint(-1, -1));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart_, &leave);
    QTRY_VERIFY(form_->Readout().Row(0).isEmpty());
    chart_->replot();
    QCOMPARE(chart_->axisRect()->rect(), area);
    QVERIFY(strip.Rows().front()->isVisible());
}

void TestChartTools::menuRunsEveryTool_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("opens"); // the dialog it opens, or empty
    QTest::newRow("copy picture") << QStringLiteral("Kopiuj wykres") << QString();
    QTest::newRow("copy points") << QStringLiteral("Kopiuj punkty") << QString();
    QTest::newRow("save picture") << QStringLiteral("Zapisz wykres…") << QStringLiteral("QFileDialog:Zapisz wykres");
    QTest::newRow("save points") << QStringLiteral("Zapisz punkty…") << QStringLiteral("QFileDialog:Zapisz punkty");
    // Windows' print dialog is the system's own: no Qt widget a test can see or close.
#if defined(_WIN32)
    if (QPrinterInfo::availablePrinters().isEmpty())
#endif
        QTest::newRow("print") << QStringLiteral("Drukuj…") << PrintOpens();
}

void TestChartTools::menuRunsEveryTool()
{
    QFETCH(QString, item);
    QFETCH(QString, opens);
    QAction* action = nullptr;
    for (QAction* candidate : form_->ContextMenu()->actions())
        if (candidate->text() == item)
            action = candidate;
    QVERIFY(action);
    QGuiApplication::clipboard()->clear();
    const QString seen =
        RunWithModal([&] { action->trigger(); }, [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    if (!opens.isEmpty()) {
        QVERIFY2(seen.startsWith(opens), qPrintable(seen));
    } else if (item == QStringLiteral("Kopiuj wykres")) {
        QCOMPARE(QGuiApplication::clipboard()->image().size(), chart_->size());
    } else {
        QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), chart_->Series(0)->Count());
    }
}

void TestChartTools::pictureOut()
{
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(chart_, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), chart_->size());
    QVERIFY(ShowsTheLine(copied));

    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("wykres.png"));
    const QString svg = folder.filePath(QStringLiteral("wykres.svg"));
    const QString pdf = folder.filePath(QStringLiteral("wykres.pdf"));
    QVERIFY(form_->SavePicture(png));
    QVERIFY(form_->SavePicture(pdf));

    const QImage saved(png);
    QCOMPARE(saved.size(), chart_->size());
    QVERIFY(ShowsTheLine(saved));

#if KRZYWNIK_HAS_SVG
    QVERIFY(form_->SavePicture(svg));
    QSvgRenderer drawing(svg);
    QVERIFY(drawing.isValid());
    QCOMPARE(drawing.viewBox(), QRect(QPoint(0, 0), chart_->size()));
    QImage rendered(chart_->size(), QImage::Format_ARGB32);
    rendered.fill(Qt::white);
    QPainter painter(&rendered);
    drawing.render(&painter);
    painter.end();
    QVERIFY(ShowsTheLine(rendered));
#else
    // Without Qt SVG an .svg name gets what any other unknown extension gets: a PNG.
    QVERIFY(form_->SavePicture(svg));
    QVERIFY(QImage(svg, "PNG").size() == chart_->size());
#endif

    QFile document(pdf);
    QVERIFY(document.open(QIODevice::ReadOnly));
    const QByteArray bytes = document.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    QCOMPARE(QString::fromLatin1(bytes).count(page), 1);
}

void TestChartTools::pictureSavedThroughTheDialog()
{
    QTemporaryDir folder;
    const QString typed = folder.filePath(QStringLiteral("z_okna"));
    const QString seen = RunWithModal([&] { QTest::keyClick(chart_, Qt::Key_S, Qt::ControlModifier); },
                                      [&](QWidget* modal) {
                                          auto* dialog = qobject_cast<QFileDialog*>(modal);
                                          QVERIFY(dialog);
                                          dialog->selectNameFilter(QStringLiteral("Dokument PDF (*.pdf)"));
                                          // Typed into the name field, as a user would.
                                          auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                                          QVERIFY(name);
                                          name->setText(typed);
                                          QMetaObject::invokeMethod(dialog, "accept");
                                      });
    QVERIFY2(seen.startsWith(QStringLiteral("QFileDialog:Zapisz wykres")), qPrintable(seen));
    // No extension typed: the chosen filter's.
    QFile saved(typed + QStringLiteral(".pdf"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith("%PDF-"));
}

void TestChartTools::saveFoldersByKind_data()
{
    QTest::addColumn<QStringList>("made"); // the user's folders there are, in the home
    QTest::addColumn<QString>("pictures"); // where a picture's dialog starts ("" the home)
    QTest::addColumn<QString>("points");   // and a points' one
    const QString home;                    // the home itself
    const QString pictures = QStringLiteral("Pictures"), documents = QStringLiteral("Documents");
    QTest::newRow("both") << QStringList{pictures, documents} << pictures << documents;
    QTest::newRow("documents only") << QStringList{documents} << documents << documents;
    QTest::newRow("pictures only") << QStringList{pictures} << pictures << home;
    QTest::newRow("neither") << QStringList{} << home << home;
}

void TestChartTools::saveFoldersByKind()
{
#if defined(_WIN32)
    QSKIP("the user's folders on Windows are the system's known folders, whatever the home");
#endif
    QFETCH(QStringList, made);
    QFETCH(QString, pictures);
    QFETCH(QString, points);
    const TemporaryHome home;
    for (const QString& name : made)
        QVERIFY(QDir(home.Path()).mkdir(name));
    const QString picturesAt = pictures.isEmpty() ? home.Path() : home.Folder(pictures);
    const QString pointsAt = points.isEmpty() ? home.Path() : home.Folder(points);
    QCOMPARE(UsersFolder(SaveKind::Picture), picturesAt);
    QCOMPARE(UsersFolder(SaveKind::Points), pointsAt);

    SaveFolders folders;
    QCOMPARE(folders.StartPath(SaveKind::Picture), picturesAt + QStringLiteral("/wykres.png"));
    QCOMPARE(folders.StartPath(SaveKind::Points), pointsAt + QStringLiteral("/punkty.csv"));
    // Once a file is saved, both kinds start where it went, while that folder is there.
    const QString elsewhere = home.Folder(QStringLiteral("gdzie indziej"));
    QVERIFY(QDir().mkdir(elsewhere));
    folders.Remember(elsewhere + QStringLiteral("/krzywa.svg"));
    QCOMPARE(folders.StartPath(SaveKind::Picture), elsewhere + QStringLiteral("/wykres.png"));
    QCOMPARE(folders.StartPath(SaveKind::Points), elsewhere + QStringLiteral("/punkty.csv"));
    QVERIFY(QDir(elsewhere).removeRecursively());
    QCOMPARE(folders.StartPath(SaveKind::Picture), picturesAt + QStringLiteral("/wykres.png"));
    QCOMPARE(folders.StartPath(SaveKind::Points), pointsAt + QStringLiteral("/punkty.csv"));
}

void TestChartTools::saveDialogsStartInTheirFolders()
{
    RunSaveFolders() = SaveFolders(); // as at the start of a run: nothing saved yet
#if defined(_WIN32)
    // The system's known folders there: what is checked is that the dialogs open in them.
    const QString pictures = UsersFolder(SaveKind::Picture);
    const QString documents = UsersFolder(SaveKind::Points);
#else
    const TemporaryHome home;
    const QString pictures = home.Folder(QStringLiteral("Pictures"));
    const QString documents = home.Folder(QStringLiteral("Documents"));
    QVERIFY(QDir().mkdir(pictures) && QDir().mkdir(documents));
#endif
    QTemporaryDir first, second;
    // Opens the dialog of the keys and answers it: cancelled, or the file saveAs typed. What
    // the dialog started with, folder and name, and any box after it, go to seen.
    auto dialog = [&](QKeyCombination keys, const QString& saveAs) {
        QStringList seen;
        // The keys are the chart's once its window is back from the dialog before (which the
        // offscreen platform leaves to the window manager it does not have).
        form_->activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == chart_; }))
            return QStringList{QStringLiteral("the chart without the focus")};
        QPointer<QWidget> answered;
        WatchModals([&] { QTest::keyClick(chart_, keys.key(), keys.keyboardModifiers()); },
                    [&](QWidget* modal) {
                        if (modal == answered)
                            return;
                        answered = modal;
                        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                            seen << box->text();
                            box->accept();
                            return;
                        }
                        auto* files = qobject_cast<QFileDialog*>(modal);
                        auto* name = files ? files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                        if (!name) {
                            seen << QString::fromLatin1(modal->metaObject()->className());
                            static_cast<QDialog*>(modal)->reject();
                            return;
                        }
                        seen << QDir::cleanPath(files->directory().absolutePath() + QLatin1Char('/') + name->text());
                        if (saveAs.isEmpty()) {
                            files->reject();
                        } else {
                            name->setText(saveAs);
                            QMetaObject::invokeMethod(files, "accept");
                        }
                    });
        return seen;
    };
    const QKeyCombination picture(Qt::ControlModifier, Qt::Key_S);
    const QKeyCombination points(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S);
    auto at = [](const QString& folder, const char* name) {
        return QStringList{QDir::cleanPath(QDir(folder).absolutePath() + QLatin1Char('/') + QLatin1String(name))};
    };

    // Each kind in its own folder, however often the dialogs are cancelled.
    QCOMPARE(dialog(picture, {}), at(pictures, "wykres.png"));
    QCOMPARE(dialog(points, {}), at(documents, "punkty.csv"));
    QCOMPARE(dialog(picture, first.filePath(QStringLiteral("krzywa.pdf"))), at(pictures, "wykres.png"));
    QVERIFY(QFileInfo::exists(first.filePath(QStringLiteral("krzywa.pdf"))));
    // Then the folder last saved into, for either kind.
    QCOMPARE(dialog(points, second.filePath(QStringLiteral("punkty.csv"))), at(first.path(), "punkty.csv"));
    QVERIFY(QFileInfo::exists(second.filePath(QStringLiteral("punkty.csv"))));
    QCOMPARE(dialog(picture, {}), at(second.path(), "wykres.png"));
#if !defined(_WIN32)
    // A save that failed is no folder to come back to.
    const QString refused = QStringLiteral("/proc/krzywnik-punkty.csv");
    const QStringList failed = dialog(points, refused);
    QCOMPARE(failed.size(), 2);
    QCOMPARE(failed.front(), at(second.path(), "punkty.csv").front());
    QVERIFY2(failed.back().startsWith(QStringLiteral("Nie można zapisać pliku ") + refused), qPrintable(failed.back()));
    QCOMPARE(dialog(points, {}), at(second.path(), "punkty.csv"));
#endif
    RunSaveFolders() = SaveFolders(); // the folders above go with the test
}

void TestChartTools::printOpensThePrintDialogOrSaysThereIsNoPrinter()
{
    const bool printers = !QPrinterInfo::availablePrinters().isEmpty();
    qInfo("%s", printers ? "printers installed: the print dialog" : "no printer installed: the error box");
#if defined(_WIN32)
    if (printers)
        QSKIP("Windows' print dialog is the system's own: no Qt widget a test can see or close");
#endif
    const QString seen = RunWithModal([&] { QTest::keyClick(chart_, Qt::Key_P, Qt::ControlModifier); },
                                      [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    if (printers)
        QVERIFY2(seen.startsWith(PrintOpens()), qPrintable(seen));
    else
        QCOMPARE(seen, PrintOpens());
}

void TestChartTools::pointsOut_data()
{
    QTest::addColumn<uint>("separator");
    QTest::addColumn<QString>("field");
    QTest::newRow("comma, semicolons") << uint(U',') << QStringLiteral(";");
    QTest::newRow("point, commas") << uint(U'.') << QStringLiteral(",");
}

void TestChartTools::pointsOut()
{
    QFETCH(uint, separator);
    QFETCH(QString, field);
    SetDecimalSeparator(static_cast<char32_t>(separator));
    TLineSeries& series = *chart_->Series(0);
    // Values whose 15-digit display text would not read back.
    series.AddXY(5, 0.1 + 0.2, "", clBlue);
    series.AddXY(6, -1.0 / 3, "", clBlue);
    series.AddXY(7, 4.9406564584124654e-324, "", clBlue);

    // The system's line end, CR LF on Windows, LF elsewhere, after every line and nowhere else.
    const QString end = QString::fromLatin1(kTextLineEnd.data(), static_cast<qsizetype>(kTextLineEnd.size()));
    auto check = [&](const QString& text, const QString& between, bool header) {
        QStringList lines = text.split(end);
        QCOMPARE(lines.takeLast(), QString()); // every line ends
        for (const QString& line : lines)
            QVERIFY2(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), qPrintable(line));
        if (header)
            QCOMPARE(lines.takeFirst(), QStringLiteral("x") + between + QStringLiteral("y"));
        QCOMPARE(lines.size(), series.Count());
        for (int i = 0; i < series.Count(); ++i) {
            const QStringList pair = lines[i].split(between);
            QCOMPARE(pair.size(), 2);
            QVERIFY2(Same(ReadPlain(pair[0], separator), series.XValue(i)), qPrintable(lines[i]));
            QVERIFY2(Same(ReadPlain(pair[1], separator), series.YValue(i)), qPrintable(lines[i]));
        }
    };

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(chart_, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    check(QGuiApplication::clipboard()->text(), QStringLiteral("\t"), false);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("punkty.csv"));
    QVERIFY(form_->SavePoints(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    check(QString::fromUtf8(file.readAll()), field, true);
}

void TestChartTools::pointsWithEitherLineEnd_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("LF, no header") << QByteArray("\n") << QByteArray() << QByteArray("-0,5;2\n1E300;0\n");
    QTest::newRow("LF, a header") << QByteArray("\n") << QByteArray("x;y") << QByteArray("x;y\n-0,5;2\n1E300;0\n");
    QTest::newRow("CR LF, no header") << QByteArray("\r\n") << QByteArray() << QByteArray("-0,5;2\r\n1E300;0\r\n");
    QTest::newRow("CR LF, a header") << QByteArray("\r\n") << QByteArray("x;y")
                                     << QByteArray("x;y\r\n-0,5;2\r\n1E300;0\r\n");
}

void TestChartTools::pointsWithEitherLineEnd()
{
    QFETCH(QByteArray, lineEnd);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, expected);
    const double xs[] = {-0.5, 1e300};
    const double ys[] = {2, 0};
    QByteArray text;
    QVERIFY(WritePoints(
        xs, ys, 2, U',', ';', std::string_view(header.constData(), header.size()),
        [&text](const char* data, std::size_t size) {
            text.append(data, static_cast<qsizetype>(size));
            return true;
        },
        std::string_view(lineEnd.constData(), lineEnd.size())));
    QCOMPARE(text, expected);
}

void TestChartTools::failedSaveLeavesNoFile()
{
    QTemporaryDir folder;
    QStringList places;
#if !defined(_WIN32)
    // A folder the user may not write to; the superuser may write anywhere but in /proc.
    if (geteuid() != 0) {
        const QString locked = folder.filePath(QStringLiteral("zablokowany"));
        QVERIFY(QDir().mkdir(locked));
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        places << locked + QStringLiteral("/punkty.csv");
    }
    places << QStringLiteral("/proc/krzywnik-punkty.csv");
#endif
    places << folder.filePath(QStringLiteral("brak/punkty.csv"));
    for (const QString& path : places) {
        const QString seen = RunWithModal([&] { QVERIFY(!form_->SavePoints(path)); },
                                          [](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
        QVERIFY2(seen.startsWith(QStringLiteral("QMessageBox:Blad:Nie można zapisać pliku ") +
                                 QDir::toNativeSeparators(path)),
                 qPrintable(seen));
        QVERIFY(!QFileInfo::exists(path));
        const QDir parent = QFileInfo(path).dir();
        if (parent.exists() && parent.path() != QStringLiteral("/proc"))
            QCOMPARE(parent.entryList(QDir::Files | QDir::Hidden).size(), 0); // no temporary left either
    }
}

void TestChartTools::cannotSaveEndsInOneFullStop_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("the program's own, without one")
        << "plik jest tylko do odczytu"
        << "Nie można zapisać pliku C:\\wykres.png: plik jest tylko do odczytu.";
    QTest::newRow("the system's, with one") << "Odmówiono dostępu."
                                            << "Nie można zapisać pliku C:\\wykres.png: Odmówiono dostępu.";
    QTest::newRow("Windows', with a line end after it") << "Odmowa dostępu.\r\n"
                                                        << "Nie można zapisać pliku C:\\wykres.png: Odmowa dostępu.";
}

void TestChartTools::cannotSaveEndsInOneFullStop()
{
    QFETCH(QString, reason);
    QFETCH(QString, text);
    QCOMPARE(texts::CannotSave(QStringLiteral("C:\\wykres.png"), reason), text);
}

void TestChartTools::copyRefusedBeyondTheLine_data()
{
    QTest::addColumn<int>("over"); // points beyond the line
    QTest::newRow("one over the line") << 1;
    QTest::newRow("far over the line") << 2000;
    QTest::newRow("at the line") << 0;
    QTest::newRow("under the line") << -1;
}

void TestChartTools::copyRefusedBeyondTheLine()
{
    QFETCH(int, over);
    const int count = chart_->Series(0)->Count();
    form_->Points().SetMostCopied(static_cast<std::size_t>(count - over));
    QGuiApplication::clipboard()->setText(QStringLiteral("już w schowku"));

    const QString seen =
        RunWithModal([&] { QTest::keyClick(chart_, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); },
                     [](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    if (over > 0) {
        QCOMPARE(seen, QStringLiteral("QMessageBox:Blad:Zbyt wiele punktów do skopiowania (%1; schowek przyjmie "
                                      "najwyżej %2). Zapisz je do pliku.")
                           .arg(count)
                           .arg(count - over));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("już w schowku"));
    } else {
        QCOMPARE(seen, QString());
        QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), PointsText(*chart_->Series(0)));
    }
}

namespace {

// How a long save ends: run to the end, cancelled by the button or by Escape, or
// stopped because a long plot ended meanwhile and its points replaced the saved ones.
enum class SaveEnd { ToTheEnd, Button, Escape, Replaced };

// Whether a progress dialog is on the screen.
bool ProgressShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](QWidget* window) { return qobject_cast<QProgressDialog*>(window) && window->isVisible(); });
}

} // namespace

void TestChartTools::longSaveShowsProgress_data()
{
    QTest::addColumn<int>("fromBelowCount"); // where the progress starts, under the points' count
    QTest::addColumn<SaveEnd>("end");
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("a point under the line: no dialog") << -1 << SaveEnd::ToTheEnd << false;
    QTest::newRow("at the line, to the end") << 0 << SaveEnd::ToTheEnd << false;
    QTest::newRow("to the end, over an old file") << 250'000 << SaveEnd::ToTheEnd << true;
    QTest::newRow("cancelled by the button") << 250'000 << SaveEnd::Button << false;
    QTest::newRow("cancelled by the button, over an old file") << 250'000 << SaveEnd::Button << true;
    QTest::newRow("cancelled by Escape, over an old file") << 250'000 << SaveEnd::Escape << true;
    QTest::newRow("points replaced, over an old file") << 250'000 << SaveEnd::Replaced << true;
}

void TestChartTools::longSaveShowsProgress()
{
    QFETCH(int, fromBelowCount);
    QFETCH(SaveEnd, end);
    QFETCH(bool, oldFile);
    // Enough points for the file to take them in several slices, with the loop run between.
    TLineSeries& series = *chart_->Series(0);
    for (int i = series.Count(); i < 1'000'000; ++i)
        series.AddXY(2 + i * 1e-6, std::sin(i * 1e-3), "", clBlue);
    const int count = series.Count();
    form_->SetSaveProgressFrom(static_cast<std::size_t>(count - fromBelowCount));
    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    QVERIFY(WritePointsCsv(series, expected));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("punkty.csv"));
    const QByteArray old = "x;y\n1;2\n";
    if (oldFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);

    // The dialog as the user sees it, the chart repainting behind it, and then the way it ends.
    QString dialogs;
    int stoppedAt = -1; // the bar's value then
    std::vector<int> values;
    const PaintCount paints(*chart_);
    int paintsThen = -1;
    bool saved = false;
    WatchModals([&] { saved = form_->SavePoints(path); },
                [&](QWidget* modal) {
                    auto* progress = qobject_cast<QProgressDialog*>(modal);
                    if (!progress) {
                        auto* box = qobject_cast<QMessageBox*>(modal);
                        dialogs += QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(':') +
                                   modal->windowTitle() + QLatin1Char(':') + (box ? box->text() : QString()) +
                                   (ProgressShown() ? QStringLiteral(" over the progress") : QString());
                        static_cast<QDialog*>(modal)->reject();
                        return;
                    }
                    if (dialogs.isEmpty()) {
                        auto* button = progress->findChild<QPushButton*>();
                        dialogs = progress->windowTitle() + QLatin1Char(':') + progress->labelText() +
                                  QLatin1Char(':') + (button ? button->text() : QString()) + QLatin1Char(' ');
                    }
                    if (values.empty() || values.back() != progress->value())
                        values.push_back(progress->value());
                    if (paintsThen < 0) {
                        paintsThen = paints.count;
                        chart_->update();
                        return;
                    }
                    if (end == SaveEnd::ToTheEnd || paints.count == paintsThen || stoppedAt >= 0)
                        return;
                    stoppedAt = progress->value();
                    if (end == SaveEnd::Button) {
                        progress->findChild<QPushButton*>()->click();
                    } else if (end == SaveEnd::Escape) {
                        QTest::keyClick(progress, Qt::Key_Escape);
                    } else {
                        // As a long plot's end does: the series takes the walk's points, and
                        // the walk goes with the old ones (freed here).
                        PointStore walk;
                        walk.Append(0, 1, clBlue);
                        series.SwapPoints(walk);
                    }
                });

    const QStringList after = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QString shown = fromBelowCount < 0 ? QString() : QStringLiteral("Zapisz punkty:Zapisywanie punktów…:Anuluj ");
    if (end == SaveEnd::Replaced)
        shown += QStringLiteral("QMessageBox:Blad:Nie zapisano pliku %1: w trakcie zapisu narysowano nowy wykres. "
                                "Zapisz punkty ponownie.")
                     .arg(QDir::toNativeSeparators(path));
    QCOMPARE(dialogs, shown);
    if (fromBelowCount >= 0) {
        QVERIFY(paints.count > paintsThen); // the chart repainted while the points were written
        QVERIFY(std::is_sorted(values.begin(), values.end()));
    }
    if (end == SaveEnd::ToTheEnd) {
        if (fromBelowCount >= 0)
            QVERIFY2(values.size() > 2, "the bar moves on as the slices are written");
        QVERIFY(saved);
        QCOMPARE(after, QStringList{QStringLiteral("punkty.csv")});
        QVERIFY(bytes == expected.data()); // not QCOMPARE: megabytes of text on failure
        return;
    }
    // Stopped halfway, with slices in the temporary file (named or not, as the system has it).
    QVERIFY(stoppedAt >= 0 && stoppedAt < 1000);
    QVERIFY(!saved);
    QCOMPARE(after, before);
    QCOMPARE(bytes, oldFile ? old : QByteArray());
    // The chart window has the keys again.
    QTRY_COMPARE(QApplication::focusWidget(), chart_);
}

void TestChartTools::failedLongSaveSaysWhy()
{
    form_->SetSaveProgressFrom(0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("brak/punkty.csv"));
    QString seen;
    bool progressShown = false;
    WatchModals([&] { QVERIFY(!form_->SavePoints(path)); },
                [&](QWidget* modal) {
                    progressShown |= qobject_cast<QProgressDialog*>(modal) != nullptr;
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    if (!box)
                        return;
                    // The progress gone: the box alone over the window.
                    seen = box->windowTitle() + QLatin1Char(':') + box->text() +
                           (ProgressShown() ? QStringLiteral(" over the progress") : QString());
                    box->accept();
                });
    QVERIFY(progressShown);
    QCOMPARE(seen, QStringLiteral("Blad:Nie można zapisać pliku %1: katalog %2 nie istnieje.")
                       .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder.filePath("brak"))));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QTRY_COMPARE(QApplication::focusWidget(), chart_);
}

namespace {

// Every file and folder below a folder, with its size and time of change.
QStringList Snapshot(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << QStringLiteral("%1 %2 %3")
                       .arg(info.filePath())
                       .arg(info.isDir() ? -1 : info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

} // namespace

void TestChartTools::nothingWrittenIntoTheHome()
{
#if defined(_WIN32)
    // Qt's dialogs keep their state in the registry there, which the program leaves alone
    // (the README says so); and under Wine the home is the whole Linux file system.
    QSKIP("what Qt's dialogs remember is kept in the registry on Windows");
#endif
    const QString home = QDir::homePath();
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    const QStringList homeBefore = Snapshot(home);
    const QStringList configBefore = Snapshot(config);

    // Qt's dialogs keep what they remember where the run's end removes it.
    const QString qtSettings = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    QVERIFY2(!qtSettings.startsWith(home) && !qtSettings.startsWith(config), qPrintable(qtSettings));

    // Every tool once: the trace and the marks, copies, a save through the dialog, a
    // dialog cancelled, the print dialog.
    form_->Marks().SetMarks({{0.5, 0, QStringLiteral("pierwiastek"), MarksTool::Shape::Root, {}, 1}});
    for (Qt::Key key : {Qt::Key_T, Qt::Key_K, Qt::Key_Plus, Qt::Key_Home})
        QTest::keyClick(chart_, key);
    QTest::keyClick(chart_, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(chart_, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTemporaryDir folder;
    const QString typed = folder.filePath(QStringLiteral("wykres.png"));
    RunWithModal([&] { QTest::keyClick(chart_, Qt::Key_S, Qt::ControlModifier); },
                 [&](QWidget* modal) {
                     auto* dialog = qobject_cast<QFileDialog*>(modal);
                     QVERIFY(dialog);
                     dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
                     QMetaObject::invokeMethod(dialog, "accept");
                 });
    QVERIFY(QFileInfo::exists(typed));
    RunWithModal([&] { QTest::keyClick(chart_, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); },
                 [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
#if !defined(_WIN32)
    RunWithModal([&] { QTest::keyClick(chart_, Qt::Key_P, Qt::ControlModifier); },
                 [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
#endif

    QCOMPARE(Snapshot(home), homeBefore);
    QCOMPARE(Snapshot(config), configBefore);
}

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestChartTools test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_chart_tools.moc"
