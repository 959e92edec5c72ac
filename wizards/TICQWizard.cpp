/*
 * Builds a six-page wizard (welcome, panel kind, owner, extra text, list page, finished) that
 * writes a communication panel into the document. The kind picked in PanelList sets the
 * description, which orientations can be chosen and whether Preview works, and a kind must be
 * picked before the panel page can be left. Each activation of the window refills the number list
 * from icqOwners; after the first fill, whatever was typed is kept. Preview builds a TICQPreview
 * from the kind and orientation and shows it through a replaceable presenter. Finish first copies
 * pictures when the image URL names a local folder, and apply then hands all answers to
 * GenerateIcqPanel.
 */
#include "wizards/TICQWizard.h"

#include "app/TMainForm.h"
#include "dialogs/DialogFields.h"
#include "platform/Error.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "wizards/IcqOwners.h"
#include "wizards/IcqPanel.h"
#include "wizards/IcqPictures.h"
#include "wizards/TICQPreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace {

// The Finished page shows this address as a link, which platform::openUrl opens.
const QString MakerSite = QStringLiteral("http://www.mirabilis.com/");

QLabel* intro(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// One presenter is shared by every wizard in the process. It stays empty until setPreviewPresenter
// fills it, and while empty PreviewClick runs the preview's own exec.
TICQWizard::PreviewPresenter& icqPreviewPresenter()
{
    static TICQWizard::PreviewPresenter presenter;
    return presenter;
}

} // namespace

TICQWizard::TICQWizard(TMainForm& form, QWidget* parent)
    : WizardFrame(parent, QStringLiteral("ICQ Panel Wizard"),
                  QStringLiteral("Are your sure you want to cancel the ICQ Panel Wizard?"), 0),
      m_form(form)
{
    setObjectName(QStringLiteral("TICQWizard"));
    addTextPage(QStringLiteral("ICQ Panel Wizard"),
                QStringLiteral("Welcome to the Mirabilis ICQ panel wizard.  With this wizard you can create any of "
                               "the available panels available for use with ICQ on your web pages."));
    addPanelPage();
    addUserPage();
    addExtraPage();
    addListPage();
    addFinishedPage();
    finishFrame();
}

void TICQWizard::addPanelPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    layout->addWidget(
        intro(fields, QStringLiteral("Select the type of panel you would like to create for your web page.")));
    PanelList = new QListWidget(fields);
    PanelList->setObjectName(QStringLiteral("PanelList"));
    PanelList->addItems(icqPanelKinds());
    layout->addWidget(DialogFields::label(QStringLiteral("Panel &Type:"), PanelList));
    layout->addWidget(PanelList);
    auto* forms = new QHBoxLayout;
    VerticalRadio = new QRadioButton(QStringLiteral("&Vertical Panel"), fields);
    VerticalRadio->setObjectName(QStringLiteral("VerticalRadio"));
    HorizontalRadio = new QRadioButton(QStringLiteral("H&orizontal Panel"), fields);
    HorizontalRadio->setObjectName(QStringLiteral("HorizontalRadio"));
    // Horizontal is the default; showKind enables Vertical only for kinds that have that form.
    HorizontalRadio->setChecked(true);
    forms->addWidget(VerticalRadio);
    forms->addWidget(HorizontalRadio);
    forms->addStretch(1);
    layout->addLayout(forms);
    auto* group = new QGroupBox(QStringLiteral(" Description "), fields);
    auto* groupLayout = new QVBoxLayout(group);
    DescriptionLabel = new QLabel(QStringLiteral("No Communication Panel Selected"), group);
    DescriptionLabel->setObjectName(QStringLiteral("DescriptionLabel"));
    DescriptionLabel->setWordWrap(true);
    // Keeps room for four lines of description whichever text is shown.
    DescriptionLabel->setMinimumHeight(DescriptionLabel->fontMetrics().lineSpacing() * 4);
    DescriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    groupLayout->addWidget(DescriptionLabel);
    layout->addWidget(group);
    auto* previewRow = new QHBoxLayout;
    previewRow->addStretch(1);
    PreviewButton = new QPushButton(QStringLiteral("&Preview"), fields);
    PreviewButton->setObjectName(QStringLiteral("PreviewButton"));
    PreviewButton->setToolTip(QStringLiteral("Preview the chosen panel"));
    previewRow->addWidget(PreviewButton);
    layout->addLayout(previewRow);
    connect(PanelList, &QListWidget::itemSelectionChanged, this, &TICQWizard::showKind);
    connect(PreviewButton, &QPushButton::clicked, this, &TICQWizard::PreviewClick);
    // Running it once here makes the empty starting selection disable Preview and both radios.
    showKind();
    addPage(QStringLiteral("Step 1 - Panel Type"), fields, PanelList);
}

void TICQWizard::showKind()
{
    const QString chosen = kind();
    DescriptionLabel->setText(chosen.isEmpty() ? QStringLiteral("No Communication Panel Selected")
                                               : icqPanelDescription(chosen));
    const bool vertical = !chosen.isEmpty() && icqPanelHasVerticalForm(chosen);
    // A form the kind lacks is not left chosen.
    if (!vertical && VerticalRadio->isChecked())
        HorizontalRadio->setChecked(true);
    VerticalRadio->setEnabled(vertical);
    // With no kind, both orientations and Preview are disabled.
    HorizontalRadio->setEnabled(!chosen.isEmpty());
    PreviewButton->setEnabled(!chosen.isEmpty());
}

void TICQWizard::addUserPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    UinCombo = DialogFields::editableCombo(fields, "UinCombo");
    layout->addWidget(DialogFields::label(QStringLiteral("ICQ Personal &UIN Number:"), UinCombo));
    layout->addWidget(UinCombo);
    NameEdit = DialogFields::lineEdit(fields, "NameEdit");
    layout->addWidget(DialogFields::label(QStringLiteral("Na&me of yourself/company:"), NameEdit));
    layout->addWidget(NameEdit);
    layout->addWidget(intro(fields, QStringLiteral("Please check that the number and the name above are yours: the "
                                                   "panel pages and mails this number and greets with this name.")));
    connect(UinCombo, &QComboBox::activated, this,
            [this](int index) { NameEdit->setText(ReceiveICQOwnersName(UinCombo->itemText(index))); });
    addPage(QStringLiteral("Step 2 - ICQ User Information"), fields, UinCombo);
}

void TICQWizard::addExtraPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    AdditionalTextBox = new QCheckBox(QStringLiteral("&Display additional text"), fields);
    AdditionalTextBox->setObjectName(QStringLiteral("AdditionalTextBox"));
    AdditionalTextBox->setToolTip(QStringLiteral("Show additional text with the panel"));
    // The box starts checked; apply copies its state into extras.additionalText.
    AdditionalTextBox->setChecked(true);
    layout->addWidget(AdditionalTextBox);
    addPage(QStringLiteral("Step 3 - Extra Information"), fields, AdditionalTextBox);
}

void TICQWizard::addListPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    layout->addWidget(
        intro(fields, QStringLiteral("Enter the path of the URL where you page is going to be located.")));
    ListPageEdit = DialogFields::lineEdit(fields, "ListPageEdit");
    ListPageEdit->setText(QStringLiteral("http://"));
    ListPageEdit->setToolTip(QStringLiteral("The page the View List button leads to"));
    layout->addWidget(DialogFields::label(QStringLiteral("&List page URL:"), ListPageEdit));
    layout->addWidget(ListPageEdit);
    ImageUrlEdit = DialogFields::lineEdit(fields, "ImageUrlEdit");
    ImageUrlEdit->setText(QStringLiteral("http://"));
    ImageUrlEdit->setToolTip(QStringLiteral("Where the panel's pictures are: left as it is, the pictures that come "
                                            "with Tavrel Edit are used"));
    BrowseButton = new QPushButton(QStringLiteral("---"), fields);
    BrowseButton->setObjectName(QStringLiteral("BrowseButton"));
    BrowseButton->setAccessibleName(QStringLiteral("Browse for the pictures' folder"));
    BrowseButton->setToolTip(BrowseButton->accessibleName());
    layout->addWidget(DialogFields::label(QStringLiteral("&Image URL:"), ImageUrlEdit));
    auto* row = new QHBoxLayout;
    row->addWidget(ImageUrlEdit, 1);
    row->addWidget(BrowseButton);
    layout->addLayout(row);
    connect(BrowseButton, &QPushButton::clicked, this, &TICQWizard::BrowseClick);
    addPage(QStringLiteral("Step 4 - List Page Information"), fields, ListPageEdit);
}

void TICQWizard::addFinishedPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    layout->addWidget(intro(fields, QStringLiteral("For more information on ICQ and the communication panels check out "
                                                   "there web site at:")));
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(MakerSite), fields);
    link->setObjectName(QStringLiteral("MakerLink"));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The link is opened through platform::openUrl, not by the label.
    connect(link, &QLabel::linkActivated, this, [](const QString& url) { platform::openUrl(QUrl(url)); });
    layout->addWidget(link);
    addPage(QStringLiteral("Finished"), fields);
}

QString TICQWizard::kind() const
{
    const QListWidgetItem* item = PanelList->currentItem();
    // A current item that is not selected counts as no kind, the same as having no current item.
    return item && item->isSelected() ? item->text() : QString();
}

QString TICQWizard::orientation() const
{
    // Anything other than a checked Vertical gives "Horizontal", even while both radios are
    // disabled.
    return VerticalRadio->isChecked() ? QStringLiteral("Vertical") : QStringLiteral("Horizontal");
}

void TICQWizard::Next()
{
    // Step 2 is the panel page. Without a kind the wizard beeps, warns and stays there.
    if (step() == 2 && kind().isEmpty()) {
        platform::Prompts& prompts = platform::Prompts::instance();
        prompts.beep();
        prompts.warning(QStringLiteral("Enter a ICQ panel type before continuing with the wizard"));
        return;
    }
    WizardFrame::Next();
}

bool TICQWizard::event(QEvent* event)
{
    // This runs on every activation, for example when the preview or a message box closes, so an
    // owner added in the meantime appears.
    if (event->type() == QEvent::WindowActivate)
        refreshOwners();
    return WizardFrame::event(event);
}

void TICQWizard::refreshOwners()
{
    const QStringList owners = icqOwners();
    QStringList listed;
    for (int i = 0; i < UinCombo->count(); ++i)
        listed << UinCombo->itemText(i);
    // The same list again: the field is left alone, caret and all.
    if (m_ownersShown && owners == listed)
        return;
    // The typed text is saved first because clearing the combo empties its edit text.
    const QString typed = UinCombo->currentText();
    UinCombo->clear();
    UinCombo->addItems(owners);
    if (m_ownersShown) {
        // Coming back from the preview or another window: what was typed stays.
        UinCombo->setEditText(typed);
        return;
    }
    m_ownersShown = true;
    // On a first fill with no owners, the field is left empty for typing.
    if (owners.isEmpty()) {
        UinCombo->setEditText(QString());
        return;
    }
    // On a first fill with owners {"111", "222"}, "111" is chosen and its owner's name fills the
    // name field.
    UinCombo->setCurrentIndex(0);
    NameEdit->setText(ReceiveICQOwnersName(owners.first()));
}

void TICQWizard::setPreviewPresenter(PreviewPresenter presenter)
{
    // This affects every wizard from now on; passing an empty function brings back the modal exec.
    icqPreviewPresenter() = std::move(presenter);
}

void TICQWizard::PreviewClick()
{
    // Does nothing without a kind, even when called directly rather than through the disabled
    // button.
    if (kind().isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The preview uses only the kind and orientation, with two empty strings and the folder from
    // icqPictureFolder(), not the answers from later pages.
    const QStringList lines = icqPanelLines(kind(), orientation(), QString(), QString(), icqPictureFolder());
    std::unique_ptr<TICQPreview> preview;
    try {
        // The constructor writes the page file and may throw if it cannot.
        preview = std::make_unique<TICQPreview>(lines, this);
    } catch (const platform::Error& e) {
        // The cursor is restored before the error box appears, and nothing is shown.
        QApplication::restoreOverrideCursor();
        platform::Prompts::instance().error(e.message());
        return;
    }
    QApplication::restoreOverrideCursor();
    // Either way, the preview is destroyed when the function returns, and its destructor removes
    // the page file.
    if (icqPreviewPresenter())
        icqPreviewPresenter()(*preview);
    else
        preview->exec();
}

void TICQWizard::BrowseClick()
{
    const QString folder = platform::Prompts::instance().folder(
        QStringLiteral("Select the folder of the panel's pictures"),
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (!folder.isEmpty())
        ImageUrlEdit->setText(folder);
}

bool TICQWizard::copyPictures()
{
    // Pictures looked up in a folder of this computer have to be there.
    const QString folder = icqLocalPictureFolder(ImageUrlEdit->text());
    // With no local folder or no kind there is nothing to copy, and Finish goes ahead.
    if (folder.isEmpty() || kind().isEmpty())
        return true;
    platform::Prompts& prompts = platform::Prompts::instance();
    try {
        // For each path the copy passes to the callback, the user is asked, and only Yes counts as
        // permission to replace that file.
        copyIcqPictures(folder, icqPanelPictures(kind(), orientation()), [&prompts](const QString& path) {
            return prompts.message(platform::Prompts::Kind::Confirmation, icqReplaceQuestion(path),
                                   platform::Prompts::Yes | platform::Prompts::No)
                == platform::Prompts::Yes;
        });
    } catch (const platform::FileError& e) {
        // A FileError stops the copy; its message is shown and false keeps the wizard open.
        prompts.error(e.message());
        return false;
    }
    return true;
}

void TICQWizard::FinishClick()
{
    // The wizard stays open with its answers when the pictures cannot be put
    // where the panel looks for them.
    if (copyPictures())
        WizardFrame::FinishClick();
}

void TICQWizard::apply()
{
    const QString chosen = kind();
    // With no kind picked, nothing is written.
    if (chosen.isEmpty())
        return;
    IcqPanelExtras extras;
    extras.additionalText = AdditionalTextBox->isChecked();
    extras.listPage = ListPageEdit->text();
    // The number and name are taken from the fields as they stand, whether picked from the list or
    // typed.
    GenerateIcqPanel(m_form, chosen, orientation(), UinCombo->currentText(), NameEdit->text(), ImageUrlEdit->text(),
                     extras);
}

void runIcqWizardCommand(TMainForm& form)
{
    // The question is asked only when the client is not detected. No and Cancel both end the
    // command; only Yes runs the wizard.
    if (!icqInstalled()
        && platform::Prompts::instance().message(
               platform::Prompts::Kind::Confirmation,
               QStringLiteral("ICQ has not been detected on your system, are you sure you want to run the ICQ wizard?"),
               platform::Prompts::Yes | platform::Prompts::No | platform::Prompts::Cancel)
            != platform::Prompts::Yes)
        return;
    // The wizard runs modally over the main window and is destroyed when exec returns.
    TICQWizard wizard(form, &form);
    wizard.exec();
}
