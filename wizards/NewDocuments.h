#pragma once

#include <QStringList>

class TMainForm;

// New documents of one kind, each in a new numbered document tab.

// The lines of a new Java file.
QStringList javaFileLines();
// The bare page: the lines of "barehtml.html" (the user's, else the shipped
// one) or the built-in skeleton; marked modified. A "barehtml.html" that
// cannot be read is reported and leaves the new document empty.
void newHtmlFile(TMainForm& form);
void newJavaFile(TMainForm& form);
// An empty document.
void newTextFile(TMainForm& form);
// A document holding one empty line (the CSS, script, ASP and text files of
// the New button's menu).
void newOneLineFile(TMainForm& form);

// The preview page of an entry without preview support.
QStringList noPreviewPage();
