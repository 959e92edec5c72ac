#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Replaces the file with the bytes: written beside it and renamed over it, so a
// failure leaves the old file whole. Raises FileError.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace platform
