#pragma once

#include <QString>

// What the spell checker was told by the last set-up; kept for the whole run.
struct SpellSettings {
    QString helpFile;
    QString mainLexPath;
    QString userLexPath;
    QString mainLexFiles = QStringLiteral("html.tlx");
    QString userLexFiles;
};

// The one set of spell checker settings of the process.
SpellSettings& spellSettings();

// The longest main dictionary list the checker takes.
constexpr int MainLexFilesRoom = 255;

// The shipped dictionary folder (share/tavrel/spell) and the user's own
// ($XDG_DATA_HOME/tavrel/spell), where the user dictionaries are kept.
QString spellDictionaryFolder();
QString userDictionaryFolder();

// The text a switched-on language adds to the main dictionary list
// (",ssceam.tlx,ssceam2.clx" for "American"); empty for a name it does not know.
QString mainListAddition(const QString& languageName);

// Starts the settings afresh, then adds each language switched on ("True"
// exactly) under the configuration's "Spell" key, in the order the registry
// lists them, as long as the list stays within MainLexFilesRoom characters.
// Also records the help file, folders and list under the machine's SSCE key
// when that key exists.
void SetUpSpellChecker();
