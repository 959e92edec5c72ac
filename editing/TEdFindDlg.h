#pragma once

#include "editing/SearchDialogBase.h"
#include "editing/TEdPersistent.h"

// The Find dialog: searches its target editor ("Search for" page) or every
// open document ("Find in Files" page). Stays above the main window.
class TEdFindDlg : public SearchDialogBase {
    Q_OBJECT
public:
    TEdFindDlg(TMainForm& main, const QString& historyPath);

    void OKBtnClick();

private:
    void fillBoxes(const QString& text) override;
    void saveHistory() override;
    void findInTarget();
    void findInFiles();

    TEdPersistent m_searchHistory; // the "Search for" page
    TEdPersistent m_filesHistory;  // the "Find in Files" page
};
