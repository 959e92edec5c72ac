#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class TMainForm;

// The Recently Used Files dialog shown at start: a new document, a wizard, or
// one of the recent files.
class TRecentFiles : public QDialog {
    Q_OBJECT
public:
    explicit TRecentFiles(TMainForm& form);

    QRadioButton* newDocument() const { return m_new; }
    QRadioButton* wizard() const { return m_wizard; }
    QRadioButton* existing() const { return m_existing; }
    QListWidget* files() const { return m_files; }
    QPushButton* openButton() const { return m_open; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* helpButton() const { return m_help; }
    QCheckBox* dontShow() const { return m_dontShow; }

    void OpenClick();

    // What the wizard choice starts, modal over `parent` (set by the wizards);
    // the choice is disabled while nothing is set.
    using WizardStarter = std::function<void(TMainForm& form, QWidget* parent)>;
    static void setWizardStarter(WizardStarter start);

private:
    void fillList();
    void openFile(const QString& path);

    TMainForm& m_form;
    QRadioButton* m_new;
    QRadioButton* m_wizard;
    QRadioButton* m_existing;
    QListWidget* m_files;
    QPushButton* m_open;
    QPushButton* m_cancel;
    QPushButton* m_help;
    QCheckBox* m_dontShow;
};
