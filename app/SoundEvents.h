#pragma once

#include <QString>

class QObject;
class TMainForm;

// Plays a sound file; false (and nothing played) when no such file exists.
bool PlaySoundEvent(const QString& file, QObject* owner);
// Plays one of the window's event sounds when one is set.
void playSoundEvent(TMainForm& form, const QString& file);

// Plays the close-document sound after each closed tab and the start-up sound
// once the window is ready.
void installSoundEvents(TMainForm& form);
