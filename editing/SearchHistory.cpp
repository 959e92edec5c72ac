#include "editing/SearchHistory.h"

#include "platform/Paths.h"
#include "platform/TextCodec.h"

#include <QStringDecoder>

namespace history {

namespace {

qsizetype headerIndex(const QStringList& lines, const QString& header)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].compare(header, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Calls `take` with each line of the text: lines end at CR LF, LF or CR; a
// final break ends the last line rather than starting an empty one.
template<typename View, typename Take>
void forEachLine(View text, Take take)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        take(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        take(text.sliced(start));
}

QString decodeLine(QByteArrayView line)
{
    // A U+FEFF at the start of a line is part of the entry (fromUtf8 would drop it).
    if (line.isValidUtf8())
        return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless
                                                          | QStringConverter::Flag::ConvertInitialBom)
            .decode(line);
    QByteArray utf8;
    platform::ToUtf8(platform::TextEncoding::Windows1252).convert(line, utf8);
    return QString::fromUtf8(utf8);
}

// Half a surrogate pair cannot be written back as UTF-8: it reads as U+FFFD
// from the start, so what the lists show is what the file will hold.
QString withoutLoneSurrogates(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

bool storable(const QString& entry)
{
    if (entry.isEmpty() || entry.contains(u'\n') || entry.contains(u'\r'))
        return false;
    return entry.compare(FindHeader, Qt::CaseInsensitive) != 0
           && entry.compare(ReplaceHeader, Qt::CaseInsensitive) != 0;
}

} // namespace

QString filePath()
{
    return platform::paths::userDataDir() + QStringLiteral("/EdData.dat");
}

QStringList parseLines(const QByteArray& bytes)
{
    // Marked UTF-16 (a file saved as "Unicode" by hand) is decoded whole.
    const bool utf16le = bytes.startsWith("\xFF\xFE");
    if (utf16le || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(utf16le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        const QString text = withoutLoneSurrogates(decoder(QByteArrayView(bytes).sliced(2)));
        QStringList lines;
        forEachLine(QStringView(text), [&](QStringView line) { lines.append(line.toString()); });
        return lines;
    }
    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    // Each line on its own, as the registry hives are read: UTF-8, or
    // Windows-1252 for a line that is not, so one stray byte does not turn
    // the characters of every other line into pairs of wrong ones.
    QStringList lines;
    forEachLine(body, [&](QByteArrayView line) { lines.append(decodeLine(line)); });
    return lines;
}

QByteArray formatLines(const QStringList& lines)
{
    QByteArray out;
    // The reader drops one mark at the start of the file: a first line that
    // starts with U+FEFF needs a mark of its own in front of it.
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        out = "\xEF\xBB\xBF";
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

QStringList readSection(const QStringList& lines, const QString& header)
{
    QStringList entries;
    const qsizetype at = headerIndex(lines, header);
    if (at < 0)
        return entries;
    for (qsizetype i = at + 1; i < lines.size() && !lines[i].isEmpty() && entries.size() < Limit; ++i)
        entries.append(lines[i]);
    return entries;
}

void writeSection(QStringList& lines, const QString& header, const QStringList& entries)
{
    const qsizetype at = headerIndex(lines, header);
    if (at >= 0) {
        qsizetype end = at + 1;
        while (end < lines.size() && !lines[end].isEmpty())
            ++end;
        while (end < lines.size() && lines[end].isEmpty())
            ++end;
        lines.remove(at, end - at);
    }
    // Whatever stands last must be closed by an empty line, or the new header
    // would read as one of its entries.
    if (!lines.isEmpty() && !lines.last().isEmpty())
        lines.append(QString());
    lines.append(header);
    for (qsizetype i = 0; i < entries.size() && i < Limit; ++i) {
        if (storable(entries[i]))
            lines.append(entries[i]);
    }
    lines.append(QString());
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
}

} // namespace history
