#pragma once

#include "wizards/WebPageWizard.h"

// "Personal Web Page Wizard": titles, background, image, a paragraph, two
// links and the user's name and address, written as a personal page.
class TPersonalWizard : public WebPageWizard {
    Q_OBJECT
public:
    TPersonalWizard(TMainForm& form, QWidget* parent);

    // Finish's copy of the fields into the answers.
    void storeAnswers(WizardAnswers& answers) const;

protected:
    void apply() override;
};
