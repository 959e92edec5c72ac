#pragma once

#include <QVariant>

namespace platform {

// A value as it came from the bus, made plain: variants unwrapped, arrays as
// QVariantList (string arrays stay QStringList), object paths and signatures
// as text; structures and dictionaries stay QDBusArgument, which callers refuse.
QVariant plainValue(const QVariant& value);

} // namespace platform
