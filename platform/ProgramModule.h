#pragma once

#include <QFunctionPointer>
#include <QString>

namespace platform {

// A function of one of the program's own modules (lib/tavrel/lib<name>.so
// beside bin/), loaded on first use and never unloaded: what it made lives
// until exit. Null, with the loader's reason in `error`, when the module or
// the function cannot be found.
QFunctionPointer moduleFunction(const QString& name, const char* function, QString* error = nullptr);

} // namespace platform
