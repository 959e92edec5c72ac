#pragma once

class TMainForm;
class TEdFindDlg;
class TEdReplDlg;

// The Find and Replace commands and their two dialogs, made at start-up and
// kept for the window's life.
void installFindReplace(TMainForm& main);

// The window's dialogs (null before start-up made them).
TEdFindDlg* findDialog(const TMainForm& main);
TEdReplDlg* replaceDialog(const TMainForm& main);
