#pragma once

#include <QString>

// Where a document's preview file goes, from the document's tab caption.
struct PreviewLocation {
    QString folder;          // the folder the preview file is written to
    bool besideDocument = false; // the document's own folder (relative links work there)
};

// The preview file's name in its folder.
inline const QString PreviewFileName = QStringLiteral("tempview.htm");

// A saved document's preview goes next to it; an untitled document, a web
// page and a document in the filesystem root (not writable for a user) go to
// `scratchFolder`.
PreviewLocation previewLocation(const QString& caption, const QString& scratchFolder);

// The program's own folder for previews that have no document folder: private
// to this run (mode 0700) inside the temporary folder, created on first use.
QString previewScratchFolder();

// Records a written preview file under "TempFiles" so that it is deleted at
// exit, under the first free name of the numbered list "1", "2", ...: the
// exit reads the list up to its first gap, and entries a run that did not end
// properly left behind are kept, not overwritten.
void recordPreviewFile(const QString& path);
