#pragma once

#include "editing/SearchDialogBase.h"
#include "editing/TEdPersistent.h"

// The Replace dialog: replaces matches in its target editor one at a time
// (OK) or all at once (Replace All).
class TEdReplDlg : public SearchDialogBase {
    Q_OBJECT
public:
    TEdReplDlg(TMainForm& main, const QString& historyPath);

    void OKBtnClick();
    void ReplaceAllBtnClick();

    QComboBox* ReplHistoryBox;
    QComboBox* ComboBox2;
    QCheckBox* PromptBox;
    QPushButton* ReplaceAllBtn;

private:
    void fillBoxes(const QString& text) override;
    void saveHistory() override;

    TEdPersistent m_history;
};
