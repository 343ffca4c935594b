// The chart window: the plotted polynomial as a line.
#pragma once

#include <vector>

#include "platform/tee/line_series.h"
#include "platform/vcl/form.h"
#include "ui_mafkel__.h"

class TForm2 : public TForm, public Ui::TForm2 {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    TLineSeries* Series1 = nullptr;

    // The polynomial the series samples on [from, to], for the chart's trace and its
    // marked roots and extrema: its coefficients, highest power first, as the plot
    // command read them.
    void ShowCurve(std::vector<double> coefficients, double from, double to);

public slots:
    void FormCreate();
    void FormResize();
};

extern TForm2* Form2;
