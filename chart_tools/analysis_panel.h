// The analysis panel at the chart window's side: the value at a point, the table of values and the marks list, one page each.
#pragma once

#include <QTabWidget>

// The window places it beside the plot and grows by it, so that it covers nothing of the
// chart. A tool asks for its page (ShowPage), which shows the panel there; Escape
// anywhere in it hands the keyboard back to the chart (BackToChart); the button in the
// corner of the pages closes it.
class AnalysisPanel : public QTabWidget {
    Q_OBJECT
public:
    explicit AnalysisPanel(QWidget* parent = nullptr);

    void AddPage(QWidget* page, const QString& title);
    void ShowPage(QWidget* page);

    // Its width, in pixels at 96 dpi: the fields, and four numbers in full a row of the table.
    static constexpr int kWidth = 420;
    // The narrowest it goes where the screen has no room for both it and the plot.
    static constexpr int kLeastWidth = 260;

signals:
    void BackToChart();
};
