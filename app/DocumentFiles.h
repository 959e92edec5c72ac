#pragma once

#include <QString>

class DocumentTab;
class TMainForm;

// Moving documents between tabs and files, shared by the file commands, the
// recent files and the auto-save.
//
// A document's identity is its file's canonical path, compared exactly: on
// Linux "Page.html" and "page.html" are two files. The caption shows that path
// readably (see platform::displayFileName); the tab keeps the exact name.

// The file a document tab stands for: the file it was loaded from or saved
// to while its caption still shows it, else the caption when that names a
// file; empty for a document without a file of its own.
QString documentFile(TMainForm& form, DocumentTab* doc);
// The file whose text a document shows, for reading it beside the document
// (validating, previewing): the exact name of the file it was loaded from or
// saved to while its caption shows it, else the caption; empty for a document
// without a file of its own (hasNoFileOfItsOwn). A caption is only the name
// as shown, which for a name that is not UTF-8 is another file.
QString fileOfDocument(TMainForm& form, DocumentTab* doc);
// The index of the first document tab standing for the file, or -1; `except` is passed over.
int tabWithFile(TMainForm& form, const QString& path, DocumentTab* except = nullptr);
// Asks "already open, revert?" when a tab holds the path; on Yes makes it
// active and returns true (the caller stops).
bool revertToOpenDocument(TMainForm& form, const QString& path);
// The tab a file is loaded into: the active document when it holds no text
// (its number is given out again when it was the last one), else a new
// document, numbered or not.
DocumentTab* tabForFile(TMainForm& form, bool numbered);
// Loads the file into the document: caption the full path, clean, focused;
// image 3 when `opened` (the Open command and the recent files).
void loadDocument(TMainForm& form, DocumentTab* doc, const QString& path, bool opened = true);
// The one way a file is opened into a tab (Open, the recent files, the
// command line, dropped files): tabForFile and loadDocument together. When
// the file cannot be loaded, a tab made for it is closed and a reused one
// keeps its caption and number, before the error goes on.
DocumentTab* openIntoTab(TMainForm& form, const QString& path, bool numbered, bool opened = true);
// A file named on the command line or dropped on the window: checked first,
// so a missing or unreadable file is reported and leaves no tab.
void openOutsideFile(TMainForm& form, const QString& path);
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
