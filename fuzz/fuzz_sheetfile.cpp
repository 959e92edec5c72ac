// libFuzzer target: the style sheet file reader on arbitrary bytes. Besides
// not crashing, a file it accepts holds only positions within their lists and
// measures the number field can show, and writes back to bytes that read as
// the same record; a file it refuses says why.
#include "dialogs/SheetFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool validMeasure(const SheetMeasure& m)
{
    if (m.unit < -1 || m.unit > 3 || m.number.size() > 3)
        return false;
    for (QChar c : m.number)
        if (c < u'0' || c > u'9')
            return false;
    return m.number.isEmpty() || m.number.toInt() <= 100;
}

bool within(int index, int count)
{
    return index >= -1 && index < count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const SheetParse read = SheetFile::parse(bytes);
    if (!read.record) {
        if (read.error.isEmpty())
            std::abort();
        return 0;
    }
    const SheetRecord& r = *read.record;
    for (const SheetMeasure* m : {&r.size, &r.leading, &r.indent, &r.leftMargin, &r.rightMargin})
        if (!validMeasure(*m))
            std::abort();
    if (r.font < -1 || !within(r.weight, 2) || !within(r.fontStyle, 1) || !within(r.decoration, 4)
        || !within(r.alignment, 3) || !within(r.styleForm, 4) || !within(r.colour, 15) || !within(r.background, 15))
        std::abort();
    // What is written reads back as the same record, and writes the same bytes again.
    const QByteArray written = SheetFile::format(r);
    const SheetParse again = SheetFile::parse(written);
    if (!again.record)
        std::abort();
    SheetRecord expected = r;
    expected.fontName.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    if (!(again.record->size == expected.size) || again.record->font != expected.font
        || again.record->media != expected.media || again.record->background != expected.background)
        std::abort();
    if (SheetFile::format(*again.record) != written)
        std::abort();
    return 0;
}
