/*
 * A find dialog with two pages: one searches the target editor, the other walks every open
 * document tab. The base class supplies options, buttons and messages; this class adds the two
 * text pages, fills and saves their history lists through two TEdPersistent holders of the same
 * file, and sends OK to the page on show. Both searches check the text with usable, step past the
 * current match in plain-text mode, remember the text in its history box, then run SearchText and
 * select the match or report why not.
 */
#include "editing/TEdFindDlg.h"

#include "app/DocumentTab.h"
#include "app/TMainForm.h"
#include "editing/EditorSearch.h"
#include "editing/HistoryBox.h"
#include "editing/SearchHistory.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using platform::TSyntaxMemo;

namespace {

// Passed to the base class as its empty-search message.
const QString EmptyFind = QStringLiteral("Please enter some search criteria before trying to find text!");

} // namespace

TEdFindDlg::TEdFindDlg(TMainForm& main, const QString& historyPath)
    : SearchDialogBase(main,
                       Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowStaysOnTopHint,
                       QStringLiteral("EdFindDlg"), QStringLiteral("Find text..."), EmptyFind),
      m_searchHistory(historyPath),
      m_filesHistory(historyPath)
{
    // Builds a page with a label and a history box, storing the new box through the reference into
    // the given member.
    const auto textPage = [this](QComboBox*& box) {
        auto* page = new QWidget(PageControl);
        auto* layout = new QVBoxLayout(page);
        auto* label = new QLabel(QStringLiteral("&Text to find"), page);
        box = historyBox(page);
        // The buddy makes the label's "&T" shortcut focus the box.
        label->setBuddy(box);
        layout->addWidget(label);
        layout->addWidget(box);
        return page;
    };
    // Added first, so it is index 0, which OKBtnClick relies on.
    PageControl->addTab(textPage(FindHistoryBox), QStringLiteral("Search for"));
    QWidget* files = textPage(ComboBox1);
    // Only the files page gets the search-type group, below its text box.
    files->layout()->addWidget(filesGroup(QStringLiteral(" Type of Search "), files));
    PageControl->addTab(files, QStringLiteral("Find in Files"));

    addOptions(QStringLiteral(" Options "), QStringLiteral(" Direction "));
    addButtons();
    connect(OKBtn, &QPushButton::clicked, this, &TEdFindDlg::OKBtnClick);
}

void TEdFindDlg::fillBoxes(const QString& text)
{
    // Both boxes read the FindHeader section of the same file, each through its own holder, and
    // both start from the given text.
    historybox::fill(FindHistoryBox, historybox::load(m_searchHistory, history::FindHeader), text);
    historybox::fill(ComboBox1, historybox::load(m_filesHistory, history::FindHeader), text);
}

void TEdFindDlg::saveHistory()
{
    // The "Search for" list first, so the file keeps the "Find in Files" one.
    historybox::save(m_searchHistory, history::FindHeader, FindHistoryBox);
    historybox::save(m_filesHistory, history::FindHeader, ComboBox1);
}

void TEdFindDlg::OKBtnClick()
{
    // Index 0 is "Search for"; any other page searches all documents.
    if (PageControl->currentIndex() == 0)
        findInTarget();
    else
        findInFiles();
}

void TEdFindDlg::findInTarget()
{
    const SearchOptions o = options();
    const QString text = FindHistoryBox->currentText();
    TSyntaxMemo* memo = target();
    // Nothing happens without a target editor or with text that usable rejects.
    if (!memo || !usable(text, o))
        return;
    if (!o.regularExpression)
        stepPastMatch(*memo, text, o.caseSensitive);
    // Remembered before searching, so text that finds nothing still enters the history.
    historybox::remember(FindHistoryBox);
    const TextMatch match = SearchText(*memo, TextSearcher(text, o));
    // The match's start and end are cast to int for the editor's selection.
    if (match.found())
        memo->SetSelection(int(match.start), int(match.end));
    else if (match.gaveUp)
        tellTooComplex(text);
    else
        tellNotFound(text);
}

void TEdFindDlg::findInFiles()
{
    const SearchOptions o = options();
    const QString text = ComboBox1->currentText();
    if (!usable(text, o))
        return;
    // One searcher serves every document.
    const TextSearcher searcher(text, o);
    // Each document's tab is looked up afresh: one may close while a message is up.
    for (int i = 0; i < m_main.PageControl1->count(); ++i) {
        // Tabs that hold no document are passed over.
        DocumentTab* doc = m_main.documentAt(i);
        if (!doc)
            continue;
        TSyntaxMemo* memo = doc->editor();
        if (!o.regularExpression)
            stepPastMatch(*memo, text, o.caseSensitive);
        // Runs once per document, not once per search.
        historybox::remember(ComboBox1);
        const TextMatch match = SearchText(*memo, searcher);
        // A hit switches to that tab, focuses and selects it, and the loop goes on to the next
        // document.
        if (match.found()) {
            m_main.PageControl1->setCurrentIndex(i);
            memo->SetFocus();
            memo->SetSelection(int(match.start), int(match.end));
        } else if (match.gaveUp) {
            tellTooComplex(text, m_main.PageControl1->tabText(i));
        } else {
            // Each document without a match gets its own message naming its tab.
            platform::Prompts::instance().information(QStringLiteral("\"") + text
                                                      + QStringLiteral("\" not found in document ")
                                                      + m_main.PageControl1->tabText(i));
        }
    }
}
