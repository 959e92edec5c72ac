/*
 * Builds the named-colour combo boxes: each NamedColours entry in order becomes an item with its
 * swatch icon and name.
 */
#include "dialogs/ColourSwatches.h"

#include "dialogs/MediaText.h"

#include <QComboBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace ColourSwatches {

QIcon swatch(QRgb rgb)
{
    // The colour inside a 2-pixel white border.
    QPixmap pixmap(28, 16);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.fillRect(pixmap.rect().adjusted(2, 2, -2, -2), QColor(rgb));
    return QIcon(pixmap);
}

QComboBox* list(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setIconSize(QSize(28, 16));
    for (const NamedColour& colour : NamedColours)
        box->addItem(swatch(colour.rgb), QLatin1String(colour.name));
    // Index -1 leaves no entry chosen; chosenName reports that as an empty name.
    box->setCurrentIndex(-1);
    return box;
}

QString chosenName(const QComboBox* list)
{
    return list->currentIndex() < 0 ? QString() : list->currentText();
}

} // namespace ColourSwatches
