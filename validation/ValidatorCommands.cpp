/*
 * Connects the editor's validator commands to an external validator program that is found through
 * the registry. Validate picks the document's own file or a private copy of its text, and
 * CheckHTML runs the validator on it and reads the results file beside it into the results window.
 * ReportSummary later shows the figures of that results file and may delete it. ValidationRuns
 * links these steps: it remembers which document the last run checked and which results files a
 * run wrote, and only those files are shown as this run's or deleted. validatorToRun is asked
 * before every start, so a registered program that has gone is replaced by the bundled one.
 */
#include "validation/ValidatorCommands.h"

#include "validation/ResultsFile.h"
#include "validation/THTMLValResultsWindow.h"
#include "validation/THTMLValSummary.h"
#include "validation/ValidationRuns.h"
#include "validation/ValidatorRegistration.h"

#include "app/DocumentFiles.h"
#include "app/DocumentTab.h"
#include "app/TMainForm.h"
#include "settings/SettingsStore.h"

#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/FileVersion.h"
#include "platform/Paths.h"
#include "platform/ProgramRun.h"
#include "platform/Process.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/TSyntaxMemo.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QUrl>

using platform::Prompts;

namespace {

const QString NoDocumentMessage = QStringLiteral("Open a document or insert some HTML before validating document!");
const QString NoRegistryKeyMessage = QStringLiteral(
    "Error locating CSE HTML Validator registry key - You could be using a version not recognised by Tavrel Edit.");
const QString NoResultsMessage = QStringLiteral("Error locating validation file, can't display results!");
const QString InstallText =
    QStringLiteral("Cannot find a valid version on your system, please install CSE 3310 HTML Validator Version 2.00A or above");
const QString ObtainText = QStringLiteral("You can obtain a version from their web site at: ");
const QString RunTitle = QStringLiteral("HTML Validator");
const QString OwnResultsMessage = QStringLiteral(
    "%1 cannot be validated: the validator writes its results to the document's name with \".val\", which is "
    "this document itself. Save it under a name not ending in \".val\" first.");
const QString FallbackMessage = QStringLiteral(
    "The HTML validator registered as \"%1\" cannot be found. The validator that comes with Tavrel Edit (%2) "
    "is used and registered in its place.");

const QString BatchWizardKey = QStringLiteral("\\Software\\AI Internet Solutions");
const QString BatchWizardSection = QStringLiteral("CSE 3310 HTML Validator");

Prompts& prompts()
{
    return Prompts::instance();
}

void missingValidator()
{
    // Builds the same install message that Validate shows for a too-old version, with a blank line
    // instead of a single line break.
    prompts().error(InstallText + QStringLiteral(".\r\n\r\n") + ObtainText + validatorWebSite());
}

QString bundledValidator()
{
    // The bundled validator is expected in the editor's own program folder under a fixed name.
    return platform::paths::programFolder() + QStringLiteral("/htmlval");
}

// The validator to start: the registered one, or the bundled one when none is
// registered or the registered program is gone (moved or uninstalled). The
// bundled one is then registered in its place, and the user told once.
QString validatorToRun(TMainForm& form)
{
    const QString registered = validation::readValidatorCommand();
    if (platform::programExists(registered))
        return registered;
    const QString bundled = bundledValidator();
    // When neither program exists, the registered command is returned anyway, possibly empty, so
    // the caller reports the missing validator.
    if (!platform::programExists(bundled))
        return registered;
    try {
        validation::replaceValidatorCommand(bundled);
    } catch (const platform::RegistryError&) {
        // Used for this run all the same; the next one looks again.
    }
    ValidationRuns& runs = ValidationRuns::of(form);
    // An empty registration means nothing was replaced, so no message is shown. The flag sits on
    // the window's ValidationRuns record, so each window tells the user at most once.
    if (!registered.isEmpty() && !runs.toldFallback) {
        runs.toldFallback = true;
        prompts().information(FallbackMessage.arg(registered, bundled));
    }
    return bundled;
}

// The validator's option screens: run and waited for like a check.
void configureValidator(TMainForm& form, const QString& option)
{
    const QString command = validatorToRun(form);
    // Only NotStarted counts as a missing program; a run the user cancels or one that finishes is
    // no error here.
    if (command.isEmpty()
        || platform::runWithCancel(command, {option}, RunTitle, QStringLiteral("Waiting for the HTML validator..."),
                                   &form)
               == platform::RunOutcome::NotStarted)
        missingValidator();
}

void runValidator(TMainForm& form)
{
    const QString command = validatorToRun(form);
    // Unlike configureValidator, the program is started without waiting for it to finish.
    if (command.isEmpty() || !platform::startProgram(command, {}))
        missingValidator();
}

void buildDropDown(TMainForm& form)
{
    auto* menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("ValidatorMenu"));
    // The lambdas capture the form by reference; the menu is the form's child, so it is destroyed
    // no later than the form.
    QAction* validate = menu->addAction(QStringLiteral("&Validate current document"), &form, [&form] { Validate(form); });
    QAction* options = menu->addAction(QStringLiteral("Configure &Program Options"), &form,
                                       [&form] { configureValidator(form, QStringLiteral("-1")); });
    QAction* config = menu->addAction(QStringLiteral("Configure HTML Validator's HTML Configuration"), &form,
                                      [&form] { configureValidator(form, QStringLiteral("-2")); });
    menu->addAction(QStringLiteral("HTML Validator Web Site"), &form,
                    [] { platform::openUrl(QUrl(validatorWebSite())); });
    // Enabled states are worked out each time the menu opens from the registered version, so a
    // validator installed or removed while the editor runs shows at once. The web site entry is
    // never disabled.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [validate, options, config] {
        const bool found = !validation::readValidatorVersion().isEmpty();
        for (QAction* action : {validate, options, config})
            action->setEnabled(found);
    });
    form.commands().action(Cmd::BtnValidate)->setMenu(menu);
}

} // namespace

QString validatorWebSite()
{
    // The bundled validator checks with HTML Tidy; its home is where to get it.
    return QStringLiteral("https://www.html-tidy.org/");
}

THTMLValResultsWindow* resultsWindow(TMainForm& form)
{
    // findChild searches recursively, so the window is found wherever it sits below the form once
    // it is docked.
    return form.findChild<THTMLValResultsWindow*>();
}

THTMLValResultsWindow& ShowResultsWindow(TMainForm& form)
{
    THTMLValResultsWindow* window = resultsWindow(form);
    if (!window) {
        // The window gets a function rather than an editor, so going to a line always lands in
        // whichever editor is active at that moment.
        window = new THTMLValResultsWindow([&form] { return form.activeEditor(); }, &form);
        QAction* summary = window->PopupMenu->addAction(QStringLiteral("&Report Summary"), &form,
                                                        [&form] { ReportSummary(form); });
        summary->setStatusTip(
            QStringLiteral("Displays a summary containing the errors/comments on the current document"));
        QAction* goTo = window->PopupMenu->addAction(QStringLiteral("&Go to the line number"), window,
                                                     [window] { window->ListView1DblClick(); });
        goTo->setStatusTip(QStringLiteral("Go to the currently selected line number"));
        form.addDockedPanel(window, Qt::BottomDockWidgetArea);
    } else {
        // A reused window is emptied, so an earlier run's findings never mix with the next run's.
        window->clear();
    }
    window->show();
    window->raise();
    return *window;
}

void Validate(TMainForm& form)
{
    DocumentTab* doc = form.activeDocument();
    if (!doc || doc->editor()->Lines().text().isEmpty()) {
        prompts().information(NoDocumentMessage);
        return;
    }
    // Only the registered version is checked here; which program actually runs is decided later by
    // validatorToRun inside CheckHTML.
    switch (validation::checkValidatorVersion(validation::readValidatorVersion())) {
    case validation::VersionCheck::Missing:
        prompts().error(NoRegistryKeyMessage);
        return;
    case validation::VersionCheck::TooOld:
        prompts().information(InstallText + QStringLiteral("\r\n") + ObtainText + validatorWebSite());
        return;
    case validation::VersionCheck::Usable:
        break;
    }

    const QString own = fileOfDocument(form, doc);
    const bool ownFile = !own.isEmpty();
    // A relative name is made absolute against the current folder, so the results path and the
    // sameFile test concern the same file the validator is given.
    const QString file = ownFile ? QDir::current().absoluteFilePath(own) : QString();
    // With a document named "notes.val", the results path is the document itself, and a run would
    // overwrite the user's file.
    if (ownFile && platform::sameFile(validation::resultsFilePath(file), file)) {
        prompts().error(OwnResultsMessage.arg(captionOf(form, doc)));
        return;
    }
    ValidationRuns& runs = ValidationRuns::of(form);
    // What the user sees is checked: the file itself only while it holds just that.
    if (ownFile && doc->isClean() && platform::fileExists(file)) {
        // The last run is recorded only when CheckHTML succeeded, so a failed or cancelled run
        // leaves the previous record as it was.
        if (CheckHTML(form, file))
            runs.setLastRun(doc, validation::resultsFilePath(file));
        return;
    }
    // A fixed file name is enough because each copy gets a newly made folder. The earlier copy and
    // its results are deleted together with their folder.
    const QString copy = runs.freshCopyFolder() + QStringLiteral("/TempView.htm");
    // The editor's current text is checked, whether or not it has been saved.
    doc->editor()->Lines().saveToFile(copy);
    if (CheckHTML(form, copy))
        runs.setLastRun(doc, validation::resultsFilePath(copy));
}

bool CheckHTML(TMainForm& form, const QString& fileName)
{
    // An empty name returns false before the results window is even shown.
    if (fileName.isEmpty())
        return false;
    // The window is shown and emptied before the run, so a failed or cancelled run leaves an empty
    // list rather than old findings.
    THTMLValResultsWindow& window = ShowResultsWindow(form);

    const QString results = validation::resultsFilePath(fileName);
    const QString shown = platform::displayFileName(fileName);
    // This check is repeated here for callers other than Validate.
    if (platform::sameFile(results, fileName)) {
        prompts().error(OwnResultsMessage.arg(shown));
        return false;
    }
    // An earlier run's results (or anyone's file of that name) must never
    // pass for this run's: only a file the run wrote counts.
    const platform::FileVersion before = platform::fileVersion(results);

    const QString command = validatorToRun(form);
    // An empty command counts as not started, so nothing runs and the results error below follows.
    const platform::RunOutcome outcome =
        command.isEmpty() ? platform::RunOutcome::NotStarted
                          : platform::runWithCancel(command, {QStringLiteral("-e,TMainForm,43"), fileName}, RunTitle,
                                                    QStringLiteral("Validating ") + shown + QStringLiteral("..."),
                                                    &form);
    // A cancel returns quietly, without the results error.
    if (outcome == platform::RunOutcome::Cancelled)
        return false;
    const platform::FileVersion after = platform::fileVersion(results);
    // A results file counts only when the run finished and the file's version differs from the one
    // seen before the start. An old file that was left untouched keeps its version and is
    // rejected.
    const bool written = outcome == platform::RunOutcome::Finished && after.exists && after != before;
    // A file that cannot be read gives nullopt and the same error as a file that was never
    // written.
    const std::optional<QString> text = written ? platform::readTextFile(results) : std::nullopt;
    if (!text) {
        prompts().error(NoResultsMessage);
        return false;
    }
    // Recording stores the version the file has now, so ReportSummary may delete it later only if
    // nothing has changed it since.
    ValidationRuns::of(form).recordWritten(results);
    window.setFindings(validation::parseResults(*text).findings);
    return true;
}

void ReportSummary(TMainForm& form)
{
    DocumentTab* doc = form.activeDocument();
    const QString caption = doc ? captionOf(form, doc) : QString();
    const QString file = doc ? fileOfDocument(form, doc) : QString();

    QString installDir, wizardExe;
    bool read = true;
    // A registry error while reading either value shows a message and then falls through to the
    // built-in summary.
    try {
        installDir = ReadSetting(BatchWizardKey, BatchWizardSection, SettingKind::String, QString(),
                                 QStringLiteral("InstallDir"));
        wizardExe = ReadSetting(BatchWizardKey, BatchWizardSection, SettingKind::String, QString(),
                                QStringLiteral("WizardExe"));
    } catch (const platform::RegistryError&) {
        prompts().error(QStringLiteral("There was an error executing the Batch Validation Wizard!"));
        read = false;
    }
    // Both values are needed. Any answer other than Yes goes on to the built-in summary.
    if (read && !installDir.isEmpty() && !wizardExe.isEmpty()) {
        const Prompts::Button answer = prompts().message(
            Prompts::Kind::Confirmation,
            QStringLiteral("Batch Validation Wizard has been detected, use this program to display document properties?"),
            Prompts::Yes | Prompts::No | Prompts::Cancel);
        if (answer == Prompts::Yes) {
            QString program = installDir;
            // Joins folder and program with a slash unless the folder already ends in either kind:
            // "C:\Tools" and "w.exe" give "C:\Tools/w.exe".
            if (!program.endsWith(QLatin1Char('/')) && !program.endsWith(QLatin1Char('\\')))
                program += QLatin1Char('/');
            program += wizardExe;
            // A document without a file of its own passes its caption to the wizard instead.
            platform::startProgram(program, {QStringLiteral("/singlefile"), file.isEmpty() ? caption : file});
            return;
        }
    }

    THTMLValResultsWindow* window = resultsWindow(form);
    // The summary needs findings from an earlier check in this window.
    if (!window || window->isEmpty()) {
        prompts().error(QStringLiteral("Please check the document for errors first!"));
        return;
    }
    // The figures of the last run when it checked this document (perhaps
    // through a copy), else those beside the document's file.
    ValidationRuns& runs = ValidationRuns::of(form);
    // This is empty when the last run checked another document, or when that document has been
    // closed.
    QString results = runs.lastResultsOf(doc);
    if (results.isEmpty() && !file.isEmpty()) {
        const QString absolute = QDir::current().absoluteFilePath(file);
        results = validation::resultsFilePath(absolute);
        // A document named "*.val" is no results file of its own.
        if (platform::sameFile(results, absolute))
            results.clear();
    }
    // A path left empty here is still handed to the dialog; loaded() decides whether anything
    // could be read.
    THTMLValSummary summary(results, &form);
    if (!summary.loaded()) {
        prompts().error(QStringLiteral("There was an error reporting the HTML Validator summary results"));
        return;
    }
    // OK is done with the figures: their file goes, when a run wrote it.
    if (summary.exec() == QDialog::Accepted)
        runs.removeWritten(results);
}

void installValidation(TMainForm& form)
{
    // The bundled validator stands beside the program; it is registered only
    // where no validator is set up yet.
    const QString bundled = bundledValidator();
    // The bundled program is registered only where its file exists; registerValidator then leaves
    // any values that are already set.
    if (platform::fileExists(bundled)) {
        try {
            validation::registerValidator(bundled);
        } catch (const platform::RegistryError&) {
            // Validate reports the missing validator when it is needed.
        }
    }

    MainCommands& c = form.commands();
    // Each command captures the form by reference; the bindings are held by the form's own
    // commands object.
    c.bind(Cmd::BtnValidate, [&form] { Validate(form); });
    c.bind(Cmd::ExtValidator, [&form] { runValidator(form); });
    c.bind(Cmd::ViewValidatorResults, [&form] { ShowResultsWindow(form); });
    buildDropDown(form);
}
