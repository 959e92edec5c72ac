#pragma once

#include <QString>

class QObject;

namespace platform {

// Starts playing a sound file and returns at once; the player goes away when
// the sound ends or fails. A machine without a sound device plays nothing and
// that is no error.
void playSoundFile(const QString& path, QObject* owner);

} // namespace platform
