/*
 * Reads and writes the validator's registration in the registry: a version in the current user's
 * hive and a program path under the machine's App Paths key. registerValidator fills only values
 * that are missing or empty. replaceValidatorCommand overwrites the path and then lets
 * registerValidator add the version.
 */
#include "validation/ValidatorRegistration.h"

#include "platform/Registry.h"

namespace validation {

using platform::Registry;
using platform::RegistryRoot;

static const QString VersionValue = QStringLiteral("Version");
static const QString PathValue = QStringLiteral("Path");

QString readValidatorVersion()
{
    Registry& registry = Registry::instance();
    // Without the first key there is no fallback to the v4 key, even when that key holds a
    // version.
    if (!registry.keyExists(RegistryRoot::CurrentUser, ValidatorKey))
        return {};
    // A missing value and an empty value are treated alike; both fall through to the v4 key.
    const QString version = registry.readValue(RegistryRoot::CurrentUser, ValidatorKey, VersionValue).value_or(QString());
    if (!version.isEmpty())
        return version;
    return registry.readValue(RegistryRoot::CurrentUser, ValidatorV4Key, VersionValue).value_or(QString());
}

QString readValidatorCommand()
{
    return Registry::instance()
        .readValue(RegistryRoot::LocalMachine, ValidatorAppPathKey, PathValue)
        .value_or(QString());
}

VersionCheck checkValidatorVersion(const QString& version)
{
    if (version.isEmpty())
        return VersionCheck::Missing;
    const QChar first = version.front();
    return first >= u'2' && first <= u'9' ? VersionCheck::Usable : VersionCheck::TooOld;
}

Registration registerValidator(const QString& programPath)
{
    Registration done;
    Registry& registry = Registry::instance();
    // Each value is checked on its own, so a registered version with no program path gets only the
    // path written.
    if (readValidatorVersion().isEmpty()) {
        registry.writeValue(RegistryRoot::CurrentUser, ValidatorKey, VersionValue, BundledValidatorVersion);
        done.versionWritten = true;
    }
    if (readValidatorCommand().isEmpty()) {
        registry.writeValue(RegistryRoot::LocalMachine, ValidatorAppPathKey, PathValue, programPath);
        done.pathWritten = true;
    }
    return done;
}

void replaceValidatorCommand(const QString& programPath)
{
    Registry::instance().writeValue(RegistryRoot::LocalMachine, ValidatorAppPathKey, PathValue, programPath);
    // The path is set by this point, so this call can only add the version where none can be read.
    registerValidator(programPath);
}

} // namespace validation
