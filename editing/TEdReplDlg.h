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

// The modeless Replace dialog: replaces matches in its target editor one at a
// time (OK) or all at once (Replace All). Lives as long as the main window.
class TEdReplDlg : public QDialog {
    Q_OBJECT
public:
    TEdReplDlg(TMainForm& main, const QString& historyPath);
    ~TEdReplDlg() override;

    void Open(const QString& text, const SearchOptions& options, platform::TSyntaxMemo* editor);
    SearchOptions options() const;
    platform::TSyntaxMemo* target();

    void OKBtnClick();
    void ReplaceAllBtnClick();
    void reject() override;

    QTabWidget* PageControl;
    QComboBox* FindHistoryBox;
    QComboBox* ReplHistoryBox;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QRadioButton* OpenFilesBtn;
    QRadioButton* ProjectFilesBtn;
    QCheckBox* CaseSensitiveBox;
    QCheckBox* WholeWordsBox;
    QCheckBox* RegExprBox;
    QCheckBox* PromptBox;
    QRadioButton* ForwardBtn;
    QRadioButton* BackBtn;
    QPushButton* OKBtn;
    QPushButton* ReplaceAllBtn;
    QPushButton* CancelBtn;

private:
    bool checkSearchText(const QString& search, const QString& replacement, bool needReplacement);

    TMainForm& m_main;
    QPointer<platform::TSyntaxMemo> m_target;
    std::unique_ptr<TEdPersistent> m_history;
};
