// The table of values (V, "Tabela wartości"): x, p(x), p′(x) and p″(x) from "od" to "do" by "krok", to read, copy and save.
#pragma once

#include "chart_tools/chart_tool.h"
#include "chart_tools/table_rows.h"

#include <QPointer>
#include <QString>

class PlottedCurve;
class QIODevice;
class QLabel;
class QLineEdit;
class QTableView;
class QWidget;
class TableRowsModel;

// Each new plot fills the table over its interval in ten steps; the user types other
// bounds and step (their decimal separator) and presses Enter or Pokaż. The values are
// those of the value panel, p bit for bit the walk's, in the shortest text that reads
// back to each double: what is copied or saved loses no digit.
class ValueTable : public ChartTool {
    Q_OBJECT
public:
    // The polynomial and the first bounds are the plotted ones.
    ValueTable(TChart& chart, const PlottedCurve& curve);
    ~ValueTable() override;

    // The fields, the buttons and the table, made without a parent: the chart window puts
    // it in its side panel, which owns it from then on.
    QWidget& Widget() const { return *widget_; }

    // Reads od, do and krok and fills the table for them. What cannot be read, or makes no
    // rows, is said under the fields, and the table stays as it was; a cut table says so.
    void Fill();
    // The whole table, a header line first, tab-separated, "\n" line ends, every digit.
    QString Text() const;
    // What Ctrl+C copies: the selected rows where there are any, else the whole table.
    QString SelectedText() const;
    // The rows as a CSV file, a header line first, as the points are written: ";" between
    // fields with a decimal comma, "," with a point; UTF-8. False when the device failed.
    bool WriteCsv(QIODevice& device) const;

    const TableRows& Rows() const;
    // The rows the table's model shows.
    int RowCount() const;
    // What the line under the fields says, empty when all is well.
    QString Message() const;

signals:
    // The table is asked for: the window shows its side panel at the table.
    void ShowAsked();
    // The rows are to be saved: the window asks for a file and writes WriteCsv into it.
    void SaveAsked();

private:
    void CurveChanged();
    void Say(const QString& message);

    const PlottedCurve& curve_;
    TableRowsModel* model_;
    // Deleted here unless its panel got there first.
    QPointer<QWidget> widget_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* step_;
    QTableView* view_;
    QLabel* message_;
};
