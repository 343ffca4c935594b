// What every tool on the chart has: the chart it works on, and its actions for the chart window's menu and keys.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class TChart;

class ChartTool : public QObject {
    Q_OBJECT
public:
    // Where the chart window's menu lists a tool's actions: the tools that read the
    // curve come before the view commands, the ways out after them.
    enum class MenuPart { Curve, Out };

    ChartTool(TChart& chart, MenuPart part);

    MenuPart Part() const { return part_; }
    // In the menu's order.
    QList<QAction*> Actions() const { return actions_; }

protected:
    // A new action of the tool, its key working while the chart has the focus (the main
    // window keeps its own keys).
    QAction* AddAction(const QString& text, const QKeySequence& key, bool checkable = false);
    TChart& Chart() const { return chart_; }

private:
    TChart& chart_;
    MenuPart part_;
    QList<QAction*> actions_;
};
