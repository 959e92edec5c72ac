// Feeds arbitrary bytes to the find and replace history parser and writer.
// Checks that a written section reads back as written.
#include "editing/SearchHistory.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList lines = history::parseLines(bytes);
    // A second header of the same name stays in front of the rewritten section.
    qsizetype headers = 0;
    for (const QString& line : lines)
        headers += line.compare(history::FindHeader, Qt::CaseInsensitive) == 0;

    // Entries taken from the input itself, as a user's earlier searches would be.
    QStringList entries = history::readSection(lines, history::FindHeader);
    entries.prepend(QString::fromUtf8(bytes.left(16)));
    history::writeSection(lines, history::FindHeader, entries);

    QStringList expected;
    for (const QString& e : entries.mid(0, history::Limit)) {
        if (!e.isEmpty() && !e.contains(u'\n') && !e.contains(u'\r')
            && e.compare(history::FindHeader, Qt::CaseInsensitive) != 0
            && e.compare(history::ReplaceHeader, Qt::CaseInsensitive) != 0)
            expected.append(e);
    }
    // The file round trip must not change what is read.
    const QStringList reread = history::parseLines(history::formatLines(lines));
    if (headers <= 1 && history::readSection(reread, history::FindHeader) != expected)
        abort();
    if (!lines.isEmpty() && lines.first().isEmpty())
        abort();
    return 0;
}
