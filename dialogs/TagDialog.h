#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class FieldHistory;
class QComboBox;
class QLayout;
class QPushButton;
class TMainForm;

namespace platform {
class TSyntaxMemo;
}

// The frame every tag dialog shares: modal, centred on the screen, "O&K" the
// default button, "&Cancel" on Esc or the close box, "&Help" opening the
// dialog's help topic. On OK the focused field is left first (its leave
// handlers run, as for a field left by Tab), the field histories are saved,
// and apply() writes the composed text into the target editor with one
// ReplaceSelection (one undo step); with no target editor (the browser tab is
// active) nothing is written. Cancel writes nothing.
//
// A dialog:
//   class TTitleDlg : public TagDialog {
//   public:
//       TTitleDlg(QWidget* parent, EditorTarget target)
//           : TagDialog(parent, QStringLiteral("Title"), TagDialog::HelpIndex, std::move(target))
//       {
//           auto* form = new QFormLayout;
//           DialogFields::addRow(form, QStringLiteral("&Title:"), m_title = DialogFields::lineEdit(this, "Title"));
//           finish(form); // the buttons come last, in layout and in tab order
//       }
//   protected:
//       void prepare() override { m_title->setFocus(); } // each showing; histories are loaded before
//       QString composedText() const override { return titleText(m_title->text()); }
//   };
// and its command: commands.bind(Cmd::InsTitle, [&form] { runTagDialog<TTitleDlg>(form); }).
// The dialog lives on the handler's stack, so it is destroyed when it closes.
class TagDialog : public QDialog {
    Q_OBJECT
public:
    // The editor to write into, asked when OK is pressed; null writes nothing.
    using EditorTarget = std::function<platform::TSyntaxMemo*()>;
    // Help topics beside the numbered ones: the help index, or no Help button.
    static constexpr int HelpIndex = 0;
    static constexpr int NoHelpButton = -1;

    TagDialog(QWidget* parent, const QString& caption, int helpTopic, EditorTarget target);
    ~TagDialog() override;

    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* helpButton() const { return m_help; }
    int helpTopic() const { return m_helpTopic; }

    // The active editor of the main window, asked at the time of the call.
    static EditorTarget activeEditorOf(TMainForm& form);
    static QWidget* windowOf(TMainForm& form);

protected:
    // Puts the fields above the button row and creates the buttons, so they
    // come after every field in the tab order. Call once, at the end of the
    // constructor.
    void finish(QLayout* fields);
    // Gives a drop-down a history below "Combos" (see FieldHistory.h): loaded
    // before each prepare(), appended to when the field is left, saved on OK
    // in the order the histories were added.
    void addHistory(QComboBox* box, const QString& key, const QString& subkey);
    // Runs `handler` whenever `field` loses the focus to another control of
    // the dialog, and on OK when `field` has the focus. Handlers of one field
    // run in the order added.
    void onLeave(QWidget* field, std::function<void()> handler);
    // The editor gets the focus after the dialog wrote into it.
    void setFocusEditorAfter(bool on) { m_focusEditorAfter = on; }
    // Buttons "OK" and "Cancel" without accelerators; Esc then leaves the
    // dialog open (only Cancel and the close box cancel). Call before finish().
    void usePlainButtons() { m_plainButtons = true; }
    platform::TSyntaxMemo* targetEditor() const;

    // Each time the dialog is shown: fill lists, set defaults, set the focus.
    virtual void prepare() {}
    // The text OK writes.
    virtual QString composedText() const { return QString(); }
    // Asked first when OK is pressed; false keeps the dialog open, nothing saved.
    virtual bool confirmOk() { return true; }
    // What OK does after the histories are saved; by default writes
    // composedText() into the target editor.
    virtual void apply();

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void okClicked();
    void leave(QWidget* field);

    EditorTarget m_target;
    int m_helpTopic;
    bool m_focusEditorAfter = false;
    bool m_centred = false;
    bool m_plainButtons = false;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
    std::vector<std::unique_ptr<FieldHistory>> m_histories;
    std::vector<std::pair<QWidget*, std::function<void()>>> m_leaveHandlers;
};

// Opens a dialog of type Dialog (constructed with parent and target) for the
// main window's active editor and destroys it when it closes.
template <class Dialog>
void runTagDialog(TMainForm& form)
{
    Dialog dialog(TagDialog::windowOf(form), TagDialog::activeEditorOf(form));
    dialog.exec();
}
