/*
 * Makes the picture column: a top-centred label 112 pixels wide that shows wizard.svg rendered at
 * 112 by 240 for the label's pixel ratio.
 */
#include "wizards/WizardLogo.h"

#include "platform/Paths.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>

namespace {
constexpr int LogoWidth = 112;
constexpr int LogoHeight = 240;
} // namespace

QLabel* wizardLogo(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("WizardLogo"));
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    label->setFixedWidth(LogoWidth);
    const QIcon picture(platform::paths::dataFile(QStringLiteral("pictures/wizard.svg")));
    label->setPixmap(picture.pixmap(QSize(LogoWidth, LogoHeight), label->devicePixelRatioF()));
    return label;
}
