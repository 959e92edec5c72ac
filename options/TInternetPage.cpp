/*
 * Builds the Configure dialog's Internet page: an update server field, two spin boxes bounded by
 * the number settings' limits, and a two-column table of links. The table has one row per caption
 * passed to the constructor. Column 0 holds the caption, read-only, and column 1 the editable
 * address. linkAddresses and setLinkAddresses read and write column 1 by row index, so their lists
 * line up with the captions' order.
 */
#include "options/TInternetPage.h"

#include "net/HttpClient.h"
#include "options/DialogWidgets.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

TInternetPage::TInternetPage(const QString& description, const QStringList& links, QWidget* parent) : QWidget(parent)
{
    QVBoxLayout* layout = pageLayout(this, description);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);

    UpdateServerEdit = new QLineEdit(this);
    UpdateServerEdit->setObjectName(QStringLiteral("UpdateServerEdit"));
    UpdateServerEdit->setToolTip(QStringLiteral("The address the update check asks, such as http://host:port"));
    auto* serverLabel = new QLabel(QStringLiteral("&Update server"), this);
    serverLabel->setBuddy(UpdateServerEdit);
    grid->addWidget(serverLabel, 0, 0);
    grid->addWidget(UpdateServerEdit, 0, 1, 1, 2);

    // The fields keep to the numbers the settings may hold.
    const NumberSetting& time = NumberSettings::HttpTimeLimit;
    TimeLimit = numberField(this, time.min, time.max, "TimeLimit");
    // The suffix is only shown in the field; value() stays the plain number.
    TimeLimit->setSuffix(QStringLiteral(" s"));
    auto* timeLabel = new QLabel(QStringLiteral("Time &limit of a transfer"), this);
    timeLabel->setBuddy(TimeLimit);
    grid->addWidget(timeLabel, 1, 0);
    grid->addWidget(TimeLimit, 1, 1);

    const NumberSetting& size = NumberSettings::HttpSizeLimit;
    SizeLimit = numberField(this, size.min, size.max, "SizeLimit");
    SizeLimit->setSuffix(QStringLiteral(" MB"));
    auto* sizeLabel = new QLabel(QStringLiteral("&Size limit of a page"), this);
    sizeLabel->setBuddy(SizeLimit);
    grid->addWidget(sizeLabel, 2, 0);
    grid->addWidget(SizeLimit, 2, 1);
    // Only column 2 stretches, so the spin boxes keep their natural width while the server edit,
    // spanning columns 1 and 2, takes the rest.
    grid->setColumnStretch(2, 1);

    // The row count is fixed to the number of captions; nothing on this page adds or removes rows
    // later.
    LinksGrid = new QTableWidget(int(links.size()), 2, this);
    LinksGrid->setObjectName(QStringLiteral("LinksGrid"));
    LinksGrid->setHorizontalHeaderLabels({QStringLiteral("Link"), QStringLiteral("Address")});
    LinksGrid->verticalHeader()->hide();
    LinksGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    LinksGrid->horizontalHeader()->setStretchLastSection(true);
    LinksGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // All edit triggers let typing in an address cell start editing it at once.
    LinksGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    for (int row = 0; row < links.size(); ++row) {
        auto* caption = new QTableWidgetItem(links.at(row));
        // Clearing the editable flag keeps the captions fixed while the addresses stay editable.
        caption->setFlags(caption->flags() & ~Qt::ItemIsEditable);
        LinksGrid->setItem(row, 0, caption);
        // Every row gets an address item, even an empty one, so item(row, 1) is never null in the
        // two accessors below.
        LinksGrid->setItem(row, 1, new QTableWidgetItem);
    }
    auto* linksLabel = new QLabel(QStringLiteral("Internet Lin&ks (Help menu)"), this);
    linksLabel->setBuddy(LinksGrid);
    layout->addWidget(linksLabel);
    layout->addWidget(LinksGrid, 1);
}

QStringList TInternetPage::linkAddresses() const
{
    QStringList addresses;
    // One entry per row, trimmed of surrounding spaces; an empty cell gives an empty string.
    for (int row = 0; row < LinksGrid->rowCount(); ++row)
        addresses << LinksGrid->item(row, 1)->text().trimmed();
    return addresses;
}

void TInternetPage::setLinkAddresses(const QStringList& addresses)
{
    for (int row = 0; row < LinksGrid->rowCount(); ++row)
        LinksGrid->item(row, 1)->setText(addresses.value(row));
}
