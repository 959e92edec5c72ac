// libFuzzer target: the spell checker's markup-skipping word scan on arbitrary
// bytes, line by line as the check hands them over. Every word it gives must
// lie inside its line, come in order, and hold no markup character; written
// back in its page's form, a word must read as itself again.
#include "editing/SpellScan.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    SpellScanState state;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        int end = 0;
        for (const SpellWord& w : spellWords(line, state)) {
            if (w.length <= 0 || w.start < end || w.start + w.length > line.size() || w.text.isEmpty())
                std::abort();
            for (QChar c : {QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('&'), QLatin1Char('"'), QLatin1Char(' ')})
                if (w.text.contains(c))
                    std::abort();
            const QString written = spellingInSourceForm(w.text, line.mid(w.start, w.length));
            SpellScanState fresh;
            const QList<SpellWord> again = spellWords(written, fresh);
            if (again.size() != 1 || again[0].text != w.text || again[0].length != written.size())
                std::abort();
            end = w.start + w.length;
        }
    }
    return 0;
}
