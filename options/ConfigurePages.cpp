/*
 * Moves each Configure page between the settings store and plain structs, so the dialog never
 * touches the store itself. Values live under ConfigurationKey in the current user's registry;
 * put() and stored() wrap the setting writer and reader, and booleans are kept as the two words
 * SettingTrue and SettingFalse. Most fields are written value by value, but the browser, file type
 * and auto-correct sections hold lists: their key is deleted and rebuilt whole. The tray and
 * auto-save switches are kept in two places; loading prefers the dialog's own place and writing
 * updates both. loadConfigurePages() and writeConfigurePages() run every page in one fixed order.
 */
#include "options/ConfigurePages.h"

#include "net/InternetLinks.h"
#include "net/UpdateCheck.h"
#include "platform/Registry.h"
#include "preview/LocalFiles.h"
#include "preview/Stylist.h"
#include "settings/ColourText.h"
#include "settings/NumberSettings.h"
#include "settings/SettingsStore.h"

using platform::Registry;
using platform::RegistryRoot;

namespace {

QString word(bool on)
{
    // Every boolean a page writes goes through this, so loading can compare against SettingTrue.
    return on ? SettingTrue : SettingFalse;
}

std::optional<QString> stored(const QString& section, const QString& name)
{
    // An empty optional means the value is absent, which the check box helpers treat differently
    // from any stored text.
    return storedSetting(ConfigurationKey, section, name);
}

// A check box that shows on when its value is missing.
bool onUnlessOff(const QString& section, const QString& name)
{
    const auto value = stored(section, name);
    // The comparison is case-sensitive: "true" in lower case shows off, and so does any other
    // stored text.
    return !value || *value == SettingTrue;
}

// A check box that shows on only for "True".
bool onWhenTrue(const QString& section, const QString& name)
{
    // An absent value compares unequal to the word, so a missing one shows off.
    return stored(section, name) == SettingTrue;
}

void put(const QString& section, const QString& name, const QString& value)
{
    WriteSetting(ConfigurationKey, section, SettingKind::String, value, name);
}

void put(const QString& section, const QString& name, bool on)
{
    // Booleans become their word and go out as string settings like every other field.
    put(section, name, word(on));
}

QString sectionPath(const QString& section)
{
    // Example: AutoSaveSection gives ConfigurationKey + "\Saving\AutoSave", a key nested under
    // Saving.
    return ConfigurationKey + QLatin1Char('\\') + section;
}

QList<QPair<QString, QString>> values(const QString& section)
{
    Registry& registry = Registry::instance();
    const QString key = sectionPath(section);
    QList<QPair<QString, QString>> list;
    // A missing key yields an empty list, so the page shows no stored rows.
    if (!registry.keyExists(RegistryRoot::CurrentUser, key))
        return list;
    for (const QString& name : registry.valueNames(RegistryRoot::CurrentUser, key))
        list.append({name, registry.readValue(RegistryRoot::CurrentUser, key, name).value_or(QString())});
    return list;
}

bool sameName(const QString& a, const char* b)
{
    // Names compare without regard to case, so "defaultdoc" counts as "DefaultDoc".
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

const QString AutoSaveSection = QStringLiteral("Saving\\AutoSave");

} // namespace

const QStringList& soundValueNames()
{
    // Eight names, matching the eight slots SoundsPage::files starts with; loadSoundsPage indexes
    // those slots directly, so both counts must grow together.
    static const QStringList names = {"Startup",       "ShutDown",    "CloseDoc",        "OpenDoc", "FTPStartup",
                                      "FTPShutDown", "TransComplete", "DownloadComplete"};
    return names;
}

// --- Loading ----------------------------------------------------------------

GeneralPage loadGeneralPage()
{
    GeneralPage p;
    const QString tabs = readConfig(QStringLiteral("Startup"), QStringLiteral("Tabs"), QStringLiteral("NewDoc"));
    // Only the exact words "OpenDoc" and "Nothing" survive; anything else, including another case,
    // falls back to "NewDoc".
    p.startup = tabs == QLatin1String("OpenDoc") || tabs == QLatin1String("Nothing") ? tabs : QStringLiteral("NewDoc");
    p.recentlyUsed = onUnlessOff(QStringLiteral("Startup"), QStringLiteral("RecentlyUsed"));
    p.openLastDoc = onUnlessOff(QString(), QStringLiteral("Open Last Doc"));
    // The tray switch is also kept where start-up reads it; that one counts
    // when the dialog's own value was never written.
    if (const auto tray = stored(QString(), QStringLiteral("SysTray")))
        p.sysTray = *tray == SettingTrue;
    else
        p.sysTray = onUnlessOff(QStringLiteral("Editor"), QStringLiteral("SysTray"));
    // The same for auto-save: the timer's switch and period in milliseconds.
    if (const auto autoSave = stored(AutoSaveSection, QStringLiteral("AutoSave"))) {
        // When the nested section holds the switch, the period comes from the minutes setting.
        p.autoSave = *autoSave == SettingTrue;
        p.autoSaveMinutes = readNumberSetting(NumberSettings::AutoSaveMinutes);
    } else if (stored(QStringLiteral("Editor"), QStringLiteral("AutoSave"))) {
        // The older place stores the switch as a boolean and the period in milliseconds.
        p.autoSave = ReadSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::Boolean, QString(),
                                 QStringLiteral("AutoSave"))
            == SettingTrue;
        // Integer division truncates: 600000 ms gives 10 minutes, 90000 ms gives 1.
        p.autoSaveMinutes = readNumberSetting(NumberSettings::AutoSaveMilliseconds) / 60000;
    } else {
        // With the switch stored nowhere, autoSave keeps the struct's default of on.
        p.autoSaveMinutes = readNumberSetting(NumberSettings::AutoSaveMinutes);
    }
    p.backup = onUnlessOff(QStringLiteral("Saving"), QStringLiteral("Backup"));
    p.saveDirs = onUnlessOff(QStringLiteral("Saving"), QStringLiteral("SaveDirs"));
    p.smartSave = onUnlessOff(QStringLiteral("Saving"), QStringLiteral("SmartSave"));
    p.refreshBrowser = onUnlessOff(QStringLiteral("Saving"), QStringLiteral("RefreshBrowser"));
    p.winStartup = onUnlessOff(QString(), QStringLiteral("WinStartup"));
    p.ruf = onUnlessOff(QString(), QStringLiteral("RUF"));
    // The count is loaded even when the list is off, so turning it back on shows the old number.
    p.rufEntries = readNumberSetting(NumberSettings::RecentEntries);
    p.lineNos = onUnlessOff(QString(), QStringLiteral("LineNos"));
    return p;
}

EditorPage loadEditorPage()
{
    const QString s = QStringLiteral("Editor");
    EditorPage p;
    p.wordWrap = onUnlessOff(s, QStringLiteral("WordWrap"));
    p.autoIndent = onUnlessOff(s, QStringLiteral("AutoIndent"));
    p.dragDrop = onUnlessOff(s, QStringLiteral("DragDrop"));
    p.syntaxHighlighting = onUnlessOff(s, QStringLiteral("Syntax Highlighting"));
    p.html4 = onUnlessOff(s, QStringLiteral("HTML4"));
    p.showPreviews = onUnlessOff(s, QStringLiteral("Show Previews"));
    p.tabSize = readNumberSetting(NumberSettings::TabSize);
    p.wordWrapLine = onUnlessOff(s, QStringLiteral("WordWrap Line"));
    p.lineColumn = readNumberSetting(NumberSettings::LineColumn);
    p.showGutter = onUnlessOff(s, QStringLiteral("ShowGutter"));
    // The stored width as it stands; empty when missing, and when it is not a number.
    const auto width = storedNumber(ConfigurationKey, s, NumberSettings::GutterWidth.name,
                                    NumberSettings::GutterWidth.min, NumberSettings::GutterWidth.max);
    // A stored width is turned back into text for the field.
    p.gutterWidth = width ? QString::number(*width) : QString();
    return p;
}

BrowsersPage loadBrowsersPage()
{
    BrowsersPage p;
    p.rows = readBrowserList();
    p.defaultBrowser = readConfig(BrowsersSection, QStringLiteral("DefaultBrowser"), QStringLiteral("Internal"));
    return p;
}

DirectoriesPage loadDirectoriesPage(const QString& programTemplates)
{
    const QString s = QStringLiteral("Directories");
    DirectoriesPage p;
    p.documents = readConfig(s, QStringLiteral("Documents"));
    p.graphics = readConfig(s, QStringLiteral("Graphics"));
    p.background = readConfig(s, QStringLiteral("Background"));
    p.sounds = readConfig(s, QStringLiteral("Sounds"));
    p.autoSave = readConfig(s, QStringLiteral("AutoSave"));
    // The program's templates folder stands in when no folder is stored.
    p.templates = readConfig(s, QStringLiteral("Templates"), programTemplates);
    return p;
}

SoundsPage loadSoundsPage()
{
    SoundsPage p;
    for (qsizetype i = 0; i < soundValueNames().size(); ++i)
        p.files[i] = readConfig(QStringLiteral("Sounds"), soundValueNames()[i]);
    return p;
}

AppearancePage loadAppearancePage(const QStringList& fonts, const std::function<QString(const QString&)>& shownFont)
{
    const QString s = QStringLiteral("Appearance");
    AppearancePage p;
    // The font the editors show, so OK without a change keeps their look.
    const QString font = shownFont(readConfig(s, QStringLiteral("FontName"), QStringLiteral("Courier New")));
    p.fontName = font;
    // No break: the last case-insensitive match gives the spelling, and without a match the
    // shownFont() spelling stays.
    for (const QString& listed : fonts)
        if (listed.compare(font, Qt::CaseInsensitive) == 0)
            p.fontName = listed;
    // The size the editors use, also one the list does not offer.
    p.fontSize = QString::number(readNumberSetting(NumberSettings::FontSize));
    p.bold = onWhenTrue(s, QStringLiteral("Bold"));
    p.italic = onWhenTrue(s, QStringLiteral("Italic"));
    p.underline = onWhenTrue(s, QStringLiteral("Underline"));
    if (const auto fore = stored(s, QStringLiteral("ForeGround")))
        p.textColour = colourFromText(*fore).value_or(p.textColour);
    if (const auto back = stored(s, QStringLiteral("BackGround")))
        p.backgroundColour = colourFromText(*back).value_or(p.backgroundColour);
    return p;
}

SpellPage loadSpellPage(const QStringList& names, const QStringList& dictionaryFiles, const QString& mainList)
{
    QStringList inUse;
    // Example: "sscea.tlx, X.TLX" gives the upper-case set {"SSCEA.TLX", "X.TLX"}.
    for (const QString& file : mainList.split(QLatin1Char(','), Qt::SkipEmptyParts))
        inUse << file.trimmed().toUpper();
    SpellPage p;
    for (qsizetype i = 0; i < names.size(); ++i)
        p.entries.append({names[i], inUse.contains(dictionaryFiles.value(i).toUpper())});
    return p;
}

FileFiltersPage loadFileFiltersPage()
{
    FileFiltersPage p;
    bool docStored = false;
    for (const auto& [name, text] : values(QStringLiteral("FileTypes"))) {
        if (sameName(name, "DefaultDoc")) {
            p.defaultDoc = text;
            docStored = true;
        } else if (sameName(name, "DefaultBak")) {
            p.defaultBak = text;
        } else {
            // Every value other than the two defaults is a type row, in the order the store lists
            // them, and is also a choice for the default document type.
            p.types << text;
            p.documentTypes << text;
        }
    }
    // The stored default stays selectable even when no row spells it so.
    if (docStored && !p.defaultDoc.isEmpty() && !p.documentTypes.contains(p.defaultDoc))
        p.documentTypes << p.defaultDoc;
    // Example: a stored DefaultDoc ".htm" with rows "html" and "txt" adds ".htm" as a third
    // choice.
    return p;
}

AutoCorrectPage loadAutoCorrectPage()
{
    AutoCorrectPage p;
    int row = 0;
    for (const auto& pair : values(QStringLiteral("AutoCorrect"))) {
        // More words than rows: the grid grows, so none is lost on OK.
        if (row >= p.rows.size())
            p.rows.append(AutoCorrectRow());
        // The grid starts with RowCount blank rows: 120 stored words fill all 100 and add 20 more.
        p.rows[row++] = pair;
    }
    return p;
}

PrintingPage loadPrintingPage()
{
    const QString s = QStringLiteral("Print");
    PrintingPage p;
    p.wrapLines = onWhenTrue(s, QStringLiteral("WrapLines"));
    p.lineNumbers = onWhenTrue(s, QStringLiteral("PrintLineNo"));
    p.title = onWhenTrue(s, QStringLiteral("PrintTitle"));
    p.date = onWhenTrue(s, QStringLiteral("PrintDate"));
    p.pageNumbers = onWhenTrue(s, QStringLiteral("PrintPageNo"));
    return p;
}

ProgramsPage loadProgramsPage()
{
    // The configured values come back with a missing one replaced by its default.
    return {configuredCssEditor(), configuredTerminal()};
}

InternetPage loadInternetPage()
{
    InternetPage p;
    p.updateServer = updateServer();
    p.timeLimit = readNumberSetting(NumberSettings::HttpTimeLimit);
    p.sizeLimit = readNumberSetting(NumberSettings::HttpSizeLimit);
    for (const InternetLink& link : internetLinks())
        p.links << linkAddress(link);
    return p;
}

ConfigurePages loadConfigurePages(const ConfigureSources& sources)
{
    ConfigurePages pages;
    pages.general = loadGeneralPage();
    pages.editor = loadEditorPage();
    pages.browsers = loadBrowsersPage();
    pages.directories = loadDirectoriesPage(sources.programTemplates);
    pages.sounds = loadSoundsPage();
    pages.appearance = loadAppearancePage(sources.fonts, sources.shownFont);
    pages.spell = loadSpellPage(sources.spellLanguages, sources.spellDictionaryFiles, sources.mainDictionaryList);
    pages.fileFilters = loadFileFiltersPage();
    pages.autoCorrect = loadAutoCorrectPage();
    pages.printing = loadPrintingPage();
    pages.programs = loadProgramsPage();
    pages.internet = loadInternetPage();
    return pages;
}

// --- Writing ----------------------------------------------------------------

void writeGeneralPage(const GeneralPage& p)
{
    put(QStringLiteral("Startup"), QStringLiteral("Tabs"), p.startup);
    put(QStringLiteral("Startup"), QStringLiteral("RecentlyUsed"), p.recentlyUsed);
    put(QString(), QStringLiteral("Open Last Doc"), p.openLastDoc);
    put(QString(), QStringLiteral("SysTray"), p.sysTray);
    put(AutoSaveSection, QStringLiteral("AutoSave"), p.autoSave);
    // Minutes are stored as decimal text here, unlike the millisecond value written to Editor.
    put(AutoSaveSection, QStringLiteral("AutoSave Timer"), QString::number(p.autoSaveMinutes));
    put(QStringLiteral("Saving"), QStringLiteral("Backup"), p.backup);
    put(QStringLiteral("Saving"), QStringLiteral("SaveDirs"), p.saveDirs);
    put(QStringLiteral("Saving"), QStringLiteral("SmartSave"), p.smartSave);
    put(QStringLiteral("Saving"), QStringLiteral("RefreshBrowser"), p.refreshBrowser);
    put(QString(), QStringLiteral("WinStartup"), p.winStartup);
    put(QString(), QStringLiteral("RUF"), p.ruf);
    if (p.ruf)
        put(QString(), QStringLiteral("RUFEntries"), QString::number(p.rufEntries));
    put(QString(), QStringLiteral("LineNos"), p.lineNos);

    // The values start-up and the timer read say the same as the dialog.
    put(QStringLiteral("Editor"), QStringLiteral("SysTray"), p.sysTray);
    // A boolean kind here, the form loadGeneralPage() reads from the Editor section.
    WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::Boolean, word(p.autoSave),
                 QStringLiteral("AutoSave"));
    // The product is formed in 64 bits so a large minute count cannot overflow int; 10 minutes
    // gives 600000.
    put(QStringLiteral("Editor"), QStringLiteral("AutoSaveTimer"), QString::number(qint64(p.autoSaveMinutes) * 60000));
}

void writeEditorPage(const EditorPage& p)
{
    const QString s = QStringLiteral("Editor");
    put(s, QStringLiteral("WordWrap"), p.wordWrap);
    put(s, QStringLiteral("AutoIndent"), p.autoIndent);
    put(s, QStringLiteral("DragDrop"), p.dragDrop);
    put(s, QStringLiteral("Syntax Highlighting"), p.syntaxHighlighting);
    put(s, QStringLiteral("HTML4"), p.html4);
    put(s, QStringLiteral("Show Previews"), p.showPreviews);
    put(s, QStringLiteral("Tab Size"), QString::number(p.tabSize));
    put(s, QStringLiteral("WordWrap Line"), p.wordWrapLine);
    if (p.wordWrapLine)
        put(s, QStringLiteral("WordWrap Line Col"), QString::number(p.lineColumn));
    put(s, QStringLiteral("ShowGutter"), p.showGutter);
    // With the gutter off, "0" replaces the typed width.
    put(s, QStringLiteral("Gutter Width"), p.showGutter ? p.gutterWidth : QStringLiteral("0"));
}

void writeBrowsersPage(const BrowsersPage& p)
{
    Registry& registry = Registry::instance();
    const QString key = sectionPath(BrowsersSection);
    // The preview tab's browser lives in the same key but is not a row: it is kept.
    const auto previewBrowser = registry.readValue(RegistryRoot::CurrentUser, key, QStringLiteral("Default"));
    // The delete removes every value in the section, so rows dropped in the dialog disappear.
    DeleteSettingsKey(key);
    registry.createKey(RegistryRoot::CurrentUser, key);
    if (previewBrowser)
        registry.writeValue(RegistryRoot::CurrentUser, key, QStringLiteral("Default"), *previewBrowser);
    for (const BrowserEntry& row : p.rows)
        registry.writeValue(RegistryRoot::CurrentUser, key, row.location, row.description);
    // Written after the rebuild; written before it, the deletion would wipe it.
    put(BrowsersSection, QStringLiteral("DefaultBrowser"), p.defaultBrowser);
}

void writeDirectoriesPage(const DirectoriesPage& p)
{
    const QString s = QStringLiteral("Directories");
    put(s, QStringLiteral("Documents"), p.documents);
    put(s, QStringLiteral("Graphics"), p.graphics);
    put(s, QStringLiteral("Background"), p.background);
    put(s, QStringLiteral("Sounds"), p.sounds);
    put(s, QStringLiteral("AutoSave"), p.autoSave);
    put(s, QStringLiteral("Templates"), p.templates);
}

void writeSoundsPage(const SoundsPage& p)
{
    for (qsizetype i = 0; i < soundValueNames().size(); ++i)
        put(QStringLiteral("Sounds"), soundValueNames()[i], p.files.value(i));
}

void writeAppearancePage(const AppearancePage& p)
{
    const QString s = QStringLiteral("Appearance");
    put(s, QStringLiteral("FontName"), p.fontName);
    put(s, QStringLiteral("FontSize"), p.fontSize);
    put(s, QStringLiteral("ForeGround"), colourToText(p.textColour));
    put(s, QStringLiteral("BackGround"), colourToText(p.backgroundColour));
    put(s, QStringLiteral("Bold"), p.bold);
    put(s, QStringLiteral("Italic"), p.italic);
    put(s, QStringLiteral("Underline"), p.underline);
}

void writeSpellPage(const SpellPage& p)
{
    // Only the listed dictionaries are written; other stored names under "Spell" stay as they are.
    for (const SpellEntry& entry : p.entries)
        put(QStringLiteral("Spell"), entry.name, entry.checked);
}

void writeFileFiltersPage(const FileFiltersPage& p)
{
    Registry& registry = Registry::instance();
    const QString key = sectionPath(QStringLiteral("FileTypes"));
    DeleteSettingsKey(key);
    registry.createKey(RegistryRoot::CurrentUser, key);
    for (qsizetype i = 0; i < p.types.size(); ++i)
        registry.writeValue(RegistryRoot::CurrentUser, key, QString::number(i), p.types[i]);
    registry.writeValue(RegistryRoot::CurrentUser, key, QStringLiteral("DefaultDoc"),
                        p.defaultDoc.isEmpty() ? QStringLiteral(".html") : p.defaultDoc);
    registry.writeValue(RegistryRoot::CurrentUser, key, QStringLiteral("DefaultBak"),
                        p.defaultBak.isEmpty() ? QStringLiteral(".bak") : p.defaultBak);
}

void writeAutoCorrectPage(const AutoCorrectPage& p)
{
    Registry& registry = Registry::instance();
    const QString key = sectionPath(QStringLiteral("AutoCorrect"));
    DeleteSettingsKey(key);
    registry.createKey(RegistryRoot::CurrentUser, key);
    for (const AutoCorrectRow& row : p.rows)
        if (!row.first.trimmed().isEmpty())
            registry.writeValue(RegistryRoot::CurrentUser, key, row.first, row.second);
}

void writePrintingPage(const PrintingPage& p)
{
    const QString s = QStringLiteral("Print");
    put(s, QStringLiteral("WrapLines"), p.wrapLines);
    put(s, QStringLiteral("PrintLineNo"), p.lineNumbers);
    put(s, QStringLiteral("PrintTitle"), p.title);
    put(s, QStringLiteral("PrintDate"), p.date);
    put(s, QStringLiteral("PrintPageNo"), p.pageNumbers);
}

void writeProgramsPage(const ProgramsPage& p)
{
    setConfiguredCssEditor(p.cssEditor);
    setConfiguredTerminal(p.terminal);
}

void writeInternetPage(const InternetPage& p)
{
    setUpdateServer(p.updateServer);
    const auto number = [](const NumberSetting& setting, int value) {
        // Out-of-range numbers are clamped before storing: a value under the minimum is stored as
        // the minimum.
        put(setting.section, setting.name, QString::number(qBound(setting.min, value, setting.max)));
    };
    number(NumberSettings::HttpTimeLimit, p.timeLimit);
    number(NumberSettings::HttpSizeLimit, p.sizeLimit);
    const QList<InternetLink>& links = internetLinks();
    for (qsizetype n = 0; n < links.size(); ++n)
        setLinkAddress(links.at(n), p.links.value(n));
}

void writeConfigurePages(const ConfigurePages& pages)
{
    writeGeneralPage(pages.general);
    writeEditorPage(pages.editor);
    writeBrowsersPage(pages.browsers);
    writeDirectoriesPage(pages.directories);
    writeSoundsPage(pages.sounds);
    writeAppearancePage(pages.appearance);
    writeSpellPage(pages.spell);
    writeFileFiltersPage(pages.fileFilters);
    writeAutoCorrectPage(pages.autoCorrect);
    writePrintingPage(pages.printing);
    writeProgramsPage(pages.programs);
    writeInternetPage(pages.internet);
}

// --- Page operations --------------------------------------------------------

QList<BrowserEntry> browsersAfterSearch(const QList<BrowserEntry>& current, bool clearFirst,
                                        const QList<BrowserEntry>& found)
{
    // Found browsers are appended with no check for duplicates.
    QList<BrowserEntry> rows = clearFirst ? QList<BrowserEntry>() : current;
    rows += found;
    return rows;
}

QString fileTypeRow(const QString& typed)
{
    // Only one dot goes: ".txt" gives "txt", "..txt" gives ".txt", and "txt" stays as typed.
    return typed.startsWith(QLatin1Char('.')) ? typed.mid(1) : typed;
}

int firstBlankAutoCorrectRow(const QList<AutoCorrectRow>& rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].first.trimmed().isEmpty() && rows[i].second.trimmed().isEmpty())
            return int(i);
    return -1;
}
