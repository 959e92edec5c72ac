/*
 * A dialog that fetches a web page into a document. The constructor builds the address combo box,
 * the Browse, Open, Cancel and Help buttons and their tab order, then fills the list with the
 * stored recent pages. Leaving the address field adds its text to the list for this session only.
 * Open checks the text and fetches it through openWebPage. Only after a fetch that was not
 * cancelled is the text stored as a recent page and the recent menu refreshed.
 */
#include "net/TOpenFromNet.h"

#include "app/ExceptionHandler.h"
#include "app/RecentFiles.h"
#include "app/TMainForm.h"
#include "dialogs/UrlBrowse.h"
#include "net/HttpClient.h"
#include "net/OpenFromNet.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using platform::Prompts;

TOpenFromNet::TOpenFromNet(TMainForm& form) : QDialog(&form), m_form(form)
{
    setObjectName(QStringLiteral("OpenFromNet"));
    setWindowTitle(QStringLiteral("Open from the Net"));

    auto* label = new QLabel(QStringLiteral("&URL"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // With NoInsert, pressing Enter adds nothing; entries come only from ComboBox1Exit.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMinimumWidth(360);
    // Typed addresses are kept as typed: no completion swapping in a listed one.
    ComboBox1->setCompleter(nullptr);
    ComboBox1->setToolTip(QStringLiteral("Enter the full path and name of the web document, e.g. "
                                         "http://www.example.com/index.html"));
    label->setBuddy(ComboBox1);
    BrowseBtn = UrlBrowse::button(QStringLiteral("&Browse"), ComboBox1);

    OpenBtn = new QPushButton(QStringLiteral("&Open"), this);
    OpenBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Cancel"), this);
    HelpBtn = new QPushButton(QStringLiteral("&Help"), this);

    auto* fields = new QGridLayout;
    fields->addWidget(label, 0, 0);
    fields->addWidget(ComboBox1, 0, 1);
    fields->addWidget(BrowseBtn, 0, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OpenBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    setTabOrder(ComboBox1, BrowseBtn);
    setTabOrder(BrowseBtn, OpenBtn);
    setTabOrder(OpenBtn, CancelBtn);
    setTabOrder(CancelBtn, HelpBtn);

    // editingFinished fires on Enter or when focus leaves the field.
    connect(ComboBox1->lineEdit(), &QLineEdit::editingFinished, this, &TOpenFromNet::ComboBox1Exit);
    connect(OpenBtn, &QPushButton::clicked, this, [this] { guarded(this, [this] { OpenBtnClick(); }); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    FormActivate();
}

void TOpenFromNet::FormActivate()
{
    // setEditText with an empty string after filling means no recent entry is preselected.
    ComboBox1->clear();
    ComboBox1->addItems(recentWebPages());
    ComboBox1->setEditText(QString());
    ComboBox1->setFocus();
}

void TOpenFromNet::ComboBox1Exit()
{
    const QString text = ComboBox1->currentText();
    if (text.isEmpty())
        return;
    for (int n = 0; n < ComboBox1->count(); ++n)
        if (ComboBox1->itemText(n).compare(text, Qt::CaseInsensitive) == 0)
            return;
    ComboBox1->addItem(text);
    // Puts the typed text back as the edit text once the list has changed.
    ComboBox1->setEditText(text);
}

void TOpenFromNet::OpenBtnClick()
{
    const QString text = ComboBox1->currentText();
    // Empty text, or text of seven characters or fewer, gets a message and the dialog stays open.
    switch (checkAddress(text)) {
    case AddressCheck::Empty:
        Prompts::instance().information(QStringLiteral("Please enter a valid URL!"));
        return;
    case AddressCheck::TooShort:
        Prompts::instance().error(QStringLiteral("You must enter a valid URL before you can download a web page!"));
        return;
    case AddressCheck::Ok:
        break;
    }
    // Whatever happens now, the dialog closes: a failed transfer is reported
    // and changes nothing.
    const auto close = qScopeGuard([this] { accept(); });
    // A null result means the user cancelled; the dialog closes and nothing is recorded.
    if (!openWebPage(m_form, webAddress(text), WebOpenWay::Dialog))
        return;
    // The text is stored as typed, and the menu is refreshed only when a new entry was written.
    if (addRecentWebPage(text))
        if (RecentFiles* recent = RecentFiles::of(m_form))
            recent->AddRecentFilesAndWebPagesToMenu(RecentFiles::Which::Web);
}
