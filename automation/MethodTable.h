#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The automation object's members: the method table with dispatch identifiers,
// and the decoding of a call as a client sends it. Names compare without
// regard to case.

enum class ValueType { None, String, Integer };

struct AutomationMethod {
    int id = 0;
    QString name;
    QList<ValueType> parameters;
    QStringList parameterNames;
    ValueType result = ValueType::None;
};

const QList<AutomationMethod>& automationMethods();
// Null when no method has that name (any case) or identifier.
const AutomationMethod* findMethod(const QString& name);
const AutomationMethod* findMethod(int id);

// A call decoded from a member name and its plain arguments:
// - a method of the table by its name, with its arguments;
// - "Invoke"(name, [arguments]) and "InvokeId"(id, [arguments]), the generic
//   calls, whose result comes back as a list of none or one value;
// - "GetIDsOfNames"(name): the method's identifier.
struct AutomationCall {
    enum class Kind { Method, IdOfName };
    Kind kind = Kind::Method;
    const AutomationMethod* method = nullptr;
    QVariantList arguments;  // converted to the parameters' types (QString, int)
    bool generic = false;    // results as a list
};

// Raises platform::Error: "UnknownName" for a member or method that does not
// exist, "BadParamCount" for the wrong number of arguments, "TypeMismatch" for
// an argument that cannot be converted, "Overflow" for a number beyond 32 bits.
AutomationCall decodeCall(const QString& member, const QVariantList& arguments);

// Converts arguments to the method's parameter types the way late-bound
// callers expect: numbers and "True"/"False" become text, text holding a
// whole number becomes a number. Raises as decodeCall.
QVariantList methodArguments(const AutomationMethod& method, const QVariantList& arguments);

// The <interface> element of the objects: the generic members and every method.
QString objectInterfaceXml(const QString& interfaceName);
