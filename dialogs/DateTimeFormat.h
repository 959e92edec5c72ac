#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The names and separators a date/time pattern uses.
struct DateTimeLocale {
    QStringList shortDays, longDays;     // Sunday first
    QStringList shortMonths, longMonths; // January first
    QString dateSeparator = QStringLiteral("/");
    QString timeSeparator = QStringLiteral(":");

    static DateTimeLocale of(const QLocale& locale);
    static DateTimeLocale system() { return of(QLocale::system()); }
};

// Formats `when` by a pattern: "d" "dd" day, "ddd" "dddd" short and long day
// name; "m" "mm" month, "mmm" "mmmm" short and long month name; "yy" "yyyy"
// year; "h" "hh" hour, "n" "nn" minute, "s" "ss" second (two letters: with a
// leading zero); "am/pm" puts every hour of the pattern on the 12-hour clock
// and stands for "am" or "pm" in the letter case written; "/" and ":" are the
// locale's date and time separators; text in single or double quotes is
// copied without its quotes; anything else is copied. Letters count in either
// case.
QString formatDateTime(const QString& pattern, const QDateTime& when, const DateTimeLocale& locale);

// The ready-made patterns of the Date/Time dialog, in list order.
QStringList dateTimePatterns();
