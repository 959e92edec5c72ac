#pragma once

#include "dialogs/MediaText.h"
#include "dialogs/TagDialog.h"

class NumberField;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace platform {
struct Picture;
}

// "Create Image": an IMG tag from two tabs of fields, with a preview of the
// picture named that fills in its height and width.
class TCreateImageDlg : public TagDialog {
    Q_OBJECT
public:
    TCreateImageDlg(QWidget* parent, EditorTarget target);
    ~TCreateImageDlg() override;

    ImageFields fields() const;
    // Reads the picture of `name` into the preview (off the UI thread) when
    // it is a picture the preview shows; other names change nothing.
    void previewPicture(const QString& name);

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* NameEdit = nullptr;
    QPushButton* NameBrowseBtn = nullptr;
    QLineEdit* LowsrcEdit = nullptr;
    QPushButton* LowsrcBrowseBtn = nullptr;
    QLineEdit* DescriptionEdit = nullptr;
    NumberField* HeightEdit = nullptr;
    NumberField* WidthEdit = nullptr;
    QComboBox* AlignmentCombo = nullptr;
    NumberField* BorderWidthEdit = nullptr;
    QLineEdit* UseMapEdit = nullptr;
    QCheckBox* IsMapCheck = nullptr;
    NumberField* HSpaceEdit = nullptr;
    NumberField* VSpaceEdit = nullptr;
    // The picture, or why it cannot be shown.
    QLabel* PreviewImage = nullptr;

Q_SIGNALS:
    // A preview asked for was shown, or its error.
    void previewDone();

protected:
    void prepare() override;
    QString composedText() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void browse(QLineEdit* field);
    void pictureRead(int request, const platform::Picture& picture);
    void clearPreview();

    // Each preview asked for gets the next number; a reading that finishes
    // after a newer one was asked for is dropped.
    int m_request = 0;
};
