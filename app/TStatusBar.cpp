#include "app/TStatusBar.h"

#include <QLabel>

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(false);
    static const int designWidths[PanelCount] = {0, 90, 50, 32, 50};
    for (int i = 0; i < PanelCount; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panels[i]->setFixedWidth(designWidths[i]);
        addWidget(m_panels[i], i == 0 ? 1 : 0);
    }
    // The hint panel takes what the others leave and never holds the window wide.
    m_panels[0]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_panels[0]->setMinimumWidth(0);
}

QString TStatusBar::panelText(int panel) const
{
    return m_panels[panel]->text();
}

void TStatusBar::setPanelText(int panel, const QString& text)
{
    m_panels[panel]->setText(text);
}

int TStatusBar::panelWidth(int panel) const
{
    return m_panels[panel]->isHidden() ? -1 : m_panels[panel]->width();
}

void TStatusBar::setPanelWidth(int panel, int width)
{
    if (width < 0) {
        m_panels[panel]->hide();
        return;
    }
    if (panel == 0)
        m_panels[panel]->setMaximumWidth(width);
    else
        m_panels[panel]->setFixedWidth(width);
    m_panels[panel]->show();
}

bool TStatusBar::isPanelShown(int panel) const
{
    return !m_panels[panel]->isHidden();
}

void TStatusBar::layoutPanels()
{
    setPanelWidth(0, width() - 360);
    setPanelWidth(1, 90);
    setPanelWidth(2, 50);
    setPanelWidth(3, 32);
}

void TStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    layoutPanels();
}
