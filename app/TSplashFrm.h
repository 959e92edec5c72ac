#pragma once

#include <QIcon>
#include <QWidget>

class QLabel;
class QProgressBar;

// The start-up window: product name, version, a progress bar and a status line.
class TSplashFrm : public QWidget {
    Q_OBJECT
public:
    explicit TSplashFrm(QWidget* parent = nullptr);

    QLabel* label1() const { return m_label1; }
    QLabel* label2() const { return m_label2; }
    QLabel* statusLabel() const { return m_status; }
    QProgressBar* progressBar() const { return m_progress; }

    // Shows a status text and paints it at once.
    void setStatus(const QString& text);
    // Advances the progress bar by one.
    void step();
    // Paints now, without waiting for the event loop.
    void repaintNow();

Q_SIGNALS:
    void statusShown(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_label1;
    QLabel* m_label2;
    QLabel* m_status;
    QProgressBar* m_progress;
    QIcon m_icon; // read once, not at every repaint of a start-up step
};
