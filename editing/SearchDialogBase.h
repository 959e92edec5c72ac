#pragma once

#include "editing/TextSearch.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TMainForm;

namespace platform {
class TSyntaxMemo;
}

// What the Find and Replace dialogs share: the pages, the option and
// direction switches, OK and Cancel, the target editor, and the steps of
// opening and closing. Both are modeless and live as long as the main window.
class SearchDialogBase : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog for the editor. A hidden dialog first fills its lists
    // from the history and its switches from the options; a visible one only
    // comes to the front and takes the new editor.
    void Open(const QString& text, const SearchOptions& options, platform::TSyntaxMemo* editor);
    // The switches as they stand: every search reads them afresh.
    SearchOptions options() const;
    // The editor the dialog acts on; when that document was closed, the active editor.
    platform::TSyntaxMemo* target();
    // Hides the dialog and writes the history lists.
    void reject() override;

    QTabWidget* PageControl;
    QComboBox* FindHistoryBox = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QRadioButton* OpenFilesBtn = nullptr;
    QRadioButton* ProjectFilesBtn = nullptr;
    QCheckBox* CaseSensitiveBox = nullptr;
    QCheckBox* WholeWordsBox = nullptr;
    QCheckBox* RegExprBox = nullptr;
    QRadioButton* ForwardBtn = nullptr;
    QRadioButton* BackBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    // The dialog builds its pages into PageControl, then calls addOptions and
    // addButtons: the controls are made in tab order.
    SearchDialogBase(TMainForm& main, Qt::WindowFlags flags, const QString& name, const QString& caption,
                     const QString& emptyMessage);

    // An editable history drop-down: Enter presses the default button instead
    // of adding the text to the list.
    static QComboBox* historyBox(QWidget* parent);
    // The choice of files on the second page: all open files (checked) or the
    // project's (not offered).
    QGroupBox* filesGroup(const QString& title, QWidget* page);
    // The options and direction groups; gives the options group for a switch of the dialog's own.
    QGroupBox* addOptions(const QString& optionsTitle, const QString& directionTitle);
    // OK (the default button), the given captions, Cancel, and the layout below
    // the pages. Gives the buttons made for the captions.
    QList<QPushButton*> addButtons(const QStringList& captions = {});

    // Loads the text boxes from the history when the hidden dialog is opened.
    virtual void fillBoxes(const QString& text) = 0;
    // Writes the text boxes' lists to the history file on closing.
    virtual void saveHistory() = 0;

    // Refuses a search text the search cannot use, telling the user why: an
    // empty text or a regular expression that does not compile.
    bool usable(const QString& text, const SearchOptions& options) const;
    static void tellNotFound(const QString& text);
    // The expression engine gave up on the text (in the named document, when given).
    static void tellTooComplex(const QString& text, const QString& document = QString());
    // A question or a progress bar ran the event loop and the document changed meanwhile.
    static void tellChangedMeanwhile(const QString& command);

    TMainForm& m_main;

private:
    QPointer<platform::TSyntaxMemo> m_target;
    QString m_emptyMessage;
    QGroupBox* m_options = nullptr;
    QGroupBox* m_direction = nullptr;
};
