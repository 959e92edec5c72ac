#pragma once

#include "wizards/WizardFrame.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <memory>
#include <vector>

class FieldHistory;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TMainForm;
struct WizardAnswers;

// "Channel Wizard": a push channel for Netscape Netcaster (a page whose
// scripts hand the channel over), Internet Explorer and PointCast (a channel
// file each, written to disk, and a link to it in the document).
class TChannelWiz : public WizardFrame {
    Q_OBJECT
public:
    // The pages, counted from 1.
    enum PageNumber { Welcome = 1, Browsers, NetcasterPage, ExplorerPage, PointCastPage, CommonPage, FinishedPage };
    static constexpr char HistoryKey[] = "Combos\\ChannelWiz";

    TChannelWiz(TMainForm& form, QWidget* parent);
    ~TChannelWiz() override;

    // Next and Back pass over the pages of receivers not chosen.
    void Next() override;
    void Back() override;
    // Checks the locations, writes the channel files and then the lines;
    // anything refused or failed is reported and the wizard stays open.
    void FinishClick() override;

    // Whether page n belongs to a chosen receiver (or to none).
    bool pageChosen(int number) const;
    // Finish's copy of every field into the answers.
    void storeAnswers(WizardAnswers& answers) const;
    // The save buttons: a chosen file becomes the location's text.
    void ExplorerSaveClick();
    void PointCastSaveClick();

    QCheckBox* NetcasterBox = nullptr;
    QCheckBox* ExplorerBox = nullptr;
    QCheckBox* PointCastBox = nullptr;
    QComboBox* UpdateCombo = nullptr;
    QComboBox* NetcasterIconCombo = nullptr;
    QSpinBox* LevelsEdit = nullptr;
    QComboBox* ModeCombo = nullptr;
    QComboBox* ExplorerFileCombo = nullptr;
    QPushButton* ExplorerSaveBtn = nullptr;
    QComboBox* ExplorerIconCombo = nullptr;
    QComboBox* ExplorerImageCombo = nullptr;
    QComboBox* PointCastFileCombo = nullptr;
    QPushButton* PointCastSaveBtn = nullptr;
    QLineEdit* UploadEdit = nullptr;
    QSpinBox* FrequencyEdit = nullptr;
    QLineEdit* TitleEdit = nullptr;
    QComboBox* UrlCombo = nullptr;
    QLineEdit* DescriptionEdit = nullptr;
    QLineEdit* ExplorerPathEdit = nullptr;
    QLineEdit* PointCastPathEdit = nullptr;

protected:
    void apply() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addBrowsersPage();
    void addNetcasterPage();
    void addExplorerPage();
    void addPointCastPage();
    void addCommonPage();
    void addFinishedPage();
    // A drop-down with a history below HistoryKey, starting with `text`.
    QComboBox* historyCombo(QWidget* parent, const char* name, const char* subkey, const QString& text);
    // Runs `handler` whenever the field loses the focus.
    void onLeave(QWidget* field, std::function<void()> handler);
    void leaveFocusedField();
    void saveChannelFile(QComboBox* location);
    void runLeaveHandlers(QObject* field);
    // False (after telling the user) when Finish may not go on.
    bool readyToFinish();

    TMainForm& m_form;
    std::vector<std::unique_ptr<FieldHistory>> m_histories;
    QHash<QObject*, std::vector<std::function<void()>>> m_leaveHandlers;
    // The field that gets the focus when Next reaches a page.
    QHash<int, QWidget*> m_focusOnNext;
    // Files the save dialog already asked about replacing.
    QSet<QString> m_confirmed;
    // Set by apply() when it refused or failed after telling the user.
    bool m_stayOpen = false;
};
