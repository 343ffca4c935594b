// The chart window: the plotted polynomial as a line.
#pragma once

#include "platform/tee/line_series.h"
#include "platform/vcl/form.h"
#include "ui_mafkel__.h"

class TForm2 : public TForm, public Ui::TForm2 {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    TLineSeries* Series1 = nullptr;

public slots:
    void FormCreate();
    void FormResize();
};

extern TForm2* Form2;
