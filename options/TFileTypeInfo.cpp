/*
 * Asks for one file type in a single line edit. Ok accepts and Cancel rejects, and the typed text
 * stays in FileTypeEdit for the caller to read after the dialog closes.
 */
#include "options/TFileTypeInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFileTypeInfo::TFileTypeInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFileTypeInfo"));
    setWindowTitle(QStringLiteral("File Type Information"));
    FileTypeEdit = new QLineEdit(this);
    FileTypeEdit->setObjectName(QStringLiteral("FileTypeEdit"));
    auto* label = new QLabel(QStringLiteral("&File Type:"), this);
    // The buddy makes the label's Alt+F shortcut move focus to the edit.
    label->setBuddy(FileTypeEdit);
    OkBtn = new QPushButton(QStringLiteral("Ok"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    // Ok is the default button, so Enter in the edit accepts the dialog.
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(FileTypeEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    // Nothing checks the text before accepting, so an empty file type is accepted too.
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}
