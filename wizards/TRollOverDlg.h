#pragma once

#include "dialogs/TagDialog.h"

class QCheckBox;
class QPlainTextEdit;
class TMainForm;
struct WizardAnswers;

// "Rollover List": asks for the items of the list whose entries light up
// under the mouse, then writes the rollover page.
class TRollOverDlg : public TagDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopicNumber = 510;
    // The page holds one item fewer than the answers' list.
    static constexpr int MaxItems = 49;

    TRollOverDlg(TMainForm& form, QWidget* parent);

    // The items are the memo's lines that are not blank, at most MaxItems;
    // each ends its line on the page when the check box is on.
    void storeAnswers(WizardAnswers& answers) const;

    QPlainTextEdit* ItemsMemo = nullptr;
    QCheckBox* NewLineBox = nullptr;

protected:
    void prepare() override;
    void apply() override;

private:
    QStringList items() const;

    TMainForm& m_form;
};
