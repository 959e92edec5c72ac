#pragma once

#include "preview/BrowserList.h"
#include "settings/NumberSettings.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// The Configure dialog's ten pages as plain data: each page is read from the
// settings by its load function and written back by its write function, so
// the dialog is only the widgets in between.

struct GeneralPage {
    QString startup = QStringLiteral("NewDoc"); // "NewDoc", "OpenDoc" or "Nothing"
    bool recentlyUsed = true;
    bool openLastDoc = true;
    bool sysTray = true;
    bool autoSave = true;
    int autoSaveMinutes = 10;
    bool backup = true;
    bool saveDirs = true;
    bool smartSave = true;
    bool refreshBrowser = true;
    bool winStartup = true;
    bool ruf = true;
    int rufEntries = 9;
    bool lineNos = true;
};

struct EditorPage {
    bool wordWrap = true;
    bool autoIndent = true;
    bool dragDrop = true;
    bool syntaxHighlighting = true;
    bool html4 = true;
    bool showPreviews = true;
    int tabSize = 3;
    bool wordWrapLine = true;
    int lineColumn = 80;
    bool showGutter = true;
    QString gutterWidth; // the stored text, empty when missing
};

struct BrowsersPage {
    QList<BrowserEntry> rows;
    QString defaultBrowser = QStringLiteral("Internal");
};

struct DirectoriesPage {
    QString documents, graphics, background, sounds, autoSave, templates;
};

// The sound values in the page's order.
const QStringList& soundValueNames();
struct SoundsPage {
    QStringList files = QStringList(8); // by soundValueNames()
};

struct AppearancePage {
    QString fontName;
    QString fontSize = QStringLiteral("10");
    bool bold = false, italic = false, underline = false;
    QColor textColour = Qt::black;
    QColor backgroundColour = Qt::white;
};

struct SpellEntry {
    QString name;
    bool checked = false;
    bool operator==(const SpellEntry&) const = default;
};
struct SpellPage {
    QList<SpellEntry> entries;
};

struct FileFiltersPage {
    QStringList types;         // rows of "File Types"
    QStringList documentTypes; // entries of "Default Document Type"
    QString defaultDoc;        // its text
    QString defaultBak;        // "Default Backup Type"
};

using AutoCorrectRow = QPair<QString, QString>; // word, replacement
struct AutoCorrectPage {
    static constexpr int RowCount = 100;
    QList<AutoCorrectRow> rows = QList<AutoCorrectRow>(RowCount);
};

struct PrintingPage {
    bool wrapLines = false, lineNumbers = false, title = false, date = false, pageNumbers = false;
};

// The outside programs: empty names the default (none, the desktop's terminal).
struct ProgramsPage {
    QString cssEditor;
    QString terminal;
};

struct InternetPage {
    QString updateServer;
    int timeLimit = NumberSettings::HttpTimeLimit.def; // seconds
    int sizeLimit = NumberSettings::HttpSizeLimit.def; // megabytes
    QStringList links; // the addresses of internetLinks(), in menu order
};

struct ConfigurePages {
    GeneralPage general;
    EditorPage editor;
    BrowsersPage browsers;
    DirectoriesPage directories;
    SoundsPage sounds;
    AppearancePage appearance;
    SpellPage spell;
    FileFiltersPage fileFilters;
    AutoCorrectPage autoCorrect;
    PrintingPage printing;
    ProgramsPage programs;
    InternetPage internet;
};

// What loading needs from outside the settings.
struct ConfigureSources {
    QStringList fonts;                 // the screen fonts, in list order
    QStringList spellLanguages;        // names of the installed dictionaries, in list order
    QString mainDictionaryList;        // the spell checker's main dictionary files
    QStringList spellDictionaryFiles;  // by spellLanguages, e.g. "SSCEAM.TLX"
    QString programTemplates;          // the templates folder when none is stored
    // The font family the editors show for a stored (or the default) font name.
    std::function<QString(const QString&)> shownFont = [](const QString& name) { return name; };
};

// Loading. A stored number that is not one shows its default (reported once,
// settings/NumberSettings.h).
GeneralPage loadGeneralPage();
EditorPage loadEditorPage();
BrowsersPage loadBrowsersPage();
DirectoriesPage loadDirectoriesPage(const QString& programTemplates);
SoundsPage loadSoundsPage();
// The font shown is the family `shownFont` gives for the stored name, spelled
// as the list spells it; it is selected even when the list lacks it.
AppearancePage loadAppearancePage(const QStringList& fonts, const std::function<QString(const QString&)>& shownFont);
SpellPage loadSpellPage(const QStringList& names, const QStringList& dictionaryFiles, const QString& mainList);
FileFiltersPage loadFileFiltersPage();
AutoCorrectPage loadAutoCorrectPage();
PrintingPage loadPrintingPage();
// Shown as the features use them: a missing address shows its default.
ProgramsPage loadProgramsPage();
InternetPage loadInternetPage();
ConfigurePages loadConfigurePages(const ConfigureSources& sources);

// Writing, each page as OK writes it (without the effects on the running program).
void writeGeneralPage(const GeneralPage& page);
void writeEditorPage(const EditorPage& page);
void writeBrowsersPage(const BrowsersPage& page);
void writeDirectoriesPage(const DirectoriesPage& page);
void writeSoundsPage(const SoundsPage& page);
void writeAppearancePage(const AppearancePage& page);
void writeSpellPage(const SpellPage& page);
void writeFileFiltersPage(const FileFiltersPage& page);
void writeAutoCorrectPage(const AutoCorrectPage& page);
void writePrintingPage(const PrintingPage& page);
void writeProgramsPage(const ProgramsPage& page);
void writeInternetPage(const InternetPage& page);
void writeConfigurePages(const ConfigurePages& pages);

// Page operations that are more than a field change.

// "Search": the found browsers after the current rows, or in their place.
QList<BrowserEntry> browsersAfterSearch(const QList<BrowserEntry>& current, bool clearFirst,
                                        const QList<BrowserEntry>& found);
// A file type as its row shows it: one leading "." removed.
QString fileTypeRow(const QString& typed);
// The auto-correct row "Add" fills: the first whose cells are all blank; -1 when none.
int firstBlankAutoCorrectRow(const QList<AutoCorrectRow>& rows);
