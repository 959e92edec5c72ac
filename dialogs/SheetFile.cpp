/*
 * Turns a SheetRecord into the sheet file's lines and back. format writes the nineteen fixed lines
 * in record order, then the font name when there is one, each ended by CR LF. parse evens out line
 * ends, checks the line count and reads each line through a Reader that keeps only the first
 * error. A record comes back only when every line read cleanly; otherwise the result holds a
 * message and no partial record.
 */
#include "dialogs/SheetFile.h"

#include <QList>

#include <algorithm>

namespace SheetFile {

namespace {

const QByteArray Crlf = QByteArrayLiteral("\r\n");

QByteArray measureLine(const SheetMeasure& m)
{
    // The unit's position follows the number with no separator: number "12" with unit 2 gives
    // "122", and with no unit it gives "12-1". measure() splits them again from the end.
    return m.number.toUtf8() + QByteArray::number(m.unit);
}

QByteArray flag(bool on)
{
    return on ? QByteArrayLiteral("TRUE") : QByteArrayLiteral("FALSE");
}

struct Reader {
    const QList<QByteArray>& lines;
    QString error;

    bool failed() const { return !error.isEmpty(); }

    // Only the first failure is kept, so reads after an error do not overwrite its message.
    void fail(int line, const QString& why)
    {
        if (error.isEmpty())
            error = QStringLiteral("Line %1 of the style sheet %2.").arg(line).arg(why);
    }

    // A list position: -1 (nothing chosen) up to count - 1; count < 0 sets no upper bound.
    int index(int line, int count)
    {
        const QByteArray text = lines.at(line - 1).trimmed();
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok) {
            fail(line, QStringLiteral("holds \"%1\" where a number belongs").arg(QString::fromUtf8(text.left(40))));
            return -1;
        }
        if (value < -1 || (count >= 0 && value >= count)) {
            fail(line, QStringLiteral("holds %1, which is not an entry of its list").arg(value));
            return -1;
        }
        return value;
    }

    SheetMeasure measure(int line)
    {
        const QByteArray text = lines.at(line - 1).trimmed();
        SheetMeasure m;
        QByteArray number;
        // The "-1" test must come first: "12-1" also ends in a digit from 0 to 3, and would
        // otherwise read as unit 1 with number "12-".
        if (text.endsWith("-1")) {
            number = text.chopped(2);
            m.unit = -1;
        } else if (!text.isEmpty() && text.back() >= '0' && text.back() <= '3') {
            number = text.chopped(1);
            m.unit = text.back() - '0';
        } else {
            fail(line, QStringLiteral("holds \"%1\" where a measure belongs").arg(QString::fromUtf8(text.left(40))));
            return m;
        }
        // The number field holds 0 to 100, or nothing once emptied.
        bool ok = number.isEmpty();
        // At most three digits are accepted, then capped at 100: "1002" reads as number "100" with
        // unit 2, while "1012" fails.
        if (!ok && number.size() <= 3 && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            ok = number.toInt() <= 100;
        if (!ok) {
            fail(line, QStringLiteral("holds \"%1\" where a measure belongs").arg(QString::fromUtf8(text.left(40))));
            return m;
        }
        m.number = QString::fromLatin1(number);
        return m;
    }
};

} // namespace

QByteArray format(const SheetRecord& r)
{
    QList<QByteArray> lines;
    lines << measureLine(r.size) << QByteArray::number(r.font) << QByteArray::number(r.weight)
          << QByteArray::number(r.fontStyle);
    for (bool on : r.media)
        lines << flag(on);
    lines << measureLine(r.leading) << QByteArray::number(r.decoration) << QByteArray::number(r.alignment)
          << measureLine(r.indent) << measureLine(r.leftMargin) << measureLine(r.rightMargin)
          << QByteArray::number(r.styleForm) << QByteArray::number(r.colour) << QByteArray::number(r.background);
    QString name = r.fontName;
    // Line breaks are stripped so the name stays on the twentieth line. A name that is empty after
    // this writes no twentieth line, which parse reads back as an empty fontName.
    name.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    if (!name.isEmpty())
        lines << name.toUtf8();
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + Crlf;
    return out;
}

SheetParse parse(QByteArrayView bytes)
{
    SheetParse result;
    if (bytes.size() > SizeLimit) {
        result.error = QStringLiteral("The file is too large to be a style sheet.");
        return result;
    }
    QList<QByteArray> lines = QByteArray(bytes.data(), bytes.size()).split('\n');
    // Without this, a file ending in a line break would count one line too many.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the break that ends the last line
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // Only 19 lines, or 20 with the font name, pass; any other count is refused before any field
    // is read.
    if (lines.size() < LineCount) {
        result.error = QStringLiteral("The style sheet holds %1 lines; a style sheet has %2.")
                           .arg(lines.size())
                           .arg(LineCount);
        return result;
    }
    if (lines.size() > LineCount + 1) {
        result.error = QStringLiteral("The style sheet holds %1 lines; a style sheet has %2 and may name its font "
                                      "on one more.")
                           .arg(lines.size())
                           .arg(LineCount);
        return result;
    }
    Reader in{lines, {}};
    SheetRecord r;
    r.size = in.measure(1);
    r.font = in.index(2, -1);
    r.weight = in.index(3, 2);
    r.fontStyle = in.index(4, 1);
    for (int i = 0; i < SheetRecord::MediaCount; ++i)
        r.media[std::size_t(i)] = lines.at(4 + i) == "TRUE";
    r.leading = in.measure(11);
    r.decoration = in.index(12, 4);
    r.alignment = in.index(13, 3);
    r.indent = in.measure(14);
    r.leftMargin = in.measure(15);
    r.rightMargin = in.measure(16);
    r.styleForm = in.index(17, 4);
    r.colour = in.index(18, 15);
    r.background = in.index(19, 15);
    if (lines.size() > LineCount)
        r.fontName = QString::fromUtf8(lines.at(LineCount));
    // Every field is read before this check, so only the first bad line is named.
    if (in.failed()) {
        result.error = in.error;
        return result;
    }
    result.record = r;
    return result;
}

} // namespace SheetFile
