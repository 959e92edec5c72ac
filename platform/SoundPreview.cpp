/*
 * Makes preview players either through a maker installed by setSoundPreviewMaker or through a
 * factory looked up in the sound module.
 */
#include "platform/SoundPreview.h"

#include "platform/ProgramModule.h"

namespace platform {

namespace {

std::function<SoundPreview*(QObject*)>& installedMaker()
{
    static std::function<SoundPreview*(QObject*)> maker;
    return maker;
}

} // namespace

SoundPreview* createSoundPreview(QObject* parent, QString* error)
{
    // An installed maker takes precedence, and the module is then not loaded at all.
    if (installedMaker())
        return installedMaker()(parent);
    using Make = SoundPreview* (*)(QObject*);
    static QString loadError;
    // Initialised by the first call that gets here; later calls reuse the same result and
    // loadError, so a failed load is not retried.
    static const Make make = reinterpret_cast<Make>(
        moduleFunction(QStringLiteral("tavrel_sound"), "tavrel_createSoundPreview", &loadError));
    if (!make) {
        if (error)
            *error = loadError;
        return nullptr;
    }
    return make(parent);
}

void setSoundPreviewMaker(std::function<SoundPreview*(QObject*)> maker)
{
    installedMaker() = std::move(maker);
}

} // namespace platform
