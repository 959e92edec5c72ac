#pragma once

#include "dialogs/SheetFile.h"

#include <QList>
#include <QString>

// Where the style sheet editor keeps its sheets: the user's own in the data
// folder's "stylesheets", beside the examples shipped with the program (a
// user's sheet of the same name hides the example).
namespace SheetFolder {

constexpr const char* Suffix = ".CSS";

struct Entry {
    QString name;  // the file's name without its extension
    QString path;
    bool shipped = false;
};

QString userFolder();
QString shippedFolder();
// The sheets the list offers, by name without regard to case.
QList<Entry> list();
// A sheet file's record, or why it could not be read.
SheetParse load(const QString& path);
// Replaces the file with the record; raises FileError.
void save(const QString& path, const SheetRecord& record);
// Deletes a user's sheet; shipped examples stay. True when it is gone.
bool remove(const Entry& entry);

} // namespace SheetFolder
