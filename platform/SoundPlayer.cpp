/*
 * Looks up the play function in the sound module once, at the first call, and forwards every call
 * to it; when the lookup fails it warns once and each call does nothing.
 */
#include "platform/SoundPlayer.h"

#include "platform/ProgramModule.h"


namespace platform {

namespace {
using Play = void (*)(const QString&, QObject*);
}

void playSoundFile(const QString& path, QObject* owner)
{
    static Play play = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        QString error;
        play = reinterpret_cast<Play>(moduleFunction(QStringLiteral("tavrel_sound"), "tavrel_playSoundFile", &error));
        if (!play)
            qWarning("No sounds: %s", qPrintable(error));
    }
    if (play)
        play(path, owner);
}

} // namespace platform
