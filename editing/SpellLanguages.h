#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A language the spell checker knows. `name` is both the switch's value name
// under "Spell" and the entry the Configure dialog lists; `dictionaryFile` is
// the file name the main dictionary list goes by ("SSCEAM.TLX", compared in
// capitals); `hunspell` names the Hunspell dictionaries that check it here,
// the first one installed being used ("en_US").
struct SpellLanguage {
    QString name;
    QString dictionaryFile;
    QStringList hunspell;
};

// The twelve languages, in the order the Configure dialog lists them.
const QList<SpellLanguage>& spellLanguages();

// The languages whose Hunspell dictionary is installed on this machine: the
// entries of the Configure dialog's Spell Checker page.
QList<SpellLanguage> installedSpellLanguages();

// The path (without extension) of the first of the language's Hunspell
// dictionaries that is installed; empty when none is.
QString installedHunspellDictionary(const SpellLanguage& language);

// The spell checker's main dictionary list as the last set-up left it
// ("html.tlx,ssceam.tlx,ssceam2.clx"; "html.tlx" before any set-up).
QString mainDictionaryList();
