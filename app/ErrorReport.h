#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class QObject;

// What the crash report tells about one error.
struct ErrorInfo {
    QString message;
    QString className;
    QString programPath;
    QDateTime fileDateTime;  // the program file's date
    QDateTime now;           // when the error was reported
    QString supportAddress;
};

// One line of the crash report with the style it is shown in.
struct ReportLine {
    QString text;
    enum Style { Plain, Heading, Signature } style = Plain;
    bool operator==(const ReportLine&) const = default;
};

// The error's details completed with the running program's path and file date,
// the current time and the support address.
ErrorInfo currentErrorInfo(const QString& className, const QString& message);

// The label of the error report dialog: names the form when the error was raised by one.
QString errorLocationLabel(QObject* sender);

// The report, line by line.
QList<ReportLine> buildErrorReport(const ErrorInfo& info);

// The report as plain text (saved to files and put on the clipboard).
QString errorReportPlainText(const QList<ReportLine>& lines);

// The maker's address for error reports, from the configuration.
QString supportAddress();
