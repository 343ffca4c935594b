// The chart's help: its keys and gestures in one table, and the window that shows them beside the chart.
#include "chart_tools/tools_help.h"

#include "platform/tee/chart.h"
#include "platform/vcl/window_placement.h"

#include <QAction>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Enough room for the longest line of a row and for most of the rows without scrolling.
constexpr int kWidthInCharacters = 66;
constexpr int kHeightInLines = 34;

QString Html(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

const std::vector<HelpGroup>& ChartHelpRows()
{
    // Each key as the menu writes it (QKeySequence's names, which the program keeps
    // untranslated), so that what the help says is what the menu shows. The arrows have
    // no menu item: they are drawn as on the keys.
    static const std::vector<HelpGroup> groups = {
        {QStringLiteral("Narzędzia"),
         {
             {{QStringLiteral("T")},
              QStringLiteral("Śledź krzywą: odczyt pod wykresem podąża za krzywą, a znacznik stoi na niej przy x "
                             "wskaźnika")},
             {{QStringLiteral("←"), QStringLiteral("→")},
              QStringLiteral("podczas śledzenia: poprzedni i następny narysowany punkt; widok idzie za punktem")},
             {{QStringLiteral("Ctrl+←"), QStringLiteral("Ctrl+→")},
              QStringLiteral("podczas śledzenia: dziesięć punktów wstecz i naprzód")},
             {{QStringLiteral("Home"), QStringLiteral("End")},
              QStringLiteral("podczas śledzenia: pierwszy i ostatni punkt")},
             {{QStringLiteral("K")},
              QStringLiteral("Punkty charakterystyczne: pierwiastki, minima, maksima i punkty przegięcia w przedziale "
                             "wykresu, z ich listą w panelu analizy")},
             {{QStringLiteral("W")},
              QStringLiteral("Wartość w punkcie: pole x w panelu analizy obok wykresu; po wpisaniu x i Enter widać "
                             "p(x), p′(x) i p″(x), a Alt+O i Alt+D przechodzą do granic całki")},
             {{QStringLiteral("V")},
              QStringLiteral("Tabela wartości: x, p(x), p′(x) i p″(x) od „od” do „do” co „krok” (Enter lub Pokaż), w "
                             "panelu analizy")},
             {{QStringLiteral("Ctrl+C")},
              QStringLiteral("w tabeli wartości: kopiuje zaznaczone wiersze, bez zaznaczenia całą tabelę; w liście "
                             "punktów charakterystycznych: całą listę")},
             {{QStringLiteral("Esc")}, QStringLiteral("w panelu analizy: klawiatura wraca do wykresu")},
             {{QStringLiteral("D")},
              QStringLiteral("Pochodne: za pierwszym razem p′, za drugim p′ i p″, za trzecim żadna")},
             {{QStringLiteral("S")}, QStringLiteral("Styczna w śledzonym punkcie i jej równanie (włącza śledzenie)")},
             {{QStringLiteral("C")},
              QStringLiteral("Całka oznaczona: zacienia pole między krzywą a osią x i podaje całkę oraz pole w "
                             "przedziale wykresu")},
             {{QStringLiteral("Shift+przeciągnięcie lewym przyciskiem")},
              QStringLiteral("nad wykresem: wybiera inny przedział całki (i ją włącza)")},
             {{QStringLiteral("F1")}, QStringLiteral("Pomoc: to okno")},
         }},
        {QStringLiteral("Widok"),
         {
             {{QStringLiteral("+")}, QStringLiteral("powiększa wokół środka")},
             {{QStringLiteral("-")}, QStringLiteral("pomniejsza wokół środka")},
             {{QStringLiteral("←"), QStringLiteral("→"), QStringLiteral("↑"), QStringLiteral("↓")},
              QStringLiteral("przesuwają widok o jedną dziesiątą (← i → nie podczas śledzenia)")},
             {{QStringLiteral("Backspace")}, QStringLiteral("wraca do poprzedniego widoku")},
             {{QStringLiteral("Home")}, QStringLiteral("pokazuje cały wykres, każdy punkt (nie podczas śledzenia)")},
             {{QStringLiteral("przeciągnięcie lewym przyciskiem w prawo w dół")},
              QStringLiteral("powiększa zaznaczony prostokąt")},
             {{QStringLiteral("przeciągnięcie lewym przyciskiem w inną stronę"),
               QStringLiteral("dwukrotne kliknięcie")},
              QStringLiteral("cofa powiększenie: znów cały wykres")},
             {{QStringLiteral("przeciągnięcie prawym przyciskiem")}, QStringLiteral("przesuwa widok")},
             {{QStringLiteral("kółko myszy")}, QStringLiteral("powiększa i pomniejsza wokół wskaźnika")},
             {{QStringLiteral("kliknięcie prawym przyciskiem"), QStringLiteral("Menu"), QStringLiteral("Shift+F10")},
              QStringLiteral("otwiera menu wykresu ze wszystkimi poleceniami")},
             {{QStringLiteral("Esc")}, QStringLiteral("przerywa długie rysowanie; widoczny wykres zostaje")},
         }},
        {QStringLiteral("Kopiowanie, zapis i druk"),
         {
             {{QStringLiteral("Ctrl+C")},
              QStringLiteral("Kopiuj wykres: wykres jak na ekranie, jako obraz do schowka")},
             {{QStringLiteral("Ctrl+S")},
              KRZYWNIK_HAS_SVG ? QStringLiteral("Zapisz wykres: do pliku PNG, SVG lub PDF")
                               : QStringLiteral("Zapisz wykres: do pliku PNG lub PDF")},
             {{QStringLiteral("Ctrl+P")}, QStringLiteral("Drukuj: wykres na stronie")},
             {{QStringLiteral("Ctrl+Shift+C")},
              QStringLiteral("Kopiuj punkty: wszystkie punkty do schowka, w wierszu x i y")},
             {{QStringLiteral("Ctrl+Shift+S")}, QStringLiteral("Zapisz punkty: wszystkie punkty do pliku CSV")},
         }},
    };
    return groups;
}

QString ChartHelpText()
{
    QString html = QStringLiteral("<p>%1</p>")
                       .arg(Html(QStringLiteral("Klawisze działają, gdy wykres ma klawiaturę: kliknij go. Każde "
                                                "polecenie jest też w menu wykresu.")));
    for (const HelpGroup& group : ChartHelpRows()) {
        html += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">").arg(Html(group.heading));
        for (const HelpRow& row : group.rows) {
            QStringList keys;
            for (const QString& key : row.keys)
                keys << QStringLiteral("<b>%1</b>").arg(Html(key));
            html += QStringLiteral("<tr><td width=\"36%\">%1</td><td>%2</td></tr>")
                        .arg(keys.join(QStringLiteral(", ")), Html(row.what));
        }
        html += QStringLiteral("</table>");
    }
    return html;
}

ToolsHelp::ToolsHelp(TChart& chart) : ChartTool(chart, MenuPart::Out)
{
    // F1 by name rather than QKeySequence::HelpContents, which is another key on some
    // systems: the menu says F1, as the main window's help has it.
    connect(AddAction(QStringLiteral("Pomoc"), QKeySequence(Qt::Key_F1)), &QAction::triggered, this, &ToolsHelp::Open);
}

void ToolsHelp::MakeWindow()
{
    window_ = new QDialog(&Chart());
    window_->setWindowTitle(QStringLiteral("Pomoc: wykres"));
    auto* layout = new QVBoxLayout(window_);
    text_ = new QTextBrowser;
    text_->setOpenLinks(false);
    // Selectable from the keyboard too, so that a keyboard user can copy a line.
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text_->setAccessibleName(QStringLiteral("Klawisze i gesty wykresu"));
    text_->setHtml(ChartHelpText());
    layout->addWidget(text_);
    auto* buttons = new QHBoxLayout;
    auto* close = new QPushButton(QStringLiteral("Zamknij"));
    close->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, window_, &QDialog::reject);
    // Closed, by its button, Escape or the title bar, the help gives the keyboard back to
    // the chart whose keys it names, rather than to whichever window the window system picks.
    connect(window_, &QDialog::finished, this, [this] {
        if (Chart().window()->isVisible()) {
            Chart().window()->activateWindow();
            Chart().setFocus(Qt::ActiveWindowFocusReason);
        }
    });
    window_->installEventFilter(this);
    const QFontMetrics metrics = window_->fontMetrics();
    window_->resize(metrics.averageCharWidth() * kWidthInCharacters, metrics.lineSpacing() * kHeightInLines);
}

void ToolsHelp::Open()
{
    if (!window_)
        MakeWindow();
    if (!window_->isVisible()) {
        // Each time it opens, beside the chart's window as it now stands, and no larger
        // than the screen, so that both can be seen where there is room for both.
        if (const QScreen* screen = Chart().window()->screen()) {
            const QRect available = screen->availableGeometry();
            window_->resize(std::min(window_->width(), available.width()),
                            std::min(window_->height(), available.height()));
        }
        PlaceBesideMainWindow(window_, Chart().window(), false);
        placeWithFrame_ = true;
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    text_->setFocus();
}

bool ToolsHelp::eventFilter(QObject* watched, QEvent* event)
{
    // Where move() puts a window before it is framed depends on the window system (its
    // inside on X11, its frame where the frame is known in advance): once the frame is
    // there, or the window is active without one, it is placed again, exactly.
    const QEvent::Type type = event->type();
    if (watched == window_ && placeWithFrame_ &&
        (type == QEvent::Paint || type == QEvent::WindowActivate || type == QEvent::Move)) {
        const bool framed = window_->frameGeometry().size() != window_->size();
        if (framed || type == QEvent::WindowActivate) {
            placeWithFrame_ = false;
            PlaceBesideMainWindow(window_, Chart().window(), true);
        }
    }
    return ChartTool::eventFilter(watched, event);
}
