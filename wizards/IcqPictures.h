#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Putting the panel's pictures where a written panel looks them up.

// The folder of this computer an image location names: a path or a file URL
// of a folder that exists. Empty for a web address, or a path no folder has
// here (a web site's own path such as "/images/").
QString icqLocalPictureFolder(const QString& imageLocation);

// Asked before a file of the folder that differs from the picture of its
// name is replaced; true replaces it.
using ReplaceQuestion = std::function<bool(const QString& path)>;

// Copies the shipped pictures named in `files` into `folder`. A file there
// holding the same bytes is left as it is; one holding others is replaced
// only when `replace` says so. Raises platform::FileError when a picture
// cannot be read or written.
void copyIcqPictures(const QString& folder, const QStringList& files, const ReplaceQuestion& replace);

// The question asked before a user's file is replaced by a picture.
QString icqReplaceQuestion(const QString& path);
