/*
 * Builds a multi-page wizard that collects settings for up to three push-channel receivers, writes
 * the chosen channel files to disk and appends generated lines to the target document. Most fields
 * copy their value into the shared wizard answers when they lose focus, through handlers that an
 * event filter runs. Next and Back skip the pages of unticked receivers. The two save buttons fill
 * a location and mark that file as already confirmed. FinishClick first runs the focused field's
 * handlers and checks that some receiver is ready. Then apply copies every field again, checks
 * every target, writes the files all together, saves the drop-down histories and only then appends
 * to the document.
 */
#include "wizards/TChannelWiz.h"

#include "app/ExceptionHandler.h"
#include "app/TMainForm.h"
#include "dialogs/DialogFields.h"
#include "dialogs/FieldHistory.h"
#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"
#include "wizards/ChannelFiles.h"
#include "wizards/PageGeneration.h"
#include "wizards/WizardAnswers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <utility>

using platform::Prompts;

namespace {

QLabel* text(QWidget* parent, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setWordWrap(true);
    return label;
}

// A field's label above it; long captions wrap.
QLabel* fieldLabel(const QString& caption, QWidget* field)
{
    QLabel* label = DialogFields::label(caption, field);
    label->setWordWrap(true);
    return label;
}

// Spin box for counts from 1 to 9999; group separators are off, so 1000 shows as "1000" rather
// than with a thousands separator.
QSpinBox* countField(QWidget* parent, const char* name, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(1, 9999);
    box->setValue(value);
    box->setGroupSeparatorShown(false);
    return box;
}

QPushButton* saveButton(QWidget* parent, const char* name, const QString& hint)
{
    auto* button = new QPushButton(QStringLiteral("&Save As..."), parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    return button;
}

QString errorOfBadFiles(const QString& location)
{
    return QStringLiteral("The two channel files cannot both be written to \"%1\".").arg(location);
}

// One channel file to write: the resolved local path and the bytes made from the file's lines.
struct ChannelTarget {
    QString path;
    QByteArray bytes;
};

// Writes every file or none: each goes to a new file beside its target
// first, and the targets are replaced only once all were written.
void writeChannelFiles(const QList<ChannelTarget>& targets)
{
    // The vector owns each AtomicFile until the function returns; a FileError thrown by open or
    // write leaves the loop before any commit runs, and apply catches it.
    std::vector<std::unique_ptr<platform::AtomicFile>> files;
    for (const ChannelTarget& target : targets) {
        files.push_back(std::make_unique<platform::AtomicFile>(target.path));
        files.back()->open();
        files.back()->write(target.bytes);
    }
    for (auto& file : files)
        file->commit();
}

} // namespace

// Pages are added in the order of the PageNumber enum. The welcome text page comes first, so each
// later add function's page takes the number its enum value names.
TChannelWiz::TChannelWiz(TMainForm& form, QWidget* parent)
    : WizardFrame(parent, QStringLiteral("Channel Wizard"),
                  QStringLiteral("Are your sure you want to cancel the Channel Wizard?"), 0),
      m_form(form)
{
    setObjectName(QStringLiteral("TChannelWiz"));
    addTextPage(QStringLiteral("Channel Wizard"),
                QStringLiteral("<p>Welcome to the Channel Wizard. A channel lets a visitor's browser fetch the pages "
                               "of your site by itself, as often as you choose, so the latest pages are always "
                               "there to read, even offline.</p>"
                               "<p>The three most popular browsers which support this Push Technology are: "
                               "Netscape Netcaster, MS Internet Explorer and Pointcast.</p>"
                               "<p>This wizard writes the channel files and the links your page needs for each of "
                               "them.</p>"));
    addBrowsersPage();
    addNetcasterPage();
    addExplorerPage();
    addPointCastPage();
    addCommonPage();
    addFinishedPage();
    finishFrame();

    cancelButton()->setToolTip(QStringLiteral("Cancel the wizard and return to the editor"));
    backButton()->setToolTip(QStringLiteral("Go to the previous stage of the wizard"));
    nextButton()->setToolTip(QStringLiteral("Go to the next stage in the wizard"));
    finishButton()->setToolTip(QStringLiteral("Skip the rest of the sections and use default values"));

    // Histories load once, when the wizard is made; the default text stays
    // in the field.
    for (const auto& history : m_histories)
        history->load();
}

TChannelWiz::~TChannelWiz() = default;

// The history is also remembered when the combo loses focus; its leave handler is registered here,
// before any the caller adds, so it runs first.
QComboBox* TChannelWiz::historyCombo(QWidget* parent, const char* name, const char* subkey, const QString& text)
{
    QComboBox* box = DialogFields::editableCombo(parent, name);
    box->setEditText(text);
    m_histories.push_back(
        std::make_unique<FieldHistory>(box, QString::fromLatin1(HistoryKey), QString::fromLatin1(subkey)));
    FieldHistory* history = m_histories.back().get();
    onLeave(box, [history] { history->remember(); });
    return box;
}

void TChannelWiz::onLeave(QWidget* field, std::function<void()> handler)
{
    // Looking the field up with operator[] creates an empty list on first use. That empty list is
    // the sign to install the event filter exactly once per field, however many handlers are added
    // later.
    auto& handlers = m_leaveHandlers[field];
    if (handlers.empty())
        field->installEventFilter(this);
    handlers.push_back(std::move(handler));
}

bool TChannelWiz::eventFilter(QObject* watched, QEvent* event)
{
    // Focus-out only triggers the handlers; the event is still passed on to the base filter, so
    // nothing is consumed here.
    if (event->type() == QEvent::FocusOut)
        runLeaveHandlers(watched);
    return WizardFrame::eventFilter(watched, event);
}

void TChannelWiz::runLeaveHandlers(QObject* field)
{
    // Fields that never registered a handler are ignored.
    const auto found = m_leaveHandlers.constFind(field);
    if (found != m_leaveHandlers.constEnd())
        for (const auto& handler : *found)
            handler();
}

void TChannelWiz::leaveFocusedField()
{
    // Finish pressed by its accelerator leaves the focus where it is: the
    // field being typed in is left all the same.
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
        if (m_leaveHandlers.contains(w)) {
            runLeaveHandlers(w);
            return;
        }
    }
}

void TChannelWiz::addBrowsersPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    layout->addWidget(text(fields, QStringLiteral("Select the browsers to create a channel for.")));
    NetcasterBox = new QCheckBox(QStringLiteral("Netscape Co&mmunicator"), fields);
    NetcasterBox->setObjectName(QStringLiteral("NetcasterBox"));
    NetcasterBox->setToolTip(QStringLiteral("Create a channel for use with Netscape Netcaster"));
    ExplorerBox = new QCheckBox(QStringLiteral("Microsoft &Internet Explorer"), fields);
    ExplorerBox->setObjectName(QStringLiteral("ExplorerBox"));
    ExplorerBox->setToolTip(QStringLiteral("Create a channel for use with Microsoft Internet Explorer"));
    PointCastBox = new QCheckBox(QStringLiteral("&Pointcast"), fields);
    PointCastBox->setObjectName(QStringLiteral("PointCastBox"));
    PointCastBox->setToolTip(QStringLiteral("Create a channel for use with PointCast"));
    for (QCheckBox* box : {NetcasterBox, ExplorerBox, PointCastBox}) {
        box->setChecked(true);
        layout->addWidget(box);
    }
    // The page about to be added takes number pageCount() + 1, so the key matches the number Next
    // reaches and passes to showPage.
    m_focusOnNext.insert(pageCount() + 1, NetcasterBox);
    addPage(QStringLiteral("Select Browser"), fields, NetcasterBox);
}

void TChannelWiz::addNetcasterPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    UpdateCombo = DialogFields::fixedCombo(fields, "UpdateCombo");
    UpdateCombo->addItems({QStringLiteral("30 minutes"), QStringLiteral("1 hour"), QStringLiteral("1 day"),
                           QStringLiteral("1 week")});
    // The items must stay in ChannelUpdate's order, because the combo index is cast to that enum
    // here, in the leave handler and in storeAnswers.
    UpdateCombo->setCurrentIndex(int(ChannelUpdate::Day));
    layout->addWidget(fieldLabel(QStringLiteral("&Update Channel Every:"), UpdateCombo));
    layout->addWidget(UpdateCombo);
    NetcasterIconCombo = historyCombo(fields, "NetcasterIconCombo", "NetCasterICO", QString());
    layout->addWidget(fieldLabel(
        QStringLiteral("Internet location of the &Icon (.ICO) file to be displayed for the channel:"),
        NetcasterIconCombo));
    layout->addWidget(NetcasterIconCombo);
    LevelsEdit = countField(fields, "LevelsEdit", 1);
    layout->addWidget(fieldLabel(QStringLiteral("Number of &Levels:"), LevelsEdit));
    layout->addWidget(LevelsEdit);
    ModeCombo = DialogFields::fixedCombo(fields, "ModeCombo");
    ModeCombo->addItems({QStringLiteral("webtop"), QStringLiteral("window"), QStringLiteral("full")});
    layout->addWidget(fieldLabel(QStringLiteral("&Display site as:"), ModeCombo));
    layout->addWidget(ModeCombo);

    // Each handler updates one answer as the user leaves the field, so the answers follow the
    // fields before Finish copies them all again.
    onLeave(UpdateCombo, [this] {
        const ChannelTimes times = channelTimes(ChannelUpdate(UpdateCombo->currentIndex()));
        wizardAnswers().IntervalTime = times.interval;
        wizardAnswers().AbsoluteTime = times.absolute;
    });
    onLeave(NetcasterIconCombo, [this] { wizardAnswers().CardUrl = NetcasterIconCombo->currentText(); });
    onLeave(LevelsEdit, [this] { wizardAnswers().ChannelDepth = LevelsEdit->value(); });
    onLeave(ModeCombo, [this] { wizardAnswers().ChannelMode = ModeCombo->currentText(); });
    m_focusOnNext.insert(pageCount() + 1, UpdateCombo);
    addPage(QStringLiteral("Netscape Netcaster Channel Properties"), fields, UpdateCombo);
}

void TChannelWiz::addExplorerPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    ExplorerFileCombo = historyCombo(fields, "ExplorerFileCombo", "ExpCDFLocation", QStringLiteral("file:///"));
    layout->addWidget(fieldLabel(QStringLiteral("&Location to save the Channel File (.CDF):"), ExplorerFileCombo));
    auto* row = new QHBoxLayout;
    row->addWidget(ExplorerFileCombo, 1);
    ExplorerSaveBtn = saveButton(fields, "ExplorerSaveBtn", QStringLiteral("Choose where to save the channel file"));
    row->addWidget(ExplorerSaveBtn);
    layout->addLayout(row);
    ExplorerIconCombo = historyCombo(fields, "ExplorerIconCombo", "ExpIconLocation", QStringLiteral("http://"));
    layout->addWidget(fieldLabel(QStringLiteral("The Internet location of the &Icon (.ICO) file that will appear "
                                                "in the favourites menu for this channel:"),
                                 ExplorerIconCombo));
    layout->addWidget(ExplorerIconCombo);
    ExplorerImageCombo = historyCombo(fields, "ExplorerImageCombo", "ExpImageLocation", QStringLiteral("http://"));
    layout->addWidget(fieldLabel(QStringLiteral("The Internet location of the i&mage (.GIF;*.JPG) file that will "
                                                "appear on the channel button inside MS Internet Explorer:"),
                                 ExplorerImageCombo));
    layout->addWidget(ExplorerImageCombo);

    // The location is copied to ExplorerPathEdit on the finished page, which is the value
    // readyToFinish checks and storeAnswers uses; an edit made there afterwards wins over this
    // combo.
    onLeave(ExplorerFileCombo, [this] { ExplorerPathEdit->setText(ExplorerFileCombo->currentText()); });
    onLeave(ExplorerIconCombo, [this] { wizardAnswers().LogoIcon = ExplorerIconCombo->currentText(); });
    onLeave(ExplorerImageCombo, [this] { wizardAnswers().LogoImage = ExplorerImageCombo->currentText(); });
    connect(ExplorerSaveBtn, &QPushButton::clicked, this, &TChannelWiz::ExplorerSaveClick);
    m_focusOnNext.insert(pageCount() + 1, ExplorerFileCombo);
    addPage(QStringLiteral("MS Internet Explorer Channel Properties"), fields, ExplorerFileCombo);
}

void TChannelWiz::addPointCastPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    PointCastFileCombo =
        historyCombo(fields, "PointCastFileCombo", "PointCastCDFLocation", QStringLiteral("file:///"));
    layout->addWidget(
        fieldLabel(QStringLiteral("Enter the &location to save the Channel File (.CDF):"), PointCastFileCombo));
    auto* row = new QHBoxLayout;
    row->addWidget(PointCastFileCombo, 1);
    PointCastSaveBtn =
        saveButton(fields, "PointCastSaveBtn", QStringLiteral("Choose where to save the channel file"));
    row->addWidget(PointCastSaveBtn);
    layout->addLayout(row);
    UploadEdit = DialogFields::lineEdit(fields, "UploadEdit");
    layout->addWidget(
        fieldLabel(QStringLiteral("Enter the HTTP location, where the CDF file will be &uploaded:"), UploadEdit));
    layout->addWidget(UploadEdit);
    FrequencyEdit = countField(fields, "FrequencyEdit", 1);
    layout->addWidget(fieldLabel(QStringLiteral("Update the channel &every:"), FrequencyEdit));
    auto* frequencyRow = new QHBoxLayout;
    frequencyRow->addWidget(FrequencyEdit);
    frequencyRow->addWidget(new QLabel(QStringLiteral("hour(s)"), fields));
    frequencyRow->addStretch(1);
    layout->addLayout(frequencyRow);

    // The same as the Explorer location: the finished page's path field receives the text.
    onLeave(PointCastFileCombo, [this] { PointCastPathEdit->setText(PointCastFileCombo->currentText()); });
    onLeave(UploadEdit, [this] { wizardAnswers().PointCastSelf = UploadEdit->text(); });
    onLeave(FrequencyEdit, [this] { wizardAnswers().PointCastFrequency = FrequencyEdit->value(); });
    connect(PointCastSaveBtn, &QPushButton::clicked, this, &TChannelWiz::PointCastSaveClick);
    m_focusOnNext.insert(pageCount() + 1, PointCastFileCombo);
    addPage(QStringLiteral("Pointcast Channel Properties"), fields, PointCastFileCombo);
}

void TChannelWiz::addCommonPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    TitleEdit = DialogFields::lineEdit(fields, "TitleEdit");
    layout->addWidget(fieldLabel(QStringLiteral("The &Title of your web page for the Channel:"), TitleEdit));
    layout->addWidget(TitleEdit);
    UrlCombo = historyCombo(fields, "UrlCombo", "URL", QString());
    layout->addWidget(
        fieldLabel(QStringLiteral("The &URL of the webpage to be broadcast by the Channel:"), UrlCombo));
    layout->addWidget(UrlCombo);
    DescriptionEdit = DialogFields::lineEdit(fields, "DescriptionEdit");
    layout->addWidget(fieldLabel(QStringLiteral("The &description of the webpage to be boadcast by the Channel:"),
                                 DescriptionEdit));
    layout->addWidget(DescriptionEdit);

    onLeave(TitleEdit, [this] { wizardAnswers().ChannelTitle = TitleEdit->text(); });
    onLeave(UrlCombo, [this] { wizardAnswers().ChannelUrl = UrlCombo->currentText(); });
    onLeave(DescriptionEdit, [this] { wizardAnswers().ChannelDescription = DescriptionEdit->text(); });
    m_focusOnNext.insert(pageCount() + 1, TitleEdit);
    addPage(QStringLiteral("Common Channel Properties"), fields, TitleEdit);
}

// This page has no entry in m_focusOnNext, so reaching it leaves the focus wherever showPage puts
// it.
void TChannelWiz::addFinishedPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    ExplorerPathEdit = DialogFields::lineEdit(fields, "ExplorerPathEdit");
    layout->addWidget(fieldLabel(QStringLiteral("MS Internet &Explorer .CDF File is located at:"), ExplorerPathEdit));
    layout->addWidget(ExplorerPathEdit);
    PointCastPathEdit = DialogFields::lineEdit(fields, "PointCastPathEdit");
    layout->addWidget(fieldLabel(QStringLiteral("&PointCast .CDF File is located at:"), PointCastPathEdit));
    layout->addWidget(PointCastPathEdit);
    layout->addWidget(text(fields, QStringLiteral("Please remember to upload the above file(s) to your site.")));
    addPage(QStringLiteral("Channel Finished"), fields);
}

bool TChannelWiz::pageChosen(int number) const
{
    // Only the three receiver pages depend on a checkbox; the welcome, browser, common and
    // finished pages always count as chosen.
    switch (number) {
    case NetcasterPage: return NetcasterBox->isChecked();
    case ExplorerPage: return ExplorerBox->isChecked();
    case PointCastPage: return PointCastBox->isChecked();
    default: return true;
    }
}

void TChannelWiz::Next()
{
    // Straight to the page: passing through the others would enter and
    // leave their fields, which stores their answers.
    int target = step() + 1;
    // Skips unchosen pages. For example, from Browsers (2) with all three receivers unticked, 3, 4
    // and 5 are passed over and Common (6) is shown.
    while (target < pageCount() && !pageChosen(target))
        ++target;
    if (target > pageCount())
        return;
    showPage(target);
    if (QWidget* field = m_focusOnNext.value(target))
        field->setFocus(Qt::OtherFocusReason);
}

void TChannelWiz::Back()
{
    int target = step() - 1;
    // The walk stops at page 1, which is always shown. For example, from Common (6) with only
    // NetcasterBox ticked, pages 5 and 4 are skipped and page 3 is shown.
    while (target > 1 && !pageChosen(target))
        --target;
    if (target >= 1)
        showPage(target);
}

void TChannelWiz::saveChannelFile(QComboBox* location)
{
    // The dialog opens in the folder of the location already typed when it resolves to a local
    // path; otherwise it opens in the main form's documents folder.
    QString folder = m_form.DocumentsDir;
    const QString current = channelFilePath(location->currentText(), nullptr);
    if (!current.isEmpty())
        folder = QFileInfo(current).absolutePath();
    const QString path = Prompts::instance().saveFile(QStringLiteral("Save Channel File"), folder,
                                                      QStringLiteral("Channel File (*.CDF)|*.CDF;*.cdf"),
                                                      QString(), QStringLiteral("cdf"));
    // An empty path means the dialog was cancelled, and the location is left unchanged.
    if (path.isEmpty())
        return;
    // The save dialog asked before choosing a file that exists.
    m_confirmed.insert(platform::canonicalPath(path));
    location->setEditText(channelLocationOfPath(path));
    // As if typed and left: it joins the history and shows on the last page.
    runLeaveHandlers(location);
}

void TChannelWiz::ExplorerSaveClick()
{
    saveChannelFile(ExplorerFileCombo);
}

void TChannelWiz::PointCastSaveClick()
{
    saveChannelFile(PointCastFileCombo);
}

// Copies every field regardless of focus, overwriting whatever the leave handlers stored. The CDF
// paths come from the finished page's edits, not from the location combos.
void TChannelWiz::storeAnswers(WizardAnswers& a) const
{
    const ChannelTimes times = channelTimes(ChannelUpdate(UpdateCombo->currentIndex()));
    a.IntervalTime = times.interval;
    a.AbsoluteTime = times.absolute;
    a.CardUrl = NetcasterIconCombo->currentText();
    a.ChannelDepth = LevelsEdit->value();
    a.ChannelMode = ModeCombo->currentText();
    a.LogoIcon = ExplorerIconCombo->currentText();
    a.LogoImage = ExplorerImageCombo->currentText();
    a.PointCastSelf = UploadEdit->text();
    a.PointCastFrequency = FrequencyEdit->value();
    a.ChannelTitle = TitleEdit->text();
    a.ChannelUrl = UrlCombo->currentText();
    a.ChannelDescription = DescriptionEdit->text();
    a.IeCdfPath = ExplorerPathEdit->text();
    a.PointCastCdfPath = PointCastPathEdit->text();
}

bool TChannelWiz::readyToFinish()
{
    // An error is shown for each ticked file receiver whose path is empty. The result is still
    // true when another ticked receiver is ready or NetcasterBox is ticked. For example,
    // ExplorerBox ticked with no path and PointCastBox ticked with a path gives one error and
    // true.
    Prompts& prompts = Prompts::instance();
    const bool explorer = ExplorerBox->isChecked();
    const bool pointCast = PointCastBox->isChecked();
    const bool explorerReady = explorer && !ExplorerPathEdit->text().isEmpty();
    const bool pointCastReady = pointCast && !PointCastPathEdit->text().isEmpty();
    if (explorer && !explorerReady)
        prompts.error(QStringLiteral("Please choose a path to save the MS Internet Explorer .CDF File!"));
    if (pointCast && !pointCastReady)
        prompts.error(QStringLiteral("Please choose a path to save the PointCast .CDF File!"));
    if (!explorer && !pointCast && !NetcasterBox->isChecked()) {
        prompts.error(QStringLiteral("Please choose at least one browser to create a channel for!"));
        return false;
    }
    return explorerReady || pointCastReady || NetcasterBox->isChecked();
}

void TChannelWiz::FinishClick()
{
    // Must come before the checks, so that a value still being typed is stored and copied to the
    // finished page's paths.
    leaveFocusedField();
    if (!readyToFinish())
        return;
    // The wizard closes only when guarded reports success and apply did not ask to stay open. The
    // flag is then cleared, so the next Finish starts fresh.
    if (guarded(this, [this] { apply(); }) && !m_stayOpen)
        accept();
    m_stayOpen = false;
}

void TChannelWiz::apply()
{
    Prompts& prompts = Prompts::instance();
    WizardAnswers& answers = wizardAnswers();
    storeAnswers(answers);
    // channelOutput decides, from the answers and the three ticks, which files to write and which
    // lines go into the document.
    const ChannelOutput out =
        channelOutput(answers, NetcasterBox->isChecked(), ExplorerBox->isChecked(), PointCastBox->isChecked());

    // Every location must name a local file, each its own, and a file that
    // is there already is replaced only when the user says so.
    QList<ChannelTarget> targets;
    // Every target is checked before anything is written, so a single bad location leaves the
    // disk, the histories and the document untouched.
    for (const ChannelFile& file : out.files) {
        QString problem;
        // An empty result means the location does not resolve to a local file; the problem text
        // comes from channelFilePath.
        const QString path = channelFilePath(file.location, &problem);
        if (path.isEmpty()) {
            prompts.error(problem);
            m_stayOpen = true;
            return;
        }
        if (QFileInfo(path).isDir()) {
            prompts.error(QStringLiteral("The channel file location \"%1\" names a folder.").arg(file.location));
            m_stayOpen = true;
            return;
        }
        const QString canonical = platform::canonicalPath(path);
        // Compares canonical forms, so two locations that spell the same file differently are
        // still refused rather than written one over the other.
        for (const ChannelTarget& other : std::as_const(targets)) {
            if (platform::canonicalPath(other.path) == canonical) {
                prompts.error(errorOfBadFiles(file.location));
                m_stayOpen = true;
                return;
            }
        }
        targets.append({path, channelFileBytes(file.lines)});
    }
    for (const ChannelTarget& target : std::as_const(targets)) {
        // A file that exists is replaced only after a Yes, unless the save dialog already asked
        // about it. Any other answer stops the whole Finish.
        if (platform::pathExists(target.path) && !m_confirmed.contains(platform::canonicalPath(target.path))
            && prompts.message(Prompts::Kind::Confirmation, platform::replaceQuestion(target.path),
                               Prompts::Yes | Prompts::No)
                != Prompts::Yes) {
            m_stayOpen = true;
            return;
        }
    }
    try {
        writeChannelFiles(targets);
    } catch (const platform::FileError& e) {
        prompts.error(e.message());
        m_stayOpen = true;
        return;
    }

    // Reached only after every file was written, so histories and the document change only on
    // success.
    for (const auto& history : m_histories)
        history->save();
    platform::TSyntaxMemo& editor = PrepareTargetDocument(m_form);
    appendPage(editor, out.lines);
}
