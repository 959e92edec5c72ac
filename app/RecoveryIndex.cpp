/*
 * Reads and writes the auto-save session list. parseRecoveryIndex splits the UTF-8 text into lines
 * and takes each line's leading number. When the next two fields name a known encoding and line
 * break, it also takes them and the unescaped caption that follows. formatRecoveryIndex always
 * writes the four-field form. The two name tables map enum values to written names in both
 * directions, and escaped/unescaped keep a caption on one line.
 */
#include "app/RecoveryIndex.h"

#include <QStringList>

#include <utility>

namespace {

using platform::LineBreak;
using platform::TextEncoding;

// The first entry of each table doubles as the fallback name in nameOf.
const std::pair<TextEncoding, QLatin1StringView> encodingNames[] = {
    {TextEncoding::Utf8, QLatin1StringView("utf-8")},
    {TextEncoding::Utf8Bom, QLatin1StringView("utf-8-bom")},
    {TextEncoding::Utf16LE, QLatin1StringView("utf-16le")},
    {TextEncoding::Utf16BE, QLatin1StringView("utf-16be")},
    {TextEncoding::Windows1252, QLatin1StringView("windows-1252")},
};
const std::pair<LineBreak, QLatin1StringView> lineBreakNames[] = {
    {LineBreak::LF, QLatin1StringView("lf")},
    {LineBreak::CRLF, QLatin1StringView("crlf")},
    {LineBreak::CR, QLatin1StringView("cr")},
};

// A value missing from the table is written as the table's first name, utf-8 or lf.
template <typename T, std::size_t N>
QLatin1StringView nameOf(const std::pair<T, QLatin1StringView> (&names)[N], T value)
{
    for (const auto& [v, name] : names)
        if (v == value)
            return name;
    return names[0].second;
}

// The comparison is exact and case-sensitive, so "UTF-8" matches no entry and the line is read in
// the older form.
template <typename T, std::size_t N>
bool valueOf(const std::pair<T, QLatin1StringView> (&names)[N], QStringView name, T& value)
{
    for (const auto& [v, n] : names) {
        if (name == n) {
            value = v;
            return true;
        }
    }
    return false;
}

// A caption may hold any character but the line's end: "\" and line breaks are escaped.
QString escaped(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (QChar c : caption) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

// A backslash takes the next character: "n" and "r" become line breaks, anything else stands for
// itself ("\\" gives "\"). A lone backslash at the very end is kept as it is.
QString unescaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\\' || i + 1 == text.size()) {
            out += text.at(i);
            continue;
        }
        const QChar next = text.at(++i);
        out += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next;
    }
    return out;
}

} // namespace

QList<RecoveredDocument> parseRecoveryIndex(QByteArrayView bytes)
{
    QList<RecoveredDocument> documents;
    // SkipEmptyParts drops blank lines and the empty piece after the final newline.
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        bool ok = false;
        const int id = QStringView(line).left(tab).toInt(&ok);
        // A line must start with a number followed by a tab. Lines such as "\tname" or "x\tname"
        // are skipped.
        if (tab <= 0 || !ok)
            continue;
        // This starts as the older form: the raw text after the first tab becomes the caption,
        // with UTF-8 and LF.
        RecoveredDocument document{id, line.mid(tab + 1)};
        const QStringList fields = line.split(QLatin1Char('\t'));
        TextEncoding encoding;
        LineBreak lineBreak;
        // Example: "7\tutf-16le\tcrlf\ta\tb" gives UTF-16LE, CRLF and caption "a\tb", because the
        // fields from index 3 are joined back with tabs. Unknown names leave the older-form
        // reading in place.
        if (fields.size() >= 4 && valueOf(encodingNames, fields.at(1), encoding)
            && valueOf(lineBreakNames, fields.at(2), lineBreak)) {
            document.encoding = encoding;
            document.lineBreak = lineBreak;
            document.caption = unescaped(fields.mid(3).join(QLatin1Char('\t')));
        }
        documents.append(document);
    }
    return documents;
}

QByteArray formatRecoveryIndex(const QList<RecoveredDocument>& documents)
{
    QByteArray out;
    for (const RecoveredDocument& d : documents) {
        const QLatin1StringView encoding = nameOf(encodingNames, d.encoding);
        const QLatin1StringView lineBreak = nameOf(lineBreakNames, d.lineBreak);
        // Each line is "<id>\t<encoding>\t<break>\t<escaped caption>\n", the form
        // parseRecoveryIndex reads first.
        out += QByteArray::number(d.id) + '\t' + QByteArray(encoding.data(), encoding.size()) + '\t'
            + QByteArray(lineBreak.data(), lineBreak.size()) + '\t' + escaped(d.caption).toUtf8() + '\n';
    }
    return out;
}
