/*
 * Builds the playlist wizard: a welcome text, a CD or video choice, a one-column grid of headings,
 * a five-column grid of entries and a closing text. Leaving the headings page (step 3) copies the
 * headings into the entries grid's top row and sets its column count from them. entries then reads
 * every row below that top row in the order shown. apply reads the type, headings and entries once
 * and passes them to playListPage through generateStampedPage.
 */
#include "wizards/TPlayListWizard.h"

#include "dialogs/DialogFields.h"
#include "wizards/PageGeneration.h"
#include "wizards/PlayListPage.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Both grids get GridRows (50) rows; only the column count and the hint differ.
QTableWidget* grid(QWidget* parent, const char* name, int columns, const QString& hint)
{
    auto* table = new QTableWidget(TPlayListWizard::GridRows, columns, parent);
    table->setObjectName(QLatin1String(name));
    table->setToolTip(hint);
    table->setTabKeyNavigation(false); // Tab leaves the grid; the arrows move in it
    // The corner button selects every cell; screen readers name it so.
    if (auto* corner = table->findChild<QAbstractButton*>())
        corner->setAccessibleName(QStringLiteral("Select all"));
    return table;
}

// A cell never typed into has no item, so it reads as an empty string rather than a null item.
QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

TPlayListWizard::TPlayListWizard(TMainForm& form, QWidget* parent)
    : WizardFrame(parent, QStringLiteral("Playlist Wizard"),
                  QStringLiteral("Are your sure you want to cancel the Playlist Wizard?"), 0),
      m_form(form)
{
    setObjectName(QStringLiteral("TPlayListWizard"));
    addTextPage(QStringLiteral("Playlist Wizard"),
                QStringLiteral("This wizard will allow you to create a CD/Video playlist with in a few minutes"));

    auto* typeFields = new QWidget;
    auto* typeLayout = new QVBoxLayout(typeFields);
    CdRadio = new QRadioButton(QStringLiteral("C&D"), typeFields);
    CdRadio->setObjectName(QStringLiteral("CdRadio"));
    CdRadio->setToolTip(QStringLiteral("Create a CD playlist?"));
    CdRadio->setChecked(true);
    VideoRadio = new QRadioButton(QStringLiteral("&Video"), typeFields);
    VideoRadio->setObjectName(QStringLiteral("VideoRadio"));
    VideoRadio->setToolTip(QStringLiteral("Create a Video playlist?"));
    typeLayout->addWidget(CdRadio);
    typeLayout->addWidget(VideoRadio);
    addPage(QStringLiteral("Playlist Type"), typeFields, CdRadio);

    auto* headingFields = new QWidget;
    auto* headingLayout = new QVBoxLayout(headingFields);
    HeadingsGrid = grid(headingFields, "HeadingsGrid", 1,
                        QStringLiteral("Enter the playlist headings here, e.g. Name, Title, Date"));
    headingLayout->addWidget(DialogFields::label(QStringLiteral("Hea&dings, one a row:"), HeadingsGrid));
    headingLayout->addWidget(HeadingsGrid);
    addPage(QStringLiteral("Playlist Headings"), headingFields, HeadingsGrid, HeadingsGrid);

    auto* infoFields = new QWidget;
    auto* infoLayout = new QVBoxLayout(infoFields);
    InfoGrid = grid(infoFields, "InfoGrid", 5, QStringLiteral("Enter the playlist information here"));
    InfoGrid->verticalHeader()->setSectionsMovable(true); // rows dragged to new places
    infoLayout->addWidget(DialogFields::label(QStringLiteral("&Entries, one a row below the headings:"), InfoGrid));
    infoLayout->addWidget(InfoGrid);
    addPage(QStringLiteral("Playlist information"), infoFields, InfoGrid, InfoGrid);

    addTextPage(QStringLiteral("Web Page Finished"), QStringLiteral("Click on the <u>F</u>inish button to create the page"));
    finishFrame();
}

// All 50 rows are returned, blank ones included; Next relies on this to find the first empty
// heading by its index.
QStringList TPlayListWizard::headings() const
{
    QStringList texts;
    for (int row = 0; row < HeadingsGrid->rowCount(); ++row)
        texts << cellText(HeadingsGrid, row, 0);
    return texts;
}

QList<QStringList> TPlayListWizard::entries() const
{
    const QHeaderView* rows = InfoGrid->verticalHeader();
    QList<QStringList> result;
    // Rows in the order shown: a row dragged elsewhere counts where it stands.
    for (int visual = 1; visual < InfoGrid->rowCount(); ++visual) {
        const int row = rows->logicalIndex(visual);
        QStringList cells;
        for (int column = 0; column < InfoGrid->columnCount(); ++column)
            cells << cellText(InfoGrid, row, column);
        result << cells;
    }
    return result;
}

void TPlayListWizard::Next()
{
    if (step() != 3) {
        WizardFrame::Next();
        return;
    }
    const QStringList texts = headings();
    // QString() compares equal to any empty string, so this finds the first heading cell left
    // blank or never typed into.
    const qsizetype firstEmpty = texts.indexOf(QString());
    // A grid needs a column to type into: with the first heading empty it
    // keeps one.
    if (firstEmpty >= 0)
        InfoGrid->setColumnCount(std::max(1, int(firstEmpty)));
    // The headings go into whichever row is shown on top, even after a drag, which is the row
    // entries skips.
    const int top = InfoGrid->verticalHeader()->logicalIndex(0);
    // Only non-empty headings are written, and only into columns the grid still has.
    for (int i = 0; i < texts.size() && i < InfoGrid->columnCount(); ++i)
        if (!texts.at(i).isEmpty())
            InfoGrid->setItem(top, i, new QTableWidgetItem(texts.at(i)));
    WizardFrame::Next();
}

void TPlayListWizard::apply()
{
    // The choice, the headings and the rows are read here, and the lambda passes them with the
    // answers and stamp that generateStampedPage supplies.
    const bool video = VideoRadio->isChecked();
    const QStringList heads = headings();
    const QList<QStringList> rows = entries();
    generateStampedPage(m_form, [&](const WizardAnswers& answers, const PageStamp& stamp) {
        return playListPage(answers, stamp, video, heads, rows);
    });
}
