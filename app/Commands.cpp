/*
 * Holds the fixed description of every command: its object name, caption with its & accelerator,
 * shortcut, status hint and whether it is checkable. A Table fills one CommandInfo per Cmd value
 * in its constructor. commandInfo builds that table once, on its first call, and answers each
 * lookup by indexing the array with the command's number. colourCode supplies the sixteen colour
 * strings that serve as both caption and hint of the colour buttons. commandRange turns a first
 * and a last command into the list of every command between them, as CommandState's toolbar groups
 * use.
 */
#include "app/Commands.h"

#include <array>

namespace {

// One row per command, reached by the command's number. A command that the constructor never
// passes to set keeps a default-constructed CommandInfo: empty name, caption and hint, no
// shortcut, and not checkable.
struct Table {
    // Sized by Cmd::Count, so Count has to stay the last enumerator and equal the number of
    // commands, or some commands would index past the end.
    std::array<CommandInfo, static_cast<int>(Cmd::Count)> rows;

    // Key, hint and checkable default to none, empty and false, so most calls give only the object
    // name and caption. The constructor's caption and hint literals become QStrings through
    // QString's const char* constructor. name keeps the pointer it is given, which here is always
    // a string literal or an entry of a static array, so it lives as long as the program.
    void set(Cmd cmd, const char* name, const QString& caption, const QKeySequence& key = {},
             const QString& hint = {}, bool checkable = false)
    {
        // Assigns the whole row, so a second set for the same command replaces the first in full
        // rather than merging fields.
        rows[static_cast<int>(cmd)] = {name, caption, key, hint, checkable};
    }

    // Runs once, from the static in commandInfo, and sets the rows one by one. Several commands
    // share a caption or hint across the menus, the editor menu and the buttons; the table only
    // records them. Ctrl shortcuts go to a few File, Edit and Insert commands, and F7 and F1 go to
    // the spell checker and help.
    Table()
    {
        // Builds Ctrl plus a letter. Qt's Key_A to Key_Z have the codes of the upper-case ASCII
        // letters, so Qt::Key(c) names a letter key only for an upper-case character: ctrl('N')
        // gives Ctrl+N, while a lower-case letter gives a code that no Qt letter key uses. Every
        // call in this table passes an upper-case letter.
        const auto ctrl = [](char c) { return QKeySequence(Qt::CTRL | Qt::Key(c)); };

        set(Cmd::FileNew, "FileNew", "&New...", ctrl('N'), "Create a new document");
        set(Cmd::FileOpen, "FileOpen", "&Open", ctrl('O'), "Open an existing document");
        set(Cmd::FileOpenNet, "FileOpenNet", "Open From Ne&t", {}, "Open a file from the Internet");
        set(Cmd::FileUsedFiles, "FileUsedFiles", "&Used Files", {}, "Open a recent document");
        set(Cmd::FileInsert, "FileInsert", "&Insert...", {}, "Insert an external file");
        set(Cmd::FileClose, "FileClose", "&Close", {}, "Close the current document");
        set(Cmd::FileCloseAll, "FileCloseAll", "Close &All", {}, "Close all open documents");
        set(Cmd::FileSave, "FileSave", "&Save", ctrl('S'), "Save the current document");
        set(Cmd::FileSaveAs, "FileSaveAs", "Sa&ve As", {}, "Save the current document as another name");
        set(Cmd::FileOtherSave, "FileOtherSave", "&Other Save");
        set(Cmd::FileSaveTemplate, "FileSaveTemplate", "Save as &Template", {},
            "Save the current document as a template");
        set(Cmd::FileSaveRTF, "FileSaveRTF", "Save as &RTF");
        set(Cmd::FilePrint, "FilePrint", "&Print", ctrl('P'), "Print the current document");
        set(Cmd::FileExit, "FileExit", "E&xit", {}, "Exit Tavrel Edit and return to Windows");

        set(Cmd::EditUndo, "EditUndo", "&Undo", ctrl('Z'), "Undo the last action");
        set(Cmd::EditCut, "EditCut", "Cu&t", ctrl('X'), "Cut the selected text and store in the clipboard");
        set(Cmd::EditCopy, "EditCopy", "&Copy", ctrl('C'), "Copy the selected text to the clipboard");
        set(Cmd::EditPaste, "EditPaste", "&Paste", ctrl('V'), "Paste the current text from the clipboard");
        set(Cmd::EditDelete, "EditDelete", "&Delete", {}, "Delete the currently selected text");
        set(Cmd::EditSelectAll, "EditSelectAll", "&Select All", ctrl('A'),
            "Select all the text in the current document");
        set(Cmd::EditFind, "EditFind", "&Find", ctrl('F'), "Find some text in the current document");
        set(Cmd::EditReplace, "EditReplace", "&Replace", ctrl('R'), "Replace some text for another word");
        set(Cmd::EditIndent, "EditIndent", "&Indent Text", {}, "Indent the text");
        set(Cmd::EditUnindent, "EditUnindent", "&Unindent Text", {}, "Unindent the text");

        set(Cmd::ViewToolbars, "ViewToolbars", "&Toolbars", {}, "Display the available Toolbars");
        set(Cmd::ViewEditorBar, "ViewEditorBar", "&Editor", {}, {}, true);
        set(Cmd::ViewFontBar, "ViewFontBar", "&Font", {}, {}, true);
        set(Cmd::ViewJavaScriptBar, "ViewJavaScriptBar", "&JavaScript", {}, {}, true);
        set(Cmd::ViewFormsBar, "ViewFormsBar", "F&orms", {}, {}, true);
        set(Cmd::ViewExternalAppsBar, "ViewExternalAppsBar", "&External Applications", {}, {}, true);
        set(Cmd::ViewColourBar, "ViewColourBar", "&Colour", {}, {}, true);
        set(Cmd::ViewResource, "ViewResource", "&Resource");
        set(Cmd::ViewLocalFiles, "ViewLocalFiles", "&Local Files");
        set(Cmd::ViewValidatorResults, "ViewValidatorResults", "&HTML Validator Results");
        set(Cmd::ViewTagList, "ViewTagList", "Tag &List", {}, "Display the list of available Tags");

        set(Cmd::InsStructure, "InsStructure", "&Structure");
        set(Cmd::InsBlockStyle, "InsBlockStyle", "&Block Style");
        set(Cmd::InsFonts, "InsFonts", "&Fonts");
        set(Cmd::InsForms, "InsForms", "F&orms");
        set(Cmd::InsMiscTags, "InsMiscTags", "Misc &Tags");

        set(Cmd::InsHtml, "InsHtml", "HT&ML");
        set(Cmd::InsHead, "InsHead", "&Head");
        set(Cmd::InsTitle, "InsTitle", "&Title");
        set(Cmd::InsBody, "InsBody", "&Body");
        set(Cmd::InsBase, "InsBase", "Bas&e");
        set(Cmd::InsDivision, "InsDivision", "&Division");
        set(Cmd::InsIsIndex, "InsIsIndex", "IsInde&x");
        set(Cmd::InsTable, "InsTable", "Ta&ble");
        set(Cmd::InsFrame, "InsFrame", "&Frame");
        set(Cmd::InsFrameSet, "InsFrameSet", "Frame&Set");
        set(Cmd::InsNoFrames, "InsNoFrames", "&No Frames");
        set(Cmd::InsBanner, "InsBanner", "B&anner");

        set(Cmd::InsAddress, "InsAddress", "&Address");
        set(Cmd::InsBlockQuote, "InsBlockQuote", "Block&Quote");
        set(Cmd::InsCentered, "InsCentered", "&Centered");
        set(Cmd::InsLeftJustify, "InsLeftJustify", "&Left Justify");
        set(Cmd::InsRightJustify, "InsRightJustify", "&Right Justify");
        set(Cmd::InsParagraph, "InsParagraph", "&Paragraph");

        set(Cmd::InsAttributes, "InsAttributes", "&Attributes");
        set(Cmd::InsBig, "InsBig", "&Big");
        set(Cmd::InsBlink, "InsBlink", "B&link");
        set(Cmd::InsBold, "InsBold", "&Bold");
        set(Cmd::InsEmphasis, "InsEmphasis", "&Emphasis");
        set(Cmd::InsItalic, "InsItalic", "&Italic");
        set(Cmd::InsKeyboard, "InsKeyboard", "&Keyboard");
        set(Cmd::InsSmall, "InsSmall", "&Small");
        set(Cmd::InsStrikethrough, "InsStrikethrough", "S&trikethrough");
        set(Cmd::InsStrongEmphasis, "InsStrongEmphasis", "St&rong Emphasis");
        set(Cmd::InsSubscript, "InsSubscript", "S&ubscript");
        set(Cmd::InsSuperscript, "InsSuperscript", "Su&perscript");
        set(Cmd::InsTypewriter, "InsTypewriter", "T&ypewritter");
        set(Cmd::InsUnderline, "InsUnderline", "&Underline");
        set(Cmd::InsFontSizeUp, "InsFontSizeUp", "Font Si&ze + 1");
        set(Cmd::InsFontSizeDown, "InsFontSizeDown", "Fo&nt Size -1");

        set(Cmd::InsForm, "InsForm", "&Form...");
        set(Cmd::InsTextBox, "InsTextBox", "&Text Box...");
        set(Cmd::InsHiddenField, "InsHiddenField", "&Hidden Field...");
        set(Cmd::InsPassword, "InsPassword", "&Password...");
        set(Cmd::InsRadioButton, "InsRadioButton", "&Radio Button...");
        set(Cmd::InsCheckBox, "InsCheckBox", "&Check Box...");
        set(Cmd::InsSelect, "InsSelect", "&Select...");
        set(Cmd::InsTextArea, "InsTextArea", "Te&xt Area...");
        set(Cmd::InsResetButton, "InsResetButton", "&Reset Button...");
        set(Cmd::InsSubmitButton, "InsSubmitButton", "S&ubmit Button...");

        set(Cmd::InsNoBreak, "InsNoBreak", "&No Break");
        set(Cmd::InsTableTag, "InsTableTag", "Ta&ble Tag");
        set(Cmd::InsLineBreak, "InsLineBreak", "&Link Break");
        set(Cmd::InsWordBreak, "InsWordBreak", "&Word Break");
        set(Cmd::InsHorizontalRule, "InsHorizontalRule", "&Horizontal Rule");
        set(Cmd::InsAnchor, "InsAnchor", "An&chor");
        set(Cmd::InsComment, "InsComment", "Co&mment");
        set(Cmd::InsDocType, "InsDocType", "&DocType");
        set(Cmd::InsAutoRedirect, "InsAutoRedirect", "Auto-Redirect U&RL");
        set(Cmd::InsMarquee, "InsMarquee", "Mar&quee");
        set(Cmd::InsBackgroundSound, "InsBackgroundSound", "Bac&kground Sound");

        set(Cmd::InsJava, "InsJava", "&Java...");
        set(Cmd::InsColours, "InsColours", "&Colours...");
        set(Cmd::InsIcq, "InsIcq", "IC&Q...", {}, "Select one of the many ICQ panels");
        set(Cmd::InsRealAudio, "InsRealAudio", "&Real Audio...");
        set(Cmd::InsHeadings, "InsHeadings", "&Headings...");
        set(Cmd::InsLists, "InsLists", "&Lists...");
        set(Cmd::InsSpecialChars, "InsSpecialChars", "&Special Characters...");
        set(Cmd::InsDateTime, "InsDateTime", "&Date/Time...", ctrl('D'));
        set(Cmd::InsGraphic, "InsGraphic", "&Graphic...");
        set(Cmd::InsImage, "InsImage", "&Image...");
        set(Cmd::InsEmail, "InsEmail", "&Email...");

        set(Cmd::ToolsStyleSheet, "ToolsStyleSheet", "&Style Sheet", {},
            "Create a style sheet for use with your HTML document");
        set(Cmd::ToolsSpell, "ToolsSpell", "S&pell Checker", QKeySequence(Qt::Key_F7),
            "Spell check the current document");
        set(Cmd::OptConfigure, "OptConfigure", "&Configure", {}, "Configure Tavrel Edit");
        set(Cmd::OptCustomise, "OptCustomise", "C&ustomise...", {}, "Customise Tavrel Edit");
        set(Cmd::OptBareHtml, "OptBareHtml", "&Bare HTML", {}, "Add the Bare HTML code to create a Web Page");
        set(Cmd::OptRemoveTag, "OptRemoveTag", "&Remove Tag", {}, "Remove the currently selected HTML tag");
        set(Cmd::HelpHelp, "HelpHelp", "&Help", QKeySequence(Qt::Key_F1), "View the online help");
        set(Cmd::HelpCheckUpdate, "HelpCheckUpdate", "&Check for Update...");
        set(Cmd::HelpInternetLinks, "HelpInternetLinks", "&Internet Links", {}, "Link to a site on the Internet");
        set(Cmd::HelpAbout, "HelpAbout", "&About...", {}, "Display the version number and copyright information");

        set(Cmd::MenuEdit, "EditMenu", "&Edit");
        set(Cmd::MenuInsert, "InsertMenu", "&Insert");
        set(Cmd::MenuTools, "ToolsMenu", "&Tools");

        set(Cmd::EdNew, "EdNew", "&New...", {}, "Create a new document");
        set(Cmd::EdOpen, "EdOpen", "&Open...", {}, "Open an existing document");
        set(Cmd::EdClose, "EdClose", "&Close", {}, "Close the current document");
        set(Cmd::EdCloseAll, "EdCloseAll", "Close All", {}, "Close all of the available documents");
        set(Cmd::EdSave, "EdSave", "&Save", {}, "Save the current document");
        set(Cmd::EdSaveAll, "EdSaveAll", "Save All", {}, "Save all of the available documents");
        set(Cmd::EdCut, "EdCut", "Cu&t", {}, "Cut the selected text to the clipboard");
        set(Cmd::EdCopy, "EdCopy", "&Copy", {}, "Copy the selected text to the clipboard");
        set(Cmd::EdPaste, "EdPaste", "&Paste", {}, "Paste the current clipboard contents");
        set(Cmd::EdExit, "EdExit", "E&xit", {}, "Exit Tavrel Edit and return to Windows");

        set(Cmd::TbEditor, "TbEditor", "&Editor", {}, {}, true);
        set(Cmd::TbFont, "TbFont", "&Font", {}, {}, true);
        set(Cmd::TbJavaScript, "TbJavaScript", "&JavaScript", {}, {}, true);
        set(Cmd::TbForms, "TbForms", "F&orms", {}, {}, true);
        set(Cmd::TbExternalApps, "TbExternalApps", "&External Applications", {}, {}, true);
        set(Cmd::TbColours, "TbColours", "&Colours", {}, {}, true);

        set(Cmd::TrayShow, "TrayShow", "&Show", {}, "Maximise Tavrel Edit");
        set(Cmd::TrayHide, "TrayHide", "&Hide", {}, "Minimise Tavrel Edit");
        set(Cmd::TrayAbout, "TrayAbout", "About...", {}, "Display information and copyright information");
        set(Cmd::TrayExit, "TrayExit", "E&xit", {}, "Exit Tavrel Edit");

        set(Cmd::BtnNew, "BtnNew", "New", {}, "Create a blank document");
        set(Cmd::BtnOpen, "BtnOpen", "Open", {}, "Open existing document");
        set(Cmd::BtnOpenNet, "BtnOpenNet", "Open from Internet", {}, "Open a document from the Internet");
        set(Cmd::BtnSave, "BtnSave", "Save", {}, "Save the current document");
        set(Cmd::BtnSaveAll, "BtnSaveAll", "Save All", {}, "Save all open documents");
        set(Cmd::BtnValidate, "BtnValidate", "Validate", {}, "Validate HTML code in current document");
        set(Cmd::BtnUndo, "BtnUndo", "Undo", {}, "Undo the last action");
        set(Cmd::BtnRedo, "BtnRedo", "Redo", {}, "Redo the last undone action");
        set(Cmd::BtnCut, "BtnCut", "Cut", {}, "Cut the selected text in the current document");
        set(Cmd::BtnCopy, "BtnCopy", "Copy", {}, "Copy the selected text in the current document");
        set(Cmd::BtnPaste, "BtnPaste", "Paste", {}, "Paste the clipboard contents into the current document");
        set(Cmd::BtnPrint, "BtnPrint", "Print", {}, "Print the current document");
        set(Cmd::BtnPreview, "BtnPreview", "Preview", {}, "Preview the current document");
        set(Cmd::BtnSpell, "BtnSpell", "Spell", {}, "Spell check the current document");
        set(Cmd::BtnBareHtml, "BtnBareHtml", "Bare HTML", {}, "Add the bare HTML code to the current document");
        set(Cmd::BtnRemoveTag, "BtnRemoveTag", "Remove Tag", {}, "Remove the currently selected text");
        set(Cmd::BtnUnindent, "BtnUnindent", "Unindent", {}, "Unindent the current line of text");
        set(Cmd::BtnWordWrap, "BtnWordWrap", "Word Wrap", {}, "Turn the wordwrap on or off");
        set(Cmd::BtnIndent, "BtnIndent", "Indent", {}, "Indent the current line of text");
        set(Cmd::BtnExit, "BtnExit", "Exit", {}, "Exit Tavrel Edit and return to Windows");

        set(Cmd::FontUnderline, "FontUnderline", "U", {}, "Make the text underlined");
        set(Cmd::FontBold, "FontBold", "B", {}, "Make the text bold");
        set(Cmd::FontBig, "FontBig", "Big", {}, "Add big font");
        set(Cmd::FontSmall, "FontSmall", "Small", {}, "Make the font small");
        set(Cmd::FontTypewriter, "FontTypewriter", "TT", {}, "Make the text typewritter font");
        set(Cmd::FontBlink, "FontBlink", "Blink", {}, "Make the text blink");
        set(Cmd::FontItalic, "FontItalic", "I", {}, "Make the text italic");
        set(Cmd::FontStrongEmphasis, "FontStrongEmphasis", "EM", {}, "Strong emphasis");
        set(Cmd::FontSuperscript, "FontSuperscript", "Sup", {}, "Make the selected font superscipt");
        set(Cmd::FontKeyboard, "FontKeyboard", "Kbd", {}, "Display the text as keyboard style");
        set(Cmd::FontEmphasis, "FontEmphasis", "EM", {}, "Make the text emphasied");
        set(Cmd::FontStrikethrough, "FontStrikethrough", "S", {}, "Make the font strikethrough");
        set(Cmd::FontSubscript, "FontSubscript", "Sub", {}, "Make the selected font subscript");

        set(Cmd::FormsReset, "FormsReset", "Reset", {}, "Insert a reset button into the code");
        set(Cmd::FormsSubmit, "FormsSubmit", "Submit", {}, "Add code for a submit button");
        set(Cmd::FormsSelect, "FormsSelect", "Select", {}, "Insert code for a selection");
        set(Cmd::FormsTextArea, "FormsTextArea", "Text Area", {}, "Insert code for a text area box");
        set(Cmd::FormsForm, "FormsForm", "Form", {}, "Create a new form");
        set(Cmd::FormsPassword, "FormsPassword", "Password", {}, "Insert code for a password field");
        set(Cmd::FormsCheckBox, "FormsCheckBox", "Check Box", {}, "Insert code for a check box");
        set(Cmd::FormsOption, "FormsOption", "Option", {}, "Insert code for an option button");
        set(Cmd::FormsHidden, "FormsHidden", "Hidden", {}, "Insert code for a Hidden field");

        set(Cmd::JsBrowserInfo, "JsBrowserInfo", "Browser Info", {}, "Create code to display browser information");
        set(Cmd::ExtStylist, "ExtStylist", "Zariz Erozove", {}, "Run Zariz Erozove if installed");
        set(Cmd::ExtValidator, "ExtValidator", "CSE 3310 HTML Validator", {}, "Run the CSE 3310 HTML validator");

        // The sixteen colour commands are filled by a loop, which requires Colour0 to Colour15 to
        // be declared consecutively in Cmd. toolbarGroup's range from Colour0 to Colour15 relies
        // on the same order. Each colour button's caption and hint are both its colour string.
        for (int i = 0; i < 16; ++i) {
            // Steps from Colour0 by the loop index: i = 3 gives the enumerator three after
            // Colour0, which is Colour3 only while the declarations stay in order.
            const Cmd cmd = static_cast<Cmd>(static_cast<int>(Cmd::Colour0) + i);
            // Static, so the name pointers that set stores stay valid after the constructor
            // returns. Entry i must match the enumerator computed on the line above for the same
            // i.
            static const char* names[16] = {"Colour0", "Colour1", "Colour2", "Colour3", "Colour4", "Colour5",
                                            "Colour6", "Colour7", "Colour8", "Colour9", "Colour10", "Colour11",
                                            "Colour12", "Colour13", "Colour14", "Colour15"};
            set(cmd, names[i], colourCode(i), {}, colourCode(i));
        }
    }
};

} // namespace

// Precondition: cmd is one of the enumerators before Cmd::Count, since its number is used directly
// as an array index. The returned reference points into the static table and stays valid for the
// rest of the program.
const CommandInfo& commandInfo(Cmd cmd)
{
    // Built on the first call only. C++ guarantees this one-time initialisation even when several
    // threads call at once, and later calls reuse the same table.
    static const Table table;
    return table.rows[static_cast<int>(cmd)];
}

// The index must run from 0 to 15; for example, index 9 gives "#FF0000" and index 15 gives
// "#FFFFFF". The Table constructor passes its loop index, so index n belongs to Colour n.
QString colourCode(int index)
{
    // Exactly sixteen codes, one for each colour command, in the order of Colour0 to Colour15.
    static const char* codes[16] = {"#000000", "#800000", "#008000", "#808000", "#000080", "#800080",
                                    "#008080", "#C0C0C0", "#808080", "#FF0000", "#00FF00", "#FFFF00",
                                    "#0000FF", "#FF00FF", "#00FFFF", "#FFFFFF"};
    // The codes are plain ASCII, so Latin-1 conversion gives the same characters; each call makes
    // a new QString.
    return QString::fromLatin1(codes[index]);
}

// Lists every command from first to last inclusive by walking their numbers, so the result follows
// the declaration order of Cmd: FontUnderline to FontSubscript yields the Font toolbar's buttons
// as declared. first equal to last gives a one-element list, as JsBrowserInfo's group uses. first
// after last gives an empty list because the loop never runs.
QList<Cmd> commandRange(Cmd first, Cmd last)
{
    QList<Cmd> cmds;
    // Each number in between is cast back to Cmd, so every enumerator declared between the two
    // ends is included.
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i)
        cmds << static_cast<Cmd>(i);
    return cmds;
}
