// htmlval: the HTML validator Tavrel Edit runs. Checks a page with HTML Tidy and
// writes the results file the editor reads.
#include "CommandLine.h"
#include "HtmlConfigDialog.h"
#include "ProgramOptionsDialog.h"
#include "Validator.h"
#include "ValidatorOptions.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/Paths.h"
#include "validation/ValidatorRegistration.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <cstdio>
#include <memory>

static void printError(const QString& text)
{
    // Every message gets the program's name as a prefix and ends with a newline.
    std::fprintf(stderr, "htmlval: %s\n", qPrintable(text));
}

template<typename Dialog>
static int editOptions(QSettings& settings)
{
    Dialog dialog(loadOptions(settings));
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    // saveOptions writes every field, so the dialog's options() has to return the fields it does
    // not show just as they were loaded.
    if (!saveOptions(settings, dialog.options())) {
        printError(QStringLiteral("Cannot save the options to ") + settings.fileName());
        return 1;
    }
    return 0;
}

// Asks for a page with a file dialog, checks it and reports the outcome in a message box;
// cancelling the file dialog returns 0 without checking anything.
static int checkChosenPage(const ValidatorOptions& options)
{
    const QString page = QFileDialog::getOpenFileName(nullptr, QObject::tr("HTML Validator - Check a page"),
                                                      QString(), QObject::tr("Web pages (*.htm *.html);;All files (*)"));
    if (page.isEmpty())
        return 0;
    const RunResult result = validateFile(page, options);
    if (result.status != RunStatus::Checked) {
        QMessageBox::critical(nullptr, QObject::tr("HTML Validator"), result.error);
        return 1;
    }
    QMessageBox::information(nullptr, QObject::tr("HTML Validator"),
                             QObject::tr("%1 has been checked; the results are in %2.").arg(page, result.resultsPath));
    return 0;
}

int main(int argc, char** argv)
{
    // A page's name may not be UTF-8: kept as its bytes.
    const QStringList arguments = platform::programArguments(argc, argv);
    const Command command = parseCommandLine(arguments);

    // Only the commands that show windows get a QApplication. Checking, registering and printing
    // usage run on a QCoreApplication, so they need no display.
    const bool windows = command.kind == Command::ProgramOptions || command.kind == Command::HtmlConfiguration ||
                         command.kind == Command::Interactive;
    // The application is created after parsing because the command decides which kind it must be;
    // the arguments were already taken from argv.
    std::unique_ptr<QCoreApplication> app(windows ? new QApplication(argc, argv) : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("htmlval"));
    // Every command reads and writes the same INI file, found by optionsFilePath().
    QSettings settings(optionsFilePath(), QSettings::IniFormat);

    switch (command.kind) {
    case Command::Check: {
        // Exit 0 means the results file was written, whatever the page holds; otherwise the error
        // goes to stderr and the exit status is 1.
        const RunResult result = validateFile(command.file, loadOptions(settings));
        if (result.status != RunStatus::Checked) {
            printError(result.error);
            return 1;
        }
        return 0;
    }
    case Command::ProgramOptions:
        return editOptions<ProgramOptionsDialog>(settings);
    case Command::HtmlConfiguration:
        return editOptions<HtmlConfigDialog>(settings);
    case Command::Register:
        try {
            // Registers this program's own path. The two flags tell whether each entry was written
            // now or was already there.
            const validation::Registration done = validation::registerValidator(platform::paths::programPath());
            std::printf("%s\n%s\n",
                        done.versionWritten ? "Version registered." : "A validator version was registered already.",
                        done.pathWritten ? "Program path registered." : "A validator program was registered already.");
            return 0;
        } catch (const platform::Error& e) {
            printError(e.message());
            return 1;
        }
    case Command::Interactive:
        return checkChosenPage(loadOptions(settings));
    case Command::Usage:
        // Usage leaves the switch and falls through to the usage text.
        break;
    }
    std::fputs(qPrintable(usageText()), stderr);
    // Exit status 2 tells a usage error apart from a failed check or save, which return 1.
    return 2;
}
