// The main window: degree, accuracy, interval and coefficients, and the plot button.
#pragma once

#include "ui_mafkel_.h"
#include "platform/vcl/form.h"

class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

public slots:
    void FormCreate();
};

extern TForm1* Form1;
