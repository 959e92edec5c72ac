/*
 * Formats dates and times by a pattern, scanning it left to right and turning each run of field
 * letters into text taken from a DateTimeLocale. DateTimeLocale::of fills the day and month name
 * lists from a QLocale and takes its separators from the locale's short formats. formatDateTime
 * uses only those lists and separators, so a DateTimeLocale filled by hand works as well.
 */
#include "dialogs/DateTimeFormat.h"

namespace {

// The first character after the first field letter that is not a letter,
// quote or blank: the separator the locale puts between its fields.
QString separatorIn(const QString& format, const QString& fallback)
{
    // Example: "yyyy-MM-dd" gives "-", and "HH:mm" gives ":"; a format with nothing but letters,
    // quotes and blanks gives the fallback.
    bool inField = false;
    for (const QChar c : format) {
        if (c.isLetter()) {
            inField = true;
        } else if (inField && c != QLatin1Char('\'') && !c.isSpace()) {
            return QString(c);
        }
    }
    return fallback;
}

qsizetype runLength(const QString& pattern, qsizetype at, QChar letter, qsizetype most)
{
    qsizetype n = 0;
    // Letters are compared in lower case, so "DD" counts like "dd"; the cap splits longer runs, so
    // "ddddd" reads as "dddd" then "d".
    while (at + n < pattern.size() && n < most && pattern.at(at + n).toLower() == letter)
        ++n;
    return n;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

DateTimeLocale DateTimeLocale::of(const QLocale& locale)
{
    DateTimeLocale names;
    // Qt counts days from Monday (1) to Sunday (7).
    for (int day : {7, 1, 2, 3, 4, 5, 6}) {
        names.shortDays.append(locale.dayName(day, QLocale::ShortFormat));
        names.longDays.append(locale.dayName(day, QLocale::LongFormat));
    }
    for (int month = 1; month <= 12; ++month) {
        names.shortMonths.append(locale.monthName(month, QLocale::ShortFormat));
        names.longMonths.append(locale.monthName(month, QLocale::LongFormat));
    }
    names.dateSeparator = separatorIn(locale.dateFormat(QLocale::ShortFormat), QStringLiteral("/"));
    names.timeSeparator = separatorIn(locale.timeFormat(QLocale::ShortFormat), QStringLiteral(":"));
    return names;
}

QString formatDateTime(const QString& pattern, const QDateTime& when, const DateTimeLocale& locale)
{
    static const QString AmPm = QStringLiteral("am/pm");
    // Found anywhere in the pattern, so every hour field uses the 12-hour clock, even one written
    // before "am/pm".
    const bool twelveHour = pattern.contains(AmPm, Qt::CaseInsensitive);
    const QDate date = when.date();
    const QTime time = when.time();
    // An index outside the list gives empty text, as when the lists were left empty.
    auto name = [](const QStringList& names, int index) { return index >= 0 && index < names.size() ? names.at(index) : QString(); };

    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        const QChar lower = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // An unclosed quote copies the rest of the pattern; i then passes the end and the loop
            // stops.
            qsizetype end = pattern.indexOf(c, i + 1);
            if (end < 0)
                end = pattern.size();
            out += QStringView(pattern).mid(i + 1, end - i - 1);
            i = end + 1;
        } else if (lower == QLatin1Char('a') && QStringView(pattern).mid(i, 5).compare(AmPm, Qt::CaseInsensitive) == 0) {
            // Morning copies the written "am" as it stands; afternoon builds "pm" in the same
            // cases, so "AM/PM" gives "PM" and "Am/pm" gives "Pm".
            const QString text = QStringView(pattern).mid(i, 2).toString();
            const bool pm = time.hour() >= 12;
            out += pm ? (text.at(0).isUpper() ? QStringLiteral("P") : QStringLiteral("p"))
                            + (text.at(1).isUpper() ? QStringLiteral("M") : QStringLiteral("m"))
                      : text;
            i += 5;
        } else if (lower == QLatin1Char('d')) {
            const qsizetype n = runLength(pattern, i, lower, 4);
            if (n == 1)
                out += QString::number(date.day());
            else if (n == 2)
                out += twoDigits(date.day());
            else
                out += name(n == 3 ? locale.shortDays : locale.longDays, date.dayOfWeek() % 7);
            i += n;
        } else if (lower == QLatin1Char('m')) {
            const qsizetype n = runLength(pattern, i, lower, 4);
            if (n == 1)
                out += QString::number(date.month());
            else if (n == 2)
                out += twoDigits(date.month());
            else
                out += name(n == 3 ? locale.shortMonths : locale.longMonths, date.month() - 1);
            i += n;
        } else if (lower == QLatin1Char('y')) {
            const qsizetype n = runLength(pattern, i, lower, 4);
            // One or two letters give the last two digits (2024 gives "24"); three or four give
            // four digits padded with zeros (year 5 gives "0005").
            out += n <= 2 ? twoDigits(date.year() % 100) : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            i += n;
        } else if (lower == QLatin1Char('h') || lower == QLatin1Char('n') || lower == QLatin1Char('s')) {
            const qsizetype n = runLength(pattern, i, lower, 2);
            // "m" always means month; minutes are written with "n".
            int value = lower == QLatin1Char('n') ? time.minute() : lower == QLatin1Char('s') ? time.second() : time.hour();
            if (lower == QLatin1Char('h') && twelveHour) {
                // On the 12-hour clock hour 0 becomes 12, 13 becomes 1, and 12 stays 12.
                value %= 12;
                if (value == 0)
                    value = 12;
            }
            out += n == 1 ? QString::number(value) : twoDigits(value);
            i += n;
        } else if (c == QLatin1Char('/')) {
            // Every "/" outside quotes becomes the date separator and every ":" the time
            // separator, wherever it stands.
            out += locale.dateSeparator;
            ++i;
        } else if (c == QLatin1Char(':')) {
            out += locale.timeSeparator;
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QStringList dateTimePatterns()
{
    // The list order is the order the dialog shows.
    return {QStringLiteral("d mmmm yyyy"),      QStringLiteral("d/mm/yy"),         QStringLiteral("d mmmm, yyyy"),
            QStringLiteral("mmm d, yyyy"),      QStringLiteral("d-mm-yy"),         QStringLiteral("mmm, yy"),
            QStringLiteral("mmm-yy"),           QStringLiteral("d/mm/yy  h:nn"),   QStringLiteral("d/mm/yy  h:nn:ss"),
            QStringLiteral("h:nn am/pm"),       QStringLiteral("h:nn:ss am/pm"),   QStringLiteral("hh:nn"),
            QStringLiteral("hh:nn:ss")};
}
