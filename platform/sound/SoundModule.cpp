// The sound module: the one place that links Qt Multimedia.
#include "platform/SoundPreview.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {

// Qt's GStreamer player crashes where GStreamer's base plug-ins are missing;
// its FFmpeg player needs nothing beside it. A user's own choice stands.
void chooseBackend()
{
    // The lambda runs once per process, on the first call from either entry point, so the variable
    // is set before this module makes its first player.
    static const bool chosen = [] {
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        return true;
    }();
    Q_UNUSED(chosen);
}

} // namespace

extern "C" Q_DECL_EXPORT void tavrel_playSoundFile(const QString& path, QObject* owner)
{
    chooseBackend();
    // Without any audio output the request is dropped silently and no player is made.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    // The player belongs to owner and deletes itself at the end of the media, on unplayable media
    // or on an error; the output is its child and goes with it.
    auto* player = new QMediaPlayer(owner);
    auto* output = new QAudioOutput(player);
    player->setAudioOutput(output);
    // With the player as context, the connection ends when the player is deleted.
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [player](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            player->deleteLater();
    });
    QObject::connect(player, &QMediaPlayer::errorOccurred, player, [player] { player->deleteLater(); });
    player->setSource(QUrl::fromLocalFile(path));
    player->play();
}

namespace {

// The preview player of the background sound dialog.
class ModulePreview : public platform::SoundPreview {
public:
    // The output is a child of the player, and the player a child of the preview, so both go with
    // the preview.
    explicit ModulePreview(QObject* parent) : platform::SoundPreview(parent), m_player(new QMediaPlayer(this))
    {
        m_player->setAudioOutput(new QAudioOutput(m_player));
        // The duration the player reports is forwarded as the preview's length.
        connect(m_player, &QMediaPlayer::durationChanged, this, &SoundPreview::lengthChanged);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                Q_EMIT finished();
            else if (status == QMediaPlayer::InvalidMedia)
                fail();
        });
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { fail(); });
    }

    void open(const QUrl& source) override
    {
        // Cleared so that a failure of the new source is reported again.
        m_failed = false;
        m_player->setSource(source);
    }
    qint64 length() const override { return m_player->duration(); }
    qint64 position() const override { return m_player->position(); }
    void play() override { m_player->play(); }
    void stop() override { m_player->stop(); }

private:
    // One message for one failure, which the player may report twice.
    void fail()
    {
        if (m_failed)
            return;
        m_failed = true;
        QString message = m_player->errorString();
        // Some failures come without text from the player; this message stands in for it.
        if (message.isEmpty())
            message = QStringLiteral("The file is not a sound that can be played.");
        Q_EMIT failed(message);
    }

    QMediaPlayer* m_player;
    bool m_failed = false;
};

} // namespace

// Each call makes a new preview owned by parent; the backend is chosen first, as for one-shot
// playback.
extern "C" Q_DECL_EXPORT platform::SoundPreview* tavrel_createSoundPreview(QObject* parent)
{
    chooseBackend();
    return new ModulePreview(parent);
}
