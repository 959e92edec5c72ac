#pragma once

#include "wizards/WizardFrame.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TICQPreview;
class TMainForm;

// "ICQ Panel Wizard": writes an ICQ communication panel into a document. The
// owner's number and name come from the ICQ client's registry entries when
// there are any; else the user types them.
class TICQWizard : public WizardFrame {
    Q_OBJECT
public:
    TICQWizard(TMainForm& form, QWidget* parent);

    // Leaving the panel page needs a panel kind.
    void Next() override;
    // Copies the pictures first when the panel looks them up in a folder here.
    void FinishClick() override;

    // The panel kind chosen; empty when none is.
    QString kind() const;
    // "Vertical" or "Horizontal".
    QString orientation() const;

    // Fills the number list from the registry. The first time it also puts
    // the first owner's number and name in the fields; later it keeps what
    // the fields hold.
    void refreshOwners();
    // Writes the chosen panel into a preview and shows it.
    void PreviewClick();
    // The folder browser of "Image URL:".
    void BrowseClick();

    // Shows the preview window (tests replace it: it is modal).
    using PreviewPresenter = std::function<void(TICQPreview&)>;
    static void setPreviewPresenter(PreviewPresenter presenter);

    QListWidget* PanelList = nullptr;
    QRadioButton* VerticalRadio = nullptr;
    QRadioButton* HorizontalRadio = nullptr;
    QLabel* DescriptionLabel = nullptr;
    QPushButton* PreviewButton = nullptr;
    QComboBox* UinCombo = nullptr;
    QLineEdit* NameEdit = nullptr;
    QCheckBox* AdditionalTextBox = nullptr;
    QLineEdit* ListPageEdit = nullptr;
    QLineEdit* ImageUrlEdit = nullptr;
    QPushButton* BrowseButton = nullptr;

protected:
    void apply() override;
    bool event(QEvent* event) override;

private:
    void addPanelPage();
    void addUserPage();
    void addExtraPage();
    void addListPage();
    void addFinishedPage();
    void showKind();
    bool copyPictures();

    TMainForm& m_form;
    bool m_ownersShown = false;
};

// The main window's "IC&Q..." command: asks first when the ICQ client is not
// installed, then runs the wizard.
void runIcqWizardCommand(TMainForm& form);
