#pragma once

#include <QString>

// The URL the URL builder left behind when last confirmed: empty at start,
// set only by the builder's OK. A "Browse" button beside a URL field opens the
// builder and then puts this text into its field, also after Cancel (see
// UrlBrowse.h).
namespace LastBuiltUrl {

QString get();
void set(const QString& url);

} // namespace LastBuiltUrl
