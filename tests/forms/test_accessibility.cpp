// What assistive technology is told of the windows: each control's role, name, value and
// description, through Qt's accessibility interfaces; and Qt's own texts in the user's language.
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "forms/mafkel_.h"
#include "forms/mafkel__.h"
#include "tests/forms/window_fixture.h"

namespace {

// Tests read the windows as a screen reader would: a control is looked up by object name or
// through Form1 and Form2, its accessibility interface is queried, and the text, role or value
// that comes back is compared with the expected one. Some tests also act through that interface,
// setting a value or pressing a picture, and then check the widgets themselves. The windows are
// shared by the whole run, started once and reset before each test. The last test instead loads
// Qt's own translations and compares the menu texts and key names they give.
QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Form1 is matched by name because findChild searches only below the object it is called on, and
// Chart1 is taken from Form2. A name that matches nothing gives null, which the caller's check for
// an interface then reports.
QWidget* Control(const QString& name)
{
    if (name == QLatin1String("Form1"))
        return Form1;
    return name == QLatin1String("Chart1") ? static_cast<QWidget*>(Form2->Chart1) : Form1->findChild<QWidget*>(name);
}

// Gives the labels alone, so they compare equal whatever the mnemonics and shortcuts: "Cu&t", a
// tab and "Ctrl+X" become "Cut".
QStringList MenuTexts(QLineEdit& edit)
{
    // The caller owns the menu Qt builds here. Building it anew on each call also picks up the
    // translations loaded at that moment.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    return texts;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartWindows();
        // Listening as a screen reader does turns the interfaces' events on.
        QAccessible::setActive(true);
    }
    // Qt Test runs this before every data row too, so the starting values listed in controls_data
    // hold for each of them.
    void init() { ResetWindows(); }

    // An empty value is compared like any other; only "-" skips the comparison. Each pair of
    // arrows shares its field's name but reports its own position: the accuracy arrows say 0 while
    // Edit4 shows 1.
    void controls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("start") << "Edit1" << int(QAccessible::EditableText) << "Od"
                               << "-10";
        QTest::newRow("end") << "Edit2" << int(QAccessible::EditableText) << "Do"
                             << "10";
        QTest::newRow("degree") << "Edit3" << int(QAccessible::EditableText) << "Rząd"
                                << "0";
        QTest::newRow("degree's arrows") << "UpDown1" << int(QAccessible::SpinBox) << "Rząd"
                                         << "0";
        QTest::newRow("step") << "Edit4" << int(QAccessible::EditableText) << "Dokładność"
                              << "1";
        QTest::newRow("accuracy's arrows") << "UpDown2" << int(QAccessible::SpinBox) << "Dokładność"
                                           << "0";
        QTest::newRow("coefficients") << "StringGrid1" << int(QAccessible::Table) << "Współczynniki równania"
                                      << "-";
        QTest::newRow("plot button") << "BitBtn1" << int(QAccessible::Button) << "Pokaż wykres"
                                     << "";
        QTest::newRow("help picture") << "Image1" << int(QAccessible::Button) << "Pomoc"
                                      << "";
        QTest::newRow("chart") << "Chart1" << int(QAccessible::Client) << "Wykres"
                               << "";
        QTest::newRow("main window") << "Form1" << int(QAccessible::Window) << "Krzywnik v 1.0"
                                     << "";
    }
    void controls()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QAccessibleInterface* accessible = Accessible(Control(control));
        QVERIFY(accessible != nullptr);
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        if (value != QLatin1String("-")) // a table has no value of its own
            QCOMPARE(accessible->text(QAccessible::Value), value);
    }

    void descriptionsFollowTheWindow()
    {
        // The chart says how many points it shows and where.
        Form1->StringGrid1->SetCells(0, 1, "2");
        Form1->BitBtn1->click();
        // The expected numbers come from a constant 2 sampled from -10 in steps of 1: reaching 11
        // takes 21 steps, hence 22 points. The macro queries the description again on each try, so
        // a late update still passes.
        QTRY_COMPARE(Accessible(Form2->Chart1)->text(QAccessible::Description),
                     QStringLiteral("Punkty: 22; x od -10 do 11; y od 1.8 do 2.2"));

        // The step's field says the step it shows.
        QAccessibleInterface* step = Accessible(Form1->Edit4);
        QCOMPARE(step->text(QAccessible::Description), QStringLiteral("Krok próbkowania: 1"));
        Form1->Edit4->setFocus();
        QTest::keyClick(Form1->Edit4, Qt::Key_Up);
        QCOMPARE(step->text(QAccessible::Description), QStringLiteral("Krok próbkowania: 0.1"));
    }

    void spinButtonsTellAndTakeTheirValue()
    {
        QAccessibleInterface* accessible = Accessible(Form1->UpDown1);
        QAccessibleValueInterface* value = accessible->valueInterface();
        QVERIFY(value != nullptr);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 7);
        // A value set by assistive technology is a change like the arrows' own.
        value->setCurrentValue(3);
        QCOMPARE(Form1->UpDown1->position(), 3);
        // Degree 3 needs four coefficients, x^3 down to x^0. The grid has grown without this test
        // calling UpDown1Click, so the value set through the interface reached the window's logic.
        QCOMPARE(Form1->StringGrid1->colCount(), 4);
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("3"));
        QCOMPARE(Accessible(Form1->UpDown2)->valueInterface()->minimumValue().toInt(), -100);
    }

    void cellsAreNamedByTheirHeaders()
    {
        Form1->UpDown1->setPosition(2);
        Form1->UpDown1Click();
        // SetCells takes the column first and counts the header row, while cellAt takes the row
        // first and counts data rows only. Grid cell (1, 1) is therefore cellAt(0, 1) below.
        Form1->StringGrid1->SetCells(1, 1, "-4");
        QAccessibleTableInterface* table = Accessible(Form1->StringGrid1)->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->columnCount(), 3);
        const QStringList names = {"x^2", "x^1", "x^0"};
        for (int col = 0; col < 3; ++col) {
            QAccessibleInterface* cell = table->cellAt(0, col);
            QVERIFY(cell != nullptr);
            QCOMPARE(cell->text(QAccessible::Name), names[col]);
        }
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Description), QStringLiteral("-4"));
        // A cell left unfilled is announced by a word, so that it can be told from one that holds
        // a number.
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Description), QStringLiteral("pusty"));
    }

    void helpPictureIsAButtonToPress()
    {
        QAccessibleInterface* accessible = Accessible(Form1->Image1);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(accessible->text(QAccessible::Description).contains(QLatin1String("F1")));
        QSignalSpy clicked(Form1->Image1, SIGNAL(Click()));
        // Pressing opens the modal help; close it from inside its loop.
        QTimer::singleShot(0, [] {
            if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }))
                return;
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 1);
    }

    void intervalLabelsPointAtTheirFields()
    {
        QCOMPARE(Form1->Label2->buddy(), Form1->Edit1);
        QCOMPARE(Form1->Label3->buddy(), Form1->Edit2);
    }

    void qtTextsInTheUsersLanguage()
    {
        QLineEdit edit;
        Application->LoadQtTexts(QLocale(QLocale::Polish, QLocale::Poland));
        const QStringList polish = MenuTexts(edit);
        // The keys' names as they stand on the keys, not as Qt's Polish texts name them.
        QStringList keys;
        // The key names must be read while the Polish texts are still loaded, or the comparison at
        // the end would prove nothing.
        for (const QKeySequence& key :
             {QKeySequence(Qt::Key_Home), QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Plus),
              QKeySequence(Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), QKeySequence(Qt::Key_End)})
            keys << key.toString(QKeySequence::NativeText);
        // Switched back before the first check, since a failing check leaves the method at once
        // and would keep Polish texts loaded for whatever runs next.
        Application->LoadQtTexts(QLocale::c());
        const QStringList english = MenuTexts(edit);
        QVERIFY2(polish.contains(QStringLiteral("Wklej")), qPrintable(polish.join(" | ")));
        QVERIFY2(english.contains(QStringLiteral("Paste")), qPrintable(english.join(" | ")));
        QVERIFY(!polish.contains(QStringLiteral("Paste")));
        QCOMPARE(keys, (QStringList{"Home", "Backspace", "+", "-", "Ctrl+Shift+S", "End"}));
    }
};

QTEST_APPLESS_MAIN_WITH_WINDOWS(TestAccessibility)
#include "test_accessibility.moc"
