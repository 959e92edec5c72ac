/*
 * Reads the ICQ client's registry entries under the current user. Each RegistryError becomes
 * false, an empty list or an empty name, so callers see only data that is missing and never an
 * exception.
 */
#include "wizards/IcqOwners.h"

#include "platform/Error.h"
#include "platform/Registry.h"
#include "settings/SettingsStore.h"

using platform::Registry;
using platform::RegistryRoot;

namespace {

const QString OwnersKey = IcqKey + QStringLiteral("\\Owners");

} // namespace

bool icqInstalled()
{
    try {
        return Registry::instance().keyExists(RegistryRoot::CurrentUser, IcqKey);
    } catch (const platform::RegistryError&) {
        return false;
    }
}

QStringList icqOwners()
{
    try {
        return Registry::instance().subkeyNames(RegistryRoot::CurrentUser, OwnersKey);
    } catch (const platform::RegistryError&) {
        return {};
    }
}

QString ReceiveICQOwnersName(const QString& uin)
{
    // A typed number is a key path here: a backslash would reach another key.
    if (uin.isEmpty() || uin.contains(u'\\'))
        return QString();
    try {
        // The owner's subkey is checked first, so ReadSetting is only reached for a UIN that has
        // one; the name is read from the "Name" value under Owners\<uin> of IcqKey, with an empty
        // default.
        if (!Registry::instance().keyExists(RegistryRoot::CurrentUser, OwnersKey + u'\\' + uin))
            return QString();
        return ReadSetting(IcqKey, QStringLiteral("Owners\\") + uin, SettingKind::String, QString(),
                           QStringLiteral("Name"));
    } catch (const platform::RegistryError&) {
        return QString();
    }
}
