#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class TEdPersistent;

// The editable drop-down lists of the find and replace dialogs.
namespace historybox {

// Loads the entries; when the text is not among them (ignoring case) it is
// added at the end. Shows the text.
void fill(QComboBox* box, const QStringList& entries, const QString& text);
// Inserts the box's text as its first entry when it is not among the entries
// (ignoring case); the box keeps showing it.
void remember(QComboBox* box);
QStringList entries(const QComboBox* box);

// Reads a section; a file refused (too large, unreadable) gives an empty list.
// Writes a section. Trouble with the file is told to the user once a run.
QStringList load(TEdPersistent& file, const QString& header);
void save(TEdPersistent& file, const QString& header, const QComboBox* box);

} // namespace historybox
