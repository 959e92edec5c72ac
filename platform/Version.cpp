/*
 * Joins the three build version numbers as major.minor.patch.
 */
#include "platform/Version.h"

#include "BuildVersion.h"

namespace platform {

QString fileVersion()
{
    return QStringLiteral("%1.%2.%3").arg(TAVREL_VERSION_MAJOR).arg(TAVREL_VERSION_MINOR).arg(TAVREL_VERSION_PATCH);
}

} // namespace platform
