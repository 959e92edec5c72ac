/*
 * Turns a value received from the bus into plain Qt types, unwrapping each level of a nested
 * variant or list by recursion.
 */
#include "platform/BusValue.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QDBusVariant>

namespace platform {

QVariant plainValue(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return plainValue(value.value<QDBusVariant>().variant());
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    if (value.metaType() == QMetaType::fromType<QDBusSignature>())
        return value.value<QDBusSignature>().signature();
    if (value.metaType() == QMetaType::fromType<QVariantList>()) {
        QVariantList plain;
        for (const QVariant& item : value.toList())
            plain << plainValue(item);
        return plain;
    }
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        // Only arrays are opened; a structure or dictionary comes back as the unchanged
        // QDBusArgument.
        if (argument.currentType() != QDBusArgument::ArrayType)
            return value;
        QVariantList plain;
        argument.beginArray();
        while (!argument.atEnd())
            plain << plainValue(argument.asVariant());
        argument.endArray();
        return plain;
    }
    return value;
}

} // namespace platform
