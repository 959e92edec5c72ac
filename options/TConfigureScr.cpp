/*
 * Builds the Configuration dialog as a tab widget of pages, loads every page's stored values
 * behind a progress window, and writes them back on OK. Most pages are built inline with their
 * widgets kept as members. Browsers, Auto Correct, Programs and Internet are separate page widgets
 * whose controls are copied into members of the same names. Values travel as a ConfigurePages:
 * loadWithProgress fills one from the loaders and setPages pushes it into the widgets. pages reads
 * the widgets back, and OKBtnClick hands the result to the writers, to the open editors and to the
 * ConfigurationWritten hook.
 */
#include "options/TConfigureScr.h"

#include "app/DocumentTab.h"
#include "app/EditorSettings.h"
#include "app/ErrorReport.h"
#include "app/ExceptionHandler.h"
#include "app/TMainForm.h"
#include "options/DialogWidgets.h"
#include "options/Options.h"
#include "options/TAutoCorrectPage.h"
#include "options/TBrowsersPage.h"
#include "net/InternetLinks.h"
#include "options/TFileTypeInfo.h"
#include "options/TInternetPage.h"
#include "options/TProgramsPage.h"
#include "options/TScanning.h"
#include "platform/Error.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QListWidgetItem>

using platform::Prompts;

namespace {

// The sample document for the Appearance preview; joined with newlines, it fills the preview
// editor.
const QStringList SampleLines = {
    QStringLiteral("<HTML>"),
    QStringLiteral("   <TITLE>"),
    QStringLiteral("   </TITLE>"),
    QStringLiteral("   <BODY>"),
    QStringLiteral("      This is some sample text<P>"),
    QStringLiteral("       <B>Enjoy using Tavrel Edit!</B>"),
    QStringLiteral("   </BODY>"),
    QStringLiteral("</HTML>"),
};

} // namespace

TConfigureScr::TConfigureScr(TMainForm* form, const ConfigureSources& sources, QWidget* parent)
    : QDialog(parent ? parent : form), m_form(form)
{
    setObjectName(QStringLiteral("TConfigureScr"));
    setWindowTitle(QStringLiteral("Configuration"));
    // This is the design size; the width may grow below to fit the tab captions.
    resize(468, 369);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Scroll buttons keep every tab reachable when the captions are wider than the dialog.
    PageControl1->setUsesScrollButtons(true);
    OKBtn = button(this, QStringLiteral("OK"), "OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = button(this, QStringLiteral("Cancel"), "CancelBtn");
    HelpBtn = button(this, QStringLiteral("Help"), "HelpBtn");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    addButtonRow(layout, OKBtn, CancelBtn, HelpBtn);

    // The build order fixes the tab order, and it creates every widget that setPages, pages and
    // updateEnabling touch, so loading must come after it.
    buildGeneral();
    buildEditor();
    buildBrowsers();
    buildDirectories();
    buildSounds();
    buildAppearance();
    buildSpell();
    buildFileFilters();
    buildAutoCorrect();
    buildPrinting();
    buildPrograms();
    buildInternet();

    connect(OKBtn, &QPushButton::clicked, this, [this] { guarded(this, [this] { OKBtnClick(); }); });
    // Cancel only rejects: nothing is written, since all writing happens in OKBtnClick.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] {
        Prompts::instance().information(QStringLiteral("Help has not been implemented yet.  Please write to ")
                                        + supportAddress() + QStringLiteral(" for help with Tavrel Edit."));
    });

    // Every page's caption shows whole at the first size: the dialog widens to
    // the tab row where the desktop's font needs more than the design width.
    PageControl1->setElideMode(Qt::ElideNone);
    const QMargins margins = layout->contentsMargins();
    // Example: a 420-pixel tab bar with 9-pixel margins on each side and a 1-pixel frame gives 420
    // + 18 + 2 + 4 = 444, so the dialog keeps its 468 width. A 520-pixel bar gives 544 and widens
    // it.
    const int tabsWidth = PageControl1->tabBar()->sizeHint().width() + margins.left() + margins.right()
        + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 4;
    // Without a form the primary screen bounds the width; with no screen at all, the tab width is
    // used unbounded.
    const QScreen* screen = form ? form->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() : tabsWidth;
    // The width only grows: qMax keeps the design width, and qMin caps the growth at the screen's
    // available width.
    resize(qMax(width(), qMin(tabsWidth, room)), height());

    // Loading runs last, once every widget exists, so the dialog opens already filled.
    loadWithProgress(sources);
}

TConfigureScr::~TConfigureScr() = default;

QWidget* TConfigureScr::addPage(const QString& caption, const QString& description)
{
    // The page is parented to the tab widget and given a description layout, which the builders
    // fetch back through page->layout().
    auto* page = new QWidget(PageControl1);
    pageLayout(page, description);
    PageControl1->addTab(page, caption);
    return page;
}

// --- Pages ------------------------------------------------------------------

void TConfigureScr::buildGeneral()
{
    QWidget* page = addPage(QStringLiteral("General"),
                            QStringLiteral("These options are used to set the main preferences for Tavrel Edit.  Click on "
                                           "the above tabs to access other more specific program settings in Tavrel Edit."));
    auto* grid = new QGridLayout;
    // The cast relies on addPage having installed a QVBoxLayout through pageLayout.
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid);

    auto* startup = new QGroupBox(QStringLiteral(" Startup Options "), page);
    auto* startupLayout = new QVBoxLayout(startup);
    // The button group, not the group box, makes the three radio buttons exclusive; it is not a
    // widget, so the dialog is its parent.
    StartupGroup = new QButtonGroup(this);
    StartupNew = new QRadioButton(QStringLiteral("&Create new document"), startup);
    StartupOpen = new QRadioButton(QStringLiteral("&Open new document"), startup);
    StartupNothing = new QRadioButton(QStringLiteral("Do &Nothing"), startup);
    for (QRadioButton* r : {StartupNew, StartupOpen, StartupNothing}) {
        StartupGroup->addButton(r);
        startupLayout->addWidget(r);
    }
    // The startup box spans grid rows 0 to 2 of column 0, and the saving box takes the same rows
    // in columns 1 and 2.
    grid->addWidget(startup, 0, 0, 3, 1);

    RecentlyUsedCheck = checkBox(page, QStringLiteral("&Recent file list"), "RecentlyUsedCheck");
    OpenLastDocCheck = checkBox(page, QStringLiteral("Open &last document at startup"), "OpenLastDocCheck",
                                QStringLiteral("This option overrides the startup options (above)"));
    SysTrayCheck = checkBox(page, QStringLiteral("&Minimise to System Tray"), "SysTrayCheck");
    grid->addWidget(RecentlyUsedCheck, 3, 0);
    grid->addWidget(OpenLastDocCheck, 4, 0);
    grid->addWidget(SysTrayCheck, 5, 0);

    auto* saving = new QGroupBox(QStringLiteral(" Saving Options "), page);
    auto* savingLayout = new QGridLayout(saving);
    AutoSaveCheck = checkBox(saving, QStringLiteral("A&utoSave"), "AutoSaveCheck");
    // Minutes run from 0 to 100, and updateEnabling enables the field only while AutoSave is
    // checked.
    AutoSaveMinutes = numberField(saving, 0, 100, "AutoSaveMinutes");
    BackupCheck = checkBox(saving, QStringLiteral("&Create Backup Files"), "BackupCheck");
    SaveDirsCheck = checkBox(saving, QStringLiteral("Save Directory &Paths"), "SaveDirsCheck");
    SmartSaveCheck = checkBox(saving, QStringLiteral("&Smart Save File Names"), "SmartSaveCheck",
                              QStringLiteral("Enters the title of the current document as the filename"));
    RefreshBrowserCheck = checkBox(saving, QStringLiteral("Re&fresh Browser preview on save"), "RefreshBrowserCheck");
    savingLayout->addWidget(AutoSaveCheck, 0, 0);
    savingLayout->addWidget(AutoSaveMinutes, 0, 1);
    savingLayout->addWidget(new QLabel(QStringLiteral("minutes"), saving), 0, 2);
    savingLayout->addWidget(BackupCheck, 1, 0, 1, 3);
    savingLayout->addWidget(SaveDirsCheck, 2, 0, 1, 3);
    savingLayout->addWidget(SmartSaveCheck, 3, 0, 1, 3);
    savingLayout->addWidget(RefreshBrowserCheck, 4, 0, 1, 3);
    grid->addWidget(saving, 0, 1, 3, 2);

    WinStartupCheck = checkBox(page, QStringLiteral("Run at &Windows Startup"), "WinStartupCheck");
    RufCheck = checkBox(page, QStringLiteral("Recently used file list"), "RufCheck");
    // The entry count runs from 0 to 100, and the field and its label are enabled only while
    // RufCheck is checked.
    RufEntries = numberField(page, 0, 100, "RufEntries");
    RufEntriesLabel = new QLabel(QStringLiteral("en&tries"), page);
    RufEntriesLabel->setBuddy(RufEntries);
    LineNosCheck = checkBox(page, QStringLiteral("Show &line numbers"), "LineNosCheck");
    grid->addWidget(WinStartupCheck, 3, 1, 1, 2);
    grid->addWidget(RufCheck, 4, 1);
    grid->addWidget(RufEntries, 4, 2);
    grid->addWidget(RufEntriesLabel, 4, 3);
    grid->addWidget(LineNosCheck, 5, 1, 1, 2);
    // The stretch pushes the grid to the top of the page.
    static_cast<QVBoxLayout*>(page->layout())->addStretch();

    // Each toggle re-runs updateEnabling for the whole dialog, which also reaches widgets of later
    // pages; these exist before a user can click.
    connect(AutoSaveCheck, &QCheckBox::toggled, this, &TConfigureScr::updateEnabling);
    connect(RufCheck, &QCheckBox::toggled, this, &TConfigureScr::updateEnabling);
}

void TConfigureScr::buildEditor()
{
    QWidget* page = addPage(QStringLiteral("Editor"),
                            QStringLiteral("This section allows you to change the options which affect the operation of "
                                           "the main editor window with in Tavrel Edit."));
    auto* grid = new QGridLayout;
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid);
    WordWrapCheck = checkBox(page, QStringLiteral("&Word Wrap"), "WordWrapCheck");
    AutoIndentCheck = checkBox(page, QStringLiteral("&Auto Indent"), "AutoIndentCheck");
    DragDropCheck = checkBox(page, QStringLiteral("&Drag 'n' Drop Editing"), "DragDropCheck");
    SyntaxCheck = checkBox(page, QStringLiteral("&Syntax Highlighting"), "SyntaxCheck");
    Html4Check = checkBox(page, QStringLiteral("Force HTML &4 tag support"), "Html4Check");
    ShowPreviewsCheck = checkBox(page, QStringLiteral("Show &Previews with File Dialogs"), "ShowPreviewsCheck");
    int row = 0;
    // The six boxes fill rows 0 to 5 of column 0, in this order.
    for (QCheckBox* box : {WordWrapCheck, AutoIndentCheck, DragDropCheck, SyntaxCheck, Html4Check, ShowPreviewsCheck})
        grid->addWidget(box, row++, 0);

    TabSize = numberField(page, 0, 100, "TabSize");
    auto* tabLabel = new QLabel(QStringLiteral("&Tab Size"), page);
    tabLabel->setBuddy(TabSize);
    WordWrapLineCheck = checkBox(page, QStringLiteral("&Enable Word-Wrap Line"), "WordWrapLineCheck");
    // The line position starts at 1, unlike the other number fields, which allow 0.
    LinePosition = numberField(page, 1, 500, "LinePosition");
    LinePositionLabel = new QLabel(QStringLiteral("&Line Position"), page);
    LinePositionLabel->setBuddy(LinePosition);
    ShowGutterCheck = checkBox(page, QStringLiteral("&Show Left Gutter"), "ShowGutterCheck");
    // A text field: a missing width shows (and keeps) empty text.
    GutterWidth = new QLineEdit(page);
    GutterWidth->setObjectName(QStringLiteral("GutterWidth"));
    // The validator accepts only integers from 0 to 100 but still allows empty text, which pages
    // then reads back as an empty width.
    GutterWidth->setValidator(new QIntValidator(0, 100, GutterWidth));
    GutterWidthLabel = new QLabel(QStringLiteral("&Gutter Width"), page);
    GutterWidthLabel->setBuddy(GutterWidth);
    grid->addWidget(tabLabel, 0, 1);
    grid->addWidget(TabSize, 0, 2);
    grid->addWidget(WordWrapLineCheck, 1, 1, 1, 2);
    grid->addWidget(LinePositionLabel, 2, 1);
    grid->addWidget(LinePosition, 2, 2);
    grid->addWidget(ShowGutterCheck, 3, 1, 1, 2);
    grid->addWidget(GutterWidthLabel, 4, 1);
    grid->addWidget(GutterWidth, 4, 2);
    static_cast<QVBoxLayout*>(page->layout())->addStretch();

    // Both boxes drive the enabling of the field and label beside them.
    connect(WordWrapLineCheck, &QCheckBox::toggled, this, &TConfigureScr::updateEnabling);
    connect(ShowGutterCheck, &QCheckBox::toggled, this, &TConfigureScr::updateEnabling);
}

void TConfigureScr::buildBrowsers()
{
    // The page widget holds the browser list logic; the dialog only mirrors its controls in
    // members.
    m_browsers = new TBrowsersPage(
        QStringLiteral("This section allows you to configure how Tavrel Edit displays your web pages, either using the "
                       "Internal ones, or by specifing your favouite browser."),
        PageControl1);
    PageControl1->addTab(m_browsers, QStringLiteral("Browsers"));
    // These copies point at the page's own widgets, so code using the dialog's member names
    // reaches the same controls.
    BrowserList = m_browsers->BrowserList;
    BrowserAdd = m_browsers->BrowserAdd;
    BrowserEdit = m_browsers->BrowserEdit;
    BrowserDelete = m_browsers->BrowserDelete;
    DefaultBrowserCheck = m_browsers->DefaultBrowserCheck;
    BrowserSearch = m_browsers->BrowserSearch;
}

void TConfigureScr::buildDirectories()
{
    QWidget* page = addPage(QStringLiteral("Directories"),
                            QStringLiteral("This is where you set your default directories for Tavrel Edit."));
    auto* grid = new QGridLayout;
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid);
    // This order is the one setPages and pages use for the six fields: documents, graphics,
    // background, sounds, autosave, templates.
    const QStringList captions = {"&Documents", "&Graphics", "&Background Images", "&Sounds", "&Autosave", "&Templates"};
    for (int i = 0; i < captions.size(); ++i) {
        auto* edit = new QLineEdit(page);
        // Each edit's name carries its index, while every browse button shares one name.
        edit->setObjectName(QStringLiteral("DirectoryEdit%1").arg(i));
        auto* label = new QLabel(captions[i], page);
        label->setBuddy(edit);
        auto* browse = button(page, QStringLiteral("..."), "DirectoryBrowse");
        grid->addWidget(label, i, 0);
        grid->addWidget(edit, i, 1);
        grid->addWidget(browse, i, 2);
        DirectoryEdits << edit;
        DirectoryBrowse << browse;
        QString caption = captions[i];
        // The mnemonic ampersand is removed so the folder prompt's title reads plainly.
        caption.remove(QLatin1Char('&'));
        // The lambda captures the row's edit pointer and a copy of its caption, so each button
        // updates only its own row.
        connect(browse, &QPushButton::clicked, this, [edit, caption] {
            // The prompt opens at the current text, and an empty result, as on cancel, keeps that
            // text.
            const QString dir = Prompts::instance().folder(caption, edit->text());
            if (!dir.isEmpty())
                edit->setText(dir);
        });
    }
    static_cast<QVBoxLayout*>(page->layout())->addStretch();
}

void TConfigureScr::buildSounds()
{
    QWidget* page = addPage(QStringLiteral("Sounds"),
                            QStringLiteral("This is where you define the sounds that you want played inside Tavrel Edit. "
                                           " You can also change the sounds from the Windows Control Panel, by clicking "
                                           "on the Sounds Button."));
    auto* grid = new QGridLayout;
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid);
    // There are eight sound slots, which setPages and pages match to p.sounds.files by index.
    const QStringList captions = {"&Startup",     "S&hutdown",    "&Close Document",     "&Open Document",
                                  "&FTP Startup", "F&TP Shutdown", "T&ransfer Complete", "&Download Complete"};
    for (int i = 0; i < captions.size(); ++i) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QStringLiteral("SoundEdit%1").arg(i));
        auto* label = new QLabel(captions[i], page);
        label->setBuddy(edit);
        auto* browse = button(page, QStringLiteral("..."), "SoundBrowse");
        grid->addWidget(label, i, 0);
        grid->addWidget(edit, i, 1);
        grid->addWidget(browse, i, 2);
        SoundEdits << edit;
        SoundBrowse << browse;
        QString caption = captions[i];
        caption.remove(QLatin1Char('&'));
        connect(browse, &QPushButton::clicked, this, [edit, caption] {
            // The prompt starts in the folder of the current sound file, or with no folder when
            // the field is empty.
            const QString dir = edit->text().isEmpty() ? QString() : QFileInfo(edit->text()).absolutePath();
            const QString file = Prompts::instance().openFile(caption, dir,
                                                              QStringLiteral("Sound Files|*.wav|All Files|*.*"));
            if (!file.isEmpty())
                edit->setText(file);
        });
    }
    SoundsBtn = button(page, QStringLiteral("So&unds"), "SoundsBtn");
    // The Sounds button sits in the browse column, one row after the last sound.
    grid->addWidget(SoundsBtn, captions.size(), 2);
    connect(SoundsBtn, &QPushButton::clicked, this,
            [] { Prompts::instance().information(QStringLiteral("Not Implemented")); });
}

void TConfigureScr::buildAppearance()
{
    QWidget* page = addPage(QStringLiteral("Appearance"),
                            QStringLiteral("This section allows you to change the appearance of the editor within Tavrel "
                                           "Edit, change font foreground/background and syntax colours."));
    auto* row = new QHBoxLayout;
    static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
    auto* sampleBox = new QGroupBox(QStringLiteral(" Sample "), page);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    Sample = new platform::TSyntaxMemo(sampleBox);
    Sample->setObjectName(QStringLiteral("Sample"));
    Sample->Lines().setText(SampleLines.join(QLatin1Char('\n')));
    // Filling the preview marks it modified, so the flag is cleared straight after.
    Sample->setModified(false);
    sampleLayout->addWidget(Sample);
    row->addWidget(sampleBox, 1);

    auto* attributes = new QGroupBox(QStringLiteral(" Editor Attributes "), page);
    auto* grid = new QGridLayout(attributes);
    FontList = new QComboBox(attributes);
    FontList->setObjectName(QStringLiteral("FontList"));
    SizeList = new QComboBox(attributes);
    SizeList->setObjectName(QStringLiteral("SizeList"));
    // Editable so that sizes outside the 10 to 30 list can be typed; applySize handles the typed
    // text.
    SizeList->setEditable(true);
    for (int size = 10; size <= 30; ++size)
        SizeList->addItem(QString::number(size));
    auto* fontLabel = new QLabel(QStringLiteral("&Font"), attributes);
    fontLabel->setBuddy(FontList);
    auto* sizeLabel = new QLabel(QStringLiteral("&Size"), attributes);
    sizeLabel->setBuddy(SizeList);
    BoldCheck = checkBox(attributes, QStringLiteral("&Bold"), "BoldCheck");
    ItalicCheck = checkBox(attributes, QStringLiteral("&Italic"), "ItalicCheck");
    UnderlineCheck = checkBox(attributes, QStringLiteral("&Underline"), "UnderlineCheck");
    TextColourBtn = button(attributes, QStringLiteral("Text Colour"), "TextColourBtn");
    BackgroundColourBtn = button(attributes, QStringLiteral("Background Colour"), "BackgroundColourBtn");
    grid->addWidget(fontLabel, 0, 0);
    grid->addWidget(FontList, 0, 1);
    grid->addWidget(sizeLabel, 1, 0);
    grid->addWidget(SizeList, 1, 1);
    grid->addWidget(BoldCheck, 2, 0, 1, 2);
    grid->addWidget(ItalicCheck, 3, 0, 1, 2);
    grid->addWidget(UnderlineCheck, 4, 0, 1, 2);
    grid->addWidget(TextColourBtn, 5, 0, 1, 2);
    grid->addWidget(BackgroundColourBtn, 6, 0, 1, 2);
    row->addWidget(attributes);

    // A chosen font takes its size from the size box when that parses to a positive number, and
    // otherwise keeps the preview's size.
    connect(FontList, &QComboBox::textActivated, this, [this] { applySampleFont(); });
    // A size is applied both when picked from the list and when typing in its edit field finishes.
    connect(SizeList, &QComboBox::textActivated, this, [this] { guarded(this, [this] { applySize(); }); });
    connect(SizeList->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { guarded(this, [this] { applySize(); }); });
    for (QCheckBox* box : {BoldCheck, ItalicCheck, UnderlineCheck})
        connect(box, &QCheckBox::toggled, this, [this] {
            // Each of the three boxes re-sends all three styles, so the preview always matches the
            // boxes together.
            Sample->setTextStyle(BoldCheck->isChecked(), ItalicCheck->isChecked(), UnderlineCheck->isChecked());
        });
    connect(TextColourBtn, &QPushButton::clicked, this, [this] {
        // An empty optional, as when the colour prompt is cancelled, keeps the current colour.
        if (const auto colour = Prompts::instance().colour(Sample->textColour()))
            Sample->setTextColour(*colour);
    });
    connect(BackgroundColourBtn, &QPushButton::clicked, this, [this] {
        if (const auto colour = Prompts::instance().colour(Sample->backgroundColour()))
            Sample->setBackgroundColour(*colour);
    });
}

void TConfigureScr::applySize()
{
    const QString text = SizeList->currentText();
    // Only an empty size is refused here; any other text is passed to platform::toInteger as it
    // stands.
    if (text.isEmpty()) {
        Prompts::instance().error(QStringLiteral("Please enter a number!"));
        return;
    }
    // The preview keeps its current font name, and only its size changes.
    Sample->setEditorFont(Sample->fontName(), platform::toInteger(text));
}

void TConfigureScr::applySampleFont()
{
    bool number = false;
    const int size = SizeList->currentText().toInt(&number);
    // Example: "12" gives size 12, while "0", "-3" or "big" keep the preview's current size.
    Sample->setEditorFont(FontList->currentText(), number && size > 0 ? size : Sample->fontSize());
}

void TConfigureScr::buildSpell()
{
    QWidget* page = addPage(QStringLiteral("Spell Checker"),
                            QStringLiteral("This section allows you to define which language you want Tavrel Edit to check "
                                           "your document in.  Aswell as other Spell Checking options."));
    DictionaryList = new QListWidget(page);
    DictionaryList->setObjectName(QStringLiteral("DictionaryList"));
    // The list's rows are filled in setPages, one checkable item per dictionary entry.
    page->layout()->addWidget(DictionaryList);
}

void TConfigureScr::buildFileFilters()
{
    QWidget* page = addPage(QStringLiteral("File Filters"),
                            QStringLiteral("From this screen, you change change the default file filters that Tavrel Edit "
                                           "uses to load documents/images."));
    auto* grid = new QGridLayout;
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid);
    FileTypesList = new QListWidget(page);
    FileTypesList->setObjectName(QStringLiteral("FileTypesList"));
    grid->addWidget(new QLabel(QStringLiteral("File Types"), page), 0, 0);
    grid->addWidget(FileTypesList, 1, 0, 4, 1);
    FileTypeAdd = button(page, QStringLiteral("&Add"), "FileTypeAdd");
    FileTypeEdit = button(page, QStringLiteral("&Edit"), "FileTypeEdit");
    FileTypeDelete = button(page, QStringLiteral("&Delete"), "FileTypeDelete");
    grid->addWidget(FileTypeAdd, 1, 1);
    grid->addWidget(FileTypeEdit, 2, 1);
    grid->addWidget(FileTypeDelete, 3, 1);
    DefaultDocType = new QComboBox(page);
    DefaultDocType->setObjectName(QStringLiteral("DefaultDocType"));
    DefaultBakType = new QComboBox(page);
    DefaultBakType->setObjectName(QStringLiteral("DefaultBakType"));
    // Only the backup type is editable; the document type must be one of the listed types.
    DefaultBakType->setEditable(true);
    auto* docLabel = new QLabel(QStringLiteral("Default D&ocument Type"), page);
    docLabel->setBuddy(DefaultDocType);
    auto* bakLabel = new QLabel(QStringLiteral("Default &Backup Type"), page);
    bakLabel->setBuddy(DefaultBakType);
    grid->addWidget(docLabel, 5, 0);
    grid->addWidget(DefaultDocType, 6, 0);
    grid->addWidget(bakLabel, 7, 0);
    grid->addWidget(DefaultBakType, 8, 0);

    // A change of selection re-runs updateEnabling, which enables Edit and Delete only while a
    // type is selected.
    connect(FileTypesList, &QListWidget::itemSelectionChanged, this, &TConfigureScr::updateEnabling);
    connect(FileTypeAdd, &QPushButton::clicked, this, &TConfigureScr::FileTypeAddClick);
    connect(FileTypeEdit, &QPushButton::clicked, this, &TConfigureScr::FileTypeEditClick);
    connect(FileTypeDelete, &QPushButton::clicked, this, &TConfigureScr::FileTypeDeleteClick);
}

void TConfigureScr::buildAutoCorrect()
{
    m_autoCorrect = new TAutoCorrectPage(
        QStringLiteral("This section allows you to setup Tavrel Edit to automatically change mistyped "
                       "words.  This is usefull for changing local paths for remote paths."),
        PageControl1);
    PageControl1->addTab(m_autoCorrect, QStringLiteral("Auto Correct"));
    // These are member copies of the page's controls, as for the Browsers page.
    ReplaceEdit = m_autoCorrect->ReplaceEdit;
    WithEdit = m_autoCorrect->WithEdit;
    AutoCorrectGrid = m_autoCorrect->AutoCorrectGrid;
    AutoCorrectAdd = m_autoCorrect->AutoCorrectAdd;
    AutoCorrectDelete = m_autoCorrect->AutoCorrectDelete;
}

void TConfigureScr::buildPrinting()
{
    QWidget* page = addPage(QStringLiteral("Printing"),
                            QStringLiteral("This section configures the print options which are available within Tavrel "
                                           "Edit."));
    WrapLinesCheck = checkBox(page, QStringLiteral("&Wrap long lines"), "WrapLinesCheck",
                              QStringLiteral("Do you want Tavrel Edit to wrap the long lines?"));
    PrintLineNoCheck = checkBox(page, QStringLiteral("&Print line numbers"), "PrintLineNoCheck",
                                QStringLiteral("Print the line numbers out?"));
    PrintTitleCheck = checkBox(page, QStringLiteral("Print a &title header"), "PrintTitleCheck",
                               QStringLiteral("Would you like Tavrel Edit to print a title?"));
    PrintDateCheck = checkBox(page, QStringLiteral("Print the &date in the header"), "PrintDateCheck",
                              QStringLiteral("Would you like Tavrel Edit to print the date out on the header?"));
    PrintPageNoCheck = checkBox(page, QStringLiteral("Print pa&ge numbers"), "PrintPageNoCheck",
                                QStringLiteral("Include page numbers on the print out?"));
    // The boxes go straight into the page's vertical layout, one under another.
    for (QCheckBox* box : {WrapLinesCheck, PrintLineNoCheck, PrintTitleCheck, PrintDateCheck, PrintPageNoCheck})
        page->layout()->addWidget(box);
    static_cast<QVBoxLayout*>(page->layout())->addStretch();
}

void TConfigureScr::buildPrograms()
{
    // The Programs page is not kept as a member; only its two fields are.
    auto* page = new TProgramsPage(
        QStringLiteral("The programs Tavrel Edit starts for you. An empty field leaves the choice to Zariz Erozove or "
                       "to the desktop."),
        PageControl1);
    PageControl1->addTab(page, QStringLiteral("Programs"));
    CssEditorEdit = page->CssEditorEdit;
    TerminalEdit = page->TerminalEdit;
}

void TConfigureScr::buildInternet()
{
    QStringList captions;
    // The Internet page's link rows take their captions from internetLinks, in that order.
    for (const InternetLink& link : internetLinks())
        captions << link.caption;
    m_internet = new TInternetPage(
        QStringLiteral("Where Tavrel Edit looks for updates, how long and how large a transfer from the Internet may "
                       "be, and the sites of the Help menu. An empty address gives the standard one."),
        captions, PageControl1);
    PageControl1->addTab(m_internet, QStringLiteral("Internet"));
    UpdateServerEdit = m_internet->UpdateServerEdit;
    TimeLimit = m_internet->TimeLimit;
    SizeLimit = m_internet->SizeLimit;
    LinksGrid = m_internet->LinksGrid;
}

// --- Loading ----------------------------------------------------------------

void TConfigureScr::loadWithProgress(const ConfigureSources& sources)
{
    // The progress window lives only for this call and is shown before the first loader runs.
    TScanning scanning(this);
    scanning.show();
    ConfigurePages p;
    // Each step names its section and how many values it reads, runs its loader, then marks the
    // section done.
    auto load = [&](const char* status, int values, auto fn) {
        scanning.section(QString::fromLatin1(status), values);
        fn();
        scanning.sectionDone();
    };
    load("Loading General Information...", 14, [&] { p.general = loadGeneralPage(); });
    scanning.setTotal(1);
    load("Loading Editor Information...", 11, [&] { p.editor = loadEditorPage(); });
    scanning.setTotal(2);
    load("Loading Browser Information...", 1, [&] { p.browsers = loadBrowsersPage(); });
    scanning.setTotal(3);
    load("Loading Directory Information...", 6,
         [&] { p.directories = loadDirectoriesPage(sources.programTemplates); });
    scanning.setTotal(4);
    load("Loading Sound Information...", 8, [&] { p.sounds = loadSoundsPage(); });
    scanning.setTotal(5);
    load("Loading Appearance Information...", 7, [&] { p.appearance = loadAppearancePage(sources.fonts, sources.shownFont); });
    scanning.setTotal(6);
    // The dictionary section counts one value per installed language, so with no languages the
    // section has zero values.
    load("Loading Dictionary Information...", int(sources.spellLanguages.size()), [&] {
        p.spell = loadSpellPage(sources.spellLanguages, sources.spellDictionaryFiles, sources.mainDictionaryList);
    });
    scanning.setTotal(7);
    load("Loading File Filter Information...", 1, [&] { p.fileFilters = loadFileFiltersPage(); });
    scanning.setTotal(8);
    scanning.setTotal(11);
    load("Loading Auto Correct Information...", 1, [&] { p.autoCorrect = loadAutoCorrectPage(); });
    scanning.setTotal(12);
    load("Loading Print Options...", 5, [&] { p.printing = loadPrintingPage(); });
    // The Programs and Internet pages load inside one progress section, sized as four values plus
    // one per link.
    load("Loading Internet Information...", 4 + int(internetLinks().size()), [&] {
        p.programs = loadProgramsPage();
        p.internet = loadInternetPage();
    });
    scanning.setTotal(13);

    // Fonts are added before setPages, so the stored font is found in the list and inserted on top
    // only when it is absent.
    FontList->addItems(sources.fonts);
    setPages(p);
    // The loaded General values are kept so that OK can compare them with the confirmed ones in
    // applyChangedSwitches.
    m_loadedGeneral = p.general;
    // A missing templates folder shows the program's, which the window uses too.
    if (m_form && !storedSetting(ConfigurationKey, QStringLiteral("Directories"), QStringLiteral("Templates")))
        m_form->TemplatesDir = p.directories.templates;
}

// Pushes a loaded ConfigurePages into the widgets page by page, and ends with updateEnabling. Any
// startup value other than OpenDoc or Nothing, an empty one included, selects Create new document.
void TConfigureScr::setPages(const ConfigurePages& p)
{
    // General
    const QString startup = p.general.startup;
    (startup == QLatin1String("OpenDoc") ? StartupOpen : startup == QLatin1String("Nothing") ? StartupNothing
                                                                                              : StartupNew)
        ->setChecked(true);
    RecentlyUsedCheck->setChecked(p.general.recentlyUsed);
    OpenLastDocCheck->setChecked(p.general.openLastDoc);
    SysTrayCheck->setChecked(p.general.sysTray);
    AutoSaveCheck->setChecked(p.general.autoSave);
    AutoSaveMinutes->setValue(p.general.autoSaveMinutes);
    BackupCheck->setChecked(p.general.backup);
    SaveDirsCheck->setChecked(p.general.saveDirs);
    SmartSaveCheck->setChecked(p.general.smartSave);
    RefreshBrowserCheck->setChecked(p.general.refreshBrowser);
    WinStartupCheck->setChecked(p.general.winStartup);
    RufCheck->setChecked(p.general.ruf);
    RufEntries->setValue(p.general.rufEntries);
    LineNosCheck->setChecked(p.general.lineNos);

    // Editor
    WordWrapCheck->setChecked(p.editor.wordWrap);
    AutoIndentCheck->setChecked(p.editor.autoIndent);
    DragDropCheck->setChecked(p.editor.dragDrop);
    SyntaxCheck->setChecked(p.editor.syntaxHighlighting);
    Html4Check->setChecked(p.editor.html4);
    ShowPreviewsCheck->setChecked(p.editor.showPreviews);
    TabSize->setValue(p.editor.tabSize);
    WordWrapLineCheck->setChecked(p.editor.wordWrapLine);
    LinePosition->setValue(p.editor.lineColumn);
    ShowGutterCheck->setChecked(p.editor.showGutter);
    GutterWidth->setText(p.editor.gutterWidth);

    // Browsers
    m_browsers->setDefaultBrowser(p.browsers.defaultBrowser);
    // The default is set before the rows, so the selection refresh inside setRows already compares
    // against it.
    m_browsers->setRows(p.browsers.rows);

    // Directories, Sounds
    const QStringList dirs = {p.directories.documents, p.directories.graphics, p.directories.background,
                              p.directories.sounds,    p.directories.autoSave, p.directories.templates};
    // Both the edits and the list hold six entries, and value(i) would give an empty string past
    // the end.
    for (int i = 0; i < DirectoryEdits.size(); ++i)
        DirectoryEdits[i]->setText(dirs.value(i));
    // value(i) gives an empty string for any slot that the loaded list lacks.
    for (int i = 0; i < SoundEdits.size(); ++i)
        SoundEdits[i]->setText(p.sounds.files.value(i));

    // Appearance
    // The font the editors show is offered even when the list lacks it.
    int font = FontList->findText(p.appearance.fontName);
    // Example: a stored "Foo Mono" missing from the installed families is inserted at index 0 and
    // selected; an empty name selects index 0, the first family.
    if (font < 0 && !p.appearance.fontName.isEmpty()) {
        FontList->insertItem(0, p.appearance.fontName);
        font = 0;
    }
    FontList->setCurrentIndex(qMax(font, 0));
    // A size from the 10 to 30 list is selected there; any other text, such as "9" or "36", is
    // written into the editable field.
    const int size = SizeList->findText(p.appearance.fontSize);
    if (size >= 0)
        SizeList->setCurrentIndex(size);
    else
        SizeList->setCurrentText(p.appearance.fontSize);
    BoldCheck->setChecked(p.appearance.bold);
    ItalicCheck->setChecked(p.appearance.italic);
    UnderlineCheck->setChecked(p.appearance.underline);
    // The preview uses the combo's current text, which is the first family when the stored name
    // was empty.
    Sample->setEditorFont(FontList->currentText(), p.appearance.fontSize.toInt());
    Sample->setTextStyle(p.appearance.bold, p.appearance.italic, p.appearance.underline);
    Sample->setTextColour(p.appearance.textColour);
    Sample->setBackgroundColour(p.appearance.backgroundColour);

    // Spell Checker
    DictionaryList->clear();
    for (const SpellEntry& entry : p.spell.entries) {
        auto* item = new QListWidgetItem(entry.name, DictionaryList);
        // Each dictionary becomes a checkable row, and pages reads the check state back.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }

    // File Filters
    FileTypesList->clear();
    FileTypesList->addItems(p.fileFilters.types);
    DefaultDocType->clear();
    DefaultDocType->addItems(p.fileFilters.documentTypes);
    // findText returns -1 for a default missing from the list, and that leaves the combo with no
    // current item.
    DefaultDocType->setCurrentIndex(DefaultDocType->findText(p.fileFilters.defaultDoc));
    DefaultBakType->clear();
    // The backup combo holds just the stored value, which stays editable.
    DefaultBakType->addItem(p.fileFilters.defaultBak);
    DefaultBakType->setCurrentIndex(0);

    m_autoCorrect->setRows(p.autoCorrect.rows);

    // Printing
    WrapLinesCheck->setChecked(p.printing.wrapLines);
    PrintLineNoCheck->setChecked(p.printing.lineNumbers);
    PrintTitleCheck->setChecked(p.printing.title);
    PrintDateCheck->setChecked(p.printing.date);
    PrintPageNoCheck->setChecked(p.printing.pageNumbers);

    CssEditorEdit->setText(p.programs.cssEditor);
    TerminalEdit->setText(p.programs.terminal);
    UpdateServerEdit->setText(p.internet.updateServer);
    TimeLimit->setValue(p.internet.timeLimit);
    SizeLimit->setValue(p.internet.sizeLimit);
    m_internet->setLinkAddresses(p.internet.links);

    // Runs last, so that enabling reflects the boxes set above.
    updateEnabling();
}

// Reads every widget back into a ConfigurePages, the reverse of setPages.
ConfigurePages TConfigureScr::pages() const
{
    ConfigurePages p;
    // The radio buttons map back to the stored words, with Create new document becoming NewDoc.
    p.general.startup = StartupOpen->isChecked() ? QStringLiteral("OpenDoc")
        : StartupNothing->isChecked()            ? QStringLiteral("Nothing")
                                                 : QStringLiteral("NewDoc");
    p.general.recentlyUsed = RecentlyUsedCheck->isChecked();
    p.general.openLastDoc = OpenLastDocCheck->isChecked();
    p.general.sysTray = SysTrayCheck->isChecked();
    p.general.autoSave = AutoSaveCheck->isChecked();
    p.general.autoSaveMinutes = AutoSaveMinutes->value();
    p.general.backup = BackupCheck->isChecked();
    p.general.saveDirs = SaveDirsCheck->isChecked();
    p.general.smartSave = SmartSaveCheck->isChecked();
    p.general.refreshBrowser = RefreshBrowserCheck->isChecked();
    p.general.winStartup = WinStartupCheck->isChecked();
    p.general.ruf = RufCheck->isChecked();
    p.general.rufEntries = RufEntries->value();
    p.general.lineNos = LineNosCheck->isChecked();

    p.editor.wordWrap = WordWrapCheck->isChecked();
    p.editor.autoIndent = AutoIndentCheck->isChecked();
    p.editor.dragDrop = DragDropCheck->isChecked();
    p.editor.syntaxHighlighting = SyntaxCheck->isChecked();
    p.editor.html4 = Html4Check->isChecked();
    p.editor.showPreviews = ShowPreviewsCheck->isChecked();
    p.editor.tabSize = TabSize->value();
    p.editor.wordWrapLine = WordWrapLineCheck->isChecked();
    p.editor.lineColumn = LinePosition->value();
    p.editor.showGutter = ShowGutterCheck->isChecked();
    // The gutter width stays text, so an empty field is kept as empty.
    p.editor.gutterWidth = GutterWidth->text();

    p.browsers.rows = m_browsers->rows();
    p.browsers.defaultBrowser = m_browsers->defaultBrowser();

    // Indexes 0 to 5 exist because buildDirectories always makes six edits, in the order documents
    // to templates.
    p.directories = {DirectoryEdits[0]->text(), DirectoryEdits[1]->text(), DirectoryEdits[2]->text(),
                     DirectoryEdits[3]->text(), DirectoryEdits[4]->text(), DirectoryEdits[5]->text()};
    for (int i = 0; i < SoundEdits.size(); ++i)
        p.sounds.files[i] = SoundEdits[i]->text();

    p.appearance.fontName = FontList->currentText();
    p.appearance.fontSize = SizeList->currentText();
    // Style and colours are read from the preview rather than the boxes, since the boxes and
    // colour buttons update the preview as they change.
    p.appearance.bold = Sample->bold();
    p.appearance.italic = Sample->italic();
    p.appearance.underline = Sample->underline();
    p.appearance.textColour = Sample->textColour();
    p.appearance.backgroundColour = Sample->backgroundColour();

    for (int i = 0; i < DictionaryList->count(); ++i) {
        const QListWidgetItem* item = DictionaryList->item(i);
        p.spell.entries.append({item->text(), item->checkState() == Qt::Checked});
    }

    for (int i = 0; i < FileTypesList->count(); ++i)
        p.fileFilters.types << FileTypesList->item(i)->text();
    for (int i = 0; i < DefaultDocType->count(); ++i)
        p.fileFilters.documentTypes << DefaultDocType->itemText(i);
    // A typed backup type is read from the current text, so a new extension needs no list entry.
    p.fileFilters.defaultDoc = DefaultDocType->currentText();
    p.fileFilters.defaultBak = DefaultBakType->currentText();

    p.autoCorrect.rows = m_autoCorrect->rows();

    p.printing = {WrapLinesCheck->isChecked(), PrintLineNoCheck->isChecked(), PrintTitleCheck->isChecked(),
                  PrintDateCheck->isChecked(), PrintPageNoCheck->isChecked()};

    // Programs and Internet text is trimmed, so a field of spaces alone counts as empty.
    p.programs = {CssEditorEdit->text().trimmed(), TerminalEdit->text().trimmed()};
    p.internet.updateServer = UpdateServerEdit->text().trimmed();
    p.internet.timeLimit = TimeLimit->value();
    p.internet.sizeLimit = SizeLimit->value();
    p.internet.links = m_internet->linkAddresses();
    return p;
}

void TConfigureScr::updateEnabling()
{
    // Each dependent field follows its box; this runs after loading, on toggles and on file-type
    // selection.
    AutoSaveMinutes->setEnabled(AutoSaveCheck->isChecked());
    RufEntries->setEnabled(RufCheck->isChecked());
    RufEntriesLabel->setEnabled(RufCheck->isChecked());
    LinePosition->setEnabled(WordWrapLineCheck->isChecked());
    LinePositionLabel->setEnabled(WordWrapLineCheck->isChecked());
    GutterWidth->setEnabled(ShowGutterCheck->isChecked());
    GutterWidthLabel->setEnabled(ShowGutterCheck->isChecked());
    // Edit and Delete need a selected file type.
    const bool fileTypeSelected = !FileTypesList->selectedItems().isEmpty();
    FileTypeEdit->setEnabled(fileTypeSelected);
    FileTypeDelete->setEnabled(fileTypeSelected);
}

// --- Browsers ---------------------------------------------------------------

QString TConfigureScr::defaultBrowser() const
{
    // The default browser lives in the Browsers page, and the dialog only reports it.
    return m_browsers->defaultBrowser();
}

void TConfigureScr::BrowserAddClick()
{
    // The dialog's browser handlers forward to the page widget, which holds the logic.
    m_browsers->AddClick();
}

void TConfigureScr::BrowserEditClick()
{
    m_browsers->EditClick();
}

void TConfigureScr::BrowserDeleteClick()
{
    m_browsers->DeleteClick();
}

void TConfigureScr::BrowserSearchClick()
{
    m_browsers->SearchClick();
}

// --- File Filters -----------------------------------------------------------

void TConfigureScr::FileTypeAddClick()
{
    TFileTypeInfo dialog(this);
    // Nothing is added unless the type dialog is accepted.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString typed = dialog.FileTypeEdit->text();
    // The filter list gets the row built by fileTypeRow, while the document types get the raw
    // text, so the new type can be picked as default at once.
    FileTypesList->addItem(fileTypeRow(typed));
    DefaultDocType->addItem(typed);
}

void TConfigureScr::FileTypeEditClick()
{
    // Without a selected type, the edit does nothing.
    QListWidgetItem* item = FileTypesList->selectedItems().value(0);
    if (!item)
        return;
    TFileTypeInfo dialog(this);
    dialog.FileTypeEdit->setText(item->text());
    if (dialog.exec() == QDialog::Accepted)
        item->setText(fileTypeRow(dialog.FileTypeEdit->text()));
}

void TConfigureScr::FileTypeDeleteClick()
{
    QListWidgetItem* item = FileTypesList->selectedItems().value(0);
    if (item && confirmed(QStringLiteral("Are you sure you want to delete this file type?")))
        delete item;
    // Enabling is refreshed even when nothing was deleted.
    updateEnabling();
}

// --- Auto Correct -----------------------------------------------------------

void TConfigureScr::AutoCorrectAddClick()
{
    // Auto Correct handlers forward to the page widget, as the browser ones do.
    m_autoCorrect->AddClick();
}

void TConfigureScr::AutoCorrectDeleteClick()
{
    m_autoCorrect->DeleteClick();
}

// --- OK ---------------------------------------------------------------------

void TConfigureScr::OKBtnClick()
{
    // The widgets are read once, and the same values go to every writer and to applyAtOnce.
    const ConfigurePages p = pages();
    writeGeneralPage(p.general);
    // The comparison with the values loaded at open means autostart and the open-last-document
    // value change only when the user changed them.
    applyChangedSwitches(m_loadedGeneral, p.general);
    if (m_form)
        m_form->SaveDirsEnabled = p.general.saveDirs;
    writeEditorPage(p.editor);
    writeBrowsersPage(p.browsers);
    writeDirectoriesPage(p.directories);
    writeSoundsPage(p.sounds);
    writeAppearancePage(p.appearance);
    // Open editors get the appearance and editor switches right away, after Appearance has been
    // written.
    applyAtOnce(p);
    writeSpellPage(p.spell);
    writeFileFiltersPage(p.fileFilters);
    writeAutoCorrectPage(p.autoCorrect);
    writePrintingPage(p.printing);
    writeProgramsPage(p.programs);
    writeInternetPage(p.internet);
    // accept ends the modal loop and hides the dialog, but this method carries on and runs the
    // hook afterwards.
    accept();
    // The browser menu, the spell checker, the timer and the tray read what was written.
    if (m_form)
        m_form->runHook(Hook::ConfigurationWritten);
}

void TConfigureScr::applyAtOnce(const ConfigurePages& p)
{
    // Without a form, there are no editors to update.
    if (!m_form)
        return;
    bool number = false;
    // Example: "14" sets size 14 in every editor, while an unparsable size keeps each editor's own
    // size and the other changes still apply.
    const int size = p.appearance.fontSize.toInt(&number);
    // The family is resolved once, for all editors.
    const QString family = installedFontFamily(p.appearance.fontName);
    for (int i = 0; i < m_form->PageControl1->count(); ++i) {
        DocumentTab* doc = m_form->documentAt(i);
        // Tabs that hold no document are skipped.
        if (!doc)
            continue;
        platform::TSyntaxMemo* memo = doc->editor();
        memo->setTextColour(p.appearance.textColour);
        memo->setBackgroundColour(p.appearance.backgroundColour);
        memo->setTextStyle(p.appearance.bold, p.appearance.italic, p.appearance.underline);
        // Colours, style and font come first; the switches below change behaviour, not look.
        memo->setEditorFont(family, number ? size : memo->fontSize());
        // The editor switches that need no new tab.
        memo->setTabWidth(p.editor.tabSize);
        memo->setSyntaxColouring(p.editor.syntaxHighlighting);
        memo->setDragDropEditing(p.editor.dragDrop);
    }
}
