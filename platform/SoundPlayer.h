#pragma once

#include <QString>

class QObject;

namespace platform {

// Starts playing a sound file and returns at once; the player goes away when
// the sound ends or fails. A machine without a sound device plays nothing and
// that is no error. The sound back end lives in a module of its own
// (lib/tavrel/libtavrel_sound.so), loaded at the first sound, so a start
// never maps Qt Multimedia and the libraries behind it.
void playSoundFile(const QString& path, QObject* owner);

} // namespace platform
