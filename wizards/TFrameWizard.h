#pragma once

#include "wizards/FramesetPage.h"
#include "wizards/WizardFrame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TMainForm;

// "Frame Wizard": the frame type, the number of rows or columns, then each
// frame in turn; Finish writes the frameset at the end of the document.
class TFrameWizard : public WizardFrame {
    Q_OBJECT
public:
    static constexpr int MaxFrames = 9;

    TFrameWizard(TMainForm& form, QWidget* parent);

    void Next() override;
    // "Ok": keeps the frame described and moves on to the next one.
    void OkClick();
    // "Clear": empties the fields and starts again from frame 1.
    void ClearClick();
    void NameBrowseClick();

    QString frameType() const { return m_frameType; }
    int currentFrame() const { return m_current; }
    int framesConfirmed() const { return m_confirmed; }
    // The lines Finish writes.
    QStringList frameset() const;

    QRadioButton* RowsRadio = nullptr;
    QRadioButton* ColumnsRadio = nullptr;
    QLabel* RowsLabel = nullptr;
    QSpinBox* RowsEdit = nullptr;
    QLabel* ColumnsLabel = nullptr;
    QSpinBox* ColumnsEdit = nullptr;
    QGroupBox* FrameGroup = nullptr;
    QLineEdit* NameEdit = nullptr;
    QPushButton* NameBrowse = nullptr;
    QLineEdit* UrlEdit = nullptr;
    QPushButton* UrlBrowse = nullptr;
    QSpinBox* MarginWidthEdit = nullptr;
    QSpinBox* MarginHeightEdit = nullptr;
    QComboBox* ScrollingCombo = nullptr;
    QCheckBox* NoResizeBox = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* ClearBtn = nullptr;

protected:
    void apply() override;

private:
    void addTypePage();
    void addCountPage();
    void addFramePage();
    // The count of the chosen type: the frames to describe.
    int frameCount() const;
    void emptyFrameFields(int margin);

    TMainForm& m_form;
    QString m_frameType = QStringLiteral("ROWS");
    int m_rows = 0;
    int m_columns = 0;
    QList<FrameInfo> m_frames;
    int m_current = 0;
    int m_confirmed = 0;
};
