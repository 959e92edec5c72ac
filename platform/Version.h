#pragma once

#include <QString>

namespace platform {

// The text the program shows as its version.
inline const QString VersionText = QStringLiteral("Beta Version 1.00S");
inline const QString ProductName = QStringLiteral("Tavrel Edit Professional");

// The build's file version, major.minor.release, from the project version.
QString fileVersion();

} // namespace platform
