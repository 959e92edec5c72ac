#include "platform/SoundPlayer.h"

#include "platform/Paths.h"

#include <QLibrary>

namespace platform {

namespace {
using Play = void (*)(const QString&, QObject*);
}

QString soundModulePath()
{
    const QString given = qEnvironmentVariable("TAVREL_SOUND_MODULE");
    if (!given.isEmpty())
        return given;
    return paths::programFolder() + QStringLiteral("/../lib/tavrel/libtavrel_sound.so");
}

void playSoundFile(const QString& path, QObject* owner)
{
    static Play play = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        // Never unloaded: players and the sound back end's threads live until exit.
        static QLibrary module;
        module.setFileName(soundModulePath());
        play = reinterpret_cast<Play>(module.resolve("tavrel_playSoundFile"));
        if (!play)
            qWarning("No sounds: %s", qPrintable(module.errorString()));
    }
    if (play)
        play(path, owner);
}

} // namespace platform
