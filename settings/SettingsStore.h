#pragma once

#include "settings/NumberSettings.h"

#include <QString>
#include <QStringList>
#include <optional>

// The editor's persistent settings: keys below HKEY_CURRENT_USER addressed as
// (key, section, value name), with the three setting kinds.

inline const QString SettingsKey = QStringLiteral("\\Software\\Halvorin\\Tavrel Edit");
inline const QString ConfigurationKey = QStringLiteral("\\Software\\Halvorin\\Tavrel Edit\\Configuration");

// The configuration's section of the outside programs the editor runs.
inline const QString ExternalApplicationsSection = QStringLiteral("External Applications");

enum class SettingKind { String, Integer, Boolean };
// What a boolean setting holds when on and when off.
inline const QString SettingTrue = QStringLiteral("True");
inline const QString SettingFalse = QStringLiteral("False");

// The kind named by its exact text ("String", "Integer", "Boolean"); any other
// text, also one in another case, names no kind.
std::optional<SettingKind> settingKindFromText(const QString& kind);

// Reads `name` of the subkey `section` of `key` (an empty section reads `key`
// itself). Creates `key` when missing but never `section`. String and Integer
// give `def` when the value is missing (Integer also when it is not a number);
// numbers the program uses are read with readNumberSetting (NumberSettings.h);
// Boolean gives "True" for a stored non-zero integer, else "False".
// Raises platform::RegistryError when the registry cannot be accessed.
QString ReadSetting(const QString& key, const QString& section, SettingKind kind, const QString& def,
                    const QString& name);
// The same with the kind as text; nothing (std::nullopt) for an unknown kind.
std::optional<QString> ReadSetting(const QString& key, const QString& section, const QString& kind,
                                   const QString& def, const QString& name);

// A value of the configuration key read with kind "String": `def` when missing.
QString readConfig(const QString& section, const QString& name, const QString& def = QString());
// A value as stored, or nothing when the section or the value is missing.
// Opens `key` like ReadSetting.
std::optional<QString> storedSetting(const QString& key, const QString& section, const QString& name);

// Stores `value` per kind: String as given, Integer as the decimal text of
// the number, Boolean as "1" for exactly "True" else "0". Creates key and section.
void WriteSetting(const QString& key, const QString& section, SettingKind kind, const QString& value,
                  const QString& name);
// The same with the kind as text; an unknown kind writes nothing.
void WriteSetting(const QString& key, const QString& section, const QString& kind, const QString& value,
                  const QString& name);

// Deletes the key with its values and subkeys.
void DeleteSettingsKey(const QString& key);

// A numbered list: values "first", "first+1", ... of the section, up to the first missing one.
QStringList ReadSettingList(const QString& key, const QString& section, int first);
// Replaces a numbered list: deletes the section's key and writes every entry again.
void WriteSettingList(const QString& key, const QString& section, int first, const QStringList& entries);

// The desktop's registration of the editor as an editor of HTML files: the
// keys below HKEY_CLASSES_ROOT, and a .desktop file with the edit action in
// $XDG_DATA_HOME/applications. Raises platform::RegistryError
// "Cannot create key: " + key when a key cannot be created.
void RegisterEditVerb();
// Its parts: the .desktop file's path and content for the program at `program`,
// and one Exec argument quoted and escaped as the Desktop Entry format wants.
QString editVerbDesktopFile();
QString editVerbDesktopEntry(const QString& program);
// A value as a desktop entry key file stores it (backslash escapes).
QString desktopKeyValue(const QString& text);
QString desktopExecArgument(const QString& argument);

// Values of HKEY_LOCAL_MACHINE "\Software\Microsoft\Windows\CurrentVersion".
// The owner falls back to the account's full name.
QString ReadRegisteredOwner();
// The owner's name from the user's account when the machine names none: the
// full name (the first field of the account's comment), else the login name.
QString accountOwnerName(const QString& gecos, const QString& login);
QString ReadSystemRoot();
// "Path" of the Netscape App Paths key; empty when missing.
QString ReadNetscapePath();
