#include "app/DocumentTab.h"

#include "platform/TSyntaxMemo.h"

#include <QVBoxLayout>

DocumentTab::DocumentTab(QWidget* parent) : QWidget(parent), m_editor(new platform::TSyntaxMemo(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editor);
}
