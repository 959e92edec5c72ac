/*
 * Gathers the parts of a page stamp and picks the charset a generated page declares. charsetOf
 * maps an encoding to its name, and charsetFor changes to UTF-8 when a Windows-1252 document
 * receives lines the code page cannot hold. currentPageStamp reads the registered owner and the
 * maker's addresses, falling back to empty or default values when a read throws. It formats the
 * year, date and time with the system locale, using longTimeFormat to leave out the zone.
 */
#include "wizards/PageStamp.h"

#include "platform/Error.h"
#include "settings/SettingsStore.h"

#include <QStringList>

QString charsetOf(platform::TextEncoding encoding)
{
    switch (encoding) {
    case platform::TextEncoding::Utf8:
    case platform::TextEncoding::Utf8Bom:
        return QStringLiteral("utf-8");
    case platform::TextEncoding::Utf16LE:
    case platform::TextEncoding::Utf16BE:
        return QStringLiteral("utf-16");
    case platform::TextEncoding::Windows1252:
        return QStringLiteral("windows-1252");
    }
    // Reached only for a value outside the listed encodings, which is treated as UTF-8.
    return QStringLiteral("utf-8");
}

QString charsetFor(platform::TextEncoding encoding, const QStringList& lines)
{
    if (encoding == platform::TextEncoding::Windows1252) {
        QByteArray ignored;
        for (const QString& line : lines)
            if (!platform::fromUtf8(line.toUtf8(), encoding, ignored))
                return charsetOf(platform::TextEncoding::Utf8);
    }
    return charsetOf(encoding);
}

QString longTimeFormat(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'')
            quoted = !quoted;
        // A "t" inside quotes is kept as literal text. Outside quotes it is dropped along with the
        // blanks before it, so "h:mm:ss AP t" gives "h:mm:ss AP", and "t HH:mm:ss" gives
        // "HH:mm:ss" once the result is trimmed.
        if (!quoted && c == u't') {
            // The zone goes with the blanks before it.
            while (out.endsWith(u' '))
                out.chop(1);
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

namespace {

QString makerSetting(const QString& name, const char* fallback)
{
    try {
        const QString value = readConfig(QStringLiteral("Maker"), name);
        // An empty stored value counts as missing, as does a read that throws.
        return value.isEmpty() ? QString::fromLatin1(fallback) : value;
    } catch (const platform::Error&) {
        return QString::fromLatin1(fallback);
    }
}

QString registeredOwner()
{
    try {
        return ReadRegisteredOwner();
    } catch (const platform::Error&) {
        return QString();
    }
}

} // namespace

PageStamp currentPageStamp(platform::TextEncoding encoding, const QDateTime& now)
{
    const QLocale locale = QLocale::system();
    PageStamp stamp;
    stamp.owner = registeredOwner();
    stamp.charset = charsetOf(encoding);
    stamp.siteAddress = makerSetting(QStringLiteral("WebSite"), DefaultMakerSite);
    stamp.downloadAddress = makerSetting(QStringLiteral("DownloadAddress"), DefaultDownloadAddress);
    stamp.year = now.toString(QStringLiteral("yyyy"));
    stamp.date = locale.toString(now.date(), QLocale::ShortFormat);
    // The time uses the locale's long format without the zone, while the date uses the locale's
    // short format.
    stamp.time = locale.toString(now.time(), longTimeFormat(locale));
    return stamp;
}
