/*
 * Runs the URL builder for a URL field and afterwards copies the last built URL into that field.
 * It also makes Browse buttons that do this for a line edit or a combo box.
 */
#include "dialogs/UrlBrowse.h"

#include "dialogs/LastBuiltUrl.h"
#include "dialogs/TUrlBuilder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace UrlBrowse {

namespace {
void runBuilder(QWidget* field)
{
    // The builder is parented to the field's window so that it is modal over the dialog holding
    // the field; it lives on the stack and is destroyed when exec() returns.
    TUrlBuilder builder(field->window());
    builder.exec();
}
} // namespace

void into(QLineEdit* field)
{
    runBuilder(field);
    field->setText(LastBuiltUrl::get());
}

void into(QComboBox* field)
{
    runBuilder(field);
    field->setEditText(LastBuiltUrl::get());
}

QPushButton* button(const QString& caption, QLineEdit* field)
{
    auto* b = new QPushButton(caption, field->parentWidget());
    b->setObjectName(field->objectName() + QStringLiteral("Browse"));
    // The field is the connection's context, so the connection ends when the field is destroyed;
    // the button's object name is the field's name with "Browse" appended.
    QObject::connect(b, &QPushButton::clicked, field, [field] { into(field); });
    return b;
}

QPushButton* button(const QString& caption, QComboBox* field)
{
    auto* b = new QPushButton(caption, field->parentWidget());
    b->setObjectName(field->objectName() + QStringLiteral("Browse"));
    QObject::connect(b, &QPushButton::clicked, field, [field] { into(field); });
    return b;
}

} // namespace UrlBrowse
