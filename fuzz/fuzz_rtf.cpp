// libFuzzer target: the rich text reader on arbitrary bytes. Besides not
// crashing, every run it gives must hold text, font sizes stay in range and
// the text never grows beyond what the input can stand for.
#include "net/RtfReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView rtf(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<RtfParagraph> paragraphs = readRtf(rtf);
    if (paragraphs.isEmpty())
        std::abort();
    qsizetype characters = 0;
    for (const RtfParagraph& paragraph : paragraphs) {
        for (const RtfRun& run : paragraph.runs) {
            if (run.text.isEmpty() || run.halfPoints < 0 || run.halfPoints > 3276 || run.rgb > 0xFFFFFF)
                std::abort();
            characters += run.text.size();
        }
    }
    // Every character comes from at least one byte of the input.
    if (characters > qsizetype(size) || paragraphs.size() > qsizetype(size) + 1)
        std::abort();
    return 0;
}
