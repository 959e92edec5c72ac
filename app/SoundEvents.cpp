/*
 * Plays the window's event sounds: closing a tab plays Sounds.closeDoc and the
 * ActivationRecentLists hook plays Sounds.startup. Both pass through PlaySoundEvent, which plays
 * only paths that name an existing file.
 */
#include "app/SoundEvents.h"

#include "app/TMainForm.h"
#include "platform/SoundPlayer.h"

#include <QFileInfo>

bool PlaySoundEvent(const QString& file, QObject* owner)
{
    // An empty path (no sound set), a missing file or a directory returns false without playing.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    platform::playSoundFile(file, owner);
    return true;
}

void playSoundEvent(TMainForm& form, const QString& file)
{
    PlaySoundEvent(file, &form);
}

void installSoundEvents(TMainForm& form)
{
    // The sound file is read from form.Sounds at each close, so a changed setting applies at the
    // next closed tab.
    QObject::connect(&form, &TMainForm::tabClosed, &form, [&form] { playSoundEvent(form, form.Sounds.closeDoc); });
    form.onHook(&form, [&form](Hook point) {
        if (point == Hook::ActivationRecentLists)
            playSoundEvent(form, form.Sounds.startup);
    });
}
