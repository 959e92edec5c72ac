#pragma once

#include "dialogs/SheetFolder.h"
#include "dialogs/StyleSheetText.h"
#include "dialogs/TagDialog.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QSpinBox;

// The style sheet editor's fields and sheet files meet here: a sheet file
// keeps list positions, the CSS is composed from the texts.
SheetRecord sheetRecord(const StyleSheet::Fields& fields, const QStringList& fonts);
StyleSheet::Fields sheetFields(const SheetRecord& record, const QStringList& fonts);

// Tools > Style Sheet: composes a CSS declaration block from lists, shows a
// preview, keeps settings in sheet files.
class TStyleSheetDlg : public TagDialog {
    Q_OBJECT
public:
    // Opens a new document for the text when no editor is there to take it.
    using NewDocument = std::function<platform::TSyntaxMemo*()>;

    TStyleSheetDlg(QWidget* parent, EditorTarget target, NewDocument newDocument = {});

    StyleSheet::Fields fields() const;
    void setFields(const StyleSheet::Fields& fields);
    bool loaded() const { return m_loaded; }

    QListWidget* sheets() const { return m_sheets; }
    QLabel* preview() const { return m_preview; }
    QPushButton* newButton() const { return m_new; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* resetButton() const { return m_reset; }

    // The sorted font list, as sheet files count it.
    static QStringList installedFonts();

protected:
    void prepare() override;
    bool confirmOk() override;
    void apply() override;

private:
    struct MeasureField {
        QSpinBox* number = nullptr;
        QComboBox* unit = nullptr;
    };

    MeasureField addMeasure(QGridLayout* grid, int row, int column, const QString& caption, const char* name);
    QComboBox* addList(QGridLayout* grid, int row, int column, const QString& caption, const char* name);
    void fillSheets();
    void clearFields(int styleForm);
    void sheetChosen(int row);
    void newClicked();
    void deleteClicked();
    void resetClicked();
    bool saveAs();
    void updatePreview();
    static StyleSheet::Measure measureOf(const MeasureField& field);
    static void setMeasure(const MeasureField& field, const StyleSheet::Measure& measure);

    NewDocument m_newDocument;
    QStringList m_fonts;
    QList<SheetFolder::Entry> m_entries;
    bool m_loaded = false;
    bool m_saveOnOk = false;

    QListWidget* m_sheets;
    QPushButton* m_new;
    QPushButton* m_delete;
    QPushButton* m_reset;
    QLabel* m_preview;
    QComboBox* m_font;
    QComboBox* m_weight;
    QComboBox* m_fontStyle;
    QComboBox* m_colour;
    QComboBox* m_decoration;
    QComboBox* m_alignment;
    QComboBox* m_background;
    MeasureField m_size;
    MeasureField m_leading;
    MeasureField m_indent;
    MeasureField m_leftMargin;
    MeasureField m_rightMargin;
    QComboBox* m_styleForm;
    QListWidget* m_media;
};
