/*
 * Builds the About dialog with a program icon at the top left and the product name, enlarged and
 * bold, above the version beside it. An OK button centred underneath accepts the dialog.
 */
#include "app/TAboutBox.h"

#include "app/Icons.h"
#include "platform/Version.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Tavrel Edit"));
    // With delete-on-close off, closing leaves the dialog to its owner, so it can live on the
    // stack and be shown with exec.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setPixmap(programIcon().pixmap(64, 64));
    auto* product = new QLabel(platform::ProductName, this);
    product->setObjectName(QStringLiteral("ProductName"));
    QFont bold = product->font();
    bold.setBold(true);
    // The name is set two points larger than the label's default font.
    bold.setPointSize(bold.pointSize() + 2);
    product->setFont(bold);
    auto* version = new QLabel(platform::VersionText, this);
    version->setObjectName(QStringLiteral("Version"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(product);
    text->addWidget(version);
    // The stretch keeps both labels at the top beside the icon.
    text->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(text);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // OK keeps its own width and is centred instead of spanning the dialog.
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}
