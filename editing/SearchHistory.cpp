#include "editing/SearchHistory.h"

#include "platform/Paths.h"
#include "platform/TextCodec.h"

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
    const QString text = platform::decodeText(bytes).text;
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QByteArray formatLines(const QStringList& lines)
{
    QByteArray out;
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
