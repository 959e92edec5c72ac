/*
 * Builds the Links Wizard on TagDialog: a logo beside a "Link Details" group holding a title, a
 * link description, a link field with a Browse button, and an introduction memo. Browse runs the
 * URL builder modally and copies its last built URL into the link field. When the dialog applies,
 * the fields are copied into the shared wizard answers, and GenerateLinksPage then writes the page
 * through the main form.
 */
#include "wizards/TLinksWiz.h"

#include "dialogs/DialogFields.h"
#include "dialogs/LastBuiltUrl.h"
#include "dialogs/TUrlBuilder.h"
#include "wizards/PageGeneration.h"
#include "wizards/WizardAnswers.h"
#include "wizards/WizardLogo.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The base dialog is given the title, this class's help topic number and a default-constructed
// EditorTarget.
TLinksWiz::TLinksWiz(TMainForm& form, QWidget* parent)
    : TagDialog(parent, QStringLiteral("Links Wizard"), HelpTopicNumber, EditorTarget()), m_form(form)
{
    setObjectName(QStringLiteral("TLinksWiz"));
    auto* columns = new QHBoxLayout;
    columns->addWidget(wizardLogo(this));
    auto* fields = new QVBoxLayout;
    auto* text = new QLabel(QStringLiteral("This Wizard allows you to create a number of site links for the Internet, "
                                           "in a few minutes you can have a fully working site links web page."),
                            this);
    text->setWordWrap(true);
    fields->addWidget(text);

    auto* group = new QGroupBox(QStringLiteral(" Link Details "), this);
    auto* grid = new QGridLayout(group);
    TitleEdit = DialogFields::lineEdit(group, "TitleEdit");
    TitleEdit->setToolTip(QStringLiteral("Enter the title of the site links page"));
    grid->addWidget(DialogFields::label(QStringLiteral("&Page Title:"), TitleEdit), 0, 0);
    grid->addWidget(TitleEdit, 0, 1, 1, 2);
    LinkDescEdit = DialogFields::lineEdit(group, "LinkDescEdit");
    LinkDescEdit->setToolTip(QStringLiteral("Enter a description of the link"));
    grid->addWidget(DialogFields::label(QStringLiteral("&Link Desc.:"), LinkDescEdit), 1, 0);
    grid->addWidget(LinkDescEdit, 1, 1, 1, 2);
    LinkEdit = DialogFields::lineEdit(group, "LinkEdit");
    LinkEdit->setToolTip(QStringLiteral("Enter the link of the web page"));
    grid->addWidget(DialogFields::label(QStringLiteral("Li&nk:"), LinkEdit), 2, 0);
    // The link field takes a single column so that Browse fits into column 2 of the same row; the
    // title, description and memo span both columns.
    grid->addWidget(LinkEdit, 2, 1);
    BrowseBtn = new QPushButton(QStringLiteral("&Browse"), group);
    BrowseBtn->setObjectName(QStringLiteral("BrowseBtn"));
    BrowseBtn->setToolTip(QStringLiteral("Click on this button to goto the URL builder"));
    grid->addWidget(BrowseBtn, 2, 2);
    IntroMemo = new QPlainTextEdit(group);
    IntroMemo->setObjectName(QStringLiteral("IntroMemo"));
    IntroMemo->setToolTip(QStringLiteral("Enter a description about the site links web page"));
    // Tab moves on from the memo instead of typing a tab character, so the keyboard path through
    // the form continues to the buttons.
    IntroMemo->setTabChangesFocus(true);
    grid->addWidget(DialogFields::label(QStringLiteral("&Introduction:"), IntroMemo), 3, 0, Qt::AlignTop);
    grid->addWidget(IntroMemo, 3, 1, 1, 2);
    fields->addWidget(group);
    columns->addLayout(fields, 1);
    // The base's OK, Cancel and Help buttons are set up in finish, so their tooltips are set only
    // after it.
    finish(columns);

    okButton()->setToolTip(QStringLiteral("Exit and create the site links page"));
    cancelButton()->setToolTip(QStringLiteral("Exit without creating the site links page"));
    helpButton()->setToolTip(QStringLiteral("Obtain help on the Links wizard"));
    connect(BrowseBtn, &QPushButton::clicked, this, &TLinksWiz::BrowseClick);
}

void TLinksWiz::prepare()
{
    // The dialog opens with the cursor in the introduction memo rather than in the title field.
    IntroMemo->setFocus(Qt::OtherFocusReason);
}

void TLinksWiz::BrowseClick()
{
    TUrlBuilder builder(this);
    builder.exec();
    // The URL is read after exec returns, whatever the builder's result was; an empty value leaves
    // the typed link unchanged.
    const QString url = LastBuiltUrl::get();
    if (!url.isEmpty())
        LinkEdit->setText(url);
}

void TLinksWiz::storeAnswers(WizardAnswers& answers) const
{
    answers.LinksIntro = IntroMemo->toPlainText();
    answers.Title = TitleEdit->text();
    answers.LinkCaption = LinkDescEdit->text();
    answers.LinkUrl = LinkEdit->text();
}

void TLinksWiz::apply()
{
    // The answers must be written into wizardAnswers() before GenerateLinksPage runs, because the
    // generator is given only the form.
    storeAnswers(wizardAnswers());
    GenerateLinksPage(m_form);
}
