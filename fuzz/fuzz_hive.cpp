// Hive files are edited and merged by hand, so the reader meets anything.
// Besides not crashing, what it reads must survive a write: the written text
// reads back without problems as the same tree, and writing that again gives
// the same bytes.
#include "platform/RegistryFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace platform;

namespace {

bool sameTree(const RegistryKey& a, const RegistryKey& b)
{
    if (a.name != b.name || a.values.size() != b.values.size() || a.subkeys.size() != b.subkeys.size())
        return false;
    for (size_t i = 0; i < a.values.size(); ++i) {
        const RegistryValue& x = a.values[i];
        const RegistryValue& y = b.values[i];
        if (x.name != y.name || x.data != y.data || x.rawData != y.rawData)
            return false;
    }
    for (size_t i = 0; i < a.subkeys.size(); ++i)
        if (!sameTree(*a.subkeys[i], *b.subkeys[i]))
            return false;
    return true;
}

// The tree in a form that shows every character, for the report of a finding.
void dump(const RegistryKey& key, const QString& path)
{
    auto shown = [](const QString& s) {
        QString out;
        for (QChar c : s)
            out += c.unicode() >= 0x20 && c.unicode() < 0x7F ? QString(c)
                                                             : QStringLiteral("<%1>").arg(c.unicode(), 0, 16);
        return out.toUtf8();
    };
    std::fprintf(stderr, "[%s]\n", shown(path).constData());
    for (const RegistryValue& v : key.values)
        std::fprintf(stderr, "  %s = %s | %s\n", shown(v.name).constData(), shown(v.data).constData(),
                     shown(v.rawData).constData());
    for (const auto& sub : key.subkeys)
        dump(*sub, path + QLatin1Char('\\') + sub->name);
}

[[noreturn]] void fail(const char* what, const RegistryKey& read, const QByteArray& written)
{
    std::fprintf(stderr, "%s\n--- read ---\n", what);
    dump(read, read.name);
    std::fprintf(stderr, "--- written ---\n");
    std::fwrite(written.constData(), 1, size_t(written.size()), stderr);
    std::fprintf(stderr, "\n--- read back ---\n");
    dump(*parseRegistryText(written, read.name).root, read.name);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString root = QStringLiteral("HKEY_CURRENT_USER");
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const RegistryParseResult first = parseRegistryText(input, root);
    const QByteArray written = writeRegistryText(*first.root, root);

    const RegistryParseResult again = parseRegistryText(written, root);
    if (!again.problems.isEmpty())
        fail(qPrintable(QStringLiteral("written text has a problem at line %1: %2")
                            .arg(again.problems.first().line)
                            .arg(again.problems.first().reason)),
             *first.root, written);
    if (!again.windows1252Lines.isEmpty())
        fail("written text is not UTF-8", *first.root, written);
    if (!sameTree(*first.root, *again.root))
        fail("written text reads back as another tree", *first.root, written);
    if (writeRegistryText(*again.root, root) != written)
        fail("writing again gives other bytes", *first.root, written);
    return 0;
}
