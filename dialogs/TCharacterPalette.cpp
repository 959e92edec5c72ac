#include "dialogs/TCharacterPalette.h"

#include "dialogs/CharacterReferences.h"

#include <QGridLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int ButtonsPerRow = 8;

} // namespace

TCharacterPalette::TCharacterPalette(QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
    // The window keeps the object name the program has always given it.
    setObjectName(QStringLiteral("TSpecialChars"));
    setWindowTitle(QStringLiteral("Special Characters"));
    setAttribute(Qt::WA_DeleteOnClose);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const QList<CharacterReferenceTab>& tabs = characterReferenceTabs();
    for (const CharacterReferenceTab& tab : tabs) {
        auto* page = new QWidget(PageControl1);
        auto* grid = new QGridLayout(page);
        grid->setSpacing(2);
        for (int i = 0; i < tab.buttons.size(); ++i) {
            const CharacterReference& c = tab.buttons[i];
            auto* b = new QToolButton(page);
            // A lone "&" would be taken for a shortcut marker.
            b->setText(QString(c.caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
            b->setToolTip(c.hint);
            b->setAccessibleName(c.hint.isEmpty() ? c.caption : c.hint);
            b->setAccessibleDescription(c.reference);
            // A click must not take the focus from the document; Tab still reaches the buttons.
            b->setFocusPolicy(Qt::TabFocus);
            b->setMinimumSize(30, 30);
            connect(b, &QToolButton::clicked, this, [this, b, reference = c.reference] { buttonClicked(b, reference); });
            grid->addWidget(b, i / ButtonsPerRow, i % ButtonsPerRow);
        }
        grid->setRowStretch(grid->rowCount(), 1);
        PageControl1->addTab(page, tab.caption);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl1);
}

QToolButton* TCharacterPalette::button(int tab, int index) const
{
    QWidget* page = PageControl1->widget(tab);
    if (!page)
        return nullptr;
    const QList<QToolButton*> buttons = page->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    return buttons.value(index);
}

void TCharacterPalette::buttonClicked(QToolButton* button, const QString& reference)
{
    Q_EMIT referenceChosen(reference);
    // A mouse click activates the palette on most window managers; the focus
    // goes back to the window the user was typing in. A button reached with
    // the keyboard keeps it, so keyboard users stay in the palette.
    if (!button->hasFocus() && isActiveWindow() && parentWidget())
        parentWidget()->window()->activateWindow();
}
