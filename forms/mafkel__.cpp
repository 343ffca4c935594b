// The chart window's handlers, which have nothing to do: the chart does the work.
#include "forms/mafkel__.h"

#include "platform/vcl/form_properties.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    ApplyFormProperties(this);
    Series1 = Chart1->AddSeries();
    Series1->SetSeriesColor(clRed);
}

void TForm2::FormCreate() {}

void TForm2::FormResize() {}
