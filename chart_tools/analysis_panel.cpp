// The analysis panel's pages, its close button and its Escape.
#include "chart_tools/analysis_panel.h"

#include <QShortcut>
#include <QToolButton>

// A fixed-width tab widget that starts hidden and is shown by ShowPage. Its corner button hides
// it, while Escape only emits BackToChart, leaving the focus to whatever is connected to that
// signal.
AnalysisPanel::AnalysisPanel(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("AnalysisPanel"));
    setAccessibleName(QStringLiteral("Panel analizy"));
    setFixedWidth(kWidth);
    setDocumentMode(true);
    auto* close = new QToolButton(this);
    close->setText(QStringLiteral("×"));
    close->setToolTip(QStringLiteral("Zamknij panel"));
    close->setAccessibleName(QStringLiteral("Zamknij panel"));
    close->setAutoRaise(true);
    setCornerWidget(close, Qt::TopRightCorner);
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape works while the focus is on the panel or on a widget inside a page; the default
    // window context would claim the key for the whole window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &AnalysisPanel::BackToChart);
    setVisible(false);
}

void AnalysisPanel::AddPage(QWidget* page, const QString& title)
{
    addTab(page, title);
}

void AnalysisPanel::ShowPage(QWidget* page)
{
    setCurrentWidget(page);
    show();
}
