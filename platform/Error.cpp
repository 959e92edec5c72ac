/*
 * Parses setting text into an int and throws ConvertError, quoting the text, on any malformed or
 * out-of-range input. Blanks and tabs at either end are skipped, then an optional sign, then an
 * optional '$' that switches to hexadecimal.
 */
#include "platform/Error.h"

namespace platform {

int toInteger(const QString& text)
{
    // Declared to return int so each failure can be written as return fail(); it always throws,
    // and the message quotes the text before trimming.
    const auto fail = [&]() -> int {
        throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    };
    QStringView s(text);
    while (!s.isEmpty() && (s.front() == QLatin1Char(' ') || s.front() == QLatin1Char('\t')))
        s = s.mid(1);
    while (!s.isEmpty() && (s.back() == QLatin1Char(' ') || s.back() == QLatin1Char('\t')))
        s.chop(1);

    bool negative = false;
    if (!s.isEmpty() && (s.front() == QLatin1Char('+') || s.front() == QLatin1Char('-'))) {
        negative = s.front() == QLatin1Char('-');
        s = s.mid(1);
    }
    const bool hex = !s.isEmpty() && s.front() == QLatin1Char('$');
    if (hex)
        s = s.mid(1);
    if (s.isEmpty())
        return fail();

    // Decimal must fit a signed 32-bit number; hexadecimal may use all 32 bits
    // ("$FFFFFFFF" is -1), as colour values written as "$80000005" need.
    const quint64 limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    quint64 n = 0;
    for (QChar c : s) {
        int digit;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (hex && c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            digit = c.unicode() - 'a' + 10;
        else if (hex && c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = c.unicode() - 'A' + 10;
        else
            return fail();
        n = n * (hex ? 16 : 10) + quint64(digit);
        // Checked after every digit, so n stays within one digit of the limit and quint64 never
        // overflows; "2147483648" fails, while "-2147483648" passes against the limit 0x80000000.
        if (n > limit)
            return fail();
    }
    // Hex reinterprets the 32-bit pattern as signed: "$FFFFFFFF" gives n 0xFFFFFFFF, then -1; a
    // minus before it negates again, so "-$FFFFFFFF" yields 1.
    const qint64 value = hex ? qint64(qint32(quint32(n))) : qint64(n);
    return int(negative ? -value : value);
}

} // namespace platform
