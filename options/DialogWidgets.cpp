/*
 * Builds the small Qt controls and layouts that the option pages share. Each builder creates its
 * widget under the given parent, so Qt's parent ownership frees it, and sets the object name from
 * a plain C string so the widget can be looked up by name. pageLayout and addButtonRow assemble a
 * page or a dialog, and confirmed turns the shared prompt's three-button answer into a yes or no.
 */
#include "options/DialogWidgets.h"

#include "platform/Prompts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

QCheckBox* checkBox(QWidget* parent, const QString& caption, const char* name, const QString& hint)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    // An empty hint leaves both the tooltip and the status tip unset.
    if (!hint.isEmpty()) {
        box->setToolTip(hint);
        box->setStatusTip(hint);
    }
    return box;
}

QSpinBox* numberField(QWidget* parent, int min, int max, const char* name)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(min, max);
    return spin;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QVBoxLayout* pageLayout(QWidget* page, const QString& description)
{
    // The layout is installed on the page itself, so callers only add their rows below the
    // description label.
    auto* layout = new QVBoxLayout(page);
    auto* text = new QLabel(description, page);
    text->setWordWrap(true);
    layout->addWidget(text);
    return layout;
}

void addButtonRow(QBoxLayout* layout, QPushButton* ok, QPushButton* cancel, QPushButton* help)
{
    auto* buttons = new QHBoxLayout;
    // The stretch comes first, so the three buttons sit at the right edge in OK, Cancel, Help
    // order.
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
}

bool confirmed(const QString& text)
{
    using platform::Prompts;
    // No and Cancel both give false, so callers cannot tell them apart.
    return Prompts::instance().message(Prompts::Kind::Confirmation, text, Prompts::Yes | Prompts::No | Prompts::Cancel)
        == Prompts::Yes;
}
