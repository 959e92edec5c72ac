#pragma once

#include <QString>
#include <QStringList>

// Firefox's bookmarks, read from a profile's "places.sqlite" without a running
// browser: the database is opened read-only and immutable, so a browser
// holding it open (and its lock) is neither waited for nor disturbed. Changes
// the browser has not yet written back into the file (its write-ahead log) are
// not seen.
namespace FirefoxPlaces {

// Appends the address of every bookmark, folders depth first in their order.
// False with `problem` set when the file is missing, locked, not a database
// or of another schema.
bool read(const QString& path, QStringList& list, QString* problem = nullptr);

} // namespace FirefoxPlaces
