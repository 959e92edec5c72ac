/*
 * Builds a small modal dialog with a description field, a program-location field, a browse button,
 * and OK, Cancel and Help buttons. Callers preset and read DescriptionEdit and LocationEdit
 * directly after exec. The dialog itself checks neither field, and OK simply accepts.
 */
#include "options/TAddBrowser.h"

#include "app/ErrorReport.h"
#include "platform/Prompts.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TAddBrowser::TAddBrowser(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAddBrowser"));
    setWindowTitle(QStringLiteral("Add Web Browser"));

    DescriptionEdit = new QLineEdit(this);
    DescriptionEdit->setObjectName(QStringLiteral("DescriptionEdit"));
    LocationEdit = new QLineEdit(this);
    LocationEdit->setObjectName(QStringLiteral("LocationEdit"));
    BrowseBtn = new QPushButton(QStringLiteral("..."), this);
    BrowseBtn->setObjectName(QStringLiteral("BrowseBtn"));
    auto* descriptionLabel = new QLabel(QStringLiteral("&Browser Description:"), this);
    // The buddies let the & mnemonics in the label captions move focus to the matching field.
    descriptionLabel->setBuddy(DescriptionEdit);
    auto* locationLabel = new QLabel(QStringLiteral("Browser &Location:"), this);
    locationLabel->setBuddy(LocationEdit);

    OKBtn = new QPushButton(QStringLiteral("O&K"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setToolTip(QStringLiteral("Accept the changes"));
    // As the default button, OK is triggered by Enter in either field.
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setToolTip(QStringLiteral("Exit without saving the changes"));
    HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setToolTip(QStringLiteral("Obtain information about adding web browsers to Tavrel Edit"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(descriptionLabel, 0, 0);
    // The description spans both the location and browse columns, so the two text fields start in
    // the same column.
    grid->addWidget(DescriptionEdit, 0, 1, 1, 2);
    grid->addWidget(locationLabel, 1, 0);
    grid->addWidget(LocationEdit, 1, 1);
    grid->addWidget(BrowseBtn, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    grid->addLayout(buttons, 2, 0, 1, 3);
    // The width is fixed at 400 pixels and the height comes from the layout's size hint, so there
    // is no spare vertical space.
    resize(400, sizeHint().height());

    connect(BrowseBtn, &QPushButton::clicked, this, &TAddBrowser::browse);
    // OK accepts without checking the fields; the Browsers page tests the description after exec
    // returns.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] {
        platform::Prompts::instance().information(
            QStringLiteral("Add the program of a web browser: give it a description and the program's location. "
                           "For more help write to ")
            + supportAddress() + QLatin1Char('.'));
    });
}

// The file prompt starts in the folder of the typed location, which QFileInfo resolves against the
// current directory when the text is relative.
void TAddBrowser::browse()
{
    // Programs here carry no ".EXE": the first filter lists every file.
    const QString file = platform::Prompts::instance().openFile(
        QStringLiteral("Browser Location"), QFileInfo(LocationEdit->text()).absolutePath(),
        QStringLiteral("Executable Files|*|All Files |*.*"));
    // An empty result from the prompt, as on cancel, leaves the typed location unchanged.
    if (!file.isEmpty())
        LocationEdit->setText(file);
}
