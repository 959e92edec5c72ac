/*
 * Builds the Base dialog, with a link edit that has a browse button and a target edit, and
 * composes a BASE tag from them.
 */
#include "dialogs/TBaseDlg.h"

#include "dialogs/DialogFields.h"
#include "dialogs/UrlBrowse.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString baseText(const BaseFields& fields)
{
    // Both attributes are always written, so empty fields give <BASE HREF="" TARGET="">. For link
    // "/docs/" and target "_top" the result is <BASE HREF="/docs/" TARGET="_top">.
    return QStringLiteral("<BASE HREF=\"") + fields.link + QStringLiteral("\" TARGET=\"") + fields.target
        + QStringLiteral("\">");
}

TBaseDlg::TBaseDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Base"), 90, std::move(target))
{
    setObjectName(QStringLiteral("TBaseDlg"));
    setFocusEditorAfter(true);
    auto* form = new QFormLayout;
    m_link = DialogFields::lineEdit(this, "LinkTo");
    m_link->setMinimumWidth(260);
    auto* linkRow = new QHBoxLayout;
    // The edit takes the row's spare width, and the browse button beside it is tied to the same
    // edit.
    linkRow->addWidget(m_link, 1);
    linkRow->addWidget(UrlBrowse::button(QStringLiteral("&Browse..."), m_link));
    form->addRow(DialogFields::label(QStringLiteral("&Link To"), m_link), linkRow);
    m_target = DialogFields::lineEdit(this, "Target");
    DialogFields::addRow(form, QStringLiteral("&Target"), m_target);
    finish(form);
}

BaseFields TBaseDlg::fields() const
{
    return {m_link->text(), m_target->text()};
}

void TBaseDlg::prepare()
{
    m_link->setFocus();
}
