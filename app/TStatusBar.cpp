#include "app/TStatusBar.h"

#include <QLabel>

namespace {

// The design widths; panels 1 to 4 are never narrower, and panels 1 and 2 grow
// to show their whole text in the font the desktop gives them.
constexpr int DesignWidths[TStatusBar::PanelCount] = {0, 90, 50, 32, 50};

} // namespace

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(false);
    for (int i = 0; i < PanelCount; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panels[i]->setFixedWidth(DesignWidths[i]);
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
    if (m_panels[panel]->text() == text)
        return;
    m_panels[panel]->setText(text);
    if (panel == 1 || panel == 2)
        layoutPanels();
}

int TStatusBar::fittingWidth(int panel) const
{
    // The label's own size hint measures the text in its font, frame included.
    const QLabel* label = m_panels[panel];
    return label->text().isEmpty() ? DesignWidths[panel] : qMax(DesignWidths[panel], label->sizeHint().width());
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
    const int caret = fittingWidth(1);
    const int modified = fittingWidth(2);
    // Panel 0 gives up what panels 1 and 2 grow by.
    setPanelWidth(0, width() - 360 - (caret - DesignWidths[1]) - (modified - DesignWidths[2]));
    setPanelWidth(1, caret);
    setPanelWidth(2, modified);
    setPanelWidth(3, DesignWidths[3]);
}

void TStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    layoutPanels();
}

void TStatusBar::changeEvent(QEvent* event)
{
    QStatusBar::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        layoutPanels();
}
