#include "editing/TEdReplDlg.h"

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

using platform::Prompts;
using platform::TSyntaxMemo;

namespace {

const QString EmptySearch = QStringLiteral("Please enter some search criteria before trying to replace text!");

QWidget* textsPage(QWidget* parent, QComboBox*& find, QComboBox*& replace)
{
    auto* page = new QWidget(parent);
    auto* layout = new QGridLayout(page);
    auto* findLabel = new QLabel(QStringLiteral("&Text to find"), page);
    auto* replaceLabel = new QLabel(QStringLiteral("Replace with"), page);
    find = searchcontrols::historyBox(page);
    replace = searchcontrols::historyBox(page);
    findLabel->setBuddy(find);
    replaceLabel->setBuddy(replace);
    layout->addWidget(findLabel, 0, 0);
    layout->addWidget(find, 0, 1);
    layout->addWidget(replaceLabel, 1, 0);
    layout->addWidget(replace, 1, 1);
    return page;
}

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
    : QDialog(&main), m_main(main), m_history(std::make_unique<TEdPersistent>(historyPath))
{
    setObjectName(QStringLiteral("EdReplDlg"));
    setWindowTitle(QStringLiteral("Find and replace text..."));
    setModal(false);

    PageControl = new QTabWidget(this);
    PageControl->addTab(textsPage(PageControl, FindHistoryBox, ReplHistoryBox), QStringLiteral("Replace"));
    QWidget* files = textsPage(PageControl, ComboBox1, ComboBox2);
    auto* type = new QGroupBox(QStringLiteral(" Type of Replace "), files);
    auto* typeLayout = new QVBoxLayout(type);
    OpenFilesBtn = new QRadioButton(QStringLiteral("In all &Open files"), type);
    ProjectFilesBtn = new QRadioButton(QStringLiteral("In all files included in &Project"), type);
    OpenFilesBtn->setChecked(true);
    ProjectFilesBtn->setEnabled(false);
    typeLayout->addWidget(OpenFilesBtn);
    typeLayout->addWidget(ProjectFilesBtn);
    static_cast<QGridLayout*>(files->layout())->addWidget(type, 2, 0, 1, 2);
    PageControl->addTab(files, QStringLiteral("Replace in Files"));

    searchcontrols::OptionBoxes boxes{};
    QGroupBox* options = searchcontrols::optionsGroup(QStringLiteral("Options"), boxes, this);
    QGroupBox* direction = searchcontrols::directionGroup(QStringLiteral("Direction"), boxes, this);
    CaseSensitiveBox = boxes.caseSensitive;
    WholeWordsBox = boxes.wholeWords;
    RegExprBox = boxes.regularExpression;
    ForwardBtn = boxes.forward;
    BackBtn = boxes.back;
    PromptBox = new QCheckBox(QStringLiteral("&Prompt on Replace"), options);
    options->layout()->addWidget(PromptBox);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    ReplaceAllBtn = new QPushButton(QStringLiteral("Replace All"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    OKBtn->setDefault(true);
    OKBtn->setAutoDefault(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(OKBtn, QDialogButtonBox::ActionRole);
    buttons->addButton(ReplaceAllBtn, QDialogButtonBox::ActionRole);
    buttons->addButton(CancelBtn, QDialogButtonBox::RejectRole);

    auto* layout = new QGridLayout(this);
    layout->addWidget(PageControl, 0, 0, 1, 2);
    layout->addWidget(options, 1, 0);
    layout->addWidget(direction, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);

    connect(OKBtn, &QPushButton::clicked, this, &TEdReplDlg::OKBtnClick);
    connect(ReplaceAllBtn, &QPushButton::clicked, this, &TEdReplDlg::ReplaceAllBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TEdReplDlg::reject);
    // The "Replace in Files" page has no action of its own: its texts must not
    // be mistaken for the ones a replace would use.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int page) {
        OKBtn->setEnabled(page == 0);
        ReplaceAllBtn->setEnabled(page == 0);
    });
}

TEdReplDlg::~TEdReplDlg() = default;

SearchOptions TEdReplDlg::options() const
{
    return searchcontrols::read({CaseSensitiveBox, WholeWordsBox, RegExprBox, ForwardBtn, BackBtn});
}

TSyntaxMemo* TEdReplDlg::target()
{
    if (!m_target)
        m_target = m_main.activeEditor();
    return m_target;
}

void TEdReplDlg::Open(const QString& text, const SearchOptions& options, TSyntaxMemo* editor)
{
    m_target = editor;
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    const QStringList finds = m_history->readSection(history::FindHeader);
    FindHistoryBox->clear();
    FindHistoryBox->addItems(finds);
    ReplHistoryBox->clear();
    ReplHistoryBox->addItems(m_history->readSection(history::ReplaceHeader));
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

void TEdReplDlg::OKBtnClick()
{
    const SearchOptions o = options();
    const QString search = FindHistoryBox->currentText();
    const QString replacement = ReplHistoryBox->currentText();
    TSyntaxMemo* memo = target();
    if (!memo || !searchcontrols::usable(search, o, EmptySearch))
        return;
    if (!o.regularExpression)
        stepPastMatch(*memo, search, true);
    historybox::remember(FindHistoryBox);
    historybox::remember(ReplHistoryBox);
    const std::optional<QString> with = SearchForReplace(*memo, TextSearcher(search, o), replacement, o);
    if (!with) {
        Prompts::instance().information(QStringLiteral("\"") + search + QStringLiteral("\" not found"));
        return;
    }
    if (!PromptBox->isChecked() || ask(search, *with) == ReplaceAnswer::Yes)
        memo->ReplaceSelection(*with);
}

void TEdReplDlg::ReplaceAllBtnClick()
{
    const SearchOptions o = options();
    const QString search = FindHistoryBox->currentText();
    const QString replacement = ReplHistoryBox->currentText();
    if (replacement.isEmpty()) {
        Prompts::instance().error(EmptySearch);
        return;
    }
    TSyntaxMemo* memo = target();
    if (!memo || !searchcontrols::usable(search, o, EmptySearch))
        return;
    historybox::remember(FindHistoryBox);
    historybox::remember(ReplHistoryBox);
    const bool prompting = PromptBox->isChecked();
    PromptBox->setEnabled(false);
    ReplacePrompt prompt;
    if (prompting)
        prompt = [search](const QString&, const QString& with) { return ask(search, with); };
    replaceAll(*memo, search, replacement, o, prompt);
    PromptBox->setEnabled(true);
}

void TEdReplDlg::reject()
{
    QDialog::reject();
    historybox::save(*m_history, history::FindHeader, FindHistoryBox);
    historybox::save(*m_history, history::ReplaceHeader, ReplHistoryBox);
}
