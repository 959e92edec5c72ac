#pragma once

#include "dialogs/TagDialog.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TMainForm;
struct WizardAnswers;

// "Links Wizard": one page asking for a title, an introduction and one link;
// O&K writes a site links page.
class TLinksWiz : public TagDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopicNumber = 560;

    TLinksWiz(TMainForm& form, QWidget* parent);

    // O&K's copy of the fields into the answers.
    void storeAnswers(WizardAnswers& answers) const;
    // "&Browse": the URL builder; its last built URL goes into the link
    // field unless it is empty.
    void BrowseClick();

    QLineEdit* TitleEdit = nullptr;
    QLineEdit* LinkDescEdit = nullptr;
    QLineEdit* LinkEdit = nullptr;
    QPushButton* BrowseBtn = nullptr;
    QPlainTextEdit* IntroMemo = nullptr;

protected:
    void prepare() override;
    void apply() override;

private:
    TMainForm& m_form;
};
