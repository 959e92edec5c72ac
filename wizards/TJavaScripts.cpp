/*
 * Builds the "JavaScripts" dialog: a list of script names from the script library, two
 * preview-mode radio buttons, and Help, Cancel, Next and Preview buttons. Selecting a row enables
 * Preview and Next through updateButtons. Preview builds a page for the current row in the chosen
 * mode and hands it to a TJavaScriptPreview, which is shown by the presenter set through
 * setPreviewPresenter or, when none is set, modally. Next, or a double-click on a row, asks the
 * library for the row's insertion text and puts it into the main form's active editor, opening a
 * new tab when no document is active. Both handlers run inside guarded.
 */
#include "wizards/TJavaScripts.h"

#include "app/ExceptionHandler.h"
#include "app/TMainForm.h"
#include "platform/TSyntaxMemo.h"
#include "wizards/JavaScriptLibrary.h"
#include "wizards/TJavaScriptPreview.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Holds the presenter shared by every TJavaScripts dialog in the process.
std::function<void(TJavaScriptPreview&)>& scriptPreviewPresenter()
{
    // The static is created on first use and starts empty; PreviewClick tests it for emptiness to
    // choose between the presenter and exec().
    static std::function<void(TJavaScriptPreview&)> presenter;
    return presenter;
}

// Turning autoDefault off keeps a focused button from becoming the default, so Enter stays with
// Next, the only button given setDefault.
QPushButton* button(QWidget* parent, const QString& caption, const char* name, const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Replaces the process-wide presenter; passing an empty function brings back the modal exec()
// path.
void TJavaScripts::setPreviewPresenter(std::function<void(TJavaScriptPreview&)> presenter)
{
    scriptPreviewPresenter() = std::move(presenter);
}

TJavaScripts::TJavaScripts(TMainForm& form) : QDialog(&form), m_form(form)
{
    setObjectName(QStringLiteral("JavaScripts"));
    setWindowTitle(QStringLiteral("JavaScripts"));

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("To select a JavaScript click a Script in the below list and then click on "
                                            "the Next button to continue."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* previewIntro = new QLabel(QStringLiteral("If you would like to preview the script you have selected, select "
                                                   "the preview mode, and then click on the Preview button."),
                                    this);
    previewIntro->setWordWrap(true);
    layout->addWidget(previewIntro);

    auto* middle = new QHBoxLayout;
    auto* available = new QGroupBox(QStringLiteral(" Available Scripts "), this);
    auto* availableLayout = new QVBoxLayout(available);
    auto* scriptsLabel = new QLabel(QStringLiteral("&Scripts:"), available);
    m_scripts = new QListWidget(available);
    m_scripts->setObjectName(QStringLiteral("ListBox1"));
    m_scripts->addItems(javaScriptNames());
    scriptsLabel->setBuddy(m_scripts);
    m_scripts->setAccessibleName(QStringLiteral("Scripts:"));
    availableLayout->addWidget(scriptsLabel);
    availableLayout->addWidget(m_scripts);
    middle->addWidget(available, 1);

    auto* mode = new QGroupBox(QStringLiteral(" Preview Script "), this);
    auto* modeLayout = new QVBoxLayout(mode);
    m_wholePage = new QRadioButton(QStringLiteral("As &whole page"), mode);
    m_wholePage->setObjectName(QStringLiteral("WholePage"));
    m_wholePage->setChecked(true);
    m_separateFrame = new QRadioButton(QStringLiteral("As separate &frame"), mode);
    m_separateFrame->setObjectName(QStringLiteral("SeparateFrame"));
    m_preview = button(mode, QStringLiteral("&Preview..."), "PreviewButton",
                       QStringLiteral("Preview the currently selected JavaScript"));
    // The choices start level with the list, so Tab moves across the row.
    modeLayout->addSpacing(scriptsLabel->sizeHint().height() + availableLayout->spacing());
    modeLayout->addWidget(m_wholePage);
    modeLayout->addWidget(m_separateFrame);
    modeLayout->addWidget(m_preview);
    modeLayout->addStretch();
    middle->addWidget(mode);
    layout->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    m_help = button(this, QStringLiteral("&Help"), "HelpButton", QStringLiteral("Obtain help on the JavaScripts screen"));
    m_help->setEnabled(false);
    m_cancel = button(this, QStringLiteral("&Cancel"), "CancelButton",
                      QStringLiteral("Exit JavaScripts without adding script"));
    m_next = button(this, QStringLiteral("&Next >>"), "NextButton", QStringLiteral("Go to the next screen"));
    m_next->setDefault(true);
    buttons->addWidget(m_help);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_next);
    layout->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_preview, &QPushButton::clicked, this, [this] { guarded(this, [this] { PreviewClick(); }); });
    connect(m_next, &QPushButton::clicked, this, [this] { guarded(this, [this] { NextClick(); }); });
    connect(m_scripts, &QListWidget::itemSelectionChanged, this, &TJavaScripts::updateButtons);
    connect(m_scripts, &QListWidget::itemDoubleClicked, this, [this] { guarded(this, [this] { NextClick(); }); });
    // The first row is made current before updateButtons runs, so the dialog opens with a script
    // ready. With an empty list currentRow stays -1 and both buttons start disabled.
    m_scripts->setCurrentRow(0);
    updateButtons();
    resize(460, 340);
}

void TJavaScripts::updateButtons()
{
    // Both tests are needed: the current row can stay set while nothing is selected, and Next and
    // Preview must then be disabled.
    const bool chosen = m_scripts->currentRow() >= 0 && !m_scripts->selectedItems().isEmpty();
    m_next->setEnabled(chosen);
    m_preview->setEnabled(chosen);
}

void TJavaScripts::PreviewClick()
{
    const int index = m_scripts->currentRow();
    if (index < 0)
        return;
    // The whole-page mode is used whenever the separate-frame button is not checked.
    const auto mode = m_separateFrame->isChecked() ? ScriptPreviewMode::SeparateFrame : ScriptPreviewMode::WholePage;
    // The preview lives on this stack only for the presenter call or exec(), so its temporary page
    // folder is gone when the method returns. When the page cannot be written, the constructor
    // throws and the surrounding guarded call receives the error.
    TJavaScriptPreview preview(javaScriptPreviewPage(index, mode), this);
    if (scriptPreviewPresenter())
        scriptPreviewPresenter()(preview);
    else
        preview.exec();
}

void TJavaScripts::NextClick()
{
    // The current row goes to the library as it is. An empty insertion text ends the click with no
    // tab created and the dialog still open.
    const QString text = javaScriptInsertion(m_scripts->currentRow());
    if (text.isEmpty())
        return;
    // A tab is created only when no document is active, so that activeEditor below has an editor
    // to return.
    if (!m_form.activeDocument())
        m_form.CreateNewTab(true);
    // The text replaces whatever is selected in that editor, and focus moves back to the editor
    // before the dialog closes.
    platform::TSyntaxMemo* memo = m_form.activeEditor();
    memo->ReplaceSelection(text);
    memo->SetFocus();
    // Closes with an accepted result only after the insertion has succeeded.
    accept();
}
