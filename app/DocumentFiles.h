#pragma once

#include <QString>

class DocumentTab;
class TMainForm;

// Moving documents between tabs and files, shared by the file commands, the
// recent files and the auto-save.

// The index of the first tab whose caption equals the path, letters in any case; -1 when none.
int tabWithCaption(TMainForm& form, const QString& path);
// Asks "already open, revert?" when a tab holds the path; on Yes makes it
// active and returns true (the caller stops).
bool revertToOpenDocument(TMainForm& form, const QString& path);
// The tab a file is loaded into: the active document when it holds no text
// (its number is given out again when it was the last one), else a new
// document, numbered or not.
DocumentTab* tabForFile(TMainForm& form, bool numbered);
// Loads the file into the document: caption the full path, clean, focused.
void loadDocument(TMainForm& form, DocumentTab* doc, const QString& path);
// The tab's caption and setting it.
QString captionOf(TMainForm& form, DocumentTab* doc);
void setCaption(TMainForm& form, DocumentTab* doc, const QString& caption);
// Whether Save must ask for a name: any caption holding "Untitled" (a folder so
// named included) or "://".
bool isUnsavedCaption(const QString& caption);
// Whether the document has no file of its own: the program's own captions
// ("Untitled 3", or none yet) and web addresses. A file in a folder named
// "Untitled Folder" has one.
bool hasNoFileOfItsOwn(const QString& caption);
// tabForFile and loadDocument together; a tab made for a file that cannot be
// loaded is closed again before the error goes on.
DocumentTab* openIntoTab(TMainForm& form, const QString& path, bool numbered);
