// The about window as a user meets it: its look and texts, which clicks close it, the links
// with their hover, a fresh window at each opening, and what it does to the other windows.
#include <QDesktopServices>
#include <QPointer>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "forms/mafkel___.h"
#include "platform/tee/line_series.h"
#include "platform/vcl/shell.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/modal_loop.h"
#include "tests/support/wine.h"

namespace {

// The adjacent literals join into one string whose single line break follows the first sentence;
// any further breaks on screen come from word wrap. Label7 is compared with this text exactly,
// both in its look and after a reopening.
const QString kHelpText = QStringLiteral(
    "Program działa w następujący sposób:\nWybieramy rząd funkcji, dokładność wykresu (im mniejsza wartość tym "
    "większa dokładność), przedział w którym chcemy widzieć naszą funkcję na wykresie i wpisujemy w tablicę "
    "współczynniki przy kolejnych potęgach x.");

// Opaque 8-bit colours, so they compare equal to the pixels of a grabbed image without going
// through Plain first.
const QColor kDarkBlue(0, 63, 125);
const QColor kWhite(255, 255, 255);
const QColor kSilver(192, 192, 192);
const QColor kYellow(255, 255, 0);

// A spot on the panel with no control on it, in the window's coordinates.
const QPoint kBarePanel(16, 150);

// Stands in for the mail program and the browser: notes each address handed to the desktop.
class Desktop : public QObject {
    Q_OBJECT

public:
    // In order of arrival. init empties the list before each test row, so a size of 1 means one
    // address from that row's own clicks.
    QList<QUrl> opened;

public slots:
    // QDesktopServices finds this slot by its name, given as the string "open" in initTestCase, so
    // a rename here must be repeated there or the addresses get lost at run time without a compile
    // error.
    void open(const QUrl& url) { opened.append(url); }
};

#if defined(_WIN32)
// On Windows the links go to the system's ShellExecuteA: this one takes its place at link
// time and hands each address to the stand-in instead.
Desktop* shellDesktop = nullptr;
#endif

} // namespace

#if defined(_WIN32)
// The name, the C linkage, the calling convention and the parameter list have to match the
// system's declaration, or the linker would not bind the calls to this definition.
extern "C" HINSTANCE __stdcall ShellExecuteA(HWND, const char*, const char* file, const char*, const char*, int)
{
    // Before initTestCase has set the pointer a call is dropped, yet it still reports success to
    // its caller.
    if (shellDesktop)
        shellDesktop->open(QUrl(QString::fromLocal8Bit(file)));
    constexpr std::intptr_t kDone = 33; // above 32: the request was taken
    return reinterpret_cast<HINSTANCE>(kDone);
}
#endif

namespace {

// Opens the about window as a user does, with a click on the main window's picture, and
// runs whileOpen inside its modal loop once it is up; closes it afterwards if it is still
// open. Returns whether it came up at all.
bool WithAboutWindow(const std::function<void()>& whileOpen)
{
    // Written by the timer's lambda and read after the click. The references the lambda holds stay
    // valid because the click returns only when the modal loop has ended.
    bool cameUp = false;
    QTimer inLoop;
    inLoop.setSingleShot(true);
    // A failed QVERIFY or QCOMPARE inside whileOpen returns from whileOpen alone, so the closing
    // below still runs and the modal loop can end. The failure is recorded all the same, and this
    // function still returns true.
    QObject::connect(&inLoop, &QTimer::timeout, [&] {
        // The timer may fire before the window is the active modal one, so this keeps handling
        // events until it is, or until qWaitFor times out and whileOpen is skipped.
        cameUp = QTest::qWaitFor([] { return Form3 && QApplication::activeModalWidget() == Form3; });
        if (cameUp)
            whileOpen();
        // whileOpen may already have closed the window with a click of its own. Tests that ask
        // whether a click closed it must therefore read isVisible inside whileOpen, before this
        // line closes it for them.
        if (Form3 && Form3->isVisible())
            Form3->close();
        LetTheModalLoopSeeItsQuit();
    });
    // Has to be started before the click: the click blocks while the window is open, and the
    // timeout is then delivered by the modal loop's own event handling.
    inLoop.start(0);
    Click(Form1->Image1);
    return cameUp;
}

// findChild searches the descendants, so it reaches controls that sit on Panel1 but not the window
// itself, which needs its own case. Gives null for an unknown name; Form3 must exist, so call it
// from within whileOpen.
QWidget* Control(const QString& name)
{
    return name == QLatin1String("Form3") ? Form3 : Form3->findChild<QWidget*>(name);
}

// A colour as an image holds it, to compare with a pixel: whichever way it was made.
QColor Plain(const QColor& colour)
{
    // QColor's equality also looks at the colour model and at more than 8 bits per channel, so a
    // palette colour could differ from a pixel that looks the same. Going through rgb() reduces it
    // to 8 bits per channel, and fromRgb makes it opaque.
    return QColor::fromRgb(colour.rgb());
}

// What the window shows at a control's place.
QImage Seen(QWidget* control)
{
    // Taken from the window and not from the control, so the panel behind a transparent label is
    // in the picture. mapTo turns the control's corner into window coordinates, and pixel (0, 0)
    // of the result is that corner.
    return Form3->grab(QRect(control->mapTo(Form3, QPoint(0, 0)), control->size())).toImage();
}

// The longest row of pixels of exactly this colour: an underline is one.
int LongestRun(const QImage& image, const QColor& colour)
{
    // Stays 0 when the colour does not occur, which the hover test uses to show that nothing white
    // is drawn.
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            // The match is exact, so blended pixels at the edges of letters break a run. A row of
            // white, white, blue, white gives 1, 2, 0, 1 and a longest run of 2; the count starts
            // again on each row.
            run = image.pixelColor(x, y).rgb() == colour.rgb() ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// Counts the mouse presses that reach a window's widgets.
class PressCounter : public QObject {
public:
    // Installed on the application, so it sees the events of all its widgets, including children
    // of the window made later.
    explicit PressCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PressCounter() override { qApp->removeEventFilter(this); }
    // Public so that a test can set it back to zero between two phases.
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type test comes first because it makes the cast valid; it also leaves out the press
        // as delivered to the native QWindow. A press that a child ignores is passed to its
        // parent, so one click can count more than once: compare the count with zero, not with a
        // number of clicks.
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            ++presses;
        // False lets the event continue to its receiver, so counting does not change what the
        // click does.
        return false;
    }

private:
    // Used for comparison and not dereferenced.
    QWidget* window_;
};

} // namespace

// Most tests run their checks inside WithAboutWindow. Results needed afterwards go into locals
// that start out as false, so a check that fails early and leaves the lambda cannot pass for a
// success.
class TestAboutWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartWindows();
        // Nothing may reach a real mail program or browser.
        for (const char* scheme : {"mailto", "https", "http"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &desktop, "open");
#if defined(_WIN32)
        shellDesktop = &desktop;
#endif
    }
    void cleanupTestCase()
    {
        for (const char* scheme : {"mailto", "https", "http"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Runs before each test and again before each row of a data-driven one, so no row depends on
    // the windows or addresses left by another.
    void init()
    {
        ResetWindows();
        desktop.opened.clear();
    }

    void lookOfTheWindow()
    {
        QVERIFY(WithAboutWindow([] {
            QCOMPARE(Form3->size(), QSize(367, 281));
            QCOMPARE(Form3->minimumSize(), Form3->maximumSize()); // no resizing
            QVERIFY(Form3->windowFlags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(Form3->isWindow());
            // The divisor is a double on purpose: 180 / 255 in integers would be 0, not about
            // 0.706. The next line asks the native window as well, to see that the value got past
            // the widget.
            QCOMPARE(Form3->windowOpacity(), 180 / 255.0);
            QCOMPARE(Form3->windowHandle()->opacity(), 180 / 255.0);
            QCOMPARE(Form3->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(Form3->font().pixelSize(), 11);

            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            // Centres are whole pixels, so halving an odd difference in size can shift one of
            // them. The sum of both offsets may be 1, which allows one pixel in one direction.
            const QPoint offCentre = Form3->frameGeometry().center() - screen.center();
            QVERIFY2(offCentre.manhattanLength() <= 1,
                     qPrintable(QStringLiteral("%1,%2 off the screen's centre").arg(offCentre.x()).arg(offCentre.y())));

            // The panel fills the window in its dark blue, framed raised outside and lowered inside.
            QCOMPARE(Form3->Panel1->geometry(), Form3->rect());
            QCOMPARE(Form3->palette().color(QPalette::Window), kDarkBlue);
            // The grab paints the widgets without the window's opacity, so the pixels can be
            // compared with the full colours.
            const QImage seen = Form3->grab().toImage();
            const QColor light = Plain(Form3->Panel1->palette().color(QPalette::Light));
            const QColor dark = Plain(Form3->Panel1->palette().color(QPalette::Dark));
            // Were two of these colours equal, the frame checks below could pass without a frame
            // being there.
            QVERIFY(light != dark && light != kDarkBlue && dark != kDarkBlue);
            QCOMPARE(seen.pixelColor(kBarePanel), kDarkBlue);
            // Two frames, each one pixel wide. In a window of 367 by 281 the last column is 366
            // and the last row 280: the outer frame is light at the top left and dark there. One
            // pixel further in, at 1, 365 and 279, the two shades are swapped, and from 2 on the
            // panel begins.
            QCOMPARE(seen.pixelColor(0, 0), light);
            QCOMPARE(seen.pixelColor(366, 140), dark);
            QCOMPARE(seen.pixelColor(183, 280), dark);
            QCOMPARE(seen.pixelColor(1, 1), dark);
            QCOMPARE(seen.pixelColor(365, 140), light);
            QCOMPARE(seen.pixelColor(183, 279), light);
            QCOMPARE(seen.pixelColor(2, 2), kDarkBlue);
        }));
    }

    void bevels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Positions are relative to Panel1, which fills the window, so they are window coordinates
        // too.
        QTest::newRow("Bevel2, under the name") << "Bevel2" << QRect(32, 56, 297, 9);
        QTest::newRow("Bevel1, under the help") << "Bevel1" << QRect(32, 152, 297, 9);
    }
    void bevels()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QVERIFY(WithAboutWindow([&] {
            QWidget* bevel = Control(name);
            QVERIFY(bevel);
            QCOMPARE(bevel->parentWidget(), Form3->Panel1);
            QCOMPARE(bevel->geometry(), geometry);
            // A lowered line along the top: shadow, then highlight, then the panel again.
            const QImage seen = Seen(bevel);
            const QColor dark = Plain(bevel->palette().color(QPalette::Dark));
            const QColor light = Plain(bevel->palette().color(QPalette::Light));
            // Both ends and the middle, for a width of 297 the columns 0, 148 and 296, so a line
            // that stops short is noticed. Rows 2 to 8 must be bare panel.
            for (int x : {0, geometry.width() / 2, geometry.width() - 1}) {
                QCOMPARE(seen.pixelColor(x, 0), dark);
                QCOMPARE(seen.pixelColor(x, 1), light);
                for (int y = 2; y < geometry.height(); ++y)
                    QCOMPARE(seen.pixelColor(x, y), kDarkBlue);
            }
        }));
    }

    void labels_data()
    {
        // The values of each row below must follow this order and these types. A plain string
        // literal is stored as a QString, which fits the text columns.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // The family is the name the label asks for; drawnWith is the family the system really
        // picks for it.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("drawnWith");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("hand");
        const QString sans = "MS Sans Serif";
        const QString liberation = "Liberation Sans";
        QTest::newRow("Label1, the name") << "Label1" << QRect(40, 16, 273, 31) << "Krzywnik v 1.0"
                                          << "Times New Roman"
                                          << "Liberation Serif" << 27 << true << kWhite << false;
        QTest::newRow("Label7, the help")
            << "Label7" << QRect(32, 72, 297, 73) << kHelpText << sans << liberation << 11 << false << kYellow << false;
        QTest::newRow("Label3, author heading") << "Label3" << QRect(144, 168, 84, 13) << "Autor programu :" << sans
                                                << liberation << 11 << false << kSilver << false;
        QTest::newRow("Label4, author") << "Label4" << QRect(144, 192, 94, 13) << "Zespół Krzywnika" << sans
                                        << liberation << 11 << true << kWhite << false;
        QTest::newRow("Label5, e-mail") << "Label5" << QRect(112, 216, 133, 13) << "krzywnik@example.org" << sans
                                        << liberation << 11 << false << kSilver << true;
        QTest::newRow("Label6, web page") << "Label6" << QRect(96, 232, 177, 13) << "https://example.org/krzywnik"
                                          << sans << liberation << 11 << false << kSilver << true;
        QTest::newRow("Label2, notice") << "Label2" << QRect(84, 256, 199, 13) << "Darmowy program Zespołu Krzywnika."
                                        << sans << liberation << 11 << false << kWhite << false;
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(QString, drawnWith);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        QFETCH(bool, hand);
        QVERIFY(WithAboutWindow([&] {
            auto* label = qobject_cast<QLabel*>(Control(name));
            QVERIFY(label);
            QCOMPARE(label->parentWidget(), Form3->Panel1);
            QCOMPARE(label->geometry(), geometry);
            QCOMPARE(label->text(), text);
            QCOMPARE(label->font().family(), family);
            // QFont repeats the requested name even when that font is not installed; QFontInfo
            // tells which font was matched, and the measurements below depend on that one.
            QCOMPARE(QFontInfo(label->font()).family(), drawnWith);
            QCOMPARE(label->font().pixelSize(), pixels);
            QCOMPARE(label->font().bold(), bold);
            QVERIFY(!label->font().italic() && !label->font().underline());
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
            QCOMPARE(label->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
            QVERIFY(!label->autoFillBackground()); // the panel shows through

            // The whole text shows: nothing cut off at the label's edges.
            const QFontMetricsF metrics(label->font());
            // Without this flag the help text would be measured as unwrapped lines, far wider than
            // its label.
            const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
            // Lays the text out in a box of the label's size. Wrapped text that needs more lines
            // than fit gives a taller rectangle than the box, so the height check catches a
            // cut-off last line.
            const QRectF needed =
                metrics.boundingRect(QRectF(QPointF(0, 0), geometry.size()), int(label->alignment()) | wrap, text);
            // Wine has no MS Sans Serif: its stand-in, measured without hinting, is a pixel
            // wider than the author's label, which Windows' own font fits.
            if (RunningUnderWine() && name == QLatin1String("Label4"))
                QEXPECT_FAIL("", "the stand-in font is a pixel wider under Wine", Continue);
            // For Label4 under Wine this check is expected to fail, and a pass there would itself
            // be reported as an unexpected pass.
            QVERIFY2(needed.width() <= geometry.width() && needed.height() <= geometry.height(),
                     qPrintable(QStringLiteral("needs %1x%2").arg(needed.width()).arg(needed.height())));
        }));
    }

    void helpAndNameAreCentred()
    {
        QVERIFY(WithAboutWindow([] {
            // The mask removes the vertical part of the alignment, which is not tested here.
            QCOMPARE(Form3->Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QCOMPARE(Form3->Label7->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QVERIFY(Form3->Label7->wordWrap());
            // Drawn centred: as much panel to the left of the first line as to its right.
            const QImage seen = Seen(Form3->Label7);
            // Starting values outside the picture: if no text pixel is found, left stays at the
            // width and right at -1, and the check that right exceeds left fails.
            int left = seen.width();
            int right = -1;
            // 13 rows are one line of text, the height the single-line labels in this font have.
            for (int y = 0; y < 13; ++y)
                for (int x = 0; x < seen.width(); ++x)
                    if (seen.pixelColor(x, y) != kDarkBlue) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            QVERIFY(right > left);
            // At a width of 297, text from column 60 to 235 leaves 60 pixels on the left and 296 -
            // 235 = 61 on the right. A difference of 2 is allowed for rounding and for the shapes
            // of the outer letters.
            QVERIFY2(std::abs(left - (seen.width() - 1 - right)) <= 2,
                     qPrintable(QStringLiteral("first line from %1 to %2").arg(left).arg(right)));
        }));
    }

    void clicks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("closes");
        QTest::newRow("the window itself") << "Form3" << Qt::LeftButton << true;
        QTest::newRow("the bare panel") << "Panel1" << Qt::LeftButton << true;
        QTest::newRow("the name") << "Label1" << Qt::LeftButton << true;
        QTest::newRow("the help") << "Label7" << Qt::LeftButton << true;
        QTest::newRow("the author heading") << "Label3" << Qt::LeftButton << true;
        QTest::newRow("the author") << "Label4" << Qt::LeftButton << true;
        // This notice and the bevels below take the click without closing, unlike the panel they
        // lie on.
        QTest::newRow("the notice") << "Label2" << Qt::LeftButton << false;
        QTest::newRow("the upper bevel") << "Bevel2" << Qt::LeftButton << false;
        QTest::newRow("the lower bevel") << "Bevel1" << Qt::LeftButton << false;
        QTest::newRow("the e-mail link") << "Label5" << Qt::LeftButton << false;
        QTest::newRow("the web link") << "Label6" << Qt::LeftButton << false;
        QTest::newRow("the panel, right button") << "Panel1" << Qt::RightButton << false;
        QTest::newRow("the help, right button") << "Label7" << Qt::RightButton << false;
    }
    void clicks()
    {
        QFETCH(QString, name);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, closes);
        bool closed = false;
        QVERIFY(WithAboutWindow([&] {
            QWidget* control = Control(name);
            QVERIFY(control);
            if (control == Form3) {
                // The panel covers the whole window: only a click sent to the window itself reaches it.
                QTest::mouseClick(Form3, button, Qt::NoModifier, QPoint(1, 1));
            } else {
                // The panel's own centre, (183, 140), lies on the help label, which covers rows 72
                // to 144, so a click there would test the wrong control.
                const QPoint at = control == Form3->Panel1 ? kBarePanel : control->rect().center();
                // Sent to the native window, so Qt looks up the widget under the point as it does
                // for a real mouse. A click sent straight to the control would arrive even if
                // another one covered it.
                QTest::mouseClick(Form3->windowHandle(), button, Qt::NoModifier, control->mapTo(Form3, at));
            }
            closed = !Form3->isVisible();
        }));
        QCOMPARE(closed, closes);
        QCOMPARE(Form3, nullptr); // destroyed once closed
    }

    void links_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        // The address handed over is more than the label shows: it has the scheme and a subject
        // line.
        QTest::newRow("e-mail") << "Label5"
                                << "mailto:krzywnik@example.org?subject=Temacik"
                                << "krzywnik@example.org";
        QTest::newRow("web page") << "Label6"
                                  << "https://example.org/krzywnik"
                                  << "https://example.org/krzywnik";
    }
    void links()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, shown);
        bool stayedOpen = false;
        bool closedByHelp = false;
        QVERIFY(WithAboutWindow([&] {
            auto* link = qobject_cast<QLabel*>(Control(name));
            QCOMPARE(link->text(), shown);
            // The link goes first, while the window is open. The click on the help then closes it,
            // and the last check finds the list still at one address, so the second click opened
            // nothing.
            Click(link);
            QCOMPARE(desktop.opened.size(), 1);
            QCOMPARE(desktop.opened.at(0).toString(), address);
            stayedOpen = Form3->isVisible();
            Click(Form3->Label7);
            closedByHelp = !Form3->isVisible();
        }));
        QVERIFY(stayedOpen);
        QVERIFY(closedByHelp);
        QCOMPARE(desktop.opened.size(), 1);
    }

    void linksCountOnlyOverTheirText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("e-mail") << "Label5";
        QTest::newRow("web page") << "Label6";
    }
    void linksCountOnlyOverTheirText()
    {
        QFETCH(QString, name);
        bool quietBesideText = false;
        bool litOverText = false;
        bool closedBesideText = false;
        QVERIFY(WithAboutWindow([&] {
            auto* link = qobject_cast<TLabel*>(Control(name));
            QVERIFY(link);
            const QRect text = link->TextRect();
            // The box is wider than the text: a spot in the box beside the text.
            QVERIFY(text.width() + 4 < link->width());
            // Picks the left side if the text starts beyond column 2, otherwise the right. In the
            // second case the spot is clear of the text: in a box 133 wide, text starting at 2 and
            // at most 128 wide ends at column 129, and the spot is at 131.
            const QPoint beside(text.left() > 2 ? 1 : link->width() - 2, link->height() / 2);
            QVERIFY(!text.contains(beside));
            QWindow* window = Form3->windowHandle();
            // Starts away from the link, so the next move enters the label from outside.
            QTest::mouseMove(window, kBarePanel);
            QTest::mouseMove(window, link->mapTo(Form3, beside));
            quietBesideText = link->FontColor() == clSilver && link->cursor().shape() != Qt::PointingHandCursor;
            QTest::mouseMove(window, link->mapTo(Form3, text.center()));
            litOverText = link->FontColor() == clWhite && link->cursor().shape() == Qt::PointingHandCursor;
            // This move stays within the label's rectangle, so it shows that the highlight follows
            // the text and not the box.
            QTest::mouseMove(window, link->mapTo(Form3, beside));
            QCOMPARE(link->FontColor(), clSilver);
            // A click there is a click on the panel beneath: it closes the window and opens nothing.
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, link->mapTo(Form3, beside));
            closedBesideText = !Form3->isVisible();
        }));
        QVERIFY(quietBesideText);
        QVERIFY(litOverText);
        QVERIFY(closedBesideText);
        QVERIFY(desktop.opened.isEmpty());
    }

    void hover_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("e-mail") << "Label5";
        QTest::newRow("web page") << "Label6";
    }
    void hover()
    {
        QFETCH(QString, name);
        QVERIFY(WithAboutWindow([&] {
            auto* link = qobject_cast<TLabel*>(Control(name));
            QVERIFY(link);
            QWindow* window = Form3->windowHandle();
            // The advance width of the text, against which the length of the underline is
            // measured.
            const int textWidth = QFontMetrics(link->font()).horizontalAdvance(link->text());

            QTest::mouseMove(window, kBarePanel);
            QCOMPARE(link->FontColor(), clSilver);
            QCOMPARE(link->FontStyle(), TFontStyles(0));
            // Shows that no white was there before, so the long run found while hovering comes
            // from the hover.
            QCOMPARE(LongestRun(Seen(link), kWhite), 0);

            QTest::mouseMove(window, link->mapTo(Form3, link->rect().center()));
            QCOMPARE(link->FontColor(), clWhite);
            QCOMPARE(link->FontStyle(), fsUnderline);
            QCOMPARE(link->palette().color(QPalette::WindowText), kWhite);
            QVERIFY(link->font().underline() && !link->font().bold() && !link->font().italic() &&
                    !link->font().strikeOut());
            // A tenth is allowed for an underline that does not quite reach the full advance: a
            // text 120 wide needs a run of 108. Strokes of single letters are far shorter than
            // that.
            QVERIFY2(LongestRun(Seen(link), kWhite) >= textWidth * 9 / 10, "no white underline under the text");

            QTest::mouseMove(window, kBarePanel);
            QCOMPARE(link->FontColor(), clSilver);
            QCOMPARE(link->FontStyle(), TFontStyles(0));
            QCOMPARE(link->palette().color(QPalette::WindowText), kSilver);
            QCOMPARE(LongestRun(Seen(link), kWhite), 0);
            QVERIFY(desktop.opened.isEmpty()); // hovering opens nothing
        }));
    }

    // Each opening builds a new window and sets its help text anew; closing destroys it.
    void freshWindowEachTime()
    {
        // Turns null by itself when the window is destroyed. Form3 alone could not tell a
        // destroyed window from one that was merely let go.
        QPointer<TForm3> first;
        QVERIFY(WithAboutWindow([&] {
            first = Form3;
            QCOMPARE(Form3->Label7->text(), kHelpText);
            // Leaves two marks, a changed text and a dynamic property. A window that was hidden
            // and shown again would still carry them at the second opening.
            Form3->Label7->setText(QStringLiteral("zmieniony"));
            Form3->setProperty("opened", 1);
            Click(Form3->Label7);
        }));
        QVERIFY(first.isNull());
        QCOMPARE(Form3, nullptr);

        QVERIFY(WithAboutWindow([&] {
            // A property that was not set on this object reads as an invalid QVariant.
            QVERIFY(!Form3->property("opened").isValid());
            QCOMPARE(Form3->Label7->text(), kHelpText);
        }));
    }

    // While the window is open the others take no input; afterwards the window that was
    // active before is active again.
    void modality_data()
    {
        QTest::addColumn<bool>("chartActiveBefore");
        QTest::newRow("main window active before") << false;
        QTest::newRow("chart window active before") << true;
    }
    void modality()
    {
        QFETCH(bool, chartActiveBefore);
        TLineSeries* series = Form2->Chart1->Series(0);
        // Gives the table a coefficient, so that an empty series later is not simply the result of
        // an empty table.
        Form1->StringGrid1->SetCells(0, 1, QStringLiteral("1"));
        Form2->show();
        PressCounter mainPresses(Form1);
        PressCounter chartPresses(Form2);
        // The counts see a press when nothing blocks it.
        Click(Form1->Edit1);
        Click(Form2->Chart1);
        QVERIFY(mainPresses.presses > 0 && chartPresses.presses > 0);
        // The cast gives both branches the common type QWidget*, since the two forms are of
        // different classes.
        QWidget* before = chartActiveBefore ? static_cast<QWidget*>(Form2) : Form1;
        before->activateWindow();
        // The window system activates windows in its own time, so the test waits; otherwise the
        // window active before the opening might not be the one the row names.
        QVERIFY(QTest::qWaitForWindowActive(before));

        QVERIFY(WithAboutWindow([&] {
            QCOMPARE(QApplication::activeModalWidget(), Form3);
            QCOMPARE(Form3->windowModality(), Qt::ApplicationModal);
            // Retried for the same reason: the modal window exists before it becomes the active
            // one.
            QTRY_COMPARE(QApplication::activeWindow(), Form3);
            mainPresses.presses = 0; // the press on the picture that opened the window counts too
            chartPresses.presses = 0;

            // These are the kinds of click that counted before the opening, now aimed at blocked
            // windows. The zero counts show that the presses did not reach a widget.
            Click(Form1->BitBtn1);
            Click(Form2->Chart1);
            QCOMPARE(mainPresses.presses, 0);
            QCOMPARE(chartPresses.presses, 0);
            QCOMPARE(series->Count(), 0); // no plot
            QVERIFY(Form3->isVisible());
        }));
        // The activation comes back only some time after the closing, hence the retry.
        QTRY_COMPARE(QApplication::activeWindow(), before);

        // And they take input again.
        Click(Form1->Edit1);
        // Both counters were found at zero while the window was open, so presses above zero now
        // come from these two clicks.
        Click(Form2->Chart1);
        QVERIFY(mainPresses.presses > 0 && chartPresses.presses > 0);
    }

private:
    // Receives the addresses from the URL handlers and, on Windows, from ShellExecuteA as well.
    Desktop desktop;
};

// Two classes above use Q_OBJECT within this source file, so the moc output is included below,
// after their definitions; without it their meta-object code would be undefined at link time.
QTEST_APPLESS_MAIN_WITH_WINDOWS(TestAboutWindow)

#include "test_about_window.moc"
