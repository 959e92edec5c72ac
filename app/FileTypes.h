#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The file dialogs' filters, built from the "FileTypes" list of patterns.
// Filters use the "Description|pattern|..." form of platform::Prompts.

// The values of the "FileTypes" key in stored order: (name, text).
using FileTypeValues = QList<QPair<QString, QString>>;

// Each pattern (every value but "DefaultDoc" and "DefaultBak") twice, each followed by "|".
QString patternFilter(const FileTypeValues& values);

// The open dialog's filter; empty `values` means the built-in list. "*.*|*.*"
// is added unless the filter holds it already.
QString openFilter(const FileTypeValues& values);

// The save dialog's filter: `keyExists` false gives the design filter; a key
// without patterns gives the fixed list.
QString saveFilter(bool keyExists, const FileTypeValues& values);

// The built-in list written on first use of the open dialog.
FileTypeValues defaultFileTypes();

// Reads the "FileTypes" key (creating it when missing) and writes the
// built-in list when it holds no pattern.
FileTypeValues readFileTypesForOpen();
// Reads it for the save dialog; sets `exists` to whether the key is there.
FileTypeValues readFileTypesForSave(bool& exists);
// The default document type without its dot ("html" when none is stored).
QString defaultDocumentExtension(const FileTypeValues& values);
// The backup extension ("FileTypes" / "DefaultBak", ".bak" when missing).
QString backupExtension();
