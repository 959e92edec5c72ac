#pragma once

#include <QStatusBar>

class QLabel;

// The main window's status bar: five text panels side by side.
// 0 the hint, 1 the caret position, 2 "Modified", 3 and 4 unused.
class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 5;

    explicit TStatusBar(QWidget* parent = nullptr);

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    int panelWidth(int panel) const;
    // A negative width hides the panel.
    void setPanelWidth(int panel, int width);
    bool isPanelShown(int panel) const;

    // The widths after a resize: panel 0 takes what the others leave. Panels 1
    // and 2 keep their design widths as the least and widen to fit their text.
    void layoutPanels();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int fittingWidth(int panel) const;

    QLabel* m_panels[PanelCount];
};
