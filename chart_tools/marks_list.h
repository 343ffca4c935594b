// The marks list beside the chart: every mark's kind, coordinates in full and multiplicity, to read and to copy.
#pragma once

#include <QTableWidget>

class MarksTool;

// A page of the analysis panel, filled while marking is on. It names every mark, those whose label found no room on the
// chart too. Ctrl+C copies it, a header line first, tab-separated, with every digit of
// each number (the user's decimal separator): what goes into a report reads back to the
// very doubles marked.
class MarksList : public QTableWidget {
    Q_OBJECT
public:
    MarksList(const MarksTool& marks, QWidget* parent = nullptr);

    // The list as Ctrl+C copies it.
    QString Text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill();

    const MarksTool& marks_;
};
