#pragma once

#include "platform/TextCodec.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

// What a generated page says about where, when and by whom it was made,
// beside the wizard's answers.
struct PageStamp {
    QString owner;           // the Author META value
    QString charset;         // of the document the page goes into
    QString siteAddress;     // the maker's web site, in the head comment
    QString downloadAddress; // the footer button's link
    QString year;            // four digits
    QString date;            // the user's short date
    QString time;            // the user's long time
};

// The version of the editor written into generated pages.
inline constexpr char EditorVersionText[] = "3.00.39";

// The maker's addresses: settings "Maker" / "WebSite" and "DownloadAddress"
// below the configuration key, with these defaults for a missing or empty value.
inline constexpr char DefaultMakerSite[] = "https://www.tavrel-edit.example/";
inline constexpr char DefaultDownloadAddress[] = "https://www.tavrel-edit.example/download/";

// The charset a page declares for a document of that encoding.
QString charsetOf(platform::TextEncoding encoding);
// The charset for lines going into a document of that encoding: a
// Windows-1252 document that receives a character the code page lacks is
// saved as UTF-8, so such a page declares UTF-8.
QString charsetFor(platform::TextEncoding encoding, const QStringList& lines);

// The locale's long time format without the time zone (Qt's long format
// names the zone, the desktop's clock format does not).
QString longTimeFormat(const QLocale& locale);

// The stamp for a page written now into a document of that encoding: the
// registered owner (empty when it cannot be read), the maker's addresses from
// the settings, the date and time in the system locale's formats.
PageStamp currentPageStamp(platform::TextEncoding encoding, const QDateTime& now = QDateTime::currentDateTime());
