/*
 * Keeps a single URL string in a function-local static, made on first use and shared by every
 * caller of get and set.
 */
#include "dialogs/LastBuiltUrl.h"

namespace {
QString& stored()
{
    static QString url;
    return url;
}
} // namespace

namespace LastBuiltUrl {

QString get()
{
    return stored();
}

void set(const QString& url)
{
    stored() = url;
}

} // namespace LastBuiltUrl
