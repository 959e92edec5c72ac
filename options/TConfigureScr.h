#pragma once

#include "options/ConfigurePages.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class TAutoCorrectPage;
class TBrowsersPage;
class TInternetPage;
class TProgramsPage;
class TMainForm;

namespace platform {
class TSyntaxMemo;
}

// "Configuration": the settings on twelve pages, loaded when the dialog is made
// and written when OK is pressed.
class TConfigureScr : public QDialog {
    Q_OBJECT
public:
    // Loads every page (showing the "Scanning" progress window meanwhile).
    // `form` gets the changes that act at once; null in benchmarks of the pages alone.
    TConfigureScr(TMainForm* form, const ConfigureSources& sources, QWidget* parent = nullptr);
    ~TConfigureScr() override;

    // The pages as the controls show them, and the other way round.
    ConfigurePages pages() const;
    void setPages(const ConfigurePages& pages);

    // OK: writes the pages in order, applies what acts at once, closes.
    void OKBtnClick();

    // Page "Browsers" (the search's result is given by the caller's finder).
    void BrowserAddClick();
    void BrowserEditClick();
    void BrowserDeleteClick();
    void BrowserSearchClick();
    // Page "File Filters".
    void FileTypeAddClick();
    void FileTypeEditClick();
    void FileTypeDeleteClick();
    // Page "Auto Correct".
    void AutoCorrectAddClick();
    void AutoCorrectDeleteClick();

    QTabWidget* PageControl1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

    // General
    QButtonGroup* StartupGroup = nullptr;
    QRadioButton* StartupNew = nullptr;
    QRadioButton* StartupOpen = nullptr;
    QRadioButton* StartupNothing = nullptr;
    QCheckBox* RecentlyUsedCheck = nullptr;
    QCheckBox* OpenLastDocCheck = nullptr;
    QCheckBox* SysTrayCheck = nullptr;
    QCheckBox* AutoSaveCheck = nullptr;
    QSpinBox* AutoSaveMinutes = nullptr;
    QCheckBox* BackupCheck = nullptr;
    QCheckBox* SaveDirsCheck = nullptr;
    QCheckBox* SmartSaveCheck = nullptr;
    QCheckBox* RefreshBrowserCheck = nullptr;
    QCheckBox* WinStartupCheck = nullptr;
    QCheckBox* RufCheck = nullptr;
    QSpinBox* RufEntries = nullptr;
    QLabel* RufEntriesLabel = nullptr;
    QCheckBox* LineNosCheck = nullptr;

    // Editor
    QCheckBox* WordWrapCheck = nullptr;
    QCheckBox* AutoIndentCheck = nullptr;
    QCheckBox* DragDropCheck = nullptr;
    QCheckBox* SyntaxCheck = nullptr;
    QCheckBox* Html4Check = nullptr;
    QCheckBox* ShowPreviewsCheck = nullptr;
    QSpinBox* TabSize = nullptr;
    QCheckBox* WordWrapLineCheck = nullptr;
    QSpinBox* LinePosition = nullptr;
    QLabel* LinePositionLabel = nullptr;
    QCheckBox* ShowGutterCheck = nullptr;
    QLineEdit* GutterWidth = nullptr;
    QLabel* GutterWidthLabel = nullptr;

    // Browsers
    QTreeWidget* BrowserList = nullptr;
    QPushButton* BrowserAdd = nullptr;
    QPushButton* BrowserEdit = nullptr;
    QPushButton* BrowserDelete = nullptr;
    QCheckBox* DefaultBrowserCheck = nullptr;
    QPushButton* BrowserSearch = nullptr;

    // Directories and Sounds (in the pages' order)
    QList<QLineEdit*> DirectoryEdits;
    QList<QPushButton*> DirectoryBrowse;
    QList<QLineEdit*> SoundEdits;
    QList<QPushButton*> SoundBrowse;
    QPushButton* SoundsBtn = nullptr;

    // Appearance
    platform::TSyntaxMemo* Sample = nullptr;
    QComboBox* FontList = nullptr;
    QComboBox* SizeList = nullptr;
    QCheckBox* BoldCheck = nullptr;
    QCheckBox* ItalicCheck = nullptr;
    QCheckBox* UnderlineCheck = nullptr;
    QPushButton* TextColourBtn = nullptr;
    QPushButton* BackgroundColourBtn = nullptr;

    // Spell Checker
    QListWidget* DictionaryList = nullptr;

    // File Filters
    QListWidget* FileTypesList = nullptr;
    QPushButton* FileTypeAdd = nullptr;
    QPushButton* FileTypeEdit = nullptr;
    QPushButton* FileTypeDelete = nullptr;
    QComboBox* DefaultDocType = nullptr;
    QComboBox* DefaultBakType = nullptr;

    // Auto Correct
    QLineEdit* ReplaceEdit = nullptr;
    QLineEdit* WithEdit = nullptr;
    QTableWidget* AutoCorrectGrid = nullptr;
    QPushButton* AutoCorrectAdd = nullptr;
    QPushButton* AutoCorrectDelete = nullptr;

    // Printing
    QCheckBox* WrapLinesCheck = nullptr;
    QCheckBox* PrintLineNoCheck = nullptr;
    QCheckBox* PrintTitleCheck = nullptr;
    QCheckBox* PrintDateCheck = nullptr;
    QCheckBox* PrintPageNoCheck = nullptr;

    // Programs
    QLineEdit* CssEditorEdit = nullptr;
    QLineEdit* TerminalEdit = nullptr;

    // Internet
    QLineEdit* UpdateServerEdit = nullptr;
    QSpinBox* TimeLimit = nullptr;
    QSpinBox* SizeLimit = nullptr;
    QTableWidget* LinksGrid = nullptr;

    // The default browser as the page keeps it.
    QString defaultBrowser() const;

private:
    void buildGeneral();
    void buildEditor();
    void buildBrowsers();
    void buildDirectories();
    void buildSounds();
    void buildAppearance();
    void buildSpell();
    void buildFileFilters();
    void buildAutoCorrect();
    void buildPrinting();
    void buildPrograms();
    void buildInternet();
    QWidget* addPage(const QString& caption, const QString& description);
    void loadWithProgress(const ConfigureSources& sources);
    void updateEnabling();
    void applySize();
    void applySampleFont();
    void applyAtOnce(const ConfigurePages& pages);

    TMainForm* m_form;
    TBrowsersPage* m_browsers = nullptr;
    TInternetPage* m_internet = nullptr;
    TAutoCorrectPage* m_autoCorrect = nullptr;
    GeneralPage m_loadedGeneral; // as the dialog opened: OK acts on what the user changed
};
