/*
 * Reads the user's browser list from the current user's configuration key, filters it for the
 * Preview menu, tells whether documents use the internal tab, and searches the computer for
 * browsers. The stored list and the search both yield BrowserEntry values, location then
 * description. The search starts with the internal entry, adds registered programs, then known
 * programs on the search paths, dropping any program already added.
 */
#include "preview/BrowserList.h"

#include "platform/Registry.h"
#include "settings/SettingsStore.h"

#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

using platform::Registry;
using platform::RegistryRoot;

QList<BrowserEntry> readBrowserList()
{
    const QString key = ConfigurationKey + QLatin1Char('\\') + BrowsersSection;
    Registry& registry = Registry::instance();
    QList<BrowserEntry> list;
    // A missing key gives an empty list rather than an error.
    if (!registry.keyExists(RegistryRoot::CurrentUser, key))
        return list;
    for (const QString& name : registry.valueNames(RegistryRoot::CurrentUser, key)) {
        if (name.compare(QStringLiteral("Default"), Qt::CaseInsensitive) == 0
            || name.compare(QStringLiteral("DefaultBrowser"), Qt::CaseInsensitive) == 0)
            continue;
        // The value's name is the program's location and its data the description; data that
        // cannot be read gives an empty description.
        list.append({name, registry.readValue(RegistryRoot::CurrentUser, key, name).value_or(QString())});
    }
    return list;
}

QList<BrowserEntry> previewMenuEntries(const QList<BrowserEntry>& list)
{
    QList<BrowserEntry> entries;
    for (const BrowserEntry& entry : list)
        if (entry.description.toUpper() != QStringLiteral("INTERNAL"))
            entries.append(entry);
    return entries;
}

bool usesBrowserTab()
{
    const QString browser = ReadSetting(ConfigurationKey, BrowsersSection, SettingKind::String, QString(),
                                        QStringLiteral("Default"));
    // An empty value or any value containing IEXPLORE, such as a path ending in iexplore.exe,
    // picks the tab.
    return browser.isEmpty() || browser.toUpper().contains(QStringLiteral("IEXPLORE"));
}

bool meansBrowserTab(const QString& caption)
{
    // Matches anywhere in the trimmed, upper-cased caption, so "Internal Browser (default)" also
    // counts.
    return caption.trimmed().toUpper().contains(QStringLiteral("INTERNAL BROWSER"));
}

QList<BrowserEntry> findInstalledBrowsers(const QStringList& searchPaths)
{
    // The internal entry is added directly, not through add, so no program found later is compared
    // against it.
    QList<BrowserEntry> found{{QStringLiteral("Microsoft Internet Explorer"), QStringLiteral("Internal Browser")}};
    QSet<QString> programs;
    auto add = [&](const QString& location, const QString& description) {
        // Programs are compared by canonical path, so a link and its target count once; a path
        // that does not exist resolves to empty and is dropped.
        const QString program = QFileInfo(location).canonicalFilePath();
        if (program.isEmpty() || programs.contains(program))
            return;
        programs.insert(program);
        // The location is kept as found, not in its canonical form.
        found.append({location, description});
    };

    struct Registered { const char* key; const char* program; const char* description; };
    static const Registered registered[] = {
        {"IEXPLORE.EXE", "iexplore.exe", "Microsoft Internet Explorer"},
        {"mosaic.exe", "mosaic.exe", "Mosaic"},
        {"Netscape.exe", "netscape.exe", "Netscape Communicator/Navigator"},
    };
    const QString appPaths = QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");
    // Only App Paths entries with a "path" value are used, their directory joined with the program
    // name; they come before the known programs, so a program found both ways keeps its registered
    // description.
    for (const Registered& r : registered) {
        const auto path = Registry::instance().readValue(RegistryRoot::LocalMachine,
                                                         appPaths + QLatin1String(r.key), QStringLiteral("path"));
        if (path)
            add(*path + QLatin1Char('/') + QLatin1String(r.program), QLatin1String(r.description));
    }

    struct Known { const char* program; const char* description; };
    static const Known known[] = {
        {"firefox", "Mozilla Firefox"},     {"firefox-esr", "Mozilla Firefox ESR"},
        {"chromium", "Chromium"},           {"chromium-browser", "Chromium"},
        {"google-chrome", "Google Chrome"}, {"google-chrome-stable", "Google Chrome"},
        {"epiphany-browser", "GNOME Web"},  {"epiphany", "GNOME Web"},
        {"konqueror", "Konqueror"},         {"falkon", "Falkon"},
        {"midori", "Midori"},               {"opera", "Opera"},
        {"vivaldi", "Vivaldi"},             {"brave-browser", "Brave"},
        {"seamonkey", "SeaMonkey"},         {"netscape", "Netscape Communicator/Navigator"},
    };
    for (const Known& k : known) {
        // With empty searchPaths, findExecutable searches the PATH.
        const QString location = QStandardPaths::findExecutable(QLatin1String(k.program), searchPaths);
        if (!location.isEmpty())
            add(location, QLatin1String(k.description));
    }
    return found;
}
