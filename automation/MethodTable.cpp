/*
 * Holds the automation object's method table and turns a client's member name and plain arguments
 * into a decoded call. automationMethods builds the table once, and findMethod looks methods up
 * either by case-folded name through a hash built from that table or by identifier through a scan.
 * decodeCall sorts the generic members Invoke, InvokeId and GetIDsOfNames from direct method
 * names, then methodArguments converts each argument with toInteger or toText. Every failure
 * raises a platform::Error whose code is UnknownName, BadParamCount, TypeMismatch or Overflow.
 * objectInterfaceXml describes the same table as introspection XML, using "i" for integers and "s"
 * for everything else.
 */
#include "automation/MethodTable.h"

#include "platform/Error.h"

#include <QHash>
#include <cmath>
#include <limits>

namespace {

using T = ValueType;

// Parameter names shared by many rows of the table.
const QString S = QStringLiteral("text");
const QString Index = QStringLiteral("tabIndex");

// Each row gives the identifier, the name, the parameter types, the parameter names and the result
// type. parameters and parameterNames must be the same length, because objectInterfaceXml reads
// parameterNames at each parameter's position. Identifiers 3 to 5 are absent, so findMethod(int)
// returns null for them. The row order is the order of the methods in the interface XML.
QList<AutomationMethod> buildTable()
{
    return {
        {1, QStringLiteral("SE_GetVersion"), {}, {}, T::String},
        {2, QStringLiteral("SE_GetApplicationPath"), {}, {}, T::String},
        {6, QStringLiteral("DOC_DocsOpen"), {}, {}, T::Integer},
        {7, QStringLiteral("DOC_NumberOfDocsOpen"), {}, {}, T::Integer},
        {8, QStringLiteral("DOC_CurrentDocPath"), {}, {}, T::String},
        {9, QStringLiteral("DOC_GetCurrentSaveDir"), {}, {}, T::String},
        {10, QStringLiteral("DOC_GetCurrentTemplateDir"), {}, {}, T::String},
        {11, QStringLiteral("DOC_GetCurrentImageDir"), {}, {}, T::String},
        {12, QStringLiteral("DOC_DocSetFocus"), {T::Integer}, {Index}, T::None},
        {13, QStringLiteral("DOC_SaveDocument"), {T::String}, {S}, T::None},
        {14, QStringLiteral("DOC_SaveAsDocument"), {T::String}, {S}, T::None},
        {15, QStringLiteral("DOC_SaveAsRTF"), {T::String}, {QStringLiteral("fileName")}, T::None},
        {16, QStringLiteral("DOC_SaveAsTemplate"), {T::String}, {QStringLiteral("fileName")}, T::None},
        {17, QStringLiteral("DOC_OpenFile"), {T::String, T::String},
         {QStringLiteral("fileName"), QStringLiteral("showDialog")}, T::None},
        {18, QStringLiteral("DOC_FindText"), {T::String}, {S}, T::String},
        {19, QStringLiteral("DOC_ReplaceText"), {T::String}, {S}, T::String},
        {20, QStringLiteral("TXT_GetDocTitle"), {T::Integer}, {Index}, T::String},
        {21, QStringLiteral("TXT_InsertText"), {T::String}, {S}, T::None},
        {22, QStringLiteral("TXT_InsertTitle"), {T::Integer, T::String}, {Index, QStringLiteral("title")}, T::None},
        {23, QStringLiteral("TXT_InsertBareHTML"), {}, {}, T::None},
        {24, QStringLiteral("TXT_GetAllText"), {T::Integer}, {Index}, T::String},
        {25, QStringLiteral("TXT_GetTextSelected"), {T::Integer}, {Index}, T::String},
        {26, QStringLiteral("TXT_GetSelectionStartPos"), {}, {}, T::Integer},
        {27, QStringLiteral("TXT_GetSelectionEndPos"), {}, {}, T::Integer},
        {28, QStringLiteral("TXT_GetSelectionLength"), {}, {}, T::Integer},
        {29, QStringLiteral("TXT_SetCursorPosition"), {T::Integer, T::Integer},
         {QStringLiteral("column"), QStringLiteral("line")}, T::None},
        {30, QStringLiteral("TXT_SetSelection"), {T::Integer, T::Integer},
         {QStringLiteral("start"), QStringLiteral("length")}, T::None},
        {31, QStringLiteral("TXT_InsertInsideBodyTag"), {T::Integer, T::String}, {Index, S}, T::None},
        {32, QStringLiteral("TXT_InsertAfterBodyTag"), {T::Integer, T::String}, {Index, S}, T::None},
        {33, QStringLiteral("TXT_InsertInsideHead"), {T::Integer, T::String}, {Index, S}, T::None},
        {34, QStringLiteral("TXT_SelectAll"), {}, {}, T::None},
        {35, QStringLiteral("BR_PreviewFile"), {T::String, T::String},
         {QStringLiteral("text1"), QStringLiteral("text2")}, T::None},
        {36, QStringLiteral("BR_BrowserList"), {}, {}, T::String},
        {37, QStringLiteral("CFG_WordWrap"), {}, {}, T::String},
        {38, QStringLiteral("CFG_SetAutoIndent"), {T::Integer}, {QStringLiteral("step")}, T::None},
    };
}

platform::Error unknownName(const QString& name)
{
    return platform::Error(QStringLiteral("UnknownName"), QStringLiteral("Unknown name: ") + name);
}

platform::Error badParamCount()
{
    return platform::Error(QStringLiteral("BadParamCount"), QStringLiteral("Invalid number of parameters."));
}

// position is zero-based, but the message counts from one: position 0 reads "parameter 1".
platform::Error typeMismatch(int position)
{
    return platform::Error(QStringLiteral("TypeMismatch"),
                           QStringLiteral("Type mismatch in parameter %1.").arg(position + 1));
}

platform::Error overflow(int position)
{
    return platform::Error(QStringLiteral("Overflow"), QStringLiteral("Overflow in parameter %1.").arg(position + 1));
}

// Converts to a 32-bit int. Smaller integer types and LongLong are widened to qint64 and
// range-checked. Bool becomes -1 or 0. A string is trimmed and parsed as a whole decimal number: "
// 42 " gives 42, "4.2" gives TypeMismatch and "3000000000" gives Overflow. Any other type,
// including an empty QVariant, gives TypeMismatch.
int toInteger(const QVariant& value, int position)
{
    constexpr qint64 low = std::numeric_limits<int>::min();
    constexpr qint64 high = std::numeric_limits<int>::max();
    switch (value.typeId()) {
    case QMetaType::Int: return value.toInt();
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::LongLong: {
        const qint64 n = value.toLongLong();
        if (n < low || n > high)
            throw overflow(position);
        return int(n);
    }
    // An unsigned value cannot fall below the range, so only the upper bound is checked.
    case QMetaType::ULongLong: {
        const quint64 n = value.toULongLong();
        if (n > quint64(high))
            throw overflow(position);
        return int(n);
    }
    case QMetaType::Bool: return value.toBool() ? -1 : 0;
    case QMetaType::Double: {
        const double d = value.toDouble();
        // NaN and infinities count as a type mismatch, not as an overflow.
        if (!std::isfinite(d))
            throw typeMismatch(position);
        // nearbyint rounds in the current rounding mode. In the default mode, halves go to the
        // even neighbour: 2.5 gives 2 and 3.5 gives 4.
        const double rounded = std::nearbyint(d);
        if (rounded < double(low) || rounded > double(high))
            throw overflow(position);
        return int(rounded);
    }
    case QMetaType::QString: {
        bool ok = false;
        const qint64 n = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            throw typeMismatch(position);
        if (n < low || n > high)
            throw overflow(position);
        return int(n);
    }
    default: throw typeMismatch(position);
    }
}

// Bool becomes "True" or "False" rather than QVariant's lower-case text. Numbers use
// QVariant::toString, so 7 gives "7". Lists, empty variants and other types give TypeMismatch.
QString toText(const QVariant& value, int position)
{
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return value.toString();
    default: throw typeMismatch(position);
    }
}

// Integer maps to "i" and any other type to "s". It is called only for parameters and for results
// that are not None.
const char* signature(ValueType type)
{
    return type == ValueType::Integer ? "i" : "s";
}

} // namespace

// A function-local static, built on the first call. Its elements keep their addresses for the rest
// of the run, which the pointers handed out by findMethod rely on.
const QList<AutomationMethod>& automationMethods()
{
    static const QList<AutomationMethod> table = buildTable();
    return table;
}

const AutomationMethod* findMethod(const QString& name)
{
    // Built on the first lookup and keyed by case-folded name, so "se_getversion" finds
    // SE_GetVersion. If two names fold to the same key, insert keeps the later row.
    static const QHash<QString, const AutomationMethod*> byName = [] {
        QHash<QString, const AutomationMethod*> map;
        for (const AutomationMethod& method : automationMethods())
            map.insert(method.name.toCaseFolded(), &method);
        return map;
    }();
    // value() returns a null pointer for a name that is not in the hash.
    return byName.value(name.toCaseFolded());
}

const AutomationMethod* findMethod(int id)
{
    // A linear scan that returns the first row with that identifier.
    for (const AutomationMethod& method : automationMethods())
        if (method.id == id)
            return &method;
    return nullptr;
}

QVariantList methodArguments(const AutomationMethod& method, const QVariantList& arguments)
{
    // The count must match exactly, because no parameter is optional.
    if (arguments.size() != method.parameters.size())
        throw badParamCount();
    QVariantList converted;
    // Conversion stops at the first argument that fails, and the error names that argument's
    // one-based position.
    for (int i = 0; i < arguments.size(); ++i) {
        if (method.parameters[i] == ValueType::Integer)
            converted << toInteger(arguments[i], i);
        else
            converted << toText(arguments[i], i);
    }
    return converted;
}

// Member names compare without regard to case, and the generic members are checked before the
// table's method names.
AutomationCall decodeCall(const QString& member, const QVariantList& arguments)
{
    const auto is = [&](const char* name) { return member.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    AutomationCall call;
    if (is("Invoke") || is("InvokeId")) {
        // Invoke and InvokeId take exactly two arguments, and the second must be a variant list
        // ("av"). Otherwise TypeMismatch names parameter 2.
        if (arguments.size() != 2)
            throw badParamCount();
        if (arguments[1].typeId() != QMetaType::QVariantList)
            throw typeMismatch(1);
        if (is("Invoke")) {
            // The name goes through toText, so a numeric first argument such as 7 is looked up as
            // the name "7" and ends in UnknownName.
            const QString name = toText(arguments[0], 0);
            call.method = findMethod(name);
            if (!call.method)
                throw unknownName(name);
        } else {
            // The identifier goes through toInteger, so the text "13" also finds identifier 13.
            const int id = toInteger(arguments[0], 0);
            call.method = findMethod(id);
            if (!call.method)
                throw unknownName(QString::number(id));
        }
        call.arguments = methodArguments(*call.method, arguments[1].toList());
        // generic marks the result to be returned as a list.
        call.generic = true;
        return call;
    }
    if (is("GetIDsOfNames")) {
        if (arguments.size() != 1)
            throw badParamCount();
        const QString name = toText(arguments[0], 0);
        // The call carries only the method, and its arguments stay empty.
        call.kind = AutomationCall::Kind::IdOfName;
        call.method = findMethod(name);
        if (!call.method)
            throw unknownName(name);
        return call;
    }
    // Any other member must be a method name itself, and its arguments are the call's own
    // arguments.
    call.method = findMethod(member);
    if (!call.method)
        throw unknownName(member);
    call.arguments = methodArguments(*call.method, arguments);
    return call;
}

QString objectInterfaceXml(const QString& interfaceName)
{
    // The fixed generic members come first, and Release takes no arguments.
    QString xml = QStringLiteral("<interface name=\"") + interfaceName + QStringLiteral("\">")
        + QStringLiteral("<method name=\"Invoke\"><arg name=\"name\" type=\"s\" direction=\"in\"/>"
                         "<arg name=\"arguments\" type=\"av\" direction=\"in\"/>"
                         "<arg name=\"result\" type=\"av\" direction=\"out\"/></method>"
                         "<method name=\"InvokeId\"><arg name=\"id\" type=\"i\" direction=\"in\"/>"
                         "<arg name=\"arguments\" type=\"av\" direction=\"in\"/>"
                         "<arg name=\"result\" type=\"av\" direction=\"out\"/></method>"
                         "<method name=\"GetIDsOfNames\"><arg name=\"name\" type=\"s\" direction=\"in\"/>"
                         "<arg name=\"id\" type=\"i\" direction=\"out\"/></method>"
                         "<method name=\"Release\"/>");
    // Each table row becomes a method with one "in" argument per parameter, named and typed from
    // the row. An "out" argument named "result" is added only when the result type is not None.
    for (const AutomationMethod& method : automationMethods()) {
        xml += QStringLiteral("<method name=\"") + method.name + QStringLiteral("\">");
        for (int i = 0; i < method.parameters.size(); ++i)
            xml += QStringLiteral("<arg name=\"") + method.parameterNames[i] + QStringLiteral("\" type=\"")
                + QLatin1String(signature(method.parameters[i])) + QStringLiteral("\" direction=\"in\"/>");
        if (method.result != ValueType::None)
            xml += QStringLiteral("<arg name=\"result\" type=\"") + QLatin1String(signature(method.result))
                + QStringLiteral("\" direction=\"out\"/>");
        xml += QStringLiteral("</method>");
    }
    return xml + QStringLiteral("</interface>");
}
