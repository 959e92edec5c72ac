#pragma once

#include "wizards/TemplateText.h"

#include <QString>
#include <QStringList>

class TMainForm;

// Templates: documents kept as ".SET" files in the templates folder and
// offered by the New dialog.

// The template files of a folder ("*.SET", the extension in any case), file
// names only, sorted; empty when there are none or the folder is missing.
QStringList templateNames(const QString& dir);
// Opens the template file as a new numbered document (its lines, one undo
// step). An unreadable file is reported (beep, error box) and opens nothing;
// false then.
bool openTemplate(TMainForm& form, const QString& path);
// "Save as Template": asks for a name in the templates folder, asks before
// replacing a template, creates the folder, writes the active document's
// lines and makes the document that template file.
void saveAsTemplate(TMainForm& form);
