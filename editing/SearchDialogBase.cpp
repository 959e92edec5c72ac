/*
 * Holds the parts the Find and Replace dialogs share: the dialog window, the option switches, OK
 * and Cancel, the target editor and the messages for the user. The constructor makes only
 * PageControl. A subclass adds its pages, then calls addOptions to make the switch groups, then
 * addButtons, which lays out the pages, the groups and the buttons; addOptions must come first
 * because addButtons places the two groups it made. Open loads the lists through the subclass's
 * fillBoxes, and reject saves them through saveHistory. target keeps the editor in a QPointer and
 * falls back to the active editor once that editor is destroyed.
 */
#include "editing/SearchDialogBase.h"

#include "app/TMainForm.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

using platform::Prompts;
using platform::TSyntaxMemo;

// The main window is the Qt parent, so the dialog is destroyed with it; setModal(false) lets the
// user keep editing while the dialog is open.
SearchDialogBase::SearchDialogBase(TMainForm& main, Qt::WindowFlags flags, const QString& name,
                                   const QString& caption, const QString& emptyMessage)
    : QDialog(&main, flags), m_main(main), m_emptyMessage(emptyMessage)
{
    setObjectName(name);
    setWindowTitle(caption);
    setModal(false);
    // PageControl exists before the subclass builds its pages, but it only joins a layout in
    // addButtons.
    PageControl = new QTabWidget(this);
}

QComboBox* SearchDialogBase::historyBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Sizes the box to fit about 28 characters, however short the history entries are.
    box->setMinimumContentsLength(28);
    // Case matters to a search: an entry that differs only in case must neither
    // complete nor replace the text typed when Enter is pressed.
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    return box;
}

QGroupBox* SearchDialogBase::filesGroup(const QString& title, QWidget* page)
{
    auto* group = new QGroupBox(title, page);
    auto* layout = new QVBoxLayout(group);
    OpenFilesBtn = new QRadioButton(QStringLiteral("In all &Open files"), group);
    ProjectFilesBtn = new QRadioButton(QStringLiteral("In all files included in &Project"), group);
    OpenFilesBtn->setChecked(true);
    ProjectFilesBtn->setEnabled(false);
    layout->addWidget(OpenFilesBtn);
    layout->addWidget(ProjectFilesBtn);
    return group;
}

QGroupBox* SearchDialogBase::addOptions(const QString& optionsTitle, const QString& directionTitle)
{
    m_options = new QGroupBox(optionsTitle, this);
    auto* options = new QVBoxLayout(m_options);
    CaseSensitiveBox = new QCheckBox(QStringLiteral("&Case sensitive"), m_options);
    WholeWordsBox = new QCheckBox(QStringLiteral("&Whole words"), m_options);
    RegExprBox = new QCheckBox(QStringLiteral("&Regular expressions"), m_options);
    options->addWidget(CaseSensitiveBox);
    options->addWidget(WholeWordsBox);
    options->addWidget(RegExprBox);

    m_direction = new QGroupBox(directionTitle, this);
    auto* direction = new QVBoxLayout(m_direction);
    ForwardBtn = new QRadioButton(QStringLiteral("Forwar&d"), m_direction);
    BackBtn = new QRadioButton(QStringLiteral("&Back"), m_direction);
    // Forward starts checked because auto-exclusive radio buttons leave both unchecked until one
    // is set, and options() reads only BackBtn.
    ForwardBtn->setChecked(true);
    direction->addWidget(ForwardBtn);
    direction->addWidget(BackBtn);
    // The stretch keeps the two direction buttons at the top when the grid row is stretched to the
    // height of the three-box options group beside it.
    direction->addStretch();
    return m_options;
}

QList<QPushButton*> SearchDialogBase::addButtons(const QStringList& captions)
{
    // OK, the caption buttons and Cancel are created in this order, which is also their tab order.
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    QList<QPushButton*> made;
    for (const QString& caption : captions)
        made.append(new QPushButton(caption, this));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    OKBtn->setDefault(true);
    OKBtn->setAutoDefault(true);
    auto* buttons = new QDialogButtonBox(this);
    // ActionRole buttons are not tied to the box's accepted signal, so a click on OK or on a
    // caption button does only what the subclass connects to it.
    buttons->addButton(OKBtn, QDialogButtonBox::ActionRole);
    for (QPushButton* button : made)
        buttons->addButton(button, QDialogButtonBox::ActionRole);
    buttons->addButton(CancelBtn, QDialogButtonBox::RejectRole);
    // The box's rejected signal is not connected to the dialog, so Cancel is wired straight to the
    // overridden reject, which also saves the history.
    connect(CancelBtn, &QPushButton::clicked, this, &SearchDialogBase::reject);

    // Row 0 holds the pages across both columns, row 1 the options and direction groups side by
    // side, and row 2 the buttons across both columns.
    auto* layout = new QGridLayout(this);
    layout->addWidget(PageControl, 0, 0, 1, 2);
    layout->addWidget(m_options, 1, 0);
    layout->addWidget(m_direction, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    return made;
}

SearchOptions SearchDialogBase::options() const
{
    SearchOptions o;
    o.caseSensitive = CaseSensitiveBox->isChecked();
    o.wholeWords = WholeWordsBox->isChecked();
    o.regularExpression = RegExprBox->isChecked();
    o.backwards = BackBtn->isChecked();
    return o;
}

// m_target turns null once its editor is destroyed; the active editor then becomes the new target
// and is kept. The result is null when no editor is active.
TSyntaxMemo* SearchDialogBase::target()
{
    if (!m_target)
        m_target = m_main.activeEditor();
    return m_target;
}

void SearchDialogBase::Open(const QString& text, const SearchOptions& options, TSyntaxMemo* editor)
{
    // The editor is taken before the visibility test, so an already visible dialog also moves to
    // the new editor.
    m_target = editor;
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // Only a hidden dialog is refilled, so text the user typed in an open dialog is not
    // overwritten.
    fillBoxes(text);
    CaseSensitiveBox->setChecked(options.caseSensitive);
    WholeWordsBox->setChecked(options.wholeWords);
    RegExprBox->setChecked(options.regularExpression);
    ForwardBtn->setChecked(!options.backwards);
    BackBtn->setChecked(options.backwards);
    // WA_Moved is set after any move, including the move() below, so the dialog is centred only on
    // its first opening; after that it reopens where it was last placed.
    if (!testAttribute(Qt::WA_Moved)) {
        // The size is fixed first so that rect().center() gives the real middle of the dialog when
        // it is centred on the screen.
        adjustSize();
        if (const QScreen* screen = m_main.screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void SearchDialogBase::reject()
{
    // The dialog is hidden before the lists are written.
    QDialog::reject();
    saveHistory();
}

bool SearchDialogBase::usable(const QString& text, const SearchOptions& options) const
{
    // An empty text is refused before the searcher is built, so the user sees the subclass's own
    // message and not an expression error.
    if (text.isEmpty()) {
        Prompts::instance().error(m_emptyMessage);
        return false;
    }
    // A searcher is built only to read its error; any non-empty error refuses the text and is
    // quoted to the user.
    const QString error = TextSearcher(text, options).error();
    if (!error.isEmpty()) {
        Prompts::instance().error(QStringLiteral("The regular expression \"") + text
                                  + QStringLiteral("\" is not valid: ") + error);
        return false;
    }
    return true;
}

void SearchDialogBase::tellNotFound(const QString& text)
{
    Prompts::instance().information(QStringLiteral("\"") + text + QStringLiteral("\" not found"));
}

void SearchDialogBase::tellTooComplex(const QString& text, const QString& document)
{
    // With a document name the message reads "…is too complex for the text of document NAME: the
    // search gave up."; without one it ends "…for this text: the search gave up."
    Prompts::instance().error(QStringLiteral("The regular expression \"") + text
                              + (document.isEmpty() ? QStringLiteral("\" is too complex for this text")
                                                    : QStringLiteral("\" is too complex for the text of document ") + document)
                              + QStringLiteral(": the search gave up."));
}

void SearchDialogBase::tellChangedMeanwhile(const QString& command)
{
    // The command name starts the message, so a command named Replace gives "Replace stopped: the
    // document was changed meanwhile."
    Prompts::instance().warning(command + QStringLiteral(" stopped: the document was changed meanwhile."));
}
