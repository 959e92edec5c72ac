/*
 * Binds the media and link commands of Insert. Six of them open a tag dialog through runTagDialog;
 * Graphic runs insertGraphic, which asks for an image in the form's graphics folder and replaces
 * the active editor's selection with an IMG tag naming that file.
 */
#include "dialogs/MediaDialogs.h"

#include "app/TMainForm.h"
#include "dialogs/MediaText.h"
#include "dialogs/TAnchorDlg.h"
#include "dialogs/TBackgroundSoundDlg.h"
#include "dialogs/TCreateImageDlg.h"
#include "dialogs/TMarqueeDlg.h"
#include "dialogs/TRealAudioDlg.h"
#include "dialogs/TTextAttributesDlg.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"

void installMediaDialogs(TMainForm& form)
{
    MainCommands& c = form.commands();
    c.bind(Cmd::InsAnchor, [&form] { runTagDialog<TAnchorDlg>(form); });
    c.bind(Cmd::InsAttributes, [&form] { runTagDialog<TTextAttributesDlg>(form); });
    c.bind(Cmd::InsImage, [&form] { runTagDialog<TCreateImageDlg>(form); });
    c.bind(Cmd::InsGraphic, [&form] { insertGraphic(form); });
    c.bind(Cmd::InsMarquee, [&form] { runTagDialog<TMarqueeDlg>(form); });
    c.bind(Cmd::InsBackgroundSound, [&form] { runTagDialog<TBackgroundSoundDlg>(form); });
    c.bind(Cmd::InsRealAudio, [&form] { runTagDialog<TRealAudioDlg>(form); });
}

void insertGraphic(TMainForm& form)
{
    // With no document open, the file prompt is never shown.
    if (!form.activeEditor())
        return;
    const QString name = platform::Prompts::instance().openFile(
        QStringLiteral("Open"), form.GraphicsDir, QStringLiteral("Image Files|*.JPG;*.BMP;*.GIF|All Files|*.*"));
    // An empty name inserts nothing.
    if (name.isEmpty())
        return;
    // The dialog was modal: the document may have closed meanwhile.
    if (platform::TSyntaxMemo* memo = form.activeEditor())
        memo->ReplaceSelection(graphicText(name));
}
