/*
 * Builds a find-and-replace dialog on SearchDialogBase, with two tab pages of history-backed combo
 * boxes, a prompt option and a Replace All button. OK replaces one match. It reads the options and
 * texts, checks the target and the search, records history and asks SearchForReplace for a match
 * and the text to insert. It can then ask the user to confirm, and it replaces the selection only
 * if an EditorGuard shows the editor was neither closed nor changed. Replace All hands the search
 * to replaceAll with an optional per-match prompt. fillBoxes loads history into the boxes;
 * saveHistory writes back the Replace page's find and replace boxes only.
 */
#include "editing/TEdReplDlg.h"

#include "editing/EditorGuard.h"
#include "editing/EditorSearch.h"
#include "editing/HistoryBox.h"
#include "editing/SearchHistory.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using platform::Prompts;
using platform::TSyntaxMemo;

namespace {

// The same text serves as the base class's empty-search message and as Replace All's error for an
// empty replacement.
const QString EmptyReplace = QStringLiteral("Please enter some search criteria before trying to replace text!");

// Turns the three-button confirmation into a ReplaceAnswer; anything other than Yes or No, such as
// dismissing the box, counts as Cancel.
ReplaceAnswer ask(const QString& search, const QString& replacement)
{
    switch (Prompts::instance().message(Prompts::Kind::Confirmation,
                                        QStringLiteral("Replace this instance of \"") + search
                                            + QStringLiteral("\" with \"") + replacement + QStringLiteral("\" ?"),
                                        Prompts::Yes | Prompts::No | Prompts::Cancel)) {
    case Prompts::Yes:
        return ReplaceAnswer::Yes;
    case Prompts::No:
        return ReplaceAnswer::No;
    default:
        return ReplaceAnswer::Cancel;
    }
}

} // namespace

TEdReplDlg::TEdReplDlg(TMainForm& main, const QString& historyPath)
    : SearchDialogBase(main, {}, QStringLiteral("EdReplDlg"), QStringLiteral("Find and replace text..."),
                       EmptyReplace),
      m_history(historyPath)
{
    // Makes one page with two labelled history boxes in a two-by-two grid; the reference
    // parameters let each call fill a different pair of member pointers, and the buddies give the
    // labels' mnemonics somewhere to send focus.
    const auto textsPage = [this](QComboBox*& find, QComboBox*& replace) {
        auto* page = new QWidget(PageControl);
        auto* layout = new QGridLayout(page);
        auto* findLabel = new QLabel(QStringLiteral("&Text to find"), page);
        auto* replaceLabel = new QLabel(QStringLiteral("Replace with"), page);
        find = historyBox(page);
        replace = historyBox(page);
        findLabel->setBuddy(find);
        replaceLabel->setBuddy(replace);
        layout->addWidget(findLabel, 0, 0);
        layout->addWidget(find, 0, 1);
        layout->addWidget(replaceLabel, 1, 0);
        layout->addWidget(replace, 1, 1);
        return page;
    };
    PageControl->addTab(textsPage(FindHistoryBox, ReplHistoryBox), QStringLiteral("Replace"));
    // The second page reuses the same layout with ComboBox1/ComboBox2; the cast relies on the
    // page's layout being the QGridLayout made in textsPage, and the group takes row 2 across both
    // columns.
    QWidget* files = textsPage(ComboBox1, ComboBox2);
    QGroupBox* type = filesGroup(QStringLiteral(" Type of Replace "), files);
    static_cast<QGridLayout*>(files->layout())->addWidget(type, 2, 0, 1, 2);
    PageControl->addTab(files, QStringLiteral("Replace in Files"));

    QGroupBox* options = addOptions(QStringLiteral("Options"), QStringLiteral("Direction"));
    PromptBox = new QCheckBox(QStringLiteral("&Prompt on Replace"), options);
    options->layout()->addWidget(PromptBox);
    ReplaceAllBtn = addButtons({QStringLiteral("Replace All")}).first();

    connect(OKBtn, &QPushButton::clicked, this, &TEdReplDlg::OKBtnClick);
    connect(ReplaceAllBtn, &QPushButton::clicked, this, &TEdReplDlg::ReplaceAllBtnClick);
    // The "Replace in Files" page has no action of its own: its texts must not
    // be mistaken for the ones a replace would use.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int page) {
        // Index 0 is the Replace page, since it was added first.
        OKBtn->setEnabled(page == 0);
        ReplaceAllBtn->setEnabled(page == 0);
    });
}

// All four boxes are reloaded from stored history; ComboBox1 and ComboBox2 both get the find list,
// and only the find box is seeded with the given text.
void TEdReplDlg::fillBoxes(const QString& text)
{
    const QStringList finds = historybox::load(m_history, history::FindHeader);
    FindHistoryBox->clear();
    FindHistoryBox->addItems(finds);
    ReplHistoryBox->clear();
    ReplHistoryBox->addItems(historybox::load(m_history, history::ReplaceHeader));
    ComboBox1->clear();
    ComboBox1->addItems(finds);
    ComboBox2->clear();
    ComboBox2->addItems(finds);
    if (!text.isEmpty())
        historybox::fill(FindHistoryBox, finds, text);
    else
        FindHistoryBox->setEditText(QString());
    for (QComboBox* box : {ReplHistoryBox, ComboBox1, ComboBox2})
        box->setEditText(QString());
}

// Only the Replace page's two boxes are written back; the Replace in Files boxes are not saved.
void TEdReplDlg::saveHistory()
{
    historybox::save(m_history, history::FindHeader, FindHistoryBox);
    historybox::save(m_history, history::ReplaceHeader, ReplHistoryBox);
}

void TEdReplDlg::OKBtnClick()
{
    const SearchOptions o = options();
    const QString search = FindHistoryBox->currentText();
    const QString replacement = ReplHistoryBox->currentText();
    TSyntaxMemo* memo = target();
    if (!memo || !usable(search, o))
        return;
    // Unlike Find, the selection counts as the search text only when it is exactly that.
    if (!o.regularExpression)
        stepPastMatch(*memo, search, true);
    // History is recorded before searching, so a search that then finds nothing is still
    // remembered.
    historybox::remember(FindHistoryBox);
    historybox::remember(ReplHistoryBox);
    QString with;
    // with receives the text that the question shows and that later replaces the selection.
    const TextMatch match = SearchForReplace(*memo, TextSearcher(search, o), replacement, with);
    // A search that gave up is reported as too complex rather than as not found.
    if (match.gaveUp) {
        tellTooComplex(search);
        return;
    }
    if (!match.found()) {
        tellNotFound(search);
        return;
    }
    // The guard is made before the question is asked, so closed() and changed() below take in
    // whatever happened while it was open.
    EditorGuard guard(memo);
    // No and Cancel both leave the document as it is.
    if (PromptBox->isChecked() && ask(search, with) != ReplaceAnswer::Yes)
        return;
    // The question ran the event loop: the selection is the match only if
    // nothing changed the document meanwhile.
    if (guard.closed())
        return;
    if (guard.changed()) {
        tellChangedMeanwhile(QStringLiteral("Replace"));
        return;
    }
    memo->ReplaceSelection(with);
}

void TEdReplDlg::ReplaceAllBtnClick()
{
    const SearchOptions o = options();
    const QString search = FindHistoryBox->currentText();
    const QString replacement = ReplHistoryBox->currentText();
    // OK accepts an empty replacement, but Replace All stops here before touching the editor.
    if (replacement.isEmpty()) {
        Prompts::instance().error(EmptyReplace);
        return;
    }
    TSyntaxMemo* memo = target();
    if (!memo || !usable(search, o))
        return;
    historybox::remember(FindHistoryBox);
    historybox::remember(ReplHistoryBox);
    const bool prompting = PromptBox->isChecked();
    // The box is disabled while replaceAll runs, so the prompting choice read just above holds for
    // the whole run.
    PromptBox->setEnabled(false);
    ReplacePrompt prompt;
    // When not prompting, an empty ReplacePrompt is passed; the prompt ignores its first argument
    // and always quotes the search text.
    if (prompting)
        prompt = [search](const QString&, const QString& with) { return ask(search, with); };
    const ReplaceOutcome outcome = replaceAll(*memo, search, replacement, o, prompt);
    PromptBox->setEnabled(true);
    // Any other ending of the run shows no message here.
    if (outcome.end == ReplaceEnd::TooComplex)
        tellTooComplex(search);
    else if (outcome.end == ReplaceEnd::TargetChanged)
        tellChangedMeanwhile(QStringLiteral("Replace All"));
}
