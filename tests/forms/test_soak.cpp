// A long random session of a user's actions on the real windows. After every action the
// program must still answer, must have shown no message beyond what the inputs call for,
// and the chart must hold exactly the walk of what the fields say.
//
// KRZYWNIK_SOAK_SEED picks the session and KRZYWNIK_SOAK_ACTIONS its length; a failure
// names both and the actions that led to it, so that it can be run again as it happened.
#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "chart_tools/analysis_panel.h"
#include "chart_tools/integral_tool.h"
#include "chart_tools/marks_list.h"
#include "chart_tools/readout.h"
#include "chart_tools/readout_strip.h"
#include "chart_tools/tangent_tool.h"
#include "chart_tools/trace_tool.h"
#include "core/sampling.h"
#include "forms/long_walk.h"
#include "forms/mafkel___.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/line_series.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/modal_loop.h"
#include "tests/support/user_locale.h"
#include <QToolBar>

namespace {

// Used when the environment names no readable seed. Being fixed, it gives a run without settings
// the same dice each time.
constexpr std::uint64_t kDefaultSeed = 20240611;
// Also stands in for a length that is zero, negative or no number.
constexpr long kDefaultActions = 3000;

// Plots are kept this small, so that thousands of actions stay quick under the sanitizers;
// now and then a bigger one is let through.
constexpr long kUsualPoints = 3000;
// PlotOnce lets a plot grow this far in 2 cases of 100; in the others kUsualPoints is the bound.
constexpr long kBigPoints = 100000;
// Run hands this to SetLongWalkPoints. It lies below kUsualPoints, so ordinary plots fall on both
// sides of it and both ways of plotting get exercised.
constexpr double kLongPlotPoints = 1000;

// An action that takes this long has hung the program.
constexpr auto kStallLimit = std::chrono::seconds(120);

// The caption tells where a message comes from: what the plot command's own checks refuse is
// expected under kErrorCaption, and an exception that escapes them under kTitle. The texts are
// compared letter for letter, so a changed wording in the program has to be changed here too.
const QString kTitle = QStringLiteral("Krzywnik 2.0");
const QString kErrorCaption = QStringLiteral("Blad");
const QString kCoefficientMessage = QStringLiteral("Nieprawidlowa liczba w polu wspolczynnikow");
const QString kIntervalMessage = QStringLiteral("Poczatek przedialu jest wiekszy lub rowny koncowi.");
const QString kRefusalMessage = QStringLiteral("Zbyt wiele punktow wykresu. Zmniejsz dokladnosc lub przedzial.");
const QString kOverflowMessage = QStringLiteral("Floating point overflow.");

// A save that fails names the file and why.
bool SaveFailureMessage(const QString& text)
{
    // Only the frame is matched, since the path and the reason between its ends vary. The exact
    // text is still compared with the box that ToolAction expects.
    return text.startsWith(QStringLiteral("Nie można zapisać pliku ")) && text.endsWith('.');
}

QString FieldMessage(const char* field)
{
    // The field goes in by its object name, the same name Predict uses to find the widget that
    // should get the focus.
    return QStringLiteral("Nieprawidlowa liczba w polu %1").arg(QLatin1String(field));
}

// The default display's text for a number field's text that does not convert.
QString ConversionMessage(const QString& text)
{
    // The text is quoted as typed, so abc gives 'abc' is not a valid floating point value, and an
    // empty field gives two quotes with nothing between them.
    return QStringLiteral("'%1' is not a valid floating point value.").arg(text);
}

// Every message the program has, with the caption it comes under.
bool KnownMessage(const QString& text, const QString& caption)
{
    // Text and caption are judged together: the overflow text under the error caption counts as
    // unknown. This check does not depend on what the action expected, so a foreign message is
    // reported as foreign and not merely as a mismatch.
    if (caption == kErrorCaption)
        return text == kCoefficientMessage || text == kIntervalMessage || text == kRefusalMessage ||
               text == FieldMessage("Edit1") || text == FieldMessage("Edit2") || text == FieldMessage("Edit3") ||
               SaveFailureMessage(text);
    // The conversion message is recognised by its two ends, because the user's text stands between
    // them.
    if (caption == kTitle)
        return text == kOverflowMessage || text == QStringLiteral("Floating point division by zero.") ||
               text == QStringLiteral("Invalid floating point operation.") ||
               (text.startsWith('\'') && text.endsWith(QStringLiteral("' is not a valid floating point value.")));
    return false;
}

// The session's randomness: the engine's output is fixed by the language for every library;
// the ranges are cut from it here, since the library's distributions differ between libraries.
class Dice {
public:
    // The same seed gives the same numbers, so the session follows from the seed and from how the
    // methods draw.
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    // 0 .. n - 1, each as likely.
    std::uint64_t Below(std::uint64_t n)
    {
        // A plain r % n would favour the low results, as the engine's range is seldom a multiple
        // of n. So limit is the greatest multiple of n up to top, and draws from it on are thrown
        // away. For n = 100, top ends in 15, limit ends in 00, and the last 16 values are drawn
        // again. n must not be 0.
        constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
        const std::uint64_t limit = top - top % n;
        // The limit lies above half the range, so on average fewer than two draws are needed.
        for (;;) {
            const std::uint64_t r = engine_();
            if (r < limit)
                return r % n;
        }
    }
    // Both ends are included: Between(-3, 5) takes Below(9), 0 .. 8, and adds -3. high must not be
    // below low, since the difference is turned into an unsigned number and a negative one would
    // become huge.
    int Between(int low, int high) { return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low) + 1)); }
    // Percent(0) is never true and Percent(100) always is; either way a number is drawn.
    bool Percent(int p) { return Below(100) < static_cast<std::uint64_t>(p); }
    // An item listed twice is twice as likely, which some callers use as a simple weight. The list
    // must not be empty, or Below would divide by zero.
    template <typename T>
    T Pick(std::initializer_list<T> items)
    {
        return items.begin()[Below(items.size())];
    }
    // An index chosen by weight.
    std::size_t Weighted(const std::vector<int>& weights)
    {
        // The draw walks along the weights laid end to end. With {85, 8, 7} and r = 90, the first
        // weight is taken off and leaves 5, which is below 8, so the answer is 1. A weight of 0 is
        // never chosen, as r is not below 0; the sum must be positive.
        int total = 0;
        for (int w : weights)
            total += w;
        int r = static_cast<int>(Below(static_cast<std::uint64_t>(total)));
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (r < weights[i])
                return i;
            r -= weights[i];
        }
        // r starts below the sum of the weights, so the loop has returned before this; the line
        // only gives the function an end.
        return weights.size() - 1;
    }

private:
    // One engine serves every choice of the session. Adding, removing or reordering a single draw
    // shifts all that follow, and a seed noted earlier then plays a different session.
    std::mt19937_64 engine_;
};

QString Sep(char32_t separator)
{
    // Callers that need a QChar take at(0) of the result, which holds for separators of one UTF-16
    // unit such as the point and the comma used here.
    return QString::fromStdString(EncodeUtf8(separator));
}

QString Digits(Dice& dice, int count)
{
    // Leading zeros are possible, as these digits follow a separator. A count of 0 gives an empty
    // text.
    QString digits;
    for (int i = 0; i < count; ++i)
        digits += QChar('0' + dice.Between(0, 9));
    return digits;
}

// A decimal text d.ddd...E<exponent>, with the given separator.
QString Scientific(Dice& dice, int exponent, QChar separator)
{
    // The digit before the separator is 1 to 9, so the exponent passed in is the number's true
    // order of magnitude. A result looks like -7.042E-310, or 3e120 when the fraction is left out.
    QString text = dice.Percent(35) ? QStringLiteral("-") : QString();
    text += QChar('0' + dice.Between(1, 9));
    if (dice.Percent(70))
        text += separator + Digits(dice, dice.Between(1, 16));
    text += dice.Pick({'E', 'e'});
    text += QString::number(exponent);
    return text;
}

// A number as a user writes one, mostly with the separator in force, sometimes with the other.
QString PlainNumber(Dice& dice, char32_t separator)
{
    // A text with the wrong separator is what a user has left after a change of locale, or types
    // out of habit. None of these generators says whether its text is valid: Predict finds that
    // out by reading it.
    const QChar sep = dice.Percent(92) ? Sep(separator).at(0) : QChar(separator == U'.' ? ',' : '.');
    QString text;
    if (dice.Percent(30))
        text += '-';
    else if (dice.Percent(5))
        text += '+';
    // A fraction may lose its whole part, as in .25, and a few have no digits after the separator,
    // as in 12. with nothing behind the point.
    const bool fraction = dice.Percent(40);
    if (!fraction || dice.Percent(85))
        text += QString::number(dice.Between(0, dice.Pick({9, 99, 9999})));
    if (fraction)
        text += sep + Digits(dice, dice.Between(dice.Percent(90) ? 1 : 0, 4));
    // In 15 of 100 of these the exponent's letter stands without digits, as in 12e.
    if (dice.Percent(10)) {
        text += dice.Pick({'e', 'E'});
        if (dice.Percent(85))
            text += QString::number(dice.Between(-12, 12));
    }
    if (dice.Percent(5))
        text = QStringLiteral(" ") + text + QStringLiteral(" ");
    return text;
}

// Numbers at and beyond the ends of the doubles and of the extended format.
QString ExtremeNumber(Dice& dice, char32_t separator)
{
    // The texts sit around the edges of the formats. 1.7976931348623158e308 still rounds to the
    // greatest double, while the same with a final 9 rounds past it; 4.9e-324 is the least
    // positive double. 1e4931 fits the extended format but no double, and 1e5000 fits neither.
    QString text = dice.Pick({"1e300",
                              "-1e300",
                              "1.7976931348623157E308",
                              "-1.7976931348623157e308",
                              "1.7976931348623158e308",
                              "1.7976931348623159E308",
                              "1e308",
                              "1e400",
                              "-2E999",
                              "1e4931",
                              "1e5000",
                              "4.9e-324",
                              "-4.9E-324",
                              "2.2250738585072014e-308",
                              "1e-400",
                              "1e-5000",
                              "0e0",
                              "-0",
                              "1e",
                              "2E+",
                              "000000000000000000000000001",
                              "123456789012345678901234567890e-10",
                              "9.999999999999999e299",
                              "1e-320"});
    // The list is written with points, so that one list serves both separators.
    text.replace('.', Sep(separator));
    return text;
}

// Texts that are not numbers, or only nearly.
QString Garbage(Dice& dice)
{
    // The fixed texts include an empty one, blanks and letters outside ASCII, which reach
    // TypeText's second branch.
    if (dice.Percent(60))
        return dice.Pick({"",     " ",     "   ",   "abc",   "x",   "1..2", "--1",   "+-1", "1e5e", "ą", "żółw",
                          "0x1F", "1,2,3", "1.2.3", "1 2",   "inf", "NaN",  "e5",    ".",   ",",    "-", "+",
                          "1e-",  "∞",     "١٢",    "1e+-2", "e",   "--",   "1,5.5", " . ", "0,,1"});
    // A draw from this pool can happen to be a proper number, such as 17. That does no harm, since
    // nothing relies on the text being wrong.
    static const QString pool = QStringLiteral("0123456789.,eE+- xąś");
    QString text;
    for (int i = dice.Between(1, 8); i > 0; --i)
        text += pool.at(static_cast<qsizetype>(dice.Below(static_cast<std::uint64_t>(pool.size()))));
    return text;
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString Bits(double value)
{
    // The hexadecimal form shows the exact bits, and 17 significant digits are enough to tell any
    // two doubles apart, so a report shows even a difference in the last bit. The longest %a text
    // of a double is far shorter than the buffer.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return QString::fromStdString(FloatToStrDigits(value, 17, U'.')) + " (" + buffer + ")";
}

bool SameBits(double a, double b)
{
    // Stricter than ==, which takes 0 and -0 for equal, and also defined for a NaN, which == finds
    // unequal to itself.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

struct Point {
    double x;
    double y;
};

// The least and the greatest X and Y of the points.
std::pair<Point, Point> Extremes(const std::vector<Point>& points)
{
    // With no points the result is turned inside out, least at +infinity and greatest at
    // -infinity, so callers make sure that there are some. The running value stands first in min
    // and max, which makes a NaN coordinate pass without effect.
    Point low{INFINITY, INFINITY};
    Point high{-INFINITY, -INFINITY};
    for (const Point& point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, high};
}

// Serves for both sides of the comparison: Watcher fills it from a real message box, and ExpectBox
// and Predict fill it with what should appear.
struct Box {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

QString Describe(const Box& box)
{
    return QStringLiteral("[%1] %2").arg(box.caption, Quoted(box.text));
}

// What the user has put into the windows, as the session itself keeps it.
struct Model {
    // Run puts this separator into force before the first action; from then on ChangeLocale alone
    // changes it.
    char32_t separator = U'.';
    // Between 0 and 7. It decides how many cells count: column j holds the coefficient of
    // x^(degree - j), so at degree 2 the columns 0, 1, 2 are x^2, x^1 and x^0.
    int degree = 0;
    // Between -100 and 100, the position of UpDown2. The step is worked out from it and not kept
    // separately.
    int accuracy = 0;
    // One text for each column the grid can have. Lowering the degree leaves the texts beyond it
    // alone, and CheckAfterAction compares all eight, hidden ones too.
    QString cells[8];
    // These three must match what ResetWindows leaves in the fields, since the first check
    // compares them whatever the first action was.
    QString edit1 = QStringLiteral("-10");
    QString edit2 = QStringLiteral("10");
    // Kept beside degree and not derived from it, because TouchReadOnly can write a text here that
    // disagrees with the degree.
    QString edit3 = QStringLiteral("0");
    bool chartVisible = false;
    // The points of the last plot that went ahead. A refused plot and one stopped by Escape leave
    // them as they are, and the series must then still hold them.
    std::vector<Point> points;

    double Step() const { return StepFromAccuracy(accuracy); }
    // What Edit4 should show. A plot uses the number read back from this text, so any rounding in
    // the text is part of the step.
    QString StepText() const { return QString::fromStdString(FloatToStr(Step(), separator)); }
};

// What a plot is to do, worked out from the texts alone.
struct Prediction {
    // At most one box: a failed check ends the prediction, and only when none failed can PlotOnce
    // add the overflow met during the walk.
    std::vector<Box> boxes;
    QWidget* focus = nullptr; // where a refused plot leaves the focus, when it says
    bool checksPass = false;  // the walk goes ahead: the series is cleared and refilled
    // These three stay 0 when an earlier check has already refused the plot.
    double start = 0;
    double end = 0;
    double step = 0;
    // Highest power first, in the order of the grid's columns.
    std::vector<double> coefficients;
    // Left empty by Predict and filled by PlotOnce, which first makes sure that the walk is not
    // too long.
    std::vector<Point> points;
};

// Receives an event posted by CheckAfterAction. The flag turns true only when the event loop gets
// round to delivering it, which is the sign that the program still runs its loop.
class Probe : public QObject {
public:
    bool delivered = false;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            delivered = true;
            return true;
        }
        return QObject::event(event);
    }
};

// Notes every message box and modal window that opens, and closes what no action waits for.
class Watcher : public QObject {
public:
    // In the order the boxes opened. Run empties this list and the next before each action.
    std::vector<Box> boxes;
    QStringList strayModals;
    // True only while OpenAbout has asked for the help window; at other times Form3 counts as a
    // stray modal window.
    bool aboutAwaited = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on the application, the filter sees the events of every object in the main
        // thread. It returns false throughout, so the watched object gets its event as if nobody
        // looked.
        if (event->type() != QEvent::Show)
            return false;
        // Message boxes come first because they are modal windows too and would otherwise be
        // listed as strays.
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // Taken down as the box opens, since it may be gone by the time the checks run.
            boxes.push_back(Box{box->text(), box->windowTitle(), box->icon()});
            // Pressed once its own loop runs, as a user would.
            QTimer::singleShot(0, box, [box] {
                // The box is also the timer's context object, so the call is dropped if the box is
                // destroyed first. A box without an OK button is rejected, or its loop would hold
                // up the session for good.
                if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                    ok->click();
                else
                    box->reject();
            });
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow() || widget->windowModality() == Qt::NonModal)
            return false;
        // The help window is left open for OpenAbout, which closes it itself in one of several
        // ways.
        if (widget == Form3 && aboutAwaited)
            return false;
        strayModals << QStringLiteral("%1 \"%2\"")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle());
        // A modal window left open would keep the action that caused it from returning, and the
        // failure could not be reported.
        QTimer::singleShot(0, widget, [widget] { widget->close(); });
        return false;
    }
};

// Reports a session that no longer moves on, since the session itself can no longer.
class StallGuard {
public:
    // The thread runs from here on and first takes mutex_, so the members it uses must already
    // exist; see their order below.
    StallGuard() : thread_([this] { Watch(); }) {}
    ~StallGuard()
    {
        {
            // Set under the mutex, so that Watch cannot test done_, miss the notification and then
            // still wait a full second.
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        // Watch uses the members until it returns, and a std::thread destroyed while still
        // joinable ends the program.
        thread_.join();
    }
    // Log calls this with a finished text. The guard's thread thus keeps its own copy and never
    // has to read the session's data while the main thread changes them.
    void Beat(std::string state)
    {
        std::lock_guard lock(mutex_);
        state_ = std::move(state);
        last_ = std::chrono::steady_clock::now();
    }

private:
    void Watch()
    {
        // The lock is held except during wait_for, so state_ and last_ are read together as one
        // beat left them.
        std::unique_lock lock(mutex_);
        while (!done_) {
            // Waking once a second is enough: a hang is reported about 120 to 121 seconds after
            // the last beat. An early wake does no harm, as both conditions are tested afresh.
            wake_.wait_for(lock, std::chrono::seconds(1));
            if (!done_ && std::chrono::steady_clock::now() - last_ > kStallLimit) {
                std::fprintf(stderr, "soak: no progress for %lld s, the program hangs\n%s\n",
                             static_cast<long long>(kStallLimit.count()), state_.c_str());
                // _Exit need not write out buffered text, so this comes first.
                std::fflush(stderr);
                // An orderly exit would run destructors of static objects while the main thread is
                // still stuck among the windows, and could itself hang.
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    // Guarded by mutex_, as are the next two.
    bool done_ = false;
    std::string state_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    // Declared last on purpose. Members are built in order of declaration, so the mutex, the flag
    // and the time are ready before the thread that uses them starts.
    std::thread thread_;
};

void TypeText(QWidget* widget, const QString& text)
{
    // Goes by UTF-16 units. The texts typed here need no surrogate pairs, so each unit is a whole
    // character.
    for (QChar c : text) {
        // Printable ASCII can go as a char and gets its proper key. Others, such as ż or ∞, have
        // no such key and travel as the event's text under an unknown key.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void Drag(QWidget* widget, Qt::MouseButton button, QPoint from, QPoint to)
{
    // The move to the halfway point lets the widget see a drag in progress before the one that
    // reaches the end.
    QTest::mousePress(widget, button, Qt::NoModifier, from);
    QTest::mouseMove(widget, (from + to) / 2);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, button, Qt::NoModifier, to);
}

// Plays the user. Run picks a kind of action by the dice and Act calls its method, which logs what
// it will do, brings model_ to what the windows ought to show and then works the real controls
// with mouse and keys. CheckAfterAction compares windows and message boxes with model_ and
// expected_. The model follows from the texts and the actions; taking a value back from the
// windows into it would make the comparison empty.
class Session {
public:
    // The seed is kept as well as fed to the dice, because failure reports and the tally name it.
    Session(std::uint64_t seed, long actions) : seed_(seed), actions_(actions), dice_(seed) {}

    // Empty when every action passed its checks.
    QString Run();
    // Can be asked for after a failed run too.
    QString Tally() const;

private:
    // The order is shared by the weights in Run and the names in Tally, so a new kind needs its
    // place in both. Pause must stay last, as it gives kinds_ its size and ends Tally's loop.
    enum Kind { Cell, Interval, Nudge, Enter, Degree, Accuracy, ReadOnly, Plot, Chart, About, Locale, Pause };

    void Act(Kind kind);
    void TypeIntoCell();
    void TypeIntoInterval();
    void TypeInto(TEdit* edit, QString& modelText, const QString& text, const QString& name);
    void NudgeInterval();
    void PressEnter();
    void ChangeDegree();
    void ChangeAccuracy();
    void TouchReadOnly();
    void PlotOnce();
    void ChartAction();
    void ToolAction();
    void OpenAbout();
    void ChangeLocale();

    // Reads the model and leaves the session unchanged, which lets PlotOnce look ahead and still
    // decide not to plot.
    Prediction Predict() const;
    long CountAbscissas(double start, double end, double step, long limit) const;
    void ExpectBox(const QString& text, const QString& caption);
    // On false the failure is already recorded, and the caller has only to return.
    bool EnsureMainActive();

    void CheckAfterAction();
    void CheckSeries(bool everyPoint);
    void CheckChartViews();
    bool ViewsHoldTheData() const;

    void Log(const QString& what);
    void Fail(const QString& what);

    std::uint64_t seed_;
    long actions_;
    Dice dice_;
    Model model_;
    Watcher watcher_;
    // The boxes the current action must bring up, in order. Run empties it, the action fills it
    // and CheckAfterAction compares it.
    std::vector<Box> expected_;
    // Counts from 1, so at a failure it is also the length of the session that reaches that action
    // again.
    long action_ = 0;
    // The last twelve log lines, oldest first.
    std::deque<QString> recent_;
    // The first failure alone is kept, and Run's loop ends once this is not empty.
    QString failure_;
    // Points at a local of Run, so it is null outside Run and Log has to test it.
    StallGuard* guard_ = nullptr;
    std::function<void()> afterChecks_; // an action's own checks, after the common ones
    QString context_;                   // what a failure report adds to the actions
    QTemporaryDir files_;               // where the points are saved

    // The counts from here on feed Tally only and decide nothing. A plot stopped by an overflow is
    // among plotted_ too, while one stopped by Escape is in longPlots_ and cancelled_ but not in
    // plotted_.
    long plotted_ = 0;
    long overflowed_ = 0;
    long refused_ = 0;
    long longPlots_ = 0;
    long cancelled_ = 0;
    long boxes_ = 0;
    // Plot actions that changed Edit2 in place of plotting; these are in neither plotted_ nor
    // refused_.
    long narrowed_ = 0;
    long pointsPlotted_ = 0;
    // How often each message appeared, with the conversion messages counted as one.
    QMap<QString, int> messages_;
    long kinds_[Pause + 1] = {};
};

void Session::Log(const QString& what)
{
    // The text goes in last, so that a percent sign and digit in it could not be taken for a place
    // to fill.
    recent_.push_back(QStringLiteral("#%1 %2").arg(action_).arg(what));
    if (recent_.size() > 12)
        recent_.pop_front();
    // Each logged line is also a sign of life to the guard. Log an action before carrying it out,
    // so that a hang is reported with the action that caused it.
    if (guard_) {
        QString state = QStringLiteral("seed %1, action %2:").arg(seed_).arg(action_);
        for (const QString& line : recent_)
            state += "\n  " + line;
        guard_->Beat(state.toStdString());
    }
}

void Session::Fail(const QString& what)
{
    // Later failures are mostly consequences of the first. Since they are ignored, a method may
    // call Fail and carry on without hiding the cause.
    if (!failure_.isEmpty())
        return;
    // The replay asks for as many actions as had been started, not for the whole session, because
    // what would have followed has no bearing on the failure. %1 and %2 each stand twice and are
    // filled in both places.
    failure_ = QStringLiteral("soak seed %1, action %2 of %3: %4\nreplay with KRZYWNIK_SOAK_SEED=%1 "
                              "KRZYWNIK_SOAK_ACTIONS=%2\nthe last actions:")
                   .arg(seed_)
                   .arg(action_)
                   .arg(actions_)
                   .arg(what);
    for (const QString& line : recent_)
        failure_ += "\n  " + line;
    if (!context_.isEmpty())
        failure_ += "\n" + context_;
}

void Session::ExpectBox(const QString& text, const QString& caption)
{
    // The icon is fixed here because CheckAfterAction accepts no message box with another one.
    expected_.push_back(Box{text, caption, QMessageBox::Critical});
}

bool Session::EnsureMainActive()
{
    // Keys sent to the window's handle need the window active to reach the control with the focus,
    // so this is called before such keys.
    if (QApplication::activeWindow() == Form1)
        return true;
    // Both calls only ask the window system, hence the wait for the answer.
    Form1->raise();
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1, 3000)) {
        Fail(QStringLiteral("the main window cannot be made active"));
        return false;
    }
    return true;
}

// Sets up the guard, the watcher, the long-walk limit and the locale, plays the actions one by one
// and undoes the setup. Returns the text of the first failure.
QString Session::Run()
{
    // Lives as long as this call. guard_ is set back to null before the end, so that Log cannot
    // reach a guard that is gone.
    StallGuard guard;
    guard_ = &guard;
    // On the application and not on single windows, since message boxes are created as the session
    // goes.
    qApp->installEventFilter(&watcher_);
    // Plots of more than a thousand points go the long way, beside the windows, so that
    // some are stopped with Escape.
    SetLongWalkPoints(kLongPlotPoints);
    // The separator comes from the locale; the session changes it by changing the locale.
    const UserLocale savedLocale;
    // Where the locale cannot be changed, the separator is still set directly below and stays the
    // same for the whole session.
    if (UserLocale::CanChange())
        UserLocale::Change("en_US.UTF-8");
    SetDecimalSeparator(model_.separator);

    // In the order of Kind, 96 in all, so a plot comes up 15 times in 96. With the chart hidden
    // its 20 fall away and a plot has 15 in 76.
    const std::vector<int> weights = {18, 14, 6, 2, 8, 8, 1, 15, 20, 2, 1, 1};
    for (action_ = 1; action_ <= actions_ && failure_.isEmpty(); ++action_) {
        std::vector<int> now = weights;
        // The chart's actions need a window that can take the mouse and keys. A weight of 0 rules
        // the kind out and leaves the rest in proportion.
        if (!model_.chartVisible)
            now[Chart] = 0;
        if (!UserLocale::CanChange())
            now[Locale] = 0;
        // Cleared just before the action, so that whatever opens during it or during the waiting
        // in its checks is counted as its own.
        expected_.clear();
        watcher_.boxes.clear();
        watcher_.strayModals.clear();
        const auto kind = static_cast<Kind>(dice_.Weighted(now));
        ++kinds_[kind];
        // A check left over from an earlier plot would hold the present action to that plot's
        // result.
        afterChecks_ = nullptr;
        context_.clear();
        Act(kind);
        // An action that has failed by itself is not checked further, as the windows may have been
        // left halfway.
        if (failure_.isEmpty())
            CheckAfterAction();
    }

    // Reached after a failure too, because a failure only ends the loop. So the filter, the locale
    // and the limit do not stay behind.
    qApp->removeEventFilter(&watcher_);
    savedLocale.Restore();
    guard_ = nullptr;
    SetLongWalkPoints(0);
    return failure_;
}

QString Session::Tally() const
{
    // Markers above nine are allowed: each arg fills the lowest number still open, so the values
    // follow in the order of the numbers.
    return QStringLiteral("seed %1, %2 actions: %3 plots (%4 points in all), %5 stopped by an overflow, %6 refused, "
                          "%7 message boxes, %8 plots narrowed first, %9 the long way (%10 stopped by Escape)")
               .arg(seed_)
               .arg(actions_)
               .arg(plotted_)
               .arg(pointsPlotted_)
               .arg(overflowed_)
               .arg(refused_)
               .arg(boxes_)
               .arg(narrowed_)
               .arg(longPlots_)
               .arg(cancelled_) +
           [this] {
               // Indexed by Kind, so the order here must be the order there.
               static const char* const names[] = {"cell",     "interval", "nudge", "enter", "degree", "accuracy",
                                                   "readonly", "plot",     "chart", "about", "locale", "pause"};
               QString list = QStringLiteral("\n  actions:");
               for (int k = 0; k <= Pause; ++k)
                   list += QStringLiteral(" %1 %2").arg(QLatin1String(names[k])).arg(kinds_[k]);
               // The width of 5 lines the counts up under each other.
               for (auto it = messages_.cbegin(); it != messages_.cend(); ++it)
                   list += QStringLiteral("\n  %1 x %2").arg(it.value(), 5).arg(it.key());
               return list;
           }();
}

void Session::Act(Kind kind)
{
    // There is no default, so a compiler that warns of unhandled enumerators can point out a kind
    // added without its case.
    switch (kind) {
    case Cell: return TypeIntoCell();
    case Interval: return TypeIntoInterval();
    case Nudge: return NudgeInterval();
    case Enter: return PressEnter();
    case Degree: return ChangeDegree();
    case Accuracy: return ChangeAccuracy();
    case ReadOnly: return TouchReadOnly();
    case Plot: return PlotOnce();
    case Chart: return ChartAction();
    case About: return OpenAbout();
    case Locale: return ChangeLocale();
    case Pause: {
        // qWait runs the event loop, so timers and delayed repaints get their turn between
        // actions, as they do with a user who pauses.
        const int ms = dice_.Between(0, 120);
        Log(QStringLiteral("wait %1 ms").arg(ms));
        QTest::qWait(ms);
        return;
    }
    }
}

// A coefficient: mostly ordinary numbers, now and then huge, tiny, beyond range or no number.
void Session::TypeIntoCell()
{
    // A user told of a bad coefficient mostly puts it right.
    std::vector<int> bad;
    // The cells in use whose text does not read with the separator in force. Numbers out of range
    // count as well, since the base class of the exceptions is caught. A change of locale can make
    // a cell bad without anyone touching it.
    for (int j = 0; j <= model_.degree; ++j) {
        try {
            StrToFloat(model_.cells[j].toStdString(), model_.separator);
        } catch (const Exception&) {
            bad.push_back(j);
        }
    }
    // Without this, one bad cell would refuse plot after plot and few walks would be tested. The
    // remaining 30 of 100 leave the error standing, so refusals still occur.
    const bool fix = !bad.empty() && dice_.Percent(70);
    const int col = fix ? bad[dice_.Below(bad.size())] : dice_.Between(0, model_.degree);
    QString text;
    // A repair takes a plain number. The other kinds go from ordinary numbers through huge and
    // tiny ones to texts beyond the doubles, beyond the extended format, and to no numbers at all.
    switch (fix ? 0 : dice_.Weighted({82, 4, 2, 2, 1, 6, 3})) {
    case 0: text = PlainNumber(dice_, model_.separator); break;
    // Each such number is a valid double, but multiplied by powers of x it can overflow in the
    // middle of a walk.
    case 1: text = Scientific(dice_, dice_.Between(100, 308), Sep(model_.separator).at(0)); break;
    case 2: text = Scientific(dice_, dice_.Between(-324, -290), Sep(model_.separator).at(0)); break;
    case 3: text = dice_.Pick({"1e400", "-2E999", "1.7976931348623159e308"}); break;
    case 4: text = dice_.Pick({"1e5000", "-1e4933"}); break;
    case 5: text = Garbage(dice_); break;
    default: text = ExtremeNumber(dice_, model_.separator); break;
    }
    // A repair replaces the text, since something added to a bad text would mostly leave it bad.
    const int mode = fix ? 0 : static_cast<int>(dice_.Weighted({85, 8, 7})); // replace, append, clear
    // When the user stays, the editor is still open as the next action begins, so plotting or
    // changing the degree is also tried with a cell being edited.
    const int leave = static_cast<int>(dice_.Weighted({55, 30, 15}));        // stay, Return, Tab
    Log(QStringLiteral("%1 cell x^%2 (column %3)%4")
            .arg(mode == 0   ? "type " + Quoted(text) + " over"
                 : mode == 1 ? "append " + Quoted(text) + " to"
                             : "clear")
            .arg(model_.degree - col)
            .arg(col)
            .arg(leave == 1   ? ", then Return"
                 : leave == 2 ? ", then Tab"
                              : ""));

    TStringGrid* grid = Form1->StringGrid1;
    // The model counts from the first row of coefficients, while Cells counts the headings as row
    // 0. So row 0 here is the row that Cells(col, 1) reads below.
    const QModelIndex index = grid->model()->index(0, col);
    // A column outside the view has no spot in the viewport that could be clicked.
    grid->scrollTo(index);
    // The editor open on the cell: a click makes a cell current, a click on the current one opens it.
    auto openEditor = [&]() -> QLineEdit* {
        if (grid->currentIndex() != index)
            return nullptr;
        // An editor may be visible over another cell, so the one wanted is known by covering the
        // middle of this cell.
        for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
            if (editor->isVisible() && editor->geometry().contains(grid->visualRect(index).center()))
                return editor;
        return nullptr;
    };
    QLineEdit* editor = openEditor();
    // Two clicks are enough when the cell is not the current one, and the third is a reserve. If
    // the editor is open from an earlier action, there is no click at all.
    for (int click = 0; click < 3 && !editor; ++click) {
        ClickThroughWindow(grid->viewport(), grid->visualRect(index).center());
        editor = openEditor();
    }
    if (!editor) {
        Fail(QStringLiteral("clicks on the cell in column %1 open no editor").arg(col));
        return;
    }
    if (mode == 1) {
        // A click may have put the cursor in the middle of the text, and the model adds at the
        // end.
        QTest::keyClick(editor, Qt::Key_End);
        model_.cells[col] += text;
    } else {
        // With everything selected, the first character typed replaces the old text.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        // An empty text types nothing and so would replace nothing; the selection has to be
        // deleted by a key.
        if (mode == 2 || text.isEmpty()) {
            QTest::keyClick(editor, Qt::Key_Delete);
            model_.cells[col].clear();
        } else {
            model_.cells[col] = text;
        }
    }
    if (mode != 2)
        TypeText(editor, text);
    // Compared before the editor is left, so Cells must already give the text while it is being
    // typed and not only once it is confirmed.
    if (grid->Cells(col, 1) != model_.cells[col])
        Fail(QStringLiteral("the cell holds %1 after typing, not %2")
                 .arg(Quoted(grid->Cells(col, 1)), Quoted(model_.cells[col])));
    if (leave == 1)
        QTest::keyClick(editor, Qt::Key_Return);
    else if (leave == 2)
        QTest::keyClick(editor, Qt::Key_Tab);
}

// Types into an edit and makes the same change to modelText, which must be the model's text of
// that very edit. The caller compares the two, since this method only acts.
void Session::TypeInto(TEdit* edit, QString& modelText, const QString& text, const QString& name)
{
    const int mode = static_cast<int>(dice_.Weighted({80, 10, 10})); // replace, append, clear
    Log(QStringLiteral("%1 %2").arg(mode == 0   ? "type " + Quoted(text) + " over"
                                    : mode == 1 ? "append " + Quoted(text) + " to"
                                                : "clear",
                                    name));
    Click(edit);
    // Follows the cell's rules: append at the end, or select everything and then type or delete.
    if (mode == 1) {
        QTest::keyClick(edit, Qt::Key_End);
        modelText += text;
    } else {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (mode == 2 || text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
            modelText.clear();
        } else {
            modelText = text;
        }
    }
    if (mode != 2)
        TypeText(edit, text);
}

// An interval end: mostly one that makes a plot of a sensible size at the step in force.
void Session::TypeIntoInterval()
{
    // False for a text that is no number and also for one out of range, as either keeps a plot
    // from going ahead.
    auto isNumber = [this](const QString& text) {
        try {
            StrToFloat(text.toStdString(), model_.separator);
            return true;
        } catch (const Exception&) {
            return false;
        }
    };
    // A user told of a bad end mostly puts it right, with an end some steps from the other.
    const bool badStart = !isNumber(model_.edit1);
    const bool badEnd = !isNumber(model_.edit2);
    const bool fix = (badStart || badEnd) && dice_.Percent(70);
    // For a repair this is the start if only the start is bad, the end if only the end is, and a
    // toss if both are. Without a repair it is a plain toss.
    const bool first = fix ? badStart && (!badEnd || dice_.Percent(50)) : dice_.Percent(50);
    TEdit* edit = first ? Form1->Edit1 : Form1->Edit2;
    QString& modelText = first ? model_.edit1 : model_.edit2;
    const char32_t separator = model_.separator;
    const double step = model_.Step();
    QString text;
    switch (fix ? 0 : dice_.Weighted({45, 20, 10, 10, 10, 5})) {
    case 0: {
        // An end some steps away from the other end, or a start near the step's scale.
        const QString& otherText = first ? model_.edit2 : model_.edit1;
        // Without a readable other end there is nothing to measure from, and the branch below
        // makes a number from the step alone.
        const bool otherIsNumber = isNumber(otherText);
        const double other = otherIsNumber ? StrToFloat(otherText.toStdString(), separator) : 0;
        // One time in ten the count is 0 or negative, which gives an empty or reversed interval
        // and so tries the refusal.
        const double steps = dice_.Percent(90) ? dice_.Between(1, 2500) : dice_.Between(-20, 0);
        // A start lies below the other end and an end above it, hence the sign. With step 0.01, an
        // end of 10 and 500 steps the start becomes 5. A sum beyond the doubles has no usable
        // text, so it takes the other branch.
        if (otherIsNumber && std::isfinite(other + (first ? -steps : steps) * step)) {
            // With 17 digits the end is the very double worked out; with 15 or 16 it can fall just
            // beside it. So the last step of a walk meets ends on, before and after its points.
            text = QString::fromStdString(
                FloatToStrDigits(other + (first ? -steps : steps) * step, dice_.Between(15, 17), separator));
        } else {
            // The order of magnitude of the step, moved by -1 to 5. For a step of 0.05 the
            // logarithm is about -1.3, rounded down to -2, and the exponent lies between -3 and 3.
            const int exponent = static_cast<int>(std::floor(std::log10(step))) + dice_.Between(-1, 5);
            text = Scientific(dice_, exponent, Sep(separator).at(0));
        }
        break;
    }
    case 1: text = PlainNumber(dice_, separator); break;
    case 2: text = ExtremeNumber(dice_, separator); break;
    case 3: text = Garbage(dice_); break;
    case 4: text = Scientific(dice_, dice_.Between(-40, 40), Sep(separator).at(0)); break;
    // Ends so near the greatest double that adding a step or taking powers may leave the range.
    default: text = Scientific(dice_, dice_.Between(295, 308), Sep(separator).at(0)); break;
    }
    TypeInto(edit, modelText, text, first ? QStringLiteral("Edit1") : QStringLiteral("Edit2"));
    if (edit->text() != modelText)
        Fail(QStringLiteral("%1 holds %2 after typing, not %3")
                 .arg(edit->objectName(), Quoted(edit->text()), Quoted(modelText)));
}

// Up or Down in an interval field adds or takes one from its number, or reports why it cannot.
void Session::NudgeInterval()
{
    const bool first = dice_.Percent(50);
    TEdit* edit = first ? Form1->Edit1 : Form1->Edit2;
    QString& modelText = first ? model_.edit1 : model_.edit2;
    const bool up = dice_.Percent(50);
    // No modifier in three cases of five. Shift and Ctrl are expected to make no difference, so
    // the prediction below ignores them.
    const Qt::KeyboardModifiers modifiers =
        dice_.Pick({Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier});
    Log(QStringLiteral("%1%2 in %3 holding %4")
            .arg(modifiers == Qt::ShiftModifier     ? "Shift+"
                 : modifiers == Qt::ControlModifier ? "Ctrl+"
                                                    : "",
                 up ? "Up" : "Down", edit->objectName(), Quoted(modelText)));
    try {
        // The same sum as the field should do. 2.5 becomes 3.5 or 1.5, and a number too large to
        // notice the 1 is still rewritten in FloatToStr's form.
        const double value = StrToFloat(modelText.toStdString(), model_.separator);
        modelText = QString::fromStdString(FloatToStr(up ? value + 1 : value - 1, model_.separator));
    } catch (const EConvertError&) {
        // The assignment above was not reached, so the model keeps its text, and the field must
        // keep it too beside the message.
        ExpectBox(ConversionMessage(modelText), kTitle);
    } catch (const EOverflow&) {
        ExpectBox(kOverflowMessage, kTitle);
    }
    edit->setFocus();
    QTest::keyClick(edit, up ? Qt::Key_Up : Qt::Key_Down, modifiers);
}

// Enter moves on from field to field.
void Session::PressEnter()
{
    // The tour goes from Edit1 to Edit2, from there to Edit4 and then to UpDown1.
    TEdit* from = dice_.Pick({Form1->Edit1, Form1->Edit2, Form1->Edit4});
    QWidget* to = from == Form1->Edit1   ? static_cast<QWidget*>(Form1->Edit2)
                  : from == Form1->Edit2 ? static_cast<QWidget*>(Form1->Edit4)
                                         : static_cast<QWidget*>(Form1->UpDown1);
    const bool keypad = dice_.Percent(30);
    Log(QStringLiteral("%1 in %2").arg(keypad ? "keypad Enter" : "Return", from->objectName()));
    from->setFocus();
    QTest::keyClick(from, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    // The form's own focus widget is asked and not the application's, so the check holds even when
    // the window is not the active one.
    if (Form1->focusWidget() != to)
        Fail(QStringLiteral("Enter in %1 left the focus on %2, not on %3")
                 .arg(from->objectName(), Form1->focusWidget() ? Form1->focusWidget()->objectName() : "nothing",
                      to->objectName()));
}

void Session::ChangeDegree()
{
    // Slightly more often up, so that the session drifts towards polynomials with more terms.
    const bool up = dice_.Percent(55);
    const bool arrows = dice_.Percent(60);
    const int presses = dice_.Percent(80) ? 1 : dice_.Between(2, 9);
    Log(QStringLiteral("degree %1 %2 %3 time(s)")
            .arg(up ? "up" : "down", arrows ? "by the arrows" : "by the key in Edit3")
            .arg(presses));
    for (int i = 0; i < presses; ++i) {
        const int next = std::clamp(model_.degree + (up ? 1 : -1), 0, 7);
        // A press at the end of the range changes nothing, so Edit3 is not rewritten. If
        // TouchReadOnly wrote x there at degree 7, a press of Up must leave the x in place.
        if (next != model_.degree) {
            model_.degree = next;
            model_.edit3 = QString::number(next);
        }
        if (arrows) {
            ClickUpDown(Form1->UpDown1, up);
        } else {
            Form1->Edit3->setFocus();
            QTest::keyClick(Form1->Edit3, up ? Qt::Key_Up : Qt::Key_Down);
        }
    }
}

void Session::ChangeAccuracy()
{
    const bool up = dice_.Percent(50);
    const bool arrows = dice_.Percent(50);
    // Of 100 draws about 70 are a single press, 27 are 2 to 20 presses and 3 are a hundred, which
    // is enough to get from the middle of the range to either end.
    const int presses = dice_.Percent(70) ? 1 : dice_.Percent(90) ? dice_.Between(2, 20) : 100;
    Log(QStringLiteral("accuracy %1 %2 %3 time(s)")
            .arg(up ? "up" : "down", arrows ? "by the arrows" : "by the key in Edit4")
            .arg(presses));
    for (int i = 0; i < presses; ++i) {
        // At -100 and 100 further presses have no effect.
        model_.accuracy = std::clamp(model_.accuracy + (up ? 1 : -1), -100, 100);
        if (arrows) {
            ClickUpDown(Form1->UpDown2, up);
        } else {
            Form1->Edit4->setFocus();
            QTest::keyClick(Form1->Edit4, up ? Qt::Key_Up : Qt::Key_Down);
        }
    }
}

// The degree's and the step's fields take no typing. Only a program can write the degree's
// field, and writing it is the one way to meet the plot command's check of it.
void Session::TouchReadOnly()
{
    const QString text = dice_.Percent(50) ? Garbage(dice_) : ExtremeNumber(dice_, model_.separator);
    switch (dice_.Between(0, 2)) {
    case 0:
        // The model stays as it is, so a single character that gets into the field makes the
        // common checks fail.
        Log(QStringLiteral("try to type %1 into Edit3").arg(Quoted(text)));
        Click(Form1->Edit3);
        TypeText(Form1->Edit3, text);
        break;
    case 1:
        Log(QStringLiteral("try to type %1 into Edit4").arg(Quoted(text)));
        Click(Form1->Edit4);
        TypeText(Form1->Edit4, text);
        break;
    default: {
        // Half the time a digit that the field could show by itself, though perhaps not the one of
        // the present degree. The columns still follow the degree, and Edit3 only has to be
        // readable for a plot.
        const QString written = dice_.Percent(50) ? QString::number(dice_.Between(0, 7)) : text;
        Log(QStringLiteral("write %1 into Edit3 directly").arg(Quoted(written)));
        // setText also works on a field that refuses typing.
        Form1->Edit3->setText(written);
        model_.edit3 = written;
        break;
    }
    }
}

// What the plot command must do with the texts as they stand: its checks in their order,
// then the walk of core/ over the numbers read from them.
Prediction Session::Predict() const
{
    Prediction p;
    const char32_t separator = model_.separator;
    auto read = [separator](const QString& text) { return StrToFloat(text.toStdString(), separator); };
    // What escapes the command's own checks reaches the default display, with its full stop.
    auto overflowOrOther = [&p](const Exception& e) {
        QString text = QString::fromStdString(e.Message());
        // Mirrors how the default display ends a sentence: the stop is added when the last byte is
        // greater than the full stop, as a letter is, and not when it is a full stop already.
        // Taken as unsigned, the last byte of a letter beyond ASCII counts as greater too.
        if (!e.Message().empty() && static_cast<unsigned char>(e.Message().back()) > '.')
            text += '.';
        p.boxes.push_back(Box{text, kTitle, QMessageBox::Critical});
    };
    // From the constant term up to the highest power. The first bad cell decides, so the order
    // matters when one cell is no number and another is out of range, as these give different
    // messages.
    for (int j = model_.degree; j >= 0; --j) {
        try {
            read(model_.cells[j]);
        } catch (const EConvertError&) {
            p.boxes.push_back(Box{kCoefficientMessage, kErrorCaption, QMessageBox::Critical});
            return p;
        } catch (const Exception& e) {
            overflowOrOther(e);
            return p;
        }
    }
    // The fields are read in this order and the first bad one is named. With both ends unreadable
    // the message is about Edit2 and not Edit1.
    const std::pair<const QString*, const char*> fields[] = {
        {&model_.edit3, "Edit3"}, {&model_.edit2, "Edit2"}, {&model_.edit1, "Edit1"}};
    for (const auto& [text, name] : fields) {
        try {
            read(*text);
        } catch (const EConvertError&) {
            p.boxes.push_back(Box{FieldMessage(name), kErrorCaption, QMessageBox::Critical});
            p.focus = Form1->findChild<QWidget*>(QLatin1String(name));
            return p;
        } catch (const Exception& e) {
            overflowOrOther(e);
            return p;
        }
    }
    p.start = read(model_.edit1);
    p.end = read(model_.edit2);
    // Read back from the text and not taken from Step(), since Edit4 shows a rounded number and
    // the plot goes by what is shown.
    p.step = read(model_.StepText());
    // Written as a negation, so that a comparison that cannot be true counts as a refusal as well.
    // Equal ends are refused.
    if (!(p.end > p.start)) {
        p.boxes.push_back(Box{kIntervalMessage, kErrorCaption, QMessageBox::Critical});
        p.focus = Form1->Edit1;
        return p;
    }
    try {
        // The refusal of a walk with too many points has its own message; another exception from
        // here is expected as the default display would show it.
        CheckWalk(p.start, p.end, p.step);
    } catch (const EWalkRefused&) {
        p.boxes.push_back(Box{kRefusalMessage, kErrorCaption, QMessageBox::Critical});
        p.focus = Form1->Edit4;
        return p;
    } catch (const Exception& e) {
        overflowOrOther(e);
        return p;
    }
    p.checksPass = true;
    // The cells were read without an exception above and have not changed since, so nothing is
    // thrown here.
    for (int j = 0; j <= model_.degree; ++j)
        p.coefficients.push_back(read(model_.cells[j]));
    return p;
}

// The abscissas a walk visits, up to limit + 1: X accumulated and stored as a double, while
// the unrounded end + step is not below it.
long Session::CountAbscissas(double start, double end, double step, long limit) const
{
    // The walk takes one point past the end where it can. From 0 to 1 with step 0.5 the bound is
    // 1.5, and 0, 0.5, 1 and 1.5 are visited, which makes 4.
    const long double bound = static_cast<long double>(end) + step;
    long count = 0;
    // Counting stops just after the limit is passed, since the caller only asks whether it is.
    // This keeps a walk of many millions of points cheap to turn down.
    for (double x = start; bound >= x && count <= limit;) {
        ++count;
        // The sum is rounded to a double at every step, as the walk does it. Working out start +
        // count * step would round differently and could give another count near the end.
        const double next = static_cast<double>(static_cast<long double>(x) + step);
        // A step too small to change x would otherwise keep the loop on one spot until the limit,
        // and beyond the doubles there is no further point.
        if (std::isinf(next) || next == x)
            break;
        x = next;
    }
    return count;
}

void Session::PlotOnce()
{
    // Worked out from the model before the command is given, so the outcome cannot influence what
    // is expected of it.
    Prediction p = Predict();
    if (p.checksPass) {
        // The budget is drawn before it is known whether the plot is too big, so the number of
        // draws does not depend on that.
        const long budget = dice_.Percent(2) ? kBigPoints : kUsualPoints;
        if (CountAbscissas(p.start, p.end, p.step, budget) > budget) {
            // As a user would: an end closer to the start first.
            ++narrowed_;
            // An end n steps away gives about n + 2 points, at most some 2002, which is below
            // kUsualPoints.
            const double end = p.start + dice_.Between(1, 2000) * p.step;
            TypeInto(Form1->Edit2, model_.edit2, QString::fromStdString(FloatToStrDigits(end, 17, model_.separator)),
                     "Edit2 (the plot was too big)");
            if (Form1->Edit2->text() != model_.edit2)
                Fail(QStringLiteral("Edit2 holds %1 after typing, not %2")
                         .arg(Quoted(Form1->Edit2->text()), Quoted(model_.edit2)));
            // This action was only the typing. The plot is left to a later one, which predicts
            // anew from whatever Edit2 holds then.
            return;
        }
        try {
            // The points come from Walk itself, so the test shows that the windows pass on and
            // display its result bit for bit, not that the result is right. On an overflow the
            // points reached before it are kept, and the series must hold exactly those.
            Walk(p.coefficients, p.start, p.end, p.step, [&p](double x, double y) { p.points.push_back({x, y}); });
        } catch (const EOverflow&) {
            p.boxes.push_back(Box{kOverflowMessage, kTitle, QMessageBox::Critical});
        }
    }

    QStringList cells;
    for (int j = 0; j <= model_.degree; ++j)
        cells << Quoted(model_.cells[j]);
    // Put down before the command, so a failure during the plot also shows the inputs.
    context_ = QStringLiteral("the plot's inputs: coefficients %1 (highest power first), Edit1 %2, Edit2 %3, Edit3 %4, "
                              "step %5, separator %6")
                   .arg(cells.join(", "), Quoted(model_.edit1), Quoted(model_.edit2), Quoted(model_.edit3),
                        Quoted(model_.StepText()), Quoted(Sep(model_.separator)));
    const int how = static_cast<int>(dice_.Weighted({50, 30, 20}));
    Log(QStringLiteral("plot by %1 (%2)")
            .arg(how == 0   ? "a click on the button"
                 : how == 1 ? "Ctrl+Enter"
                            : "a key on the button",
                 p.checksPass ? QStringLiteral("%1 points expected%2")
                                    .arg(p.points.size())
                                    .arg(p.boxes.empty() ? "" : ", then an overflow")
                              : "refusal expected: " + (p.boxes.empty() ? QString() : p.boxes.front().text)));
    expected_ = p.boxes;
    switch (how) {
    case 0: Click(Form1->BitBtn1); break;
    case 1: {
        if (!EnsureMainActive())
            return;
        const bool keypad = dice_.Percent(30);
        // Sent to the window and not to a control, so the key takes the way of a real one through
        // shortcuts and focus.
        QTest::keyClick(Form1->windowHandle(), keypad ? Qt::Key_Enter : Qt::Key_Return,
                        keypad ? Qt::ControlModifier | Qt::KeypadModifier : Qt::ControlModifier);
        break;
    }
    default: {
        if (!EnsureMainActive())
            return;
        Form1->BitBtn1->setFocus();
        QTest::keyClick(Form1->windowHandle(), dice_.Pick({Qt::Key_Return, Qt::Key_Space}));
        break;
    }
    }

    // A plot of more than a few points runs the long way: beside the windows, stoppable.
    if (p.checksPass && Form1->Plotting()) {
        ++longPlots_;
        if (dice_.Percent(40)) {
            // Escape is tried in either window, but the chart only counts if it is on view.
            bool inChart = model_.chartVisible && dice_.Percent(50);
            QWidget* window = inChart ? static_cast<QWidget*>(Form2) : static_cast<QWidget*>(Form1);
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window, 3000)) {
                // If the chart does not come forward in time, the main window serves, and the log
                // must name the window really used.
                inChart = false;
                window = Form1;
                if (!EnsureMainActive())
                    return;
            }
            // A walk this short may have ended while the window came forward: then its
            // points are on view, and the Escape is too late to say anything.
            if (Form1->Plotting()) {
                Log(QStringLiteral("Escape in the %1 during the long plot")
                        .arg(inChart ? "chart window" : "main window"));
                QTest::keyClick(window, Qt::Key_Escape);
                if (!QTest::qWaitFor([] { return !Form1->Plotting(); }, 20000))
                    return Fail(QStringLiteral("the long plot does not stop after Escape"));
                // The plot on view stays, and nothing is said.
                ++cancelled_;
                // An overflow foreseen for this plot is not reported either, as the walk no longer
                // counts.
                expected_.clear();
                // model_.points still holds the earlier plot, since it is replaced only further
                // down. The series must be the old one, point for point.
                afterChecks_ = [this] { CheckSeries(true); };
                return;
            }
        }
        if (!QTest::qWaitFor([] { return !Form1->Plotting(); }, 20000))
            return Fail(QStringLiteral("the long plot does not end"));
    }
    if (p.checksPass) {
        ++plotted_;
        pointsPlotted_ += static_cast<long>(p.points.size());
        if (!p.boxes.empty())
            ++overflowed_;
        // Only now does the model take over the new points, after the ways out above that must
        // keep the old ones.
        model_.points = std::move(p.points);
        // A walk that overflowed at its first point has nothing to show and does not open the
        // chart, but it also does not close one that is open.
        if (!model_.points.empty())
            model_.chartVisible = true;
    } else {
        ++refused_;
    }
    // Once the boxes are known to be the right ones.
    afterChecks_ = [this, checksPass = p.checksPass, focus = p.focus] {
        CheckSeries(true);
        if (checksPass && Form2->Chart1->Zoomed())
            Fail(QStringLiteral("the chart is still zoomed after a new plot"));
        // The axes may settle a little after the points are in, so this waits up to three seconds.
        // A plot without points has no extremes to hold.
        if (checksPass && failure_.isEmpty() && !model_.points.empty() &&
            !QTest::qWaitFor([this] { return ViewsHoldTheData(); }, 3000)) {
            const auto [low, high] = Extremes(model_.points);
            Fail(QStringLiteral("after the plot the chart shows x %1 .. %2, y %3 .. %4; the points lie at x %5 .. %6, "
                                "y %7 .. %8")
                     .arg(Bits(Form2->Chart1->XView().TrueLower()), Bits(Form2->Chart1->XView().TrueUpper()),
                          Bits(Form2->Chart1->YView().TrueLower()), Bits(Form2->Chart1->YView().TrueUpper()),
                          Bits(low.x), Bits(high.x), Bits(low.y), Bits(high.y)));
        }
        if (focus && Form1->focusWidget() != focus)
            Fail(QStringLiteral("the refused plot left the focus on %1, not on %2")
                     .arg(Form1->focusWidget() ? Form1->focusWidget()->objectName() : "nothing", focus->objectName()));
    };
}

bool Session::ViewsHoldTheData() const
{
    // Asks only that no point lies outside the axes. Margins around the data are left open, as
    // nothing here says how wide they should be.
    const TChart* chart = Form2->Chart1;
    const auto [low, high] = Extremes(model_.points);
    return chart->XView().TrueLower() <= low.x && chart->XView().TrueUpper() >= high.x &&
           chart->YView().TrueLower() <= low.y && chart->YView().TrueUpper() >= high.y;
}

// Acts on the chart with mouse, wheel, keys and window size. Where the view ends up is not
// predicted: CheckAfterAction asks that the axes stay finite and in order and that the points are
// unchanged. Run calls this only while the chart is visible.
void Session::ChartAction()
{
    TChart* chart = Form2->Chart1;
    const QRect area = chart->axisRect()->rect();
    // In a very small window the plot area can shrink to nothing. The lower bound of 0 then keeps
    // Between's range valid, and the result is the area's corner.
    auto inside = [&] {
        return QPoint(area.left() + dice_.Between(0, std::max(0, area.width() - 1)),
                      area.top() + dice_.Between(0, std::max(0, area.height() - 1)));
    };
    switch (dice_.Weighted({14, 6, 3, 10, 10, 20, 6, 4, 6, 8})) {
    case 0: { // a rectangle towards the lower right
        const QPoint from = inside();
        // At least 3 pixels each way, to the right and down. Half the area's width may be less, so
        // it is raised to 3: a width of 4 gives Between(3, 3).
        const QPoint to = from + QPoint(dice_.Between(3, std::max(3, area.width() / 2)),
                                        dice_.Between(3, std::max(3, area.height() / 2)));
        Log(QStringLiteral("drag a zoom rectangle from (%1, %2) to (%3, %4)")
                .arg(from.x())
                .arg(from.y())
                .arg(to.x())
                .arg(to.y()));
        Drag(chart, Qt::LeftButton, from, to);
        break;
    }
    case 1: { // the other way: undo
        const QPoint from = inside();
        QPoint by(dice_.Between(-80, 80), dice_.Between(-80, 80));
        // Right and down together would be a zoom, so such a drag is turned upwards: (40, 30)
        // becomes (40, -30).
        if (by.x() > 0 && by.y() > 0)
            by.setY(-by.y());
        Log(QStringLiteral("drag from (%1, %2) by (%3, %4) to undo the zoom")
                .arg(from.x())
                .arg(from.y())
                .arg(by.x())
                .arg(by.y()));
        Drag(chart, Qt::LeftButton, from, from + by);
        break;
    }
    case 2: {
        const QPoint at = inside();
        Log(QStringLiteral("double-click at (%1, %2)").arg(at.x()).arg(at.y()));
        QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(chart, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, at);
        break;
    }
    case 3: {
        const QPoint from = inside();
        // Up to 300 pixels either way, so the pointer often leaves the chart while the button is
        // held.
        const QPoint by(dice_.Between(-300, 300), dice_.Between(-300, 300));
        Log(QStringLiteral("right-drag from (%1, %2) by (%3, %4)").arg(from.x()).arg(from.y()).arg(by.x()).arg(by.y()));
        Drag(chart, Qt::RightButton, from, from + by);
        break;
    }
    case 4: {
        const QPoint at = inside();
        // One notch of an ordinary wheel is 120. The list has single and several notches, a burst
        // of ten, and the half notch that finer wheels send.
        const int delta = dice_.Pick({120, 240, 360, -120, -240, -360, 1200, -1200, 60});
        Log(QStringLiteral("wheel %1 at (%2, %3)").arg(delta).arg(at.x()).arg(at.y()));
        QWheelEvent event(at, chart->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart, &event);
        break;
    }
    case 5: {
        // Plus and Minus stand twice and so come up twice as often as each of the other keys.
        const Qt::Key key = dice_.Pick({Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Left,
                                        Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Backspace, Qt::Key_Home});
        // Up to forty presses in a row push the zoom or the scrolling far out, where the check of
        // the axes matters most.
        const int presses = dice_.Percent(70) ? 1 : dice_.Between(2, 40);
        Log(QStringLiteral("key %1 on the chart %2 time(s)").arg(QKeySequence(key).toString()).arg(presses));
        chart->setFocus();
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(chart, key);
        break;
    }
    case 6: {
        // Some sizes are smaller than the window allows, to see that it stops at its minimum.
        const QSize size = dice_.Percent(85) ? QSize(dice_.Between(120, 1400), dice_.Between(90, 1000))
                                             : QSize(dice_.Between(1, 120), dice_.Between(1, 90));
        Log(QStringLiteral("resize the chart window to %1x%2").arg(size.width()).arg(size.height()));
        Form2->resize(size);
        // The chart takes the window but for the toolbar over it, the read-out's strip under
        // it and the analysis panel beside it.
        const QSize expected =
            size.expandedTo(Form2->minimumSize()).expandedTo(Form2->minimumSizeHint()).boundedTo(Form2->maximumSize());
        // Worked out anew at each look, because the panel, the strip and the toolbar may
        // themselves still be taking their sizes.
        auto chartSize = [] {
            const QWidget& panel = Form2->Panel();
            const QWidget& bar = Form2->ToolBar();
            return Form2->size() - QSize(panel.isVisible() ? panel.width() : 0,
                                         Form2->Strip().height() + (bar.isVisible() ? bar.height() : 0));
        };
        if (!QTest::qWaitFor([&] { return Form2->size() == expected && chart->size() == chartSize(); }, 3000))
            Fail(QStringLiteral("the chart window is %1x%2 with a chart of %3x%4, not %5x%6 with one of %7x%8")
                     .arg(Form2->width())
                     .arg(Form2->height())
                     .arg(chart->width())
                     .arg(chart->height())
                     .arg(expected.width())
                     .arg(expected.height())
                     .arg(chartSize().width())
                     .arg(chartSize().height()));
        break;
    }
    case 7:
        Log(QStringLiteral("close the chart window"));
        Form2->close();
        // The points stay in the model, as closing only hides the window and the series is still
        // checked.
        model_.chartVisible = false;
        break;
    case 8: ToolAction(); break;
    default: {
        // The read-out: the pointer's coordinates in the number text of the separator in force.
        const QPoint at = inside();
        Log(QStringLiteral("rest the pointer at (%1, %2)").arg(at.x()).arg(at.y()));
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(chart->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
        const QString readout = Form2->Readout().Text();
        // The first line: the coordinates, the trace (which may find no value in the double
        // range) or a mark under the pointer; the tools' lines may follow it.
        static const QRegularExpression form(
            QStringLiteral("^(?:[^:\\n]+: )?x = (\\S+)   y (?:= (\\S+)|poza zakresem liczb)(?:\\n.+)*$"));
        const QRegularExpressionMatch match = form.match(readout);
        bool readable = match.hasMatch();
        for (int i = 1; readable && i <= 2; ++i) {
            // Only x has to be read when y has no value.
            if (i == 2 && match.captured(2).isEmpty())
                break;
            try {
                // Text in the old separator would fail here, so this also shows that the read-out
                // follows a change of locale.
                StrToFloat(match.captured(i).toStdString(), model_.separator);
            } catch (const Exception&) {
                readable = false;
            }
        }
        // With an empty plot area the point lies outside it, and nothing is asked of the read-out.
        if (area.contains(at) && !readable)
            Fail(QStringLiteral("the pointer's read-out %1 is not two numbers with the separator %2")
                     .arg(Quoted(readout), Sep(model_.separator)));
        break;
    }
    }
}

// The chart's tools by their keys, and the points saved where they can and cannot go.
void Session::ToolAction()
{
    TChart* chart = Form2->Chart1;
    // The tools' keys are the chart window's: it must be the active one.
    Form2->activateWindow();
    if (!QTest::qWaitForWindowActive(Form2, 3000))
        return Fail(QStringLiteral("the chart window does not become active"));
    chart->setFocus();
    // Both counts of lines below are compared with this. It is 0 as long as nothing has been
    // plotted.
    const auto points = static_cast<qsizetype>(model_.points.size());
    switch (dice_.Between(0, 8)) {
    case 5:
        Log(QStringLiteral("D: the next of the derivatives"));
        QTest::keyClick(chart, Qt::Key_D);
        break;
    case 6:
        Log(QStringLiteral("S: the tangent on or off"));
        QTest::keyClick(chart, Qt::Key_S);
        // Turning the tangent on must bring the trace with it, while the trace may well be on
        // alone.
        if (Form2->TangentLine().Showing() && !Form2->Trace().Tracing())
            Fail(QStringLiteral("the tangent is on without the trace"));
        break;
    case 7:
        Log(QStringLiteral("C: the integral on or off"));
        QTest::keyClick(chart, Qt::Key_C);
        // The two must agree in both directions: on with a result, or off with none.
        if (Form2->Integral().Showing() != Form2->Integral().Shown().has_value())
            Fail(QStringLiteral("the integral is on but shows nothing, or off but shows one"));
        break;
    case 0:
        Log(QStringLiteral("T: the trace on or off"));
        QTest::keyClick(chart, Qt::Key_T);
        break;
    case 1:
        Log(QStringLiteral("K: the marks on or off"));
        QTest::keyClick(chart, Qt::Key_K);
        break;
    case 2: {
        Log(QStringLiteral("Ctrl+Shift+C: copy the points"));
        // Emptied first, so that an earlier copy cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // Every point ends its line with a newline, so newlines and points are equal in number.
        // The saved file below has a header on top and thus one more.
        const qsizetype lines = QGuiApplication::clipboard()->text().count(QLatin1Char('\n'));
        if (lines != points)
            Fail(QStringLiteral("%1 lines of points copied, not %2").arg(lines).arg(points));
        break;
    }
    case 3: {
        Log(QStringLiteral("Ctrl+C: copy the picture"));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
        // An empty clipboard gives an image of size 0x0, which does not match the chart and is
        // reported.
        const QSize copied = QGuiApplication::clipboard()->image().size();
        if (copied != chart->size())
            Fail(QStringLiteral("the copied picture is %1x%2, the chart %3x%4")
                     .arg(copied.width())
                     .arg(copied.height())
                     .arg(chart->width())
                     .arg(chart->height()));
        break;
    }
    case 4: {
        // What the save dialog hands on once a name is chosen.
        const QString path = files_.filePath(QStringLiteral("punkty.csv"));
        Log(QStringLiteral("save the points into %1").arg(path));
        // Called directly, which leaves out the file dialog. No box is expected, so a message
        // beside a successful save fails the common checks.
        if (!Form2->SavePoints(path))
            return Fail(QStringLiteral("the points could not be saved into %1").arg(path));
        QFile file(path);
        // -1 for a file that cannot be opened, which matches no number of points.
        const qsizetype lines = file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : -1;
        if (lines != points + 1)
            Fail(QStringLiteral("%1 lines in the saved file, not %2 and the header").arg(lines).arg(points));
        break;
    }
    default: {
        // The session creates no such folder in its temporary directory, so the save has to fail
        // each time.
        const QString folder = files_.filePath(QStringLiteral("brak"));
        const QString path = folder + QStringLiteral("/punkty.csv");
        Log(QStringLiteral("save the points into a folder that is not there, %1").arg(path));
        ExpectBox(QStringLiteral("Nie można zapisać pliku %1: katalog %2 nie istnieje.")
                      .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder)),
                  kErrorCaption);
        // A failed save must tell its caller, show the message expected above and leave nothing on
        // the disk.
        if (Form2->SavePoints(path))
            Fail(QStringLiteral("a save into a missing folder reported success"));
        else if (QFileInfo::exists(path))
            Fail(QStringLiteral("a failed save left a file behind"));
        break;
    }
    }
}

// The help opens modally, blocks the other windows, and a click or Escape closes it.
void Session::OpenAbout()
{
    const bool byKey = dice_.Percent(40);
    const int closer = dice_.Between(0, 5);
    const bool strayClickFirst = dice_.Percent(20);
    const bool plotMeanwhile = dice_.Percent(20);
    static const char* const closers[] = {"Escape", "Panel1", "Label1", "Label3", "Label4", "Label7"};
    Log(QStringLiteral("open the help by %1, %2%3close it by %4")
            .arg(byKey ? "F1" : "a click on the picture", strayClickFirst ? "click the notice, " : "",
                 plotMeanwhile ? "click the plot button, " : "", QLatin1String(closers[closer])));
    // F1 goes to the window's handle, so the window has to be active. The click on the picture
    // needs no such care here.
    if (byKey && !EnsureMainActive())
        return;
    // Remembered so as to see that the focus returns to the same window. The pointer becomes null
    // by itself should that window be destroyed.
    const QPointer<QWidget> before = QApplication::activeWindow();

    // Filled in while the help is open and judged after it has closed. Each flag is one stage, and
    // those not reached keep their first value.
    struct State {
        bool cameUp = false;
        bool active = false;
        bool stayedOpen = true;
        bool closed = false;
    };
    auto state = std::make_shared<State>();
    QTimer inLoop;
    inLoop.setSingleShot(true);
    // Opening the help does not return until it is closed, so what is done to it must be scheduled
    // beforehand and runs inside its own loop. The timer is started after EnsureMainActive, whose
    // waiting would otherwise set it off too early.
    QObject::connect(&inLoop, &QTimer::timeout, [state, closer, strayClickFirst, plotMeanwhile] {
        state->cameUp = QTest::qWaitFor([] { return Form3 && QApplication::activeModalWidget() == Form3; }, 5000);
        if (!state->cameUp)
            return;
        state->active = QTest::qWaitFor([] { return !Form3 || QApplication::activeWindow() == Form3; }, 5000);
        if (!state->active)
            return;
        if (strayClickFirst) {
            Click(Form3->Label2);
            // Label2 is not among the controls that close the help, so the window must outlast
            // this click.
            state->stayedOpen = Form3 && Form3->isVisible();
        }
        if (plotMeanwhile && Form3)
            Click(Form1->BitBtn1); // blocked: no plot, no message
        if (!Form3)
            return;
        if (closer == 0) {
            // Sent through the window, as the key would come from the keyboard.
            QTest::keyClick(Form3->windowHandle(), Qt::Key_Escape);
        } else {
            QWidget* control = Form3->findChild<QWidget*>(QLatin1String(closers[closer]));
            // A spot of the panel with no control on it.
            ClickThroughWindow(control, control == Form3->Panel1 ? QPoint(16, 150) : control->rect().center());
        }
        // At this moment the help is still an object and only hidden. That it is destroyed as well
        // is checked after the opening call has returned.
        state->closed = Form3 && !Form3->isVisible();
        // If the chosen way did not work, the window is closed here. The opening call would
        // otherwise never return and the failure could not be reported.
        if (Form3 && Form3->isVisible())
            Form3->close();
        LetTheModalLoopSeeItsQuit();
    });
    inLoop.start(0);
    // Tells the watcher to leave this modal window open. Set back as soon as the call returns, so
    // a later help window counts as unasked.
    watcher_.aboutAwaited = true;
    if (byKey)
        QTest::keyClick(Form1->windowHandle(), Qt::Key_F1);
    else
        Click(Form1->Image1);
    watcher_.aboutAwaited = false;

    // Tested in the order of the stages, so the report names the first one that was not reached
    // and not its consequences.
    if (!state->cameUp)
        Fail(QStringLiteral("the help window did not come up"));
    else if (!state->active)
        Fail(QStringLiteral("the help window came up but did not become active"));
    else if (!state->stayedOpen)
        Fail(QStringLiteral("a click on the notice closed the help window"));
    else if (!state->closed)
        Fail(QStringLiteral("%1 did not close the help window").arg(QLatin1String(closers[closer])));
    else if (Form3 != nullptr)
        Fail(QStringLiteral("the help window was not destroyed once closed"));
    else if (before && !QTest::qWaitFor([&] { return QApplication::activeWindow() == before; }, 3000))
        Fail(QStringLiteral("after the help %1 is active, not %2")
                 .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "nothing",
                      before->objectName()));
}

// A change of the user's regional settings brings the other decimal separator.
void Session::ChangeLocale()
{
    // Always goes over to the other separator. Two locales on each side let the same separator
    // come from different settings.
    const auto [locale, separator] =
        model_.separator == U'.'
            ? dice_.Pick<std::pair<const char*, char32_t>>({{"pl_PL.UTF-8", U','}, {"de_DE.UTF-8", U','}})
            : dice_.Pick<std::pair<const char*, char32_t>>({{"en_US.UTF-8", U'.'}, {"C", U'.'}});
    Log(QStringLiteral("change the locale to %1").arg(QLatin1String(locale)));
    // Changed before the wait, since StepText uses it. The texts typed earlier are left as they
    // are, so 2.5 in a cell may stop being a number under the comma; only the step's text is
    // written anew.
    model_.separator = separator;
    UserLocale::Change(locale);
    if (!QTest::qWaitFor([this] { return Form1->Edit4->text() == model_.StepText(); }, 3000))
        Fail(QStringLiteral("after the locale change the step reads %1, not %2")
                 .arg(Quoted(Form1->Edit4->text()), Quoted(model_.StepText())));
}

void Session::CheckSeries(bool everyPoint)
{
    const TLineSeries& series = *Form2->Chart1->Series(0);
    const std::size_t n = model_.points.size();
    // Comes first because it keeps the indexes below within the series.
    if (series.Count() != static_cast<int>(n)) {
        Fail(QStringLiteral("the series holds %1 points, not %2").arg(series.Count()).arg(n));
        return;
    }
    auto check = [&](std::size_t i) {
        const double x = series.XValue(static_cast<int>(i));
        const double y = series.YValue(static_cast<int>(i));
        // Compared bit for bit, so a point that went through a text or a narrower type on its way
        // to the chart would be noticed.
        if (SameBits(x, model_.points[i].x) && SameBits(y, model_.points[i].y))
            return true;
        Fail(QStringLiteral("point %1 of %2 is (%3, %4), not (%5, %6)")
                 .arg(i)
                 .arg(n)
                 .arg(Bits(x), Bits(y), Bits(model_.points[i].x), Bits(model_.points[i].y)));
        return false;
    };
    // A plot has all its points compared. After other actions a large series is only sampled,
    // since going through up to a hundred thousand points each time would slow the session.
    if (everyPoint || n <= 64) {
        for (std::size_t i = 0; i < n; ++i)
            if (!check(i))
                return;
    } else {
        for (std::size_t k = 0; k < 16; ++k)
            if (!check(k == 0 ? 0 : k == 1 ? n - 1 : (k * 2654435761u + static_cast<std::size_t>(action_)) % n))
                return;
    }
}

void Session::CheckChartViews()
{
    // The condition is negated as a whole, so an axis with a NaN end fails like an infinite, empty
    // or reversed one.
    for (const auto& [name, view] : {std::pair{"x", Form2->Chart1->XView()}, std::pair{"y", Form2->Chart1->YView()}}) {
        if (!(std::isfinite(view.TrueLower()) && std::isfinite(view.TrueUpper()) &&
              view.TrueLower() < view.TrueUpper()))
            Fail(QStringLiteral("the chart's %1 axis shows %2 .. %3")
                     .arg(QLatin1String(name), Bits(view.TrueLower()), Bits(view.TrueUpper())));
    }
}

// Goes from the general to the particular: the program responds, no window is left over, the
// messages are right, then fields, grid and chart match the model, and last the action's own
// checks. It mostly returns at the first mismatch, since later ones would tend to follow from it.
void Session::CheckAfterAction()
{
    // It still answers: an event posted now is delivered.
    Probe probe;
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
    // Waiting also lets other pending events run, so the windows have caught up before they are
    // compared. The limit is generous, as a slow machine is no failure.
    if (!QTest::qWaitFor([&] { return probe.delivered; }, 10000))
        return Fail(QStringLiteral("the program no longer processes events"));
    if (QWidget* modal = QApplication::activeModalWidget())
        return Fail(QStringLiteral("a modal window is left open: %1 \"%2\"")
                        .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle()));
    if (Form3 != nullptr)
        return Fail(QStringLiteral("a help window is left over"));
    if (!watcher_.strayModals.isEmpty())
        return Fail(QStringLiteral("a modal window opened unasked: %1").arg(watcher_.strayModals.join(", ")));

    boxes_ += static_cast<long>(watcher_.boxes.size());
    // Conversion messages each quote what the user typed, so they are counted under one text and
    // do not fill the tally.
    for (const Box& box : watcher_.boxes)
        ++messages_[box.text.startsWith('\'') ? QStringLiteral("'...' is not a valid floating point value.")
                                              : box.text];
    // Comes before the comparison so that a message foreign to the program is named as such.
    for (const Box& box : watcher_.boxes)
        if (!KnownMessage(box.text, box.caption) || box.icon != QMessageBox::Critical)
            return Fail(QStringLiteral("a message the program does not have: %1").arg(Describe(box)));
    // Number, order and all three parts must agree. With different numbers the loop does not
    // start, so its index stays within both lists.
    bool same = watcher_.boxes.size() == expected_.size();
    for (std::size_t i = 0; same && i < expected_.size(); ++i)
        same = watcher_.boxes[i].text == expected_[i].text && watcher_.boxes[i].caption == expected_[i].caption &&
               watcher_.boxes[i].icon == expected_[i].icon;
    if (!same) {
        QStringList seen, wanted;
        for (const Box& box : watcher_.boxes)
            seen << Describe(box);
        for (const Box& box : expected_)
            wanted << Describe(box);
        return Fail(QStringLiteral("message boxes {%1}, expected {%2}").arg(seen.join(", "), wanted.join(", ")));
    }

    // The fields show what was put into them.
    if (DecimalSeparator() != model_.separator)
        return Fail(
            QStringLiteral("the decimal separator is %1, not %2").arg(Sep(DecimalSeparator()), Sep(model_.separator)));
    if (Form1->UpDown1->position() != model_.degree || Form1->StringGrid1->colCount() != model_.degree + 1)
        return Fail(QStringLiteral("degree %1 with %2 columns, expected %3")
                        .arg(Form1->UpDown1->position())
                        .arg(Form1->StringGrid1->colCount())
                        .arg(model_.degree));
    // The headings count down to x^0: at degree 2 they are x^2, x^1 and x^0.
    for (int j = 0; j <= model_.degree; ++j)
        if (Form1->StringGrid1->Cells(j, 0) != QStringLiteral("x^%1").arg(model_.degree - j))
            return Fail(QStringLiteral("column %1 is headed %2").arg(j).arg(Quoted(Form1->StringGrid1->Cells(j, 0))));
    // All eight, not only the columns in use, so a text lost while its column was hidden is found
    // at once and not when the column returns.
    for (int j = 0; j < 8; ++j)
        if (Form1->StringGrid1->Cells(j, 1) != model_.cells[j])
            return Fail(QStringLiteral("the cell in column %1 holds %2, not %3")
                            .arg(j)
                            .arg(Quoted(Form1->StringGrid1->Cells(j, 1)), Quoted(model_.cells[j])));
    if (Form1->UpDown2->position() != model_.accuracy || Form1->Edit4->text() != model_.StepText())
        return Fail(QStringLiteral("accuracy %1 showing %2, expected %3 showing %4")
                        .arg(Form1->UpDown2->position())
                        .arg(Quoted(Form1->Edit4->text()))
                        .arg(model_.accuracy)
                        .arg(Quoted(model_.StepText())));
    const std::pair<TEdit*, const QString*> edits[] = {
        {Form1->Edit1, &model_.edit1}, {Form1->Edit2, &model_.edit2}, {Form1->Edit3, &model_.edit3}};
    for (const auto& [edit, text] : edits)
        if (edit->text() != *text)
            return Fail(
                QStringLiteral("%1 holds %2, not %3").arg(edit->objectName(), Quoted(edit->text()), Quoted(*text)));

    if (Form2->isVisible() != model_.chartVisible)
        return Fail(QStringLiteral("the chart window is %1").arg(Form2->isVisible() ? "shown" : "hidden"));
    // Done after every action, since only a plot may change the points.
    CheckSeries(false);
    if (model_.chartVisible)
        CheckChartViews();
    // The two checks above record a failure without returning, hence the test here.
    if (afterChecks_ && failure_.isEmpty())
        afterChecks_();
}

std::uint64_t SeedFromEnvironment()
{
    const QByteArray text = qgetenv("KRZYWNIK_SOAK_SEED");
    bool ok = false;
    const std::uint64_t seed = text.toULongLong(&ok);
    // An unset variable gives an empty text, which is no number and leads to the default. A seed
    // of 0 is accepted.
    return ok ? seed : kDefaultSeed;
}

long ActionsFromEnvironment()
{
    bool ok = false;
    const long actions = qEnvironmentVariable("KRZYWNIK_SOAK_ACTIONS").toLong(&ok);
    // A session without actions would pass without testing anything, so 0 and negative lengths
    // fall back to the default.
    return ok && actions > 0 ? actions : kDefaultActions;
}

} // namespace

namespace {

// The offscreen platform says at every raise and every new size hint that it cannot; over
// thousands of actions those lines would bury the one that matters.
QtMessageHandler passOn = nullptr;

void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Both kind and beginning must match; other warnings go on to the handler that was there
    // before.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    passOn(type, context, message);
}

} // namespace

// Wraps one session as one test function. The windows are started once and set back before the
// test function, because Model begins with the texts of fresh windows.
class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Installed before the windows are started, so that their own first complaints are already
        // left out. The handler returned is the one to pass messages to and to put back at the
        // end.
        passOn = qInstallMessageHandler(QuietOffscreen);
        StartWindows();
    }
    void cleanupTestCase() { qInstallMessageHandler(passOn); }
    void init() { ResetWindows(); }

    void session()
    {
        Session session(SeedFromEnvironment(), ActionsFromEnvironment());
        const QString failure = session.Run();
        // Printed before the verdict, because QFAIL returns from the function and a failed
        // session's counts are worth seeing too. noquote keeps the line breaks as they are.
        qInfo().noquote() << session.Tally();
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure));
    }
};

QTEST_APPLESS_MAIN_WITH_WINDOWS(TestSoak)

#include "test_soak.moc"
