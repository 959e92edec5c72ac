/*
 * Reads and writes the editor's settings through the platform Registry singleton, turning each
 * setting kind into the text that is stored and back again, and builds the desktop registration of
 * the program as an HTML editor. Every setting call addresses a value as key, optional section and
 * name, and sectionKey joins key and section into one registry path. The overloads that take the
 * kind as text only map the name through settingKindFromText and pass it on to the typed
 * functions. RegisterEditVerb writes class keys under the classes root, then a .desktop file from
 * editVerbDesktopEntry, whose Exec quoting comes from desktopExecArgument and desktopKeyValue.
 * Machine-wide values are read through machineValue, which turns a registry error into an empty
 * string.
 */
#include "settings/SettingsStore.h"

#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

using platform::Registry;
using platform::RegistryRoot;

namespace {

// Joins with a single backslash, e.g. key "\Software\A" and section "Editor" give
// "\Software\A\Editor"; an empty section addresses the key itself.
QString sectionKey(const QString& key, const QString& section)
{
    if (section.isEmpty())
        return key;
    return key + QLatin1Char('\\') + section;
}

const QString kWindowsKey = QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion");

// Gives an empty string both when the value is missing and when the registry raises RegistryError,
// so callers cannot tell the two apart and fall back in both cases.
QString machineValue(const QString& key, const QString& name)
{
    try {
        return Registry::instance().readValue(RegistryRoot::LocalMachine, key, name).value_or(QString());
    } catch (const platform::RegistryError&) {
        return QString();
    }
}

// Windows command line form: the path in quotes when it holds blanks.
QString commandLine(const QString& program)
{
    // Only a space or a tab causes quoting: e.g. "/opt/my app/edit" becomes "\"/opt/my app/edit\"
    // %1", while "/usr/bin/edit" stays bare and becomes "/usr/bin/edit %1".
    const QString quoted = program.contains(QLatin1Char(' ')) || program.contains(QLatin1Char('\t'))
        ? QLatin1Char('"') + program + QLatin1Char('"')
        : program;
    return quoted + QStringLiteral(" %1");
}

} // namespace

// The comparison is exact, so "string" or " String" give std::nullopt, and the text overloads of
// ReadSetting and WriteSetting then do nothing.
std::optional<SettingKind> settingKindFromText(const QString& kind)
{
    if (kind == QLatin1String("String"))
        return SettingKind::String;
    if (kind == QLatin1String("Integer"))
        return SettingKind::Integer;
    if (kind == QLatin1String("Boolean"))
        return SettingKind::Boolean;
    return std::nullopt;
}

QString ReadSetting(const QString& key, const QString& section, SettingKind kind, const QString& def,
                    const QString& name)
{
    // The raw value is read once and each kind converts it below; only String and Integer fall
    // back to def.
    const std::optional<QString> stored =
        Registry::instance().readValueOpeningKey(RegistryRoot::CurrentUser, key, section, name);
    switch (kind) {
    case SettingKind::String:
        return stored.value_or(def);
    case SettingKind::Integer:
        if (!stored)
            return def;
        // A stored number is returned as QString::number of its converted value, so the result is
        // always plain decimal text; a ConvertError gives def instead of propagating.
        try {
            return QString::number(platform::toInteger(*stored));
        } catch (const platform::ConvertError&) {
            return def;
        }
    // Boolean ignores def: a missing value, a non-numeric value and zero all read as "False", and
    // any other integer, e.g. a stored "2", reads as "True".
    case SettingKind::Boolean:
        if (stored) {
            try {
                if (platform::toInteger(*stored) != 0)
                    return QStringLiteral("True");
            } catch (const platform::ConvertError&) {
            }
        }
        return QStringLiteral("False");
    }
    // Reached only for a kind value outside the three enumerators.
    return def;
}

QString readConfig(const QString& section, const QString& name, const QString& def)
{
    // Always uses the String kind, so the stored text comes back unconverted.
    return ReadSetting(ConfigurationKey, section, SettingKind::String, def, name);
}

std::optional<QString> storedSetting(const QString& key, const QString& section, const QString& name)
{
    // Unlike ReadSetting, no kind and no default are applied, so a caller can tell a missing value
    // from one that equals a default.
    return Registry::instance().readValueOpeningKey(RegistryRoot::CurrentUser, key, section, name);
}

std::optional<QString> ReadSetting(const QString& key, const QString& section, const QString& kind,
                                   const QString& def, const QString& name)
{
    // An unknown kind name returns before the registry is read at all.
    const auto k = settingKindFromText(kind);
    if (!k)
        return std::nullopt;
    return ReadSetting(key, section, *k, def, name);
}

void WriteSetting(const QString& key, const QString& section, SettingKind kind, const QString& value,
                  const QString& name)
{
    QString stored;
    switch (kind) {
    case SettingKind::String:
        stored = value;
        break;
    case SettingKind::Integer:
        stored = QString::number(platform::toInteger(value)); // raises ConvertError before anything is written
        break;
    case SettingKind::Boolean:
        // Only the exact text "True" stores "1"; "true", "1" or anything else stores "0". A value
        // that ReadSetting gave as "True" therefore round-trips, and a stored "2" that was read
        // and written back becomes "1".
        stored = value == QLatin1String("True") ? QStringLiteral("1") : QStringLiteral("0");
        break;
    }
    Registry& registry = Registry::instance();
    // createKey gets the bare key; the section path is passed only to writeValue.
    registry.createKey(RegistryRoot::CurrentUser, key);
    registry.writeValue(RegistryRoot::CurrentUser, sectionKey(key, section), name, stored);
}

void WriteSetting(const QString& key, const QString& section, const QString& kind, const QString& value,
                  const QString& name)
{
    // An unknown kind name is ignored without an error and nothing is written.
    if (const auto k = settingKindFromText(kind))
        WriteSetting(key, section, *k, value, name);
}

void DeleteSettingsKey(const QString& key)
{
    Registry::instance().deleteKey(RegistryRoot::CurrentUser, key);
}

QStringList ReadSettingList(const QString& key, const QString& section, int first)
{
    Registry& registry = Registry::instance();
    // The key is created before reading, so reading a list also leaves the key in place even when
    // it held nothing.
    registry.createKey(RegistryRoot::CurrentUser, key);
    const QString path = sectionKey(key, section);
    QStringList entries;
    // Numbers must be contiguous: with first = 1 and values "1", "2" and "4" stored, the loop
    // stops at the missing "3" and returns two entries. Only the first gap ends the loop.
    for (int n = first;; ++n) {
        const auto v = registry.readValue(RegistryRoot::CurrentUser, path, QString::number(n));
        if (!v)
            break;
        entries.append(*v);
    }
    return entries;
}

void WriteSettingList(const QString& key, const QString& section, int first, const QStringList& entries)
{
    Registry& registry = Registry::instance();
    const QString path = sectionKey(key, section);
    // Deleting the whole section first removes entries numbered past the new list's end. Without
    // this, a shorter list written over a longer one would read back with the old tail appended,
    // because ReadSettingList stops only at a gap.
    registry.deleteKey(RegistryRoot::CurrentUser, path);
    registry.createKey(RegistryRoot::CurrentUser, path);
    // Entry i is stored under the name first + i, so first = 1 gives "1", "2", ..., which matches
    // what ReadSettingList reads.
    for (qsizetype i = 0; i < entries.size(); ++i)
        registry.writeValue(RegistryRoot::CurrentUser, path, QString::number(first + i), entries[i]);
}

QString desktopExecArgument(const QString& argument)
{
    // Any of these characters, or an empty argument, puts the argument in double quotes; otherwise
    // it is passed as it is.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = argument.isEmpty();
    for (QChar c : argument)
        if (reserved.contains(c))
            quote = true;
    QString arg;
    if (quote) {
        arg = QStringLiteral("\"");
        for (QChar c : argument) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                arg += QLatin1Char('\\');
            arg += c;
        }
        arg += QLatin1Char('"');
    } else {
        arg = argument;
    }
    // Percent signs are doubled in quoted and bare arguments alike, so "50%" (not reserved, hence
    // unquoted) becomes "50%%" and is not read as a field code.
    arg.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // The key file's own escapes come on top of the Exec quoting.
    return desktopKeyValue(arg);
}

QString desktopKeyValue(const QString& text)
{
    // Escapes only backslash, newline, tab and carriage return: continuing the example above, the
    // quoted /a\$b is written to the file as /a\\$b.
    QString value;
    for (QChar c : text) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}

QString editVerbDesktopEntry(const QString& program)
{
    // The %F after the quoted program is where the desktop passes the selected files.
    const QString exec = desktopExecArgument(program) + QStringLiteral(" %F");
    // Both placeholders are filled by one two-argument arg call, which substitutes in a single
    // pass, so text in the program or icon path that looks like %1 or %2 is not replaced again; %1
    // fills both Exec lines.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tavrel Edit Professional\n"
                          "Exec=%1\n"
                          "Terminal=false\n"
                          "Icon=%2\n"
                          "MimeType=text/html;\n"
                          "Actions=edit;\n"
                          "\n"
                          "[Desktop Action edit]\n"
                          "Name=Edit with Tavrel Edit Professional\n"
                          "Exec=%1\n")
        .arg(exec, desktopKeyValue(platform::paths::programIconFile()));
}

QString editVerbDesktopFile()
{
    return platform::paths::dataHome() + QStringLiteral("/applications/tavrel-edit.desktop");
}

void RegisterEditVerb()
{
    const QString program = platform::paths::programPath();
    // One command string serves both command keys below.
    const QString command = commandLine(program);
    struct Entry {
        QString key;
        std::optional<QString> defaultValue;
    };
    // The keys are created in the listed order. Only entries with a default value get the key's
    // unnamed value written, so the OpenWithList key itself gets none.
    const Entry entries[] = {
        {QStringLiteral("\\htmlfile\\Shell\\TavrelEdit"), QStringLiteral("Edit with &Tavrel Edit Professional")},
        {QStringLiteral("\\htmlfile\\Shell\\TavrelEdit\\command"), command},
        {QStringLiteral("\\.htm\\OpenWithList\\Tavrel Edit Professional"), std::nullopt},
        {QStringLiteral("\\.htm\\OpenWithList\\Tavrel Edit Professional\\shell\\edit\\command"), command},
    };
    Registry& registry = Registry::instance();
    for (const Entry& e : entries) {
        registry.createKey(RegistryRoot::ClassesRoot, e.key);
        if (e.defaultValue)
            registry.writeValue(RegistryRoot::ClassesRoot, e.key, QString(), *e.defaultValue);
    }

    const QString path = editVerbDesktopFile();
    const QByteArray content = editVerbDesktopEntry(program).toUtf8();
    // If the file cannot be opened, the && short-circuits and the file is written. If its bytes
    // equal the new content, the function returns without rewriting it.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return;
    // Closed before the replacement is written, whether or not the open succeeded.
    existing.close();
    // Creates the applications folder and its parents when they are missing, before the atomic
    // write needs them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    platform::writeFileAtomically(path, content);
}

QString ReadRegisteredOwner()
{
    // Tried in order: the machine's RegisteredOwner, then the account's full name or login from
    // the password database, then $USER. Because machineValue swallows registry errors, a failing
    // registry also falls through.
    const QString owner = machineValue(kWindowsKey, QStringLiteral("RegisteredOwner"));
    if (!owner.isEmpty())
        return owner;
    // getpwuid gives null when the user id has no entry, which leaves only the environment
    // variable.
    if (const passwd* pw = ::getpwuid(::getuid()))
        return accountOwnerName(QString::fromLocal8Bit(pw->pw_gecos), QString::fromLocal8Bit(pw->pw_name));
    return qEnvironmentVariable("USER");
}

QString accountOwnerName(const QString& gecos, const QString& login)
{
    // Only the first comma-separated field of the comment counts, trimmed: "Full Name,Room 4"
    // gives "Full Name", while an empty comment or ",Room 4" gives the login.
    const QString fullName = gecos.section(QLatin1Char(','), 0, 0).trimmed();
    return fullName.isEmpty() ? login : fullName;
}

QString ReadSystemRoot()
{
    // Empty when the value is missing or the registry cannot be read, through machineValue.
    return machineValue(kWindowsKey, QStringLiteral("SystemRoot"));
}

QString ReadNetscapePath()
{
    // Read from a subkey of the same machine key; empty when the subkey or the value is missing,
    // or when it cannot be read.
    return machineValue(kWindowsKey + QStringLiteral("\\App Paths\\Netscape.exe"), QStringLiteral("Path"));
}
