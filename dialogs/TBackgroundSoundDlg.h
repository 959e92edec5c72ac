#pragma once

#include "dialogs/MediaText.h"
#include "dialogs/TagDialog.h"

class NumberField;
class QCheckBox;
class QLineEdit;

// "Background Sound": a BGSOUND tag, with a preview of the sound.
class TBackgroundSoundDlg : public TagDialog {
    Q_OBJECT
public:
    TBackgroundSoundDlg(QWidget* parent, EditorTarget target);

    BackgroundSoundFields fields() const;
    // What the preview plays for a clip: a full path against the current
    // folder, or the address of a clip given as one.
    static QUrl clipSource(const QString& clip);

    QLineEdit* ClipEdit = nullptr;
    QPushButton* BrowseBtn = nullptr;
    NumberField* LoopEdit = nullptr;
    QCheckBox* InfiniteCheck = nullptr;
    QPushButton* SampleBtn = nullptr;

protected:
    void prepare() override;
    QString composedText() const override;

private:
    void BrowseBtnClick();
    void SampleBtnClick();
};
