// A tool's actions, given to the chart for their keys.
#include "chart_tools/chart_tool.h"

#include "platform/tee/chart.h"

#include <QAction>

// Keeps a tool's actions in the order they were made and adds each to the chart widget, whose
// focus their shortcuts need; the chart, as QObject parent, owns the tool.
ChartTool::ChartTool(TChart& chart, MenuPart part) : QObject(&chart), chart_(chart), part_(part) {}

QAction* ChartTool::AddAction(const QString& text, const QKeySequence& key, bool checkable)
{
    auto* action = new QAction(text, this);
    action->setShortcut(key);
    action->setCheckable(checkable);
    action->setShortcutContext(Qt::WidgetShortcut);
    chart_.addAction(action);
    actions_.append(action);
    return action;
}
