// Feeds arbitrary calls to the automation object's call decoding: a member
// name and arguments of any bus type, nested variants and arrays included.
// Checks that decoding either refuses with the program's own error or gives
// arguments of exactly the method's parameter types.
#include "automation/MethodTable.h"
#include "platform/BusValue.h"
#include "platform/Error.h"

#include <QDBusObjectPath>
#include <QDBusVariant>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// A cursor over the fuzz bytes that never reads past the end. Once they run out, byte gives 0,
// bytes gives empty, and number gives zero or a partly filled value: with two bytes left,
// number<int32_t> copies those two and leaves the other two zero.
struct Input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool empty() const { return at >= size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    template <typename T> T number()
    {
        T value{};
        // The inner min keeps size - at from wrapping below zero.
        const size_t n = std::min(sizeof(T), size - std::min(at, size));
        std::memcpy(&value, data + at, n);
        at += n;
        return value;
    }
    QByteArray bytes()
    {
        // byte() % 48 caps a string at 47 bytes, and fewer when less input is left.
        const size_t n = std::min<size_t>(byte() % 48, size - std::min(at, size));
        QByteArray b(reinterpret_cast<const char*>(data + at), qsizetype(n));
        at += n;
        return b;
    }
    QString text() { return QString::fromUtf8(bytes()); }
};

// The low byte, taken modulo 13, picks the bus type, and 12 gives a list. Depth 4 bounds the
// nesting: past it a variant becomes plain text and a list is empty.
QVariant value(Input& in, int depth)
{
    switch (in.byte() % 13) {
    case 0: return in.number<int32_t>();
    case 1: return in.number<uint32_t>();
    case 2: return qlonglong(in.number<int64_t>());
    case 3: return qulonglong(in.number<uint64_t>());
    case 4: return in.number<double>();
    case 5: return bool(in.byte() & 1);
    case 6: return in.text();
    case 7: return in.bytes();
    case 8: return QStringList{in.text(), in.text()};
    case 9: return QVariant::fromValue(QDBusObjectPath(in.text()));
    case 10: return qint16(in.number<int16_t>());
    case 11: return depth < 4 ? QVariant::fromValue(QDBusVariant(value(in, depth + 1))) : QVariant(in.text());
    default: {
        QVariantList list;
        const int n = depth < 4 ? in.byte() % 4 : 0;
        for (int i = 0; i < n; ++i)
            list << value(in, depth + 1);
        return list;
    }
    }
}

// kind % 3 chooses among a fixed generic name, a table method with its case changed, or arbitrary
// text. For the generic names, (kind / 3) % 4 indexes the four.
QString memberName(Input& in)
{
    const uint8_t kind = in.byte();
    static const char* generic[] = {"Invoke", "InvokeId", "GetIDsOfNames", "invoke"};
    if (kind % 3 == 0)
        return QString::fromLatin1(generic[(kind / 3) % 4]);
    if (kind % 3 == 1) {
        // A method of the table with some letters in the other case.
        const QList<AutomationMethod>& table = automationMethods();
        QString name = table[in.byte() % table.size()].name;
        // Bit i of flips swaps the case of letter i, for the first eight letters only: flips 0b101
        // turns Abc into abC.
        const uint8_t flips = in.byte();
        for (qsizetype i = 0; i < name.size() && i < 8; ++i)
            if (flips & (1 << i))
                name[i] = name[i].isUpper() ? name[i].toLower() : name[i].toUpper();
        return name;
    }
    return in.text();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in{data, size};
    const QString member = memberName(in);
    QVariantList arguments;
    // At most six arguments, so one input cannot build an endless call.
    while (!in.empty() && arguments.size() < 6)
        arguments << platform::plainValue(value(in, 0));
    try {
        // decodeCall must either throw platform::Error or name a method. A name lookup carries no
        // typed arguments, so only other calls are checked for one Int per Integer parameter and
        // one QString per other parameter.
        const AutomationCall call = decodeCall(member, arguments);
        if (!call.method)
            abort();
        if (call.kind == AutomationCall::Kind::IdOfName)
            return 0;
        if (call.arguments.size() != call.method->parameters.size())
            abort();
        for (qsizetype i = 0; i < call.arguments.size(); ++i) {
            const int expected = call.method->parameters[i] == ValueType::Integer ? QMetaType::Int : QMetaType::QString;
            if (call.arguments[i].typeId() != expected)
                abort();
        }
    } catch (const platform::Error& e) {
        // A refusal must carry both a class name and a message.
        if (e.className().isEmpty() || e.message().isEmpty())
            abort();
    }
    return 0;
}
