#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// A sound opened for listening before it goes into a page: its length and
// the position while it plays, in milliseconds. The player itself lives in
// the sound module (see SoundPlayer.h), loaded when the first preview is made.
class SoundPreview : public QObject {
    Q_OBJECT
public:
    explicit SoundPreview(QObject* parent = nullptr) : QObject(parent) {}

    // Opens the sound; lengthChanged or failed follows.
    virtual void open(const QUrl& source) = 0;
    virtual qint64 length() const = 0;
    virtual qint64 position() const = 0;
    // Plays from the position, or from the start after the end.
    virtual void play() = 0;
    // Stops and rewinds.
    virtual void stop() = 0;

Q_SIGNALS:
    void lengthChanged(qint64 milliseconds);
    void finished();
    // The sound cannot be opened or played; the message says why.
    void failed(const QString& message);
};

// A preview player made by the sound module; null, with the reason in
// `error`, when the module cannot be loaded.
SoundPreview* createSoundPreview(QObject* parent, QString* error = nullptr);
// Puts another maker in the module's place (tests); an empty one restores it.
void setSoundPreviewMaker(std::function<SoundPreview*(QObject*)> maker);

} // namespace platform
