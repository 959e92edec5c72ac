/*
 * Gathers the details of an error into an ErrorInfo and lays them out as the lines of a styled
 * crash report, which can also be flattened to plain text. currentErrorInfo adds the program path,
 * the file date, the current time and the support address. buildErrorReport turns that into a
 * fixed sequence of headings, blank separators and plain lines, and errorReportPlainText joins
 * their texts.
 */
#include "app/ErrorReport.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Version.h"
#include "settings/SettingsStore.h"

#include <QFileInfo>
#include <QLocale>
#include <QWidget>

namespace {

// Fallback used when the configured support address is empty or cannot be read.
const QString DefaultSupportAddress = QStringLiteral("support@tavrel-edit.example");

// Dates and times follow the system locale, so the same report reads differently between machines.
QString shortDate(const QDateTime& dt)
{
    return QLocale::system().toString(dt.date(), QLocale::ShortFormat);
}

// Formats the whole QDateTime with the locale's long time format.
QString longTime(const QDateTime& dt)
{
    const QLocale locale = QLocale::system();
    return locale.toString(dt, locale.timeFormat(QLocale::LongFormat));
}

} // namespace

ErrorInfo currentErrorInfo(const QString& className, const QString& message)
{
    ErrorInfo info;
    info.message = message;
    info.className = className;
    info.programPath = platform::paths::programPath();
    info.fileDateTime = QFileInfo(info.programPath).lastModified();
    info.now = QDateTime::currentDateTime();
    // This reads the configuration, but a platform::Error from that read is caught inside
    // supportAddress.
    info.supportAddress = supportAddress();
    return info;
}

QString errorLocationLabel(QObject* sender)
{
    // Only a top-level widget names itself in the label; a child widget, a non-widget object or a
    // null sender all give the generic label.
    const auto* widget = qobject_cast<QWidget*>(sender);
    if (widget && widget->isWindow())
        return QStringLiteral("An error occured in module ") + widget->objectName();
    return QStringLiteral("An error occured in code moudule!");
}

QList<ReportLine> buildErrorReport(const ErrorInfo& info)
{
    const auto plain = [](const QString& text) { return ReportLine{text, ReportLine::Plain}; };
    const auto heading = [](const QString& text) { return ReportLine{text, ReportLine::Heading}; };
    // A default ReportLine has empty text in the Plain style and serves as a blank separator.
    const ReportLine empty{};

    // The list order is the report's order; the File Date line shows the date then the time, and
    // the When line shows the time then the date.
    return {
        heading(QStringLiteral("What")),
        empty,
        plain(QStringLiteral("An error has occured.")),
        empty,
        heading(QStringLiteral("Error Message")),
        empty,
        plain(info.message),
        empty,
        heading(QStringLiteral("Where")),
        empty,
        plain(QStringLiteral("Application:\t") + info.programPath),
        plain(QStringLiteral("Exception:\t") + info.className),
        plain(QStringLiteral("Version:\t\t") + platform::VersionText),
        plain(QStringLiteral("File Date:\t\t") + shortDate(info.fileDateTime) + QStringLiteral(" - ")
              + longTime(info.fileDateTime)),
        empty,
        heading(QStringLiteral("When")),
        empty,
        plain(longTime(info.now) + QStringLiteral(" - ") + shortDate(info.now)),
        empty,
        heading(QStringLiteral("What you should do now:")),
        empty,
        plain(QStringLiteral("Please report this error to Quenthaven support")),
        empty,
        plain(QStringLiteral("Email:       ") + info.supportAddress),
        empty,
        plain(QStringLiteral("Any additional information will help us troubleshoot this ")),
        plain(QStringLiteral("problem.  Please describle the steps you took, and any ")),
        plain(QStringLiteral("unusual events which proceded the problem.")),
        empty,
        plain(QStringLiteral("If you can duplicate the problem, please send the steps ")),
        plain(QStringLiteral("that you took.")),
        empty,
        plain(QStringLiteral("Thanks")),
        {QStringLiteral("The Tavrel Edit Professional Support Team"), ReportLine::Signature},
    };
}

// Styles are dropped and lines are joined with '\n' and no trailing newline, so an empty list
// gives an empty string and blank lines stay as empty lines.
QString errorReportPlainText(const QList<ReportLine>& lines)
{
    QStringList texts;
    texts.reserve(lines.size());
    for (const ReportLine& line : lines)
        texts << line.text;
    return texts.join(QLatin1Char('\n'));
}

// Falls back to the default both when the stored value is empty and when reading throws
// platform::Error; any other exception type still propagates to the caller.
QString supportAddress()
{
    // The report must still come up when the registry itself is what failed.
    try {
        const QString address = ReadSetting(ConfigurationKey, QStringLiteral("Support"), SettingKind::String,
                                            DefaultSupportAddress, QStringLiteral("ErrorReportAddress"));
        return address.isEmpty() ? DefaultSupportAddress : address;
    } catch (const platform::Error&) {
        return DefaultSupportAddress;
    }
}
