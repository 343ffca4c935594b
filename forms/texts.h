// The program's own messages and captions, each written once.
#pragma once

#include <QKeySequence>
#include <QString>

#include <utility>

namespace texts {

// Kept exactly as they are, without diacritics and with the spelling they have
// ("przedialu"): users and their notes know them so. Do not correct them.
inline const QString kErrorCaption = QStringLiteral("Blad");
inline QString BadNumberIn(const char* field)
{
    return QStringLiteral("Nieprawidlowa liczba w polu %1").arg(QLatin1String(field));
}
inline const QString kBadCoefficient = QStringLiteral("Nieprawidlowa liczba w polu wspolczynnikow");
inline const QString kIntervalReversed = QStringLiteral("Poczatek przedialu jest wiekszy lub rowny koncowi.");
inline const QString kTooManyPoints = QStringLiteral("Zbyt wiele punktow wykresu. Zmniejsz dokladnosc lub przedzial.");

// The chart window's own, free to change.
inline const QString kValuePage = QStringLiteral("Wartość");
inline const QString kTablePage = QStringLiteral("Tabela");
inline const QString kMarksPage = QStringLiteral("Punkty");
inline const QString kToolBar = QStringLiteral("Pasek narzędzi");
// A tool's button on the toolbar, by its key: short, the tooltip says the rest.
inline QString ToolButtonText(const QKeySequence& key)
{
    static const std::pair<int, const char*> kButtons[] = {
        {Qt::Key_T, "Śledź"},    {Qt::Key_W, "Wartość"}, {Qt::Key_K, "Punkty"}, {Qt::Key_V, "Tabela"},
        {Qt::Key_D, "Pochodne"}, {Qt::Key_S, "Styczna"}, {Qt::Key_C, "Całka"},
    };
    for (const auto& [code, text] : kButtons)
        if (key == QKeySequence(code))
            return QString::fromUtf8(text);
    return key.toString(QKeySequence::NativeText);
}
inline const QString kSavePictureTitle = QStringLiteral("Zapisz wykres");
inline const QString kSavePointsTitle = QStringLiteral("Zapisz punkty");
inline const QString kSaveTableTitle = QStringLiteral("Zapisz tabelę wartości");
inline const QString kPrintTitle = QStringLiteral("Drukuj wykres");
inline const QString kNoPrinter = QStringLiteral("Nie ma drukarki, na której można wydrukować wykres.");
inline QString CannotSave(const QString& path, QString reason)
{
    // The system's reasons may bring a full stop of their own ("Odmówiono dostępu."), and
    // Windows' a line end after it.
    reason = reason.trimmed();
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return QStringLiteral("Nie można zapisać pliku %1: %2.").arg(path, reason);
}
inline QString NoSuchFolder(const QString& folder)
{
    return QStringLiteral("katalog %1 nie istnieje").arg(folder);
}
inline const QString kReadOnlyFile = QStringLiteral("plik jest tylko do odczytu");
inline QString NoRightToWrite(const QString& folder)
{
    return QStringLiteral("brak prawa zapisu w katalogu %1").arg(folder);
}
inline QString WriteFailed(const QString& why)
{
    return QStringLiteral("nie udało się zapisać danych (może brak miejsca na dysku): %1").arg(why);
}

// Coefficients pasted into the grid.
inline const QString kNothingToPaste = QStringLiteral("Schowek nie zawiera współczynników.");
inline QString PastedNotANumber(const QString& text)
{
    return QStringLiteral("Nieprawidłowa liczba we wklejonym tekście: %1").arg(text);
}
inline QString PastedBadTerm(const QString& text)
{
    return QStringLiteral("Nie można odczytać wyrazu wielomianu: %1").arg(text);
}
inline QString PastedPowerTooHigh(const QString& text)
{
    return QStringLiteral("Najwyższa potęga to x^7: %1").arg(text);
}
inline QString PastedPowerTwice(const QString& text)
{
    return QStringLiteral("Ta potęga występuje dwukrotnie: %1").arg(text);
}
inline QString TooManyPasted(int count, int room)
{
    return QStringLiteral("Za dużo współczynników: %1, a od bieżącej komórki mieści się %2.").arg(count).arg(room);
}

// A long plot: its progress in place of the plot button, and its accessible name.
inline const QString kPlotProgress = QStringLiteral("Rysowanie wykresu: %p% (Esc przerywa)");
inline const QString kPlotProgressName = QStringLiteral("Postęp rysowania wykresu");

// The points out: a copy too big for a clipboard, a long save.
inline QString TooManyPointsToCopy(qulonglong count, qulonglong most)
{
    return QStringLiteral("Zbyt wiele punktów do skopiowania (%1; schowek przyjmie najwyżej %2). Zapisz je do pliku.")
        .arg(count)
        .arg(most);
}
inline const QString kSavingPoints = QStringLiteral("Zapisywanie punktów…");
inline const QString kCancel = QStringLiteral("Anuluj");
inline QString PointsReplacedWhileSaving(const QString& path)
{
    return QStringLiteral("Nie zapisano pliku %1: w trakcie zapisu narysowano nowy wykres. Zapisz punkty ponownie.")
        .arg(path);
}

} // namespace texts
