/*
 * Looks up a function in lib/tavrel/lib<name>.so, a path taken relative to the executable's
 * folder.
 */
#include "platform/ProgramModule.h"

#include "platform/Paths.h"

#include <QLibrary>

namespace platform {

QFunctionPointer moduleFunction(const QString& name, const char* function, QString* error)
{
    QLibrary module(paths::programFolder() + QStringLiteral("/../lib/tavrel/lib") + name + QStringLiteral(".so"));
    // Keeps the library loaded after the local QLibrary is destroyed.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    const QFunctionPointer found = module.resolve(function);
    if (!found && error)
        *error = module.errorString();
    return found;
}

} // namespace platform
