#pragma once

#include "app/ErrorReport.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

// The error report dialog: where the error happened, and a crash report the
// user can print, mail, save or copy.
class TCriticalError : public QDialog {
    Q_OBJECT
public:
    static constexpr int CollapsedHeight = 97;
    static constexpr int ExpandedHeight = 377;

    explicit TCriticalError(QWidget* parent = nullptr);

    // Fills the label from the sender and the report from the error.
    void setError(QObject* sender, const ErrorInfo& info);

    QString labelText() const;
    const ErrorInfo& errorInfo() const { return m_info; }
    const QList<ReportLine>& reportLines() const { return m_lines; }
    bool isExpanded() const { return m_expanded; }

    QLabel* Image1;
    QLabel* ErrorLabel;
    QPushButton* OKBtn;
    QPushButton* DetailsBtn;
    QTextEdit* ReportEdit;
    QPushButton* PrintBtn;
    QPushButton* EmailBtn;
    QPushButton* SaveBtn;
    QPushButton* ClipboardBtn;

public slots:
    void OKBtnClick();
    void DetailsBtnClick();
    void PrintBtnClick();
    void EmailBtnClick();
    void SaveBtnClick();
    void ClipboardBtnClick();

private:
    void fillReport();
    void copyReport();
    void setExpanded(bool expanded);

    ErrorInfo m_info;
    QList<ReportLine> m_lines;
    bool m_expanded = false;
};
