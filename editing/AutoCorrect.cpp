/*
 * Reads the AutoCorrect key below the configuration key in the current user's registry and adds
 * each of its values as an auto-replace pair; a value whose data cannot be read adds its word with
 * an empty replacement.
 */
#include "editing/AutoCorrect.h"

#include "platform/HtmlScheme.h"
#include "platform/Registry.h"
#include "settings/SettingsStore.h"

void loadAutoCorrectList(platform::HtmlScheme& scheme)
{
    const QString key = ConfigurationKey + QStringLiteral("\\AutoCorrect");
    auto& registry = platform::Registry::instance();
    const auto root = platform::RegistryRoot::CurrentUser;
    if (!registry.keyExists(root, key))
        return;
    for (const QString& word : registry.valueNames(root, key))
        scheme.addAutoReplace(word, registry.readValue(root, key, word).value_or(QString()));
}
