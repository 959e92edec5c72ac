/*
 * Runs the Browsers page: a two-column list of program location and description. Rows are added
 * and edited through the TAddBrowser dialog, deleted after a prompt, refilled by a search, and one
 * can be marked with the Default Browser box. The default is kept as a location string in
 * m_defaultBrowser, apart from the rows. The box only shows whether the selected row's location
 * equals that string, and clicking it makes the selected row the default. rows and setRows move
 * the list as BrowserEntry values, location first.
 */
#include "options/TBrowsersPage.h"

#include "options/ConfigurePages.h"
#include "options/DialogWidgets.h"
#include "options/TAddBrowser.h"
#include "platform/Prompts.h"

#include <QCheckBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QTreeWidgetItem>

using platform::Prompts;

namespace {

// A row's icon: its program's, when the name is a program that exists.
QIcon programIcon(const QString& location)
{
    const QFileInfo program(location);
    // Relative or missing paths get an empty icon, so a row whose location is a bare command shows
    // no picture.
    return program.isAbsolute() && program.exists() ? QFileIconProvider().icon(program) : QIcon();
}

} // namespace

TBrowsersPage::TBrowsersPage(const QString& description, QWidget* parent) : QWidget(parent)
{
    QVBoxLayout* layout = pageLayout(this, description);

    auto* row = new QHBoxLayout;
    BrowserList = new QTreeWidget(this);
    BrowserList->setObjectName(QStringLiteral("BrowserList"));
    BrowserList->setHeaderLabels({QStringLiteral("Browser"), QStringLiteral("Description")});
    // The list has no child items, so hiding the root decoration removes the indent kept for
    // expand arrows.
    BrowserList->setRootIsDecorated(false);
    row->addWidget(BrowserList);
    auto* side = new QVBoxLayout;
    BrowserAdd = button(this, QStringLiteral("&Add"), "BrowserAdd");
    BrowserEdit = button(this, QStringLiteral("&Edit"), "BrowserEdit");
    BrowserDelete = button(this, QStringLiteral("&Delete"), "BrowserDelete");
    DefaultBrowserCheck = checkBox(this, QStringLiteral("Default Browser"), "DefaultBrowserCheck",
                                   QStringLiteral("Is the selected browser enabled in Tavrel Edit?"));
    side->addWidget(BrowserAdd);
    side->addWidget(BrowserEdit);
    side->addWidget(BrowserDelete);
    side->addWidget(DefaultBrowserCheck);
    side->addStretch();
    row->addLayout(side);
    layout->addLayout(row);

    auto* search = new QGroupBox(this);
    auto* searchLayout = new QHBoxLayout(search);
    auto* text = new QLabel(QStringLiteral("Tavrel Edit can search your computer for extra Web Browsers, if any are "
                                           "available.  To do this click on the Search button below, and watch as "
                                           "Tavrel Edit searches for your Web Browsers."),
                            search);
    text->setWordWrap(true);
    BrowserSearch = button(search, QStringLiteral("&Search"), "BrowserSearch");
    // Stretch factor 1 lets the text take the spare width while the Search button keeps its size.
    searchLayout->addWidget(text, 1);
    searchLayout->addWidget(BrowserSearch);
    layout->addWidget(search);

    BrowserEdit->setEnabled(false);
    BrowserDelete->setEnabled(false);
    // Edit, Delete and the default box stay disabled until a row is selected.
    DefaultBrowserCheck->setEnabled(false);
    connect(BrowserList, &QTreeWidget::itemSelectionChanged, this, &TBrowsersPage::selected);
    connect(BrowserAdd, &QPushButton::clicked, this, &TBrowsersPage::AddClick);
    connect(BrowserEdit, &QPushButton::clicked, this, &TBrowsersPage::EditClick);
    connect(BrowserDelete, &QPushButton::clicked, this, &TBrowsersPage::DeleteClick);
    connect(BrowserSearch, &QPushButton::clicked, this, &TBrowsersPage::SearchClick);
    // A click always leaves the box checked: clicking it on the default row keeps that default,
    // and another row becomes the default only by selecting it and clicking.
    connect(DefaultBrowserCheck, &QCheckBox::clicked, this, [this] {
        if (QTreeWidgetItem* item = BrowserList->currentItem(); item && item->isSelected()) {
            // Column 0 holds the location, which is what the default stores.
            m_defaultBrowser = item->text(0);
            DefaultBrowserCheck->setChecked(true);
        }
    });
}

QList<BrowserEntry> TBrowsersPage::rows() const
{
    QList<BrowserEntry> rows;
    for (int i = 0; i < BrowserList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = BrowserList->topLevelItem(i);
        rows.append({item->text(0), item->text(1)});
    }
    return rows;
}

void TBrowsersPage::setRows(const QList<BrowserEntry>& rows)
{
    // setRows leaves m_defaultBrowser alone, so the default must be set first for the selected
    // call below to reflect it.
    BrowserList->clear();
    for (const BrowserEntry& entry : rows)
        addRow(entry);
    // clear leaves nothing selected, so this call disables Edit, Delete and the box again.
    selected();
}

void TBrowsersPage::addRow(const BrowserEntry& entry)
{
    // Constructing the item with the tree as parent appends it as a top-level row.
    auto* item = new QTreeWidgetItem(BrowserList, {entry.location, entry.description});
    item->setIcon(0, programIcon(entry.location));
}

void TBrowsersPage::selected()
{
    // value(0) yields nullptr when nothing is selected, and every state below follows from whether
    // that pointer is set.
    QTreeWidgetItem* item = BrowserList->selectedItems().value(0);
    BrowserEdit->setEnabled(item);
    BrowserDelete->setEnabled(item);
    DefaultBrowserCheck->setEnabled(item);
    // Matching is by exact location text, so two rows with the same location both show as the
    // default.
    DefaultBrowserCheck->setChecked(item && item->text(0) == m_defaultBrowser);
}

void TBrowsersPage::AddClick()
{
    TAddBrowser dialog(this);
    // A browser needs a description: an empty one discards the entry even after OK, while an empty
    // location is accepted.
    if (dialog.exec() != QDialog::Accepted || dialog.DescriptionEdit->text().isEmpty())
        return;
    addRow({dialog.LocationEdit->text(), dialog.DescriptionEdit->text()});
    DefaultBrowserCheck->setEnabled(true);
}

void TBrowsersPage::EditClick()
{
    QTreeWidgetItem* item = BrowserList->selectedItems().value(0);
    if (!item)
        return;
    TAddBrowser dialog(this);
    dialog.LocationEdit->setText(item->text(0));
    dialog.DescriptionEdit->setText(item->text(1));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The default follows its row when the row's program changes.
    if (m_defaultBrowser == item->text(0))
        m_defaultBrowser = dialog.LocationEdit->text();
    item->setText(0, dialog.LocationEdit->text());
    item->setText(1, dialog.DescriptionEdit->text());
    // The icon is recomputed, because the location may now point to another program.
    item->setIcon(0, programIcon(item->text(0)));
}

void TBrowsersPage::DeleteClick()
{
    QTreeWidgetItem* item = BrowserList->selectedItems().value(0);
    if (!item)
        return;
    // The prompt names the row by its description column.
    if (!confirmed(QStringLiteral("Are you sure you want to remove ") + item->text(1) + QLatin1Char('?')))
        return;
    // Deleting the item removes it from the list, and selected then updates the buttons for
    // whatever is selected now.
    delete item;
    selected();
}

void TBrowsersPage::SearchClick()
{
    const auto answer = Prompts::instance().message(Prompts::Kind::Confirmation,
                                                    QStringLiteral("Do you want to clear the current browser list?"),
                                                    Prompts::Yes | Prompts::No | Prompts::Cancel);
    // Cancel keeps the list. Yes and No both run the search, passing whether to clear as a flag
    // alongside the current rows.
    if (answer == Prompts::Cancel)
        return;
    // setRows rebuilds the rows, their icons and the button states from the search result.
    setRows(browsersAfterSearch(rows(), answer == Prompts::Yes, findInstalledBrowsers()));
}
