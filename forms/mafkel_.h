// The main window: degree, accuracy, interval and coefficients, and the plot button.
#pragma once

#include <cstdint>

#include "platform/vcl/form.h"
#include "ui_mafkel_.h"

class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

public slots:
    void FormCreate();
    void UpDown1Click();
    void UpDown2Click();
    void Edit1KeyDown(quint16& Key, Qt::KeyboardModifiers Shift);
    void Edit2KeyDown(quint16& Key, Qt::KeyboardModifiers Shift);
    void Edit4KeyDown(quint16& Key, Qt::KeyboardModifiers Shift);
    void BitBtn1Click();
    void Image1Click();
    // Ctrl+V and Ctrl+C on the grid: a row of coefficients or a polynomial written out
    // from the clipboard, and the row to it.
    void StringGrid1Paste();
    void StringGrid1Copy();

protected:
    void changeEvent(QEvent* event) override;

private:
    void UpdateGrid();
    double Power(int k, double base) const;
    void ShowStep();
    void PlotCommand();
    void PasteCoefficients();

    std::int32_t Order = 0;
    double X = 0;
    double XEnd = 0;
    double Step = 0;
    double Y = 0;
    double Coefficient = 0;
};

extern TForm1* Form1;
