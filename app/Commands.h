#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

// Every command of the main window: menu items, context menu items, toolbar
// buttons, and the menus whose enabled state is switched as a whole.
enum class Cmd {
    // File menu
    FileNew, FileOpen, FileOpenNet, FileUsedFiles, FileInsert, FileClose, FileCloseAll, FileSave,
    FileSaveAs, FileOtherSave, FileSaveTemplate, FileSaveRTF, FilePrint, FileExit,
    // Edit menu
    EditUndo, EditCut, EditCopy, EditPaste, EditDelete, EditSelectAll, EditFind, EditReplace,
    EditIndent, EditUnindent,
    // View menu
    ViewToolbars, ViewEditorBar, ViewFontBar, ViewJavaScriptBar, ViewFormsBar, ViewExternalAppsBar,
    ViewColourBar, ViewResource, ViewLocalFiles, ViewValidatorResults, ViewTagList,
    // Insert menu: submenus
    InsStructure, InsBlockStyle, InsFonts, InsForms, InsMiscTags,
    // Insert > Structure
    InsHead, InsNoFrames, InsBody, InsBanner, InsHtml, InsTitle, InsFrame, InsFrameSet, InsBase,
    InsDivision, InsIsIndex, InsTable,
    // Insert > Block Style
    InsAddress, InsBlockQuote, InsCentered, InsLeftJustify, InsRightJustify, InsParagraph,
    // Insert > Fonts
    InsAttributes, InsBig, InsBlink, InsBold, InsEmphasis, InsItalic, InsKeyboard, InsSmall,
    InsStrikethrough, InsStrongEmphasis, InsSubscript, InsSuperscript, InsTypewriter, InsUnderline,
    InsFontSizeUp, InsFontSizeDown,
    // Insert > Forms
    InsForm, InsTextBox, InsHiddenField, InsPassword, InsRadioButton, InsCheckBox, InsSelect,
    InsTextArea, InsResetButton, InsSubmitButton,
    // Insert > Misc Tags
    InsNoBreak, InsTableTag, InsLineBreak, InsWordBreak, InsHorizontalRule, InsAnchor, InsComment,
    InsDocType, InsAutoRedirect, InsMarquee, InsBackgroundSound,
    // Insert menu items
    InsJava, InsColours, InsIcq, InsRealAudio, InsHeadings, InsLists, InsSpecialChars, InsDateTime,
    InsGraphic, InsImage, InsEmail,
    // Tools, Options, Help
    ToolsStyleSheet, ToolsSpell, OptConfigure, OptCustomise, OptBareHtml, OptRemoveTag,
    HelpHelp, HelpCheckUpdate, HelpInternetLinks, HelpAbout,
    // Menus switched as a whole
    MenuEdit, MenuInsert, MenuTools,
    // Editor context menu
    EdNew, EdOpen, EdClose, EdCloseAll, EdSave, EdSaveAll, EdCut, EdCopy, EdPaste, EdExit,
    // Toolbar context menu
    TbEditor, TbFont, TbJavaScript, TbForms, TbExternalApps, TbColours,
    // Tray menu
    TrayShow, TrayHide, TrayAbout, TrayExit,
    // Editor toolbar
    BtnNew, BtnOpen, BtnOpenNet, BtnSave, BtnSaveAll, BtnValidate, BtnUndo, BtnRedo, BtnCut,
    BtnCopy, BtnPaste, BtnPrint, BtnPreview, BtnSpell, BtnBareHtml, BtnRemoveTag, BtnUnindent,
    BtnWordWrap, BtnIndent, BtnExit,
    // Font toolbar
    FontUnderline, FontBold, FontBig, FontSmall, FontTypewriter, FontBlink, FontItalic,
    FontStrongEmphasis, FontSuperscript, FontKeyboard, FontEmphasis, FontStrikethrough, FontSubscript,
    // Forms toolbar
    FormsReset, FormsSubmit, FormsSelect, FormsTextArea, FormsForm, FormsPassword, FormsCheckBox,
    FormsOption, FormsHidden,
    // JavaScript toolbar
    JsBrowserInfo,
    // External Applications toolbar
    ExtStylist, ExtValidator,
    // Colour toolbar
    Colour0, Colour1, Colour2, Colour3, Colour4, Colour5, Colour6, Colour7, Colour8, Colour9,
    Colour10, Colour11, Colour12, Colour13, Colour14, Colour15,
    Count
};

struct CommandInfo {
    const char* objectName;
    QString caption;
    QKeySequence shortcut;
    QString hint;
    bool checkable = false;
};

// The caption, shortcut and hint of a command.
const CommandInfo& commandInfo(Cmd cmd);

// The sixteen colour codes of the Colour toolbar, in button order.
QString colourCode(int index);

// The commands from first to last in table order.
QList<Cmd> commandRange(Cmd first, Cmd last);
