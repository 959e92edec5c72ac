#pragma once

#include <QString>
#include <QStringList>

class QMenu;
class TMainForm;

// The Zariz Erozove button of the External Applications toolbar and its menu
// of the style sheets Zariz Erozove opened last. Zariz Erozove records itself
// under its own key; when it has not, the CSS editor the user set
// ("External Applications" / "CSSEditor") stands in for it.

inline const QString StylistKey = QStringLiteral("\\Software\\Quillmere\\Zariz Erozove");

// "Settings" / "ProgramPath": the folder of its program file.
QString stylistFolder();
// Its program file in that folder.
QString stylistProgramFile(const QString& folder);
// "MRU Items" / "F0", "F1", ... up to the first missing or empty value.
QStringList stylistRecentFiles();
// The path a menu item stands for: its caption without blanks and control
// characters around it.
QString stylistFilePath(const QString& caption);
// The CSS editor the user set; empty when none.
QString configuredCssEditor();
void setConfiguredCssEditor(const QString& program);

// Fills the drop-down menu (once, at start-up).
void buildStylistMenu(TMainForm& form, QMenu* menu);
// The button: starts Zariz Erozove, else the CSS editor set, else says why not.
void runStylist();
// A menu item: opens the style sheet in Zariz Erozove (or the CSS editor set).
void openInStylist(const QString& caption);

void installStylist(TMainForm& form);
