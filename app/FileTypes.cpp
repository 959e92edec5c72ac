/*
 * Builds the open and save dialogs' filter strings from the values under the FileTypes
 * configuration key, and finds the default document and backup extensions. The read functions
 * fetch the values from the current user's registry, and the filter functions only format the
 * values they are given, so a caller reads first and then builds. When the key holds no pattern,
 * the open-side read writes the built-in list to it and returns nothing, so openFilter uses its
 * own built-in list that time.
 */
#include "app/FileTypes.h"

#include "platform/Registry.h"
#include "settings/SettingsStore.h"

namespace {

const QString FileTypesKey = ConfigurationKey + QStringLiteral("\\FileTypes");

// The comparison ignores case, so a value named "defaultdoc" is also kept out of the filters.
bool isPattern(const QString& name)
{
    return name.compare(QLatin1String("DefaultDoc"), Qt::CaseInsensitive) != 0
        && name.compare(QLatin1String("DefaultBak"), Qt::CaseInsensitive) != 0;
}

FileTypeValues readValues()
{
    auto& registry = platform::Registry::instance();
    FileTypeValues values;
    for (const QString& name : registry.valueNames(platform::RegistryRoot::CurrentUser, FileTypesKey))
        values.append({name, registry.readValue(platform::RegistryRoot::CurrentUser, FileTypesKey, name).value_or(QString())});
    return values;
}

} // namespace

QString patternFilter(const FileTypeValues& values)
{
    QString filter;
    // Example: the values ("0","*.html") and ("DefaultDoc",".html") give "*.html|*.html|". The
    // same text serves as both the description and the pattern.
    for (const auto& [name, text] : values)
        if (isPattern(name))
            filter += text + QLatin1Char('|') + text + QLatin1Char('|');
    return filter;
}

QString openFilter(const FileTypeValues& values)
{
    QString filter = patternFilter(values);
    if (filter.isEmpty())
        filter = QStringLiteral("*.html|*.html|*.htm|*.htm|*.shtml|*.shtml|*.shtm|*.shtm|*.asp|*.asp|*.java|*.java|"
                                "*.js|*.js|*.txt|*.txt|*.*|*.*");
    // For "*.html|*.html|" the result is "*.html|*.html|*.*|*.*". The built-in list already ends
    // with that pair, so the pair is not added twice.
    if (!filter.contains(QLatin1String("*.*|*.*")))
        filter += QStringLiteral("*.*|*.*");
    return filter;
}

QString saveFilter(bool keyExists, const FileTypeValues& values)
{
    if (!keyExists)
        return QStringLiteral("HTML File|.html|HTML File|.htm|ASP File|.asp");
    const QString filter = patternFilter(values);
    if (filter.isEmpty())
        return QStringLiteral("*.html|.html|*.htm|.htm|*.shtml|.shtml|*.shtm|.shtm|*.asp|.asp|*.java|.java|*.js|.js|"
                              "*.txt|.txt");
    return filter;
}

FileTypeValues defaultFileTypes()
{
    return {{"0", "*.html"}, {"1", "*.htm"}, {"2", "*.shtml"}, {"3", "*.shtm"}, {"4", "*.asp"}, {"5", "*.java"},
            {"6", "*.js"},   {"7", "*.txt"}, {"8", "*.*"},     {"DefaultDoc", ".html"}, {"DefaultBak", ".bak"}};
}

FileTypeValues readFileTypesForOpen()
{
    auto& registry = platform::Registry::instance();
    registry.createKey(platform::RegistryRoot::CurrentUser, FileTypesKey);
    FileTypeValues values = readValues();
    if (patternFilter(values).isEmpty()) {
        for (const auto& [name, text] : defaultFileTypes())
            registry.writeValue(platform::RegistryRoot::CurrentUser, FileTypesKey, name, text);
        // It returns an empty list rather than the values just written, so openFilter falls back
        // to its own built-in list this time.
        return {};
    }
    return values;
}

FileTypeValues readFileTypesForSave(bool& exists)
{
    exists = platform::Registry::instance().keyExists(platform::RegistryRoot::CurrentUser, FileTypesKey);
    return exists ? readValues() : FileTypeValues{};
}

QString defaultDocumentExtension(const FileTypeValues& values)
{
    for (const auto& [name, text] : values) {
        if (name.compare(QLatin1String("DefaultDoc"), Qt::CaseInsensitive) == 0) {
            QString ext = text;
            // Every leading dot is stripped, so "..htm" gives "htm". A value made only of dots
            // becomes empty, and the search moves on to any later DefaultDoc entry.
            while (ext.startsWith(QLatin1Char('.')))
                ext.remove(0, 1);
            if (!ext.isEmpty())
                return ext;
        }
    }
    return QStringLiteral("html");
}

QString backupExtension()
{
    return readConfig(QStringLiteral("FileTypes"), QStringLiteral("DefaultBak"), QStringLiteral(".bak"));
}
