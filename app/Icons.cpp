#include "app/Icons.h"

#include "app/MainCommands.h"
#include "platform/Paths.h"

#include <QAction>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace {

// Installed by the set-up (scripts/packages.txt); complete for editor actions.
constexpr const char* FallbackTheme = "breeze";
// The names of the pictures drawn for the program, shipped in share/tavrel/icons.
constexpr const char* OwnPicturePrefix = "tavrel-";

// One picture per command. Standard freedesktop names where one fits; the
// "tavrel-" pictures are drawn for the program and shipped in share/tavrel/icons.
struct IconRow {
    Cmd cmd;
    const char* name;
};
constexpr IconRow IconTable[] = {
    // Editor toolbar
    {Cmd::BtnNew, "document-new"},
    {Cmd::BtnOpen, "document-open"},
    {Cmd::BtnOpenNet, "document-open-remote"},
    {Cmd::BtnSave, "document-save"},
    {Cmd::BtnSaveAll, "document-save-all"},
    {Cmd::BtnValidate, "tavrel-validate"},
    {Cmd::BtnUndo, "edit-undo"},
    {Cmd::BtnRedo, "edit-redo"},
    {Cmd::BtnCut, "edit-cut"},
    {Cmd::BtnCopy, "edit-copy"},
    {Cmd::BtnPaste, "edit-paste"},
    {Cmd::BtnPrint, "document-print"},
    {Cmd::BtnPreview, "tavrel-preview"},
    {Cmd::BtnSpell, "tools-check-spelling"},
    {Cmd::BtnBareHtml, "tavrel-bare-page"},
    {Cmd::BtnRemoveTag, "tavrel-remove-tag"},
    {Cmd::BtnUnindent, "format-indent-less"},
    {Cmd::BtnWordWrap, "tavrel-word-wrap"},
    {Cmd::BtnIndent, "format-indent-more"},
    {Cmd::BtnExit, "application-exit"},
    // Main menu items with pictures
    {Cmd::FileNew, "document-new"},
    {Cmd::FileOpen, "document-open"},
    {Cmd::FileOpenNet, "document-open-remote"},
    {Cmd::FileSave, "document-save"},
    {Cmd::FileSaveAs, "document-save-as"},
    {Cmd::FilePrint, "document-print"},
    {Cmd::EditUndo, "edit-undo"},
    {Cmd::EditCut, "edit-cut"},
    {Cmd::EditCopy, "edit-copy"},
    {Cmd::EditPaste, "edit-paste"},
    {Cmd::EditDelete, "edit-delete"},
    {Cmd::EditFind, "edit-find"},
    {Cmd::EditIndent, "format-indent-more"},
    {Cmd::EditUnindent, "format-indent-less"},
    {Cmd::InsTextBox, "tavrel-form-textbox"},
    {Cmd::InsHiddenField, "tavrel-form-hidden"},
    {Cmd::InsPassword, "tavrel-form-password"},
    {Cmd::InsRadioButton, "tavrel-form-radio"},
    {Cmd::InsCheckBox, "tavrel-form-checkbox"},
    {Cmd::InsTextArea, "tavrel-form-textarea"},
    {Cmd::InsResetButton, "tavrel-form-reset"},
    {Cmd::InsSubmitButton, "tavrel-form-submit"},
    // Editor context menu: the same pictures as the main menu items of the same role
    {Cmd::EdNew, "document-new"},
    {Cmd::EdOpen, "document-open"},
    {Cmd::EdSave, "document-save"},
    {Cmd::EdCut, "edit-cut"},
    {Cmd::EdCopy, "edit-copy"},
    {Cmd::EdPaste, "edit-paste"},
    // Font toolbar
    {Cmd::FontUnderline, "format-text-underline"},
    {Cmd::FontBold, "format-text-bold"},
    {Cmd::FontBig, "format-font-size-more"},
    {Cmd::FontSmall, "format-font-size-less"},
    {Cmd::FontItalic, "format-text-italic"},
    {Cmd::FontSuperscript, "format-text-superscript"},
    {Cmd::FontStrikethrough, "format-text-strikethrough"},
    {Cmd::FontSubscript, "format-text-subscript"},
    // Forms toolbar
    {Cmd::FormsReset, "tavrel-form-reset"},
    {Cmd::FormsSubmit, "tavrel-form-submit"},
    {Cmd::FormsSelect, "tavrel-form-select"},
    {Cmd::FormsTextArea, "tavrel-form-textarea"},
    {Cmd::FormsForm, "tavrel-form"},
    {Cmd::FormsPassword, "tavrel-form-password"},
    {Cmd::FormsCheckBox, "tavrel-form-checkbox"},
    {Cmd::FormsOption, "tavrel-form-radio"},
    {Cmd::FormsHidden, "tavrel-form-hidden"},
    // External Applications toolbar
    {Cmd::ExtStylist, "text-css"},
};

// A picture file read when it is first drawn or measured: making the icon for
// a menu item that is never opened costs nothing.
class FileOnFirstUseEngine final : public QIconEngine {
public:
    explicit FileOnFirstUseEngine(QString file) : m_file(std::move(file)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new FileOnFirstUseEngine(m_file); }
    QString key() const override { return QStringLiteral("FileOnFirstUseEngine"); }
    bool isNull() override { return m_file.isEmpty(); }

private:
    const QIcon& icon()
    {
        if (m_icon.isNull())
            m_icon = QIcon(m_file);
        return m_icon;
    }

    QString m_file;
    QIcon m_icon;
};

QIcon colourIcon(const QString& code)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor(code));
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

} // namespace

void setUpIconTheme()
{
    // Keep the desktop's search paths and add the standard places it may not
    // name (the offscreen and bare X11 platforms name none).
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& dir : platform::paths::iconSearchPaths())
        if (!paths.contains(dir))
            paths << dir;
    QIcon::setThemeSearchPaths(paths);
    // Without a desktop theme, start from the fallback theme rather than from
    // hicolor: Qt probes every one of hicolor's hundreds of folders, name by
    // name, in each copy of it that has no valid icon-theme.cache (a user's
    // ~/.local/share/icons/hicolor seldom has one), and the fallback theme
    // has every name the table uses.
    const QString desktopTheme = QIcon::themeName();
    if (desktopTheme.isEmpty() || desktopTheme == QLatin1String("hicolor"))
        QIcon::setThemeName(QString::fromLatin1(FallbackTheme));
    QIcon::setFallbackThemeName(QString::fromLatin1(FallbackTheme));
}

QIcon pictureIcon(const QString& name)
{
    // The program's own pictures never go through the themes: a name no theme
    // has would be looked for in all of them, and again for each of its
    // shorter forms ("tavrel-form", "tavrel").
    if (name.startsWith(QLatin1String(OwnPicturePrefix)))
        return QIcon(new FileOnFirstUseEngine(platform::paths::sharedDataDir() + QStringLiteral("/icons/") + name
                                              + QStringLiteral(".svg")));
    return QIcon::fromTheme(name);
}

QString commandIconName(Cmd cmd)
{
    for (const IconRow& row : IconTable)
        if (row.cmd == cmd)
            return QString::fromLatin1(row.name);
    return {};
}

void applyCommandIcons(MainCommands& commands)
{
    // Each picture is looked up and read once, however many commands share it.
    QHash<QLatin1String, QIcon> icons;
    for (const IconRow& row : IconTable) {
        const QLatin1String name(row.name);
        auto it = icons.constFind(name);
        if (it == icons.constEnd())
            it = icons.insert(name, pictureIcon(name));
        commands.action(row.cmd)->setIcon(*it);
    }
    for (int i = 0; i < 16; ++i)
        commands.action(static_cast<Cmd>(static_cast<int>(Cmd::Colour0) + i))->setIcon(colourIcon(colourCode(i)));
}

void showMenuPictures(MainCommands& commands, bool on)
{
    for (int i = 0; i < static_cast<int>(Cmd::Count); ++i)
        commands.action(static_cast<Cmd>(i))->setIconVisibleInMenu(on);
}

QIcon programIcon()
{
    return QIcon(new FileOnFirstUseEngine(platform::paths::programIconFile()));
}
