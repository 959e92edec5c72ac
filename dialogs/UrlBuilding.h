#pragma once

#include <QString>
#include <QStringList>

// How the URL builder rewrites its URL field when the other fields change.
// Each function takes the field texts of that moment and gives the new URL.
namespace UrlBuilding {

// The hyperlink types in list order; "http://" is the one chosen at first.
QStringList hyperlinkTypes();
QString defaultHyperlinkType();

// A hyperlink type was chosen: the URL's own scheme gives way to `type`.
QString typeChosen(const QString& url, const QString& type);
// Server left: the type and the server.
QString serverLeft(const QString& type, const QString& server);
// Port left: ":" and the port appended, each time.
QString portLeft(const QString& url, const QString& port);
// Path left: type, server and path, or type and path without a server.
QString pathLeft(const QString& url, const QString& type, const QString& server, const QString& path);
// File left: the file appended after a "/".
QString fileLeft(const QString& url, const QString& file);
// Anchor left: the anchor appended after a "#".
QString anchorLeft(const QString& url, const QString& anchor);

} // namespace UrlBuilding
