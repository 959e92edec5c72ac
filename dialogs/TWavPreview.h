#pragma once

#include <QDialog>
#include <QUrl>

class QProgressBar;
class QPushButton;
class QTimer;

namespace platform {
class SoundPreview;
}

// "WAV Preview": plays a sound clip, showing how far it has played.
class TWavPreview : public QDialog {
    Q_OBJECT
public:
    TWavPreview(QWidget* parent, const QUrl& clip);
    ~TWavPreview() override;

    QPushButton* PlayBtn = nullptr;
    QPushButton* StopBtn = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* CloseBtn = nullptr;
    QTimer* Timer1 = nullptr;

    bool isPlaying() const { return m_playing; }
    // Every second: the bar shows the position while playing, else nothing.
    void Timer1Timer();

private:
    void PlayBtnClick();
    void StopBtnClick();
    void failed(const QString& message);

    QUrl m_clip;
    // Made at the first Play: the sound module is loaded then, not before.
    platform::SoundPreview* m_player = nullptr;
    bool m_playing = false;
};
