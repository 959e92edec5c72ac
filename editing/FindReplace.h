#pragma once

class TMainForm;
class TEdFindDlg;
class TEdReplDlg;

// The Find and Replace commands and their two dialogs, made when first
// asked for (a start does not pay for them) and kept for the window's life.
void installFindReplace(TMainForm& main);

// The window's dialogs, made at the first call.
TEdFindDlg* findDialog(TMainForm& main);
TEdReplDlg* replaceDialog(TMainForm& main);
