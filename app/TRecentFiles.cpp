/*
 * Builds the start-up dialog with three choices: a new numbered document, a wizard, or an existing
 * file picked from a list. The list's first row, "More Files...", opens a file picker; the other
 * rows hold the stored recent paths. OpenClick acts on whichever choice is checked and then
 * accepts the dialog. The wizard is a function shared by the whole process, set through
 * setWizardStarter, and the choice is enabled only if a starter was set before the dialog was
 * built.
 */
#include "app/TRecentFiles.h"

#include "app/CommandLine.h"
#include "app/DocumentFiles.h"
#include "app/ExceptionHandler.h"
#include "app/FileTypes.h"
#include "app/RecentFiles.h"
#include "app/TMainForm.h"
#include "platform/FileNames.h"
#include "platform/Prompts.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QListWidgetItem>

namespace {

// A function-local static holds the one starter that every dialog shares; it starts empty, so
// bool() stays false until setWizardStarter runs.
TRecentFiles::WizardStarter& wizardStarter()
{
    static TRecentFiles::WizardStarter start;
    return start;
}

} // namespace

// Affects only dialogs built afterwards, because each dialog enables its wizard choice once, in
// its constructor.
void TRecentFiles::setWizardStarter(WizardStarter start)
{
    wizardStarter() = std::move(start);
}

TRecentFiles::TRecentFiles(TMainForm& form) : QDialog(&form), m_form(form)
{
    setObjectName(QStringLiteral("RecentFiles"));
    setWindowTitle(QStringLiteral("Recently Used Files"));
    resize(459, 256);
    // Closing only hides the dialog, so its object and widgets stay alive after it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* group = new QGroupBox(QStringLiteral(" What would you like to do? "), this);
    auto* choices = new QVBoxLayout(group);
    QStyle* style = QApplication::style();
    m_new = new QRadioButton(QStringLiteral("&Start a new HTML document"), group);
    m_new->setIcon(style->standardIcon(QStyle::SP_FileIcon));
    m_new->setToolTip(QStringLiteral("Create a new blank HTML document"));
    // The new document is preselected, so pressing Open without changing anything makes a numbered
    // tab.
    m_new->setChecked(true);
    m_wizard = new QRadioButton(QStringLiteral("&Use a wizard to create a new HTML document"), group);
    m_wizard->setIcon(style->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_wizard->setToolTip(QStringLiteral("Use one of Tavrel Edit's wizards to create your new HTML document"));
    m_wizard->setEnabled(bool(wizardStarter()));
    m_existing = new QRadioButton(QStringLiteral("&Open an existing file:"), group);
    m_existing->setIcon(style->standardIcon(QStyle::SP_DirOpenIcon));
    m_existing->setToolTip(QStringLiteral("Open an existing document"));
    m_files = new QListWidget(group);
    m_files->setObjectName(QStringLiteral("ListBox1"));
    for (QWidget* w : std::initializer_list<QWidget*>{m_new, m_wizard, m_existing, m_files})
        choices->addWidget(w);
    left->addWidget(group);
    m_dontShow = new QCheckBox(QStringLiteral("Don't Show at startup"), this);
    m_dontShow->setToolTip(QStringLiteral("Dont show this screen again when starting Tavrel Edit"));
    left->addWidget(m_dontShow);
    layout->addLayout(left, 1);

    auto* buttons = new QVBoxLayout;
    m_open = new QPushButton(QStringLiteral("&Open"), this);
    m_open->setToolTip(QStringLiteral("Open the selected file"));
    m_open->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setToolTip(QStringLiteral("Close the screen without opening a file"));
    m_help = new QPushButton(QStringLiteral("&Help"), this);
    m_help->setToolTip(QStringLiteral("Obtain help on opening files"));
    for (QPushButton* b : {m_open, m_cancel, m_help})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);

    // Clicking a row checks the "existing file" choice, so Open acts on that row without the user
    // picking the radio button first.
    connect(m_files, &QListWidget::itemClicked, this, [this] { m_existing->setChecked(true); });
    // Goes through OpenClick, which uses the row only while the "existing file" choice is checked,
    // as the row's click has just set it.
    connect(m_files, &QListWidget::itemDoubleClicked, this, [this] { OpenClick(); });
    connect(m_existing, &QRadioButton::clicked, this, [this] { m_files->setFocus(); });
    // The setting is the opposite of the box: checked writes "False" to Startup under
    // RecentlyUsed, and unchecked writes "True". It is written on every click, so Cancel does not
    // undo it.
    connect(m_dontShow, &QCheckBox::clicked, this, [](bool checked) {
        WriteSetting(ConfigurationKey, QStringLiteral("Startup"), SettingKind::String,
                     checked ? QStringLiteral("False") : QStringLiteral("True"), QStringLiteral("RecentlyUsed"));
    });
    connect(m_open, &QPushButton::clicked, this, &TRecentFiles::OpenClick);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Runs the main window's help command, and only while that command is enabled.
    connect(m_help, &QPushButton::clicked, this, [this] {
        if (QAction* help = m_form.commands().action(Cmd::HelpHelp); help->isEnabled())
            help->trigger();
    });
    fillList();
}

void TRecentFiles::fillList()
{
    // Row 0 is always the "More Files..." entry. It is added before the try, so it is there even
    // when reading the list fails, and OpenClick treats row 0 as the file picker.
    m_files->addItem(QStringLiteral("More Files..."));
    try {
        // Shown readably; the item keeps the exact name.
        for (const QString& path : storedRecentFiles()) {
            // The row shows a readable name, while Qt::UserRole keeps the exact path that is later
            // passed to openFile.
            auto* item = new QListWidgetItem(platform::displayFileName(path), m_files);
            item->setData(Qt::UserRole, path);
        }
    } catch (...) {
        // On any failure the dialog beeps and reports it. Rows added before the failure stay in
        // the list.
        platform::Prompts::instance().beep();
        platform::Prompts::instance().error(QStringLiteral("There was an error receiving the recently used files."));
    }
}

void TRecentFiles::OpenClick()
{
    QListWidgetItem* item = m_files->currentItem();
    // If the "existing file" choice is checked but no row is selected, none of the branches below
    // match, because the radio buttons share a group. The dialog then stays open.
    if (item && item->isSelected() && m_existing->isChecked()) {
        // For row 0 the picker starts in the window's documents folder. A cancelled picker returns
        // an empty name, so nothing opens, but the dialog is still accepted below.
        if (m_files->row(item) == 0) {
            const QString name = platform::Prompts::instance().openFile(
                QStringLiteral("Tavrel Edit"), m_form.DocumentsDir, openFilter(readFileTypesForOpen()));
            if (!name.isEmpty())
                openFile(name);
        } else {
            openFile(item->data(Qt::UserRole).toString());
        }
        accept();
        return;
    }
    if (m_new->isChecked()) {
        m_form.CreateNewTab(true);
        accept();
    } else if (m_wizard->isChecked()) {
        // The starter is checked again here and run through guarded with the main window. The
        // dialog is accepted afterwards, whatever the wizard did.
        if (wizardStarter())
            guarded(&m_form, [this] { wizardStarter()(m_form, this); });
        accept();
    }
}

void TRecentFiles::openFile(const QString& path)
{
    guarded(&m_form, [&] { openIntoTab(m_form, path, true); });
}
