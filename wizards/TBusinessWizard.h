#pragma once

#include "wizards/WebPageWizard.h"

class QLineEdit;
class QPlainTextEdit;

// "Business Web Page Wizard": the personal page's questions, an order form
// row, phone, fax and the business address, written as a business page.
class TBusinessWizard : public WebPageWizard {
    Q_OBJECT
public:
    TBusinessWizard(TMainForm& form, QWidget* parent);

    // Finish's copy of the fields into the answers.
    void storeAnswers(WizardAnswers& answers) const;

    // Web Page Order Form
    QLineEdit* ProductCodeEdit = nullptr;
    QLineEdit* ProductPriceEdit = nullptr;
    QPlainTextEdit* ProductDescriptionMemo = nullptr;
    // Web Page Business Address
    QPlainTextEdit* AddressMemo = nullptr;

protected:
    void apply() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addOrderFormPage();
    void addAddressPage();
};
