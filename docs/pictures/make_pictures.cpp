// Draws the README's pictures of the chart window: the program's own windows, driven as a user drives them, grabbed offscreen.
#include "chart_tools/derivative_curves.h"
#include "chart_tools/integral_tool.h"
#include "chart_tools/marks_tool.h"
#include "chart_tools/tangent_tool.h"
#include "chart_tools/trace_tool.h"
#include "forms/mafkel_.h"
#include "forms/mafkel__.h"
#include "platform/tee/chart.h"
#include "platform/vcl/application.h"
#include "platform/vcl/decimal_separator.h"
#include "platform/vcl/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

// The designed size of the chart window's client area.
const QSize kDesignedSize(531, 339);

void Plot(const std::vector<QString>& coefficients, const QString& from, const QString& to, int accuracy)
{
    Form1->UpDown1->setPosition(static_cast<int>(coefficients.size()) - 1);
    Form1->UpDown1Click();
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        Form1->StringGrid1->SetCells(static_cast<int>(i), 1, coefficients[i]);
    Form1->Edit1->setText(from);
    Form1->Edit2->setText(to);
    Form1->UpDown2->setPosition(accuracy);
    Form1->UpDown2Click();
    Form1->BitBtn1Click();
    QCoreApplication::processEvents();
}

void Hover(TChart& chart, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(chart.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &move);
}

bool Save(const QString& path)
{
    Form2->Chart1->replot();
    QCoreApplication::processEvents();
    const bool saved = Form2->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    InstallFontSubstitutes();
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures FOLDER (QT_SCALE_FACTOR=2 for the doubled pictures)\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString suffix = qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? QStringLiteral("-2x") : QString();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->show();
    SetDecimalSeparator(U',');
    TChart& chart = *Form2->Chart1;
    chart.SetAnimatedZoom(false);
    bool ok = true;

    // Chebyshev's T7 on [-1, 1], every mark named, the read-out under the plot.
    Plot({"64", "0", "-112", "0", "56", "0", "-7", "0"}, "-1", "1", 3);
    Form2->resize(kDesignedSize);
    Form2->Marks().SetMarking(true);
    Form2->resize(kDesignedSize + QSize(Form2->width() - chart.width(), 0));
    QCoreApplication::processEvents();
    chart.replot();
    Hover(chart, chart.axisRect()->rect().center() + QPoint(60, -40));
    ok &= Save(folder.filePath(QStringLiteral("marks-chebyshev%1.png").arg(suffix)));
    Form2->Marks().SetMarking(false);

    // x^3 - 4x + 1 on [-3, 3]: p', the tangent at 1,4 and the integral, nothing over the curve.
    Plot({"1", "0", "-4", "1"}, "-3", "3", 3);
    Form2->resize(kDesignedSize);
    QCoreApplication::processEvents();
    Form2->Derivatives().SetShown(1);
    Form2->Trace().TraceAt(1.4);
    Form2->TangentLine().SetShowing(true);
    Form2->Integral().SetShowing(true);
    QCoreApplication::processEvents();
    ok &= Save(folder.filePath(QStringLiteral("analysis-cubic%1.png").arg(suffix)));

    // The same with its table of values on the panel beside the plot.
    chart.setFocus();
    QTest::keyClick(&chart, Qt::Key_V);
    // The window grows by the panel as far as the screen lets it; the picture has the plot
    // at its designed width whatever the screen.
    Form2->resize(Form2->width() + kDesignedSize.width() - chart.width(), Form2->height());
    QCoreApplication::processEvents();
    ok &= Save(folder.filePath(QStringLiteral("table-cubic%1.png").arg(suffix)));
    return ok ? 0 : 1;
}
