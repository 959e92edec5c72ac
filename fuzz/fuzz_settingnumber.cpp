// libFuzzer target: stored numbers as the settings readers take them
// (platform::toInteger, under settingNumber's range check), compared with a
// plain reference reading: blanks and tabs around, a sign, then decimal
// digits within 32 bits, or "$" and up to 32 bits of hexadecimal digits.
#include "platform/Error.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<long long> reference(const std::u16string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t'))
        ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t'))
        --e;
    bool negative = false;
    if (b < e && (s[b] == u'+' || s[b] == u'-'))
        negative = s[b++] == u'-';
    const bool hex = b < e && s[b] == u'$';
    if (hex)
        ++b;
    if (b == e)
        return std::nullopt;
    unsigned long long n = 0;
    for (size_t i = b; i < e; ++i) {
        const char16_t c = s[i];
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        if (d < 0)
            return std::nullopt;
        n = n * (hex ? 16 : 10) + unsigned(d);
        if (n > (hex ? 0xFFFFFFFFull : negative ? 0x80000000ull : 0x7FFFFFFFull))
            return std::nullopt;
    }
    const long long v = hex ? static_cast<int32_t>(static_cast<uint32_t>(n)) : static_cast<long long>(n);
    return negative ? -v : v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<long long> expected = reference(text.toStdU16String());
    try {
        const int got = platform::toInteger(text);
        if (!expected || static_cast<long long>(static_cast<int32_t>(*expected)) != got)
            std::abort();
    } catch (const platform::ConvertError&) {
        if (expected)
            std::abort();
    }
    return 0;
}
