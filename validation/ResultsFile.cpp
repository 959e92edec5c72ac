/*
 * Reads the validator's KEY=VALUE results text into findings and summary figures, and converts
 * between checked-file paths, position texts and line/column pairs. parseResults scans the text
 * line by line with ASCII case-blind key matching. Position, message and kind carry across lines
 * until a MESSAGE= line completes a finding. Every stored value passes through appendBounded,
 * which caps its length and marks a cut with an ellipsis.
 */
#include "validation/ResultsFile.h"

namespace validation {

namespace {

char16_t asciiUpper(char16_t c)
{
    // Only a–z change; other characters, non-ASCII letters included, pass unchanged.
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

// Case-blind for ASCII letters only: the keys are ASCII, and folding other
// letters (the long s, the dotless i) would let non-keys pass for keys.
bool startsWithKey(QStringView line, QStringView key)
{
    // Only the line is folded, so a key must be written in upper case, as all keys here are:
    // "Message=x" matches "MESSAGE=", but no line would ever match "message=".
    if (line.size() < key.size())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i)
        if (asciiUpper(line[i].unicode()) != key[i].unicode())
            return false;
    return true;
}

bool containsKey(QStringView line, QStringView key)
{
    // An empty key matches any line.
    if (key.isEmpty())
        return true;
    const char16_t first = key[0].unicode();
    // Stops once fewer characters remain than the key has; the first-character test skips the full
    // compare at most positions.
    for (qsizetype i = 0; i + key.size() <= line.size(); ++i)
        if (asciiUpper(line[i].unicode()) == first && startsWithKey(line.sliced(i), key))
            return true;
    return false;
}

// Appends the value, cut to `length` characters in all; a cut value ends in
// an ellipsis, also when an earlier part filled the room exactly.
void appendBounded(QString& to, QStringView value, qsizetype length = kMaxValueLength)
{
    static const QChar ellipsis(0x2026);
    if (value.isEmpty())
        return;
    // Once to is full, its last character (two, if that would split a surrogate pair) gives way to
    // the ellipsis, and only once: "abcde" with length 5 becomes "abcd…".
    if (to.size() >= length) {
        if (to.endsWith(ellipsis))
            return; // already cut
        qsizetype keep = length - 1;
        if (keep > 0 && to[keep - 1].isHighSurrogate())
            --keep;
        to.truncate(keep);
        to += ellipsis;
        return;
    }
    const qsizetype room = length - to.size();
    if (value.size() <= room) {
        to += value;
        return;
    }
    // Example: length 5, empty to, value "abcdefg": room 5, keep 4, result "abcd…", five
    // characters in all. If the fourth kept character were a high surrogate, keep drops to 3 and
    // the result is one shorter.
    qsizetype keep = room - 1;
    if (keep > 0 && value[keep - 1].isHighSurrogate())
        --keep; // no half of a character
    to += value.first(keep);
    to += ellipsis;
}

QString bounded(QStringView value, qsizetype length = kMaxValueLength)
{
    QString out;
    appendBounded(out, value, length);
    return out;
}

} // namespace

QString shownValue(const QString& value, qsizetype length)
{
    // A short value comes back unchanged; only a longer one is cut.
    return value.size() <= length ? value : bounded(value, length);
}

const QList<QString>& summaryKeys()
{
    static const QList<QString> keys = {
        QStringLiteral("VALIDATOR="),          QStringLiteral("REGISTRATIONNAME="),
        QStringLiteral("LINESCHECKED="),       QStringLiteral("LINESINFILE="),
        QStringLiteral("PERCENTLINESCHECKED="), QStringLiteral("LINESIGNORED="),
        QStringLiteral("NUMBEROFENTITIES="),   QStringLiteral("NUMBEROFTAGNAMES="),
        QStringLiteral("NUMBEROFCLOSINGTAGS="), QStringLiteral("PERCENTCLOSED="),
        QStringLiteral("SERVERSECTIONS="),     QStringLiteral("NUMBEROFHTMLCOMMENTS="),
        QStringLiteral("NUMBEROFVALIDATORCOMMENTS="), QStringLiteral("NUMBEROFMESSAGES="),
        QStringLiteral("NUMBEROFERRORS="),     QStringLiteral("NUMBEROFWARNINGS="),
    };
    return keys;
}

Results parseResults(QStringView text)
{
    static const QStringView lineNumber(kLineNumberKey), charLocation(kCharLocationKey),
        message(kMessageKey);
    static const QStringView typeError(u"MESSAGETYPE=ERROR"), typeWarning(u"MESSAGETYPE=WARNING"),
        typeComment(u"MESSAGETYPE=COMMENT");
    const QList<QString>& keys = summaryKeys();

    Results results;
    QString position, messageText;
    int kind = FindingError;

    qsizetype start = 0;
    // The <= lets a last line without a line break still be read; a trailing break yields one
    // empty line, skipped below.
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = text.sliced(start, end - start);
        // CR LF is one break; a lone CR or LF is one each, and "\n\r" leaves an empty line between
        // them, skipped.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
        if (line.isEmpty())
            continue;

        // The tests run in this order and the first match wins, so a line holding both LINENUMBER=
        // and MESSAGE= only sets the position. containsKey found the key, so the line is at least
        // the key's length and the slice is in range.
        if (containsKey(line, lineNumber)) {
            position = bounded(line.sliced(lineNumber.size()));
        } else if (containsKey(line, charLocation)) {
            appendBounded(position, u":");
            appendBounded(position, line.sliced(charLocation.size()));
        } else if (containsKey(line, message)) {
            messageText = bounded(line.sliced(message.size()));
        } else {
            // All three tests run, so a line naming several types ends as the last one matched:
            // COMMENT over WARNING over ERROR.
            if (containsKey(line, typeError))
                kind = FindingError;
            if (containsKey(line, typeWarning))
                kind = FindingWarning;
            if (containsKey(line, typeComment))
                kind = FindingComment;
        }
        // A MESSAGE= line with an empty value adds nothing and the position carries on; after a
        // finding, position and message are cleared but the kind stays for the next one.
        if (!messageText.isEmpty()) {
            results.findings.append({position, kind, messageText});
            position.clear();
            messageText.clear();
        }

        // Tested on every line, record lines included; the first key the line starts with is
        // stored without its "=".
        for (const QString& key : keys) {
            if (startsWithKey(line, key)) {
                results.summary.append({key.chopped(1), bounded(line.sliced(key.size()))});
                break;
            }
        }
    }
    return results;
}

QString resultsFilePath(const QString& checkedFile)
{
    const qsizetype slash = checkedFile.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = checkedFile.lastIndexOf(QLatin1Char('.'));
    // Only a dot after the last slash marks an extension: "a.b/index" gives "a.b/index.val".
    const QString base = dot > slash ? checkedFile.left(dot) : checkedFile;
    return base + QStringLiteral(".val");
}

std::optional<std::pair<int, int>> positionLineColumn(QStringView position)
{
    const qsizetype colon = position.indexOf(QLatin1Char(':'));
    bool lineOk = false, columnOk = true;
    // "12:5" gives (12, 5) and "12" gives (12, 1); "", "0:3" and "12:" give nothing, the last
    // because an empty column is not a number.
    const int line = (colon < 0 ? position : position.first(colon)).toInt(&lineOk);
    const int column = colon < 0 ? 1 : position.sliced(colon + 1).toInt(&columnOk);
    if (!lineOk || !columnOk || line < 1 || column < 1)
        return std::nullopt;
    return std::pair{line, column};
}

} // namespace validation
