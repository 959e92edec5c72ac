#pragma once

#include "dialogs/TagDialog.h"

class QPlainTextEdit;

struct CommentFields {
    QString text;  // lines separated by line breaks
};
// "<!--" + each line followed by CR LF + " -->".
QString commentText(const CommentFields& fields);

// Insert > Misc Tags > Comment.
class TCommentDlg : public TagDialog {
    Q_OBJECT
public:
    TCommentDlg(QWidget* parent, EditorTarget target);
    CommentFields fields() const;

protected:
    void prepare() override;
    QString composedText() const override { return commentText(fields()); }

private:
    QPlainTextEdit* m_comment;
};
