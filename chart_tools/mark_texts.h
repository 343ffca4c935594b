// What the marks are called: in the read-out's notes and hover, on their labels and in the marks list.
#pragma once

#include <QString>

namespace texts {

inline const QString kZeroPolynomialNote =
    QStringLiteral("Wielomian zerowy: każdy x jest pierwiastkiem, brak izolowanych pierwiastków");
inline const QString kNoMarksNote = QStringLiteral("Brak pierwiastków, ekstremów i punktów przegięcia w przedziale");
inline const QString kRoot = QStringLiteral("pierwiastek");
inline const QString kMinimum = QStringLiteral("minimum");
inline const QString kMaximum = QStringLiteral("maksimum");
inline const QString kInflection = QStringLiteral("punkt przegięcia");
// "1 pierwiastek", "3 pierwiastki", "5 pierwiastków" (Polish plurals), in the interval.
inline QString RootCount(int count)
{
    const int tens = count % 100;
    const char* noun = count == 1                                                       ? "pierwiastek"
                       : count % 10 >= 2 && count % 10 <= 4 && (tens < 12 || tens > 14) ? "pierwiastki"
                                                                                        : "pierwiastków";
    return QStringLiteral("%1 %2 w przedziale").arg(count).arg(QString::fromUtf8(noun));
}
inline QString MultipleRoot(int multiplicity)
{
    return QStringLiteral("pierwiastek %1-krotny").arg(multiplicity);
}

// On a label, where the square alone does not say it.
inline const QString kMaximumTag = QStringLiteral("max");
inline const QString kMinimumTag = QStringLiteral("min");
inline const QString kInflectionTag = QStringLiteral("przeg.");
inline QString MultiplicityTag(int multiplicity)
{
    return QStringLiteral("×%1").arg(multiplicity);
}

// The marks list's header, as Ctrl+C copies it too.
inline const QString kMarksListTitle = QStringLiteral("Punkty charakterystyczne");
inline const QString kMarkKindColumn = QStringLiteral("rodzaj");
inline const QString kMultiplicityColumn = QStringLiteral("krotność");

} // namespace texts
