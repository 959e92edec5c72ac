#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Where a document's preview file goes, from the document's file (its exact
// name, see fileOfDocument; a caption for one without a file).
struct PreviewLocation {
    QString folder;          // the folder the preview file is written to
    bool besideDocument = false; // the document's own folder (relative links work there)
};

// The preview file's name in its folder.
inline const QString PreviewFileName = QStringLiteral("tempview.htm");

// A saved document's preview goes next to it; a document without a file of
// its own (untitled, a web page) and a document in the filesystem root (not
// writable for a user) go to `scratchFolder`.
PreviewLocation previewLocation(const QString& documentFile, const QString& scratchFolder);

// The program's own folder for previews that have no document folder: private
// to this run (mode 0700) inside the temporary folder, created on first use.
QString previewScratchFolder();

// The preview files recorded under "TempFiles", in their order.
QStringList recordedPreviewFiles();

// Records a written preview file under "TempFiles" so that it is deleted at
// exit, under the first free name of the numbered list "1", "2", ...: the
// exit reads the list up to its first gap, and entries a run that did not end
// properly left behind are kept, not overwritten. A file listed already is
// not listed again.
void recordPreviewFile(const QString& path);

// The path of the preview file in `folder`: "tempview.htm", unless a file of
// that name is there that the program did not write (it is not in
// `recorded`) or `isOpen` says a document shows it; then the first of
// "tempview-2.htm", "tempview-3.htm", ... that is free in the same way.
// Empty when none of the first hundred is.
QString freePreviewPath(const QString& folder, const QStringList& recorded,
                        const std::function<bool(const QString&)>& isOpen);
