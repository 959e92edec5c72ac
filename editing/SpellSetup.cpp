/*
 * Builds the process-wide spell checker settings from the shipped and user dictionary folders and
 * from the languages switched on in the user's configuration, and copies the base settings into a
 * machine registry key when that key already exists. spellSettings hands out one function-local
 * static object, so each SetUpSpellChecker call overwrites the same settings; mainListAddition
 * turns a language name from spellLanguages() into the dictionary files appended to the main list.
 */
#include "editing/SpellSetup.h"

#include "editing/SpellLanguages.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "settings/SettingsStore.h"

using platform::Registry;
using platform::RegistryRoot;

SpellSettings& spellSettings()
{
    // Created on the first call and shared by every caller for the rest of the run.
    static SpellSettings settings;
    return settings;
}

QString spellDictionaryFolder()
{
    return platform::paths::sharedDataDir() + QStringLiteral("/spell");
}

QString userDictionaryFolder()
{
    return platform::paths::userDataDir() + QStringLiteral("/spell");
}

QString mainListAddition(const QString& languageName)
{
    for (const SpellLanguage& language : spellLanguages()) {
        if (language.name != languageName)
            continue;
        // Lower-cased and stripped of its four-character extension: a file "Abc.TLX" gives
        // ",abc.tlx,abc2.clx".
        QString base = language.dictionaryFile.toLower();
        base.chop(4); // ".tlx"
        return QLatin1Char(',') + base + QStringLiteral(".tlx,") + base + QStringLiteral("2.clx");
    }
    // An unknown name adds nothing, so it never changes the list.
    return {};
}

void SetUpSpellChecker()
{
    SpellSettings& settings = spellSettings();
    const QString folder = spellDictionaryFolder();
    settings.helpFile = folder + QStringLiteral("/ssce.hlp");
    settings.mainLexPath = folder;
    settings.userLexPath = userDictionaryFolder();
    // Reset on each call so languages from an earlier set-up do not pile up.
    settings.mainLexFiles = QStringLiteral("html.tlx");
    settings.userLexFiles = QStringLiteral("userdic.tlx,correct.tlx");

    Registry& registry = Registry::instance();
    const QString machineKey = QStringLiteral("\\Software\\Wintertree\\SSCE");
    // The machine key is written only if it is there; it is never created.
    if (registry.keyExists(RegistryRoot::LocalMachine, machineKey)) {
        try {
            registry.writeValue(RegistryRoot::LocalMachine, machineKey, QStringLiteral("HelpFile"), settings.helpFile);
            // Written before any language is added, so the machine key gets only "html.tlx" as its
            // list.
            registry.writeValue(RegistryRoot::LocalMachine, machineKey, QStringLiteral("MainLexPath"), folder);
            registry.writeValue(RegistryRoot::LocalMachine, machineKey, QStringLiteral("MainLexFiles"),
                                settings.mainLexFiles);
        } catch (const platform::RegistryError&) {
            // A machine key we may not write is passed over.
        }
    }

    const QString spellKey = ConfigurationKey + QStringLiteral("\\Spell");
    // Without the user's Spell key the list stays "html.tlx".
    if (!registry.keyExists(RegistryRoot::CurrentUser, spellKey))
        return;
    for (const QString& name : registry.valueNames(RegistryRoot::CurrentUser, spellKey)) {
        // Only the exact value "True" switches a language on; any other value is passed over.
        if (registry.readValue(RegistryRoot::CurrentUser, spellKey, name) != QStringLiteral("True"))
            continue;
        const QString addition = mainListAddition(name);
        // The list must fit the checker's room; a language that would take it
        // past that stays out.
        if (settings.mainLexFiles.size() + addition.size() <= MainLexFilesRoom)
            settings.mainLexFiles += addition;
    }
}
