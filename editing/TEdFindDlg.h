#pragma once

#include "editing/TEdPersistent.h"
#include "editing/TextSearch.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TMainForm;

namespace platform {
class TSyntaxMemo;
}

// The modeless Find dialog: searches its target editor ("Search for" page) or
// every open document ("Find in Files" page). Lives as long as the main window.
class TEdFindDlg : public QDialog {
    Q_OBJECT
public:
    TEdFindDlg(TMainForm& main, const QString& historyPath);
    ~TEdFindDlg() override;

    // Shows the dialog for the editor. A hidden dialog first fills its lists
    // from the history and its switches from the options; a visible one only
    // comes to the front and takes the new editor.
    void Open(const QString& text, const SearchOptions& options, platform::TSyntaxMemo* editor);
    SearchOptions options() const;
    // The editor the dialog acts on; when that document was closed, the active editor.
    platform::TSyntaxMemo* target();

    void OKBtnClick();
    // Hides the dialog and writes the history lists.
    void reject() override;

    QTabWidget* PageControl;
    QComboBox* FindHistoryBox;
    QComboBox* ComboBox1;
    QRadioButton* OpenFilesBtn;
    QRadioButton* ProjectFilesBtn;
    QCheckBox* CaseSensitiveBox;
    QCheckBox* WholeWordsBox;
    QCheckBox* RegExprBox;
    QRadioButton* ForwardBtn;
    QRadioButton* BackBtn;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    void findInTarget();
    void findInFiles();

    TMainForm& m_main;
    QPointer<platform::TSyntaxMemo> m_target;
    std::unique_ptr<TEdPersistent> m_searchHistory; // the "Search for" page
    std::unique_ptr<TEdPersistent> m_filesHistory;  // the "Find in Files" page
};
