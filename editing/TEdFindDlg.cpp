#include "editing/TEdFindDlg.h"

#include "app/DocumentTab.h"
#include "app/TMainForm.h"
#include "editing/EditorSearch.h"
#include "editing/HistoryBox.h"
#include "editing/SearchControls.h"
#include "editing/SearchHistory.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

using platform::TSyntaxMemo;

namespace {

const QString EmptySearch = QStringLiteral("Please enter some search criteria before trying to find text!");

QWidget* textPage(QWidget* parent, QComboBox*& box)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(QStringLiteral("&Text to find"), page);
    box = searchcontrols::historyBox(page);
    label->setBuddy(box);
    layout->addWidget(label);
    layout->addWidget(box);
    return page;
}

} // namespace

TEdFindDlg::TEdFindDlg(TMainForm& main, const QString& historyPath)
    : QDialog(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::WindowStaysOnTopHint),
      m_main(main),
      m_searchHistory(std::make_unique<TEdPersistent>(historyPath)),
      m_filesHistory(std::make_unique<TEdPersistent>(historyPath))
{
    setObjectName(QStringLiteral("EdFindDlg"));
    setWindowTitle(QStringLiteral("Find text..."));
    setModal(false);

    PageControl = new QTabWidget(this);
    PageControl->addTab(textPage(PageControl, FindHistoryBox), QStringLiteral("Search for"));
    QWidget* files = textPage(PageControl, ComboBox1);
    auto* type = new QGroupBox(QStringLiteral(" Type of Search "), files);
    auto* typeLayout = new QVBoxLayout(type);
    OpenFilesBtn = new QRadioButton(QStringLiteral("In all &Open files"), type);
    ProjectFilesBtn = new QRadioButton(QStringLiteral("In all files included in &Project"), type);
    OpenFilesBtn->setChecked(true);
    ProjectFilesBtn->setEnabled(false);
    typeLayout->addWidget(OpenFilesBtn);
    typeLayout->addWidget(ProjectFilesBtn);
    files->layout()->addWidget(type);
    PageControl->addTab(files, QStringLiteral("Find in Files"));

    searchcontrols::OptionBoxes boxes{};
    QGroupBox* options = searchcontrols::optionsGroup(QStringLiteral(" Options "), boxes, this);
    QGroupBox* direction = searchcontrols::directionGroup(QStringLiteral(" Direction "), boxes, this);
    CaseSensitiveBox = boxes.caseSensitive;
    WholeWordsBox = boxes.wholeWords;
    RegExprBox = boxes.regularExpression;
    ForwardBtn = boxes.forward;
    BackBtn = boxes.back;

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    OKBtn->setDefault(true);
    OKBtn->setAutoDefault(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(OKBtn, QDialogButtonBox::ActionRole);
    buttons->addButton(CancelBtn, QDialogButtonBox::RejectRole);

    auto* layout = new QGridLayout(this);
    layout->addWidget(PageControl, 0, 0, 1, 2);
    layout->addWidget(options, 1, 0);
    layout->addWidget(direction, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);

    connect(OKBtn, &QPushButton::clicked, this, &TEdFindDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TEdFindDlg::reject);
}

TEdFindDlg::~TEdFindDlg() = default;

SearchOptions TEdFindDlg::options() const
{
    return searchcontrols::read({CaseSensitiveBox, WholeWordsBox, RegExprBox, ForwardBtn, BackBtn});
}

TSyntaxMemo* TEdFindDlg::target()
{
    if (!m_target)
        m_target = m_main.activeEditor();
    return m_target;
}

void TEdFindDlg::Open(const QString& text, const SearchOptions& options, TSyntaxMemo* editor)
{
    m_target = editor;
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    historybox::fill(FindHistoryBox, m_searchHistory->readSection(history::FindHeader), text);
    historybox::fill(ComboBox1, m_filesHistory->readSection(history::FindHeader), text);
    searchcontrols::show({CaseSensitiveBox, WholeWordsBox, RegExprBox, ForwardBtn, BackBtn}, options);
    if (!testAttribute(Qt::WA_Moved)) {
        adjustSize();
        if (const QScreen* screen = m_main.screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void TEdFindDlg::OKBtnClick()
{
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
    if (!memo || !searchcontrols::usable(text, o, EmptySearch))
        return;
    if (!o.regularExpression)
        stepPastMatch(*memo, text, o.caseSensitive);
    historybox::remember(FindHistoryBox);
    const TextMatch match = SearchText(*memo, TextSearcher(text, o));
    if (match.found())
        memo->SetSelection(int(match.start), int(match.end));
    else
        platform::Prompts::instance().information(QStringLiteral("\"") + text + QStringLiteral("\" not found"));
}

void TEdFindDlg::findInFiles()
{
    const SearchOptions o = options();
    const QString text = ComboBox1->currentText();
    if (!searchcontrols::usable(text, o, EmptySearch))
        return;
    const TextSearcher searcher(text, o);
    // Each document's tab is looked up afresh: one may close while a message is up.
    for (int i = 0; i < m_main.PageControl1->count(); ++i) {
        DocumentTab* doc = m_main.documentAt(i);
        if (!doc)
            continue;
        TSyntaxMemo* memo = doc->editor();
        if (!o.regularExpression)
            stepPastMatch(*memo, text, o.caseSensitive);
        historybox::remember(ComboBox1);
        const TextMatch match = SearchText(*memo, searcher);
        if (match.found()) {
            m_main.PageControl1->setCurrentIndex(i);
            memo->SetFocus();
            memo->SetSelection(int(match.start), int(match.end));
        } else {
            platform::Prompts::instance().information(QStringLiteral("\"") + text
                                                      + QStringLiteral("\" not found in document ")
                                                      + m_main.PageControl1->tabText(i));
        }
    }
}

void TEdFindDlg::reject()
{
    QDialog::reject();
    // The "Search for" list first, so the file keeps the "Find in Files" one.
    historybox::save(*m_searchHistory, history::FindHeader, FindHistoryBox);
    historybox::save(*m_filesHistory, history::FindHeader, ComboBox1);
}
