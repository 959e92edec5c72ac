/*
 * Builds the personal page wizard from WebPageWizard's shared pages: an opening text, then titles,
 * background, image, a paragraph, links and the user's name and address, ending with a closing
 * page. Pages are added in the order they are walked, and finishFrame comes after the last of
 * them. On Finish, apply copies the fields into the shared answers first and only then runs the
 * personal page generator.
 */
#include "wizards/TPersonalWizard.h"

#include "wizards/PageGeneration.h"
#include "wizards/WizardAnswers.h"

TPersonalWizard::TPersonalWizard(TMainForm& form, QWidget* parent)
    : WebPageWizard(form, parent, QStringLiteral("Personal Web Page Wizard"),
                    QStringLiteral("Are your sure you want to cancel the Personal Web Page Wizard?"))
{
    setObjectName(QStringLiteral("TPersonalWizard"));
    addTextPage(QStringLiteral("Personal Web Page Wizard"),
                QStringLiteral("<p>This wizard creates a personal web page for you in a few steps: its titles, "
                               "background, an image, a paragraph about yourself, links to your favourite sites "
                               "and pages, and your name and e-mail address.</p>"
                               "<p>Click <u>N</u>ext to go from one page to the next, or <u>F</u>inish at any time "
                               "to create the page with the answers given so far.</p>"));
    addTitlesPage(false);
    addBackgroundPage();
    addImagesPage();
    addInformationPage();
    addLinksPage();
    addUserPage(false, false);
    addFinishedPage();
    finishFrame();
}

void TPersonalWizard::storeAnswers(WizardAnswers& answers) const
{
    // The wizard adds no fields beyond the base class's pages, so storing hands everything to
    // storeSharedAnswers.
    storeSharedAnswers(answers);
}

void TPersonalWizard::apply()
{
    // The answers are filled before generation, so the page is made from the fields as they stand
    // at Finish.
    storeAnswers(wizardAnswers());
    GeneratePersonalPage(form());
}
