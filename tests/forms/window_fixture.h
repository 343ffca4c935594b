// The program's windows for window tests: started once as the program starts them,
// brought back to their start-up state before each test, and driven like a user would.
#pragma once

#include <QtTest>
#include <algorithm>

#include "forms/mafkel_.h"
#include "forms/mafkel__.h"
#include "platform/tee/chart.h"
#include "platform/vcl/application.h"
#include "platform/vcl/decimal_separator.h"
#include "platform/vcl/fonts.h"

// Drives one long-lived pair of forms through a whole test run. StartWindows has to come first,
// once a TApplication exists, because the other helpers use the forms it creates; ResetWindows
// then clears what the previous test left in them. The input helpers act on widgets of windows
// already shown. A failed QVERIFY in either setup function returns from that function only, so its
// caller carries on unless it checks for the failure.
inline void StartWindows()
{
    Application->SetTitle(QStringLiteral("Krzywnik 2.0"));
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

inline void ResetWindows()
{
    SetDecimalSeparator(U'.');
    Form2->hide();
    Form2->Chart1->Series(0)->Clear();
    for (int col = 0; col < 8; ++col)
        Form1->StringGrid1->SetCells(col, 1, QString());
    Form1->UpDown1->setPosition(0);
    // Run by hand after the position is set, so that the handler's effects belong to position 0
    // whatever the last test left.
    Form1->UpDown1Click();
    Form1->UpDown2->setPosition(0);
    Form1->UpDown2Click();
    Form1->Edit1->setText(QStringLiteral("-10"));
    Form1->Edit2->setText(QStringLiteral("10"));
    Form1->Edit3->setText(QStringLiteral("0"));
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // Comes last, since a widget gets keyboard focus only while its window is active.
    Form1->StringGrid1->setFocus();
}

inline void PressKeys(QWidget* widget, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    widget->setFocus();
    for (int i = 0; i < times; ++i)
        QTest::keyClick(widget, key, modifiers);
}

// A click through the window, as a user's: modal boxes block it.
inline void ClickThroughWindow(QWidget* control, QPoint at)
{
    QWidget* window = control->window();
    // The event goes to the native window, which exists only once the window has been created for
    // showing, so the point is mapped to window coordinates.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, control->mapTo(window, at));
}

inline void ClickUpDown(QWidget* upDown, bool up)
{
    const QRect r = upDown->rect();
    // Aims at the middle of each half: at height 20, up clicks y = 5 and down y = 15.
    ClickThroughWindow(upDown, QPoint(r.center().x(), up ? r.height() / 4 : r.height() * 3 / 4));
}

inline void Click(QWidget* control)
{
    ClickThroughWindow(control, control->rect().center());
}

// The application is built before the test object and so outlives it.
#define QTEST_APPLESS_MAIN_WITH_WINDOWS(TestClass)                                                                     \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        TApplication app(argc, argv);                                                                                  \
        InstallFontSubstitutes();                                                                                      \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
