#pragma once

#include "dialogs/DateTimeFormat.h"
#include "dialogs/TagDialog.h"

#include <functional>

class QLineEdit;
class QListWidget;

struct DateTimeFields {
    QString custom;         // a pattern; wins when not empty
    QString selectedEntry;  // the chosen ready-made text, as the list shows it
};
// The custom pattern applied to `now`, else the selected entry unchanged.
QString dateTimeText(const DateTimeFields& fields, const QDateTime& now, const DateTimeLocale& locale);

// Insert > Date/Time: the list holds the time at which it was filled.
class TDateTimeDlg : public TagDialog {
    Q_OBJECT
public:
    TDateTimeDlg(QWidget* parent, EditorTarget target);
    DateTimeFields fields() const;
    QListWidget* formats() const { return m_formats; }
    // Where the time and the locale's names come from (tests set them).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void setLocale(const DateTimeLocale& locale) { m_locale = locale; }

protected:
    void prepare() override;
    QString composedText() const override;

private:
    QListWidget* m_formats;
    QLineEdit* m_custom;
    std::function<QDateTime()> m_clock;
    DateTimeLocale m_locale;
};
