// The chart's help ("Pomoc", F1): a window beside the chart naming every key and gesture of the chart and its tools.
#pragma once

#include "chart_tools/chart_tool.h"

#include <QStringList>

#include <vector>

class QDialog;
class QTextBrowser;

// A line of the help: the keys (each as the menu writes it) or the gestures that do the
// same, and what they do.
struct HelpRow {
    QStringList keys;
    QString what;
};

// The lines under one heading.
struct HelpGroup {
    QString heading;
    std::vector<HelpRow> rows;
};

// The help's text, the one place it is written: the tools, the view, the ways out.
const std::vector<HelpGroup>& ChartHelpRows();
// The rows as rich text, a table under each heading.
QString ChartHelpText();

// The help opens in a window of its own, not over the chart (beside it where the screen
// has room), so that the keys can be read while they are tried; it stays until closed.
class ToolsHelp : public ChartTool {
    Q_OBJECT
public:
    explicit ToolsHelp(TChart& chart);

    // The help window, made when it is first asked for; null until then.
    QDialog* Window() const { return window_; }
    // Its text, as a screen reader reads it; null until the window is made.
    QTextBrowser* Text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Open();
    void MakeWindow();

    QDialog* window_ = nullptr;
    QTextBrowser* text_ = nullptr;
    bool placeWithFrame_ = false; // opened, and its frame not yet known
};
