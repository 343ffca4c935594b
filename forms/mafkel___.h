// The about window: how to use the program, who wrote it, and where to write to or read about it.
#pragma once

#include "platform/vcl/form.h"
#include "ui_mafkel___.h"

class TForm3 : public TForm, public Ui::TForm3 {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

public slots:
    void FormCreate();
    void FormClick();
    void Label5Click();
    void Label6Click();
    void Label5MouseEnter();
    void Label5MouseLeave();
    void Label6MouseEnter();
    void Label6MouseLeave();
};

extern TForm3* Form3;
