#pragma once

#include "dialogs/TagDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TMainForm;
struct WizardAnswers;

// "Dynamic HTML Clock": asks for the clock's font size and colour, then
// writes the clock page.
class TClockDlg : public TagDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopicNumber = 510;

    TClockDlg(TMainForm& form, QWidget* parent);

    void storeAnswers(WizardAnswers& answers) const;
    // "...": the colour picker's code, when confirmed, becomes the colour.
    void ColourClick();

    QComboBox* SizeCombo = nullptr;
    QLineEdit* ColourEdit = nullptr;
    QPushButton* ColourButton = nullptr;

protected:
    void prepare() override;
    void apply() override;

private:
    TMainForm& m_form;
};
