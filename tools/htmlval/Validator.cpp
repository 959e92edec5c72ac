/*
 * Carries one check from the page path to the results file. validateFile makes the page path
 * absolute, derives the results path and refuses when the two are the same file. It reads the raw
 * bytes with readPage, decodes them, picks a Tidy encoding, runs checkMarkup, converts columns to
 * the editor's counting and scans the text for the summary counts. Either outcome, results or a
 * read failure, is written by writeResults, which replaces the file atomically; a write failure
 * comes back in the RunResult.
 */
#include "Validator.h"

#include "EditorPositions.h"
#include "PageScan.h"
#include "ResultsWriter.h"
#include "TidyCheck.h"
#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/TextCodec.h"
#include "validation/ResultsFile.h"
#include "validation/ValidatorRegistration.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString validatorName()
{
    return QStringLiteral("htmlval ") + validation::BundledValidatorVersion + QStringLiteral(" (") +
           checkerVersion() + QLatin1Char(')');
}

static QString tidyEncoding(const QString& option, platform::TextEncoding detected)
{
    if (option != QLatin1String("auto"))
        return option;
    switch (detected) {
    case platform::TextEncoding::Utf16LE:
        return QStringLiteral("utf16le");
    case platform::TextEncoding::Utf16BE:
        return QStringLiteral("utf16be");
    case platform::TextEncoding::Windows1252:
        return QStringLiteral("win1252");
    default:
        return QStringLiteral("utf8");
    }
}

static bool writeResults(const QString& path, const QByteArray& content, QString* error)
{
    // Turns the platform's FileError into a message in *error and a false return, so each caller
    // chooses whether to report it.
    try {
        platform::writeFileAtomically(path, content);
        return true;
    } catch (const platform::FileError& e) {
        *error = QStringLiteral("Cannot write the results file %1: %2").arg(platform::displayFileName(path), e.message());
        return false;
    }
}

// Reads the page's bytes; what went wrong, or nothing.
static QString readPage(const QString& path, QByteArray& bytes)
{
    // stat and open take the file name as encodeFileName encodes it, not as a QString.
    const QByteArray name = platform::encodeFileName(path);
    struct stat st;
    // stat comes first, so folders, devices and pipes are refused with a plain reason before
    // anything is opened.
    if (::stat(name.constData(), &st) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("it is a folder");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("it is not a file");
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    QFile file;
    QString problem;
    // QFile wraps the descriptor without owning it (DontCloseHandle), so the descriptor is closed
    // separately after the QFile.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        problem = file.errorString();
    else if (bytes = file.readAll(); file.error() != QFileDevice::NoError)
        problem = file.errorString();
    file.close();
    ::close(fd);
    return problem;
}

RunResult validateFile(const QString& page, const ValidatorOptions& options)
{
    RunResult result;
    // The page by its exact name (see platform/FileNames.h), shown readably.
    const QString shown = platform::displayFileName(page);
    // A relative name is joined to the canonical current folder before cleaning, so the results
    // path is absolute too; cleanPath removes "." and ".." parts.
    const QString pagePath = QDir::cleanPath(
        page.startsWith(QLatin1Char('/')) ? page : platform::canonicalPath(QStringLiteral(".")) + QLatin1Char('/') + page);
    result.resultsPath = validation::resultsFilePath(pagePath);
    if (result.resultsPath == pagePath) {
        // The page is itself a ".val" file: writing the results would destroy it.
        result.status = RunStatus::CannotWrite;
        result.error = QStringLiteral("The results file would replace the checked file %1").arg(shown);
        return result;
    }

    QByteArray bytes;
    const QString problem = readPage(pagePath, bytes);
    if (!problem.isEmpty()) {
        result.status = RunStatus::CannotRead;
        result.error = QStringLiteral("Cannot read %1: %2").arg(shown, problem);
        // Leave no earlier results behind that would pass for this run's.
        QString ignored;
        // A failure to write this file is dropped: the read error is what the run reports.
        writeResults(result.resultsPath, composeFailure(result.error, validatorName(), options.registrationName),
                     &ignored);
        return result;
    }

    const platform::DecodedText text = platform::decodeText(bytes);
    const QString encoding = tidyEncoding(options.encoding, text.encoding);
    // Tidy gets bytes, converted by withCheckerLineEnds for the chosen encoding, and decodes them
    // itself.
    QList<CheckMessage> messages = checkMarkup(withCheckerLineEnds(bytes, encoding), options, encoding);
    // One-byte encodings hold no character the editor counts twice.
    if (encoding == QLatin1String("utf8"))
        toEditorColumns(messages, text.encoding == platform::TextEncoding::Utf8
                                          || text.encoding == platform::TextEncoding::Utf8Bom
                                      ? text.text
                                      : QString::fromUtf8(bytes));
    else if (encoding.startsWith(QLatin1String("utf16")))
        toEditorColumns(messages, text.text);
    // The counts come from the decoded text, whatever encoding Tidy was told to use.
    const PageCounts counts = scanPage(text.text);
    // On a write failure, writeResults has already set result.error; otherwise the status stays
    // Checked.
    if (!writeResults(result.resultsPath, composeResults(messages, counts, validatorName(), options.registrationName),
                      &result.error))
        result.status = RunStatus::CannotWrite;
    return result;
}
