/*
 * Keeps the fixed table of spelling languages, built once on the first call. It finds which of
 * them have a Hunspell dictionary on this machine and reads the main dictionary list from the
 * spell settings. Dictionary lookups run again on every call and are not cached.
 */
#include "editing/SpellLanguages.h"

#include "editing/SpellSetup.h"
#include "platform/HunspellDictionaries.h"

const QList<SpellLanguage>& spellLanguages()
{
    // The Hunspell names are the files Debian's hunspell-* packages install;
    // Debian has no Finnish Hunspell dictionary, fi_FI is found when a user
    // adds one.
    static const QList<SpellLanguage> languages = {
        {QStringLiteral("American"), QStringLiteral("SSCEAM.TLX"), {QStringLiteral("en_US")}},
        {QStringLiteral("British"), QStringLiteral("SSCEBR.TLX"), {QStringLiteral("en_GB")}},
        {QStringLiteral("Danish"), QStringLiteral("SSCEDA.TLX"), {QStringLiteral("da_DK")}},
        {QStringLiteral("Dutch"), QStringLiteral("SSCEDU.TLX"), {QStringLiteral("nl_NL"), QStringLiteral("nl")}},
        {QStringLiteral("Finish"), QStringLiteral("SSCEFI.TLX"), {QStringLiteral("fi_FI"), QStringLiteral("fi")}},
        {QStringLiteral("French"), QStringLiteral("SSCEFR.TLX"), {QStringLiteral("fr_FR"), QStringLiteral("fr")}},
        {QStringLiteral("German"), QStringLiteral("SSCEGE.TLX"), {QStringLiteral("de_DE"), QStringLiteral("de_DE_frami")}},
        {QStringLiteral("Italian"), QStringLiteral("SSCEIT.TLX"), {QStringLiteral("it_IT")}},
        {QString::fromUtf8("Norwegian (Bokm\u00e5i)"), QStringLiteral("SSCENB.TLX"),
         {QStringLiteral("nb_NO"), QStringLiteral("nb")}},
        {QStringLiteral("Portuguese (Brazilian)"), QStringLiteral("SSCEPB.TLX"), {QStringLiteral("pt_BR")}},
        {QStringLiteral("Spanish"), QStringLiteral("SSCESP.TLX"), {QStringLiteral("es_ES"), QStringLiteral("es")}},
        {QStringLiteral("Swedish"), QStringLiteral("SSCESW.TLX"), {QStringLiteral("sv_SE"), QStringLiteral("sv")}},
    };
    return languages;
}

QString installedHunspellDictionary(const SpellLanguage& language)
{
    // The names are tried in table order and the first one found wins; for Dutch, nl_NL is tried
    // before nl.
    for (const QString& name : language.hunspell) {
        const QString path = platform::hunspell::findDictionary(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

QList<SpellLanguage> installedSpellLanguages()
{
    QList<SpellLanguage> installed;
    // Keeps the table's order and drops each language for which none of its names is found.
    for (const SpellLanguage& language : spellLanguages())
        if (!installedHunspellDictionary(language).isEmpty())
            installed << language;
    return installed;
}

QString mainDictionaryList()
{
    // Read from the current settings each time it is called, so it reflects the last set-up.
    return spellSettings().mainLexFiles;
}
