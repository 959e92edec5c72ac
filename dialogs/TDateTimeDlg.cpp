/*
 * Inserts the current date or time as text. prepare() fills the list with every pattern formatted
 * at one moment from m_clock, using m_locale, and selects the first. fields() reads the custom
 * pattern and the selected entry. dateTimeText prefers the custom pattern, formatted at the moment
 * of inserting, over the list text. The clock and the locale can be swapped through the setters.
 */
#include "dialogs/TDateTimeDlg.h"

#include "dialogs/DialogFields.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>

QString dateTimeText(const DateTimeFields& fields, const QDateTime& now, const DateTimeLocale& locale)
{
    // A custom pattern is formatted with the time passed in, which composedText takes fresh from
    // the clock. List entries keep the time at which prepare ran.
    if (!fields.custom.isEmpty())
        return formatDateTime(fields.custom, now, locale);
    return fields.selectedEntry;
}

TDateTimeDlg::TDateTimeDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Date/Time"), 150, std::move(target)),
      m_clock([] { return QDateTime::currentDateTime(); }),
      m_locale(DateTimeLocale::system())
{
    setObjectName(QStringLiteral("TDateTimeDlg"));
    auto* layout = new QVBoxLayout;
    m_formats = new QListWidget(this);
    m_formats->setObjectName(QStringLiteral("Formats"));
    m_formats->setMinimumSize(300, 200);
    layout->addWidget(DialogFields::label(QStringLiteral("&Date/Time Format"), m_formats));
    layout->addWidget(m_formats, 1);
    m_custom = DialogFields::lineEdit(this, "Custom");
    layout->addWidget(DialogFields::label(QStringLiteral("&Custom Date/Time e.g. dd/mm/yy  hh:nn:ss"), m_custom));
    layout->addWidget(m_custom);
    finish(layout);
}

void TDateTimeDlg::prepare()
{
    // One reading of the clock serves every entry, so they all show the same moment.
    const QDateTime now = m_clock();
    m_formats->clear();
    for (const QString& pattern : dateTimePatterns())
        m_formats->addItem(formatDateTime(pattern, now, m_locale));
    // Selecting row 0 means selectedEntry is not empty whenever patterns exist.
    m_formats->setCurrentRow(0);
    m_formats->setFocus();
}

DateTimeFields TDateTimeDlg::fields() const
{
    const QListWidgetItem* item = m_formats->currentItem();
    // With no current item the entry is an empty string, so only a custom pattern can produce
    // text.
    return {m_custom->text(), item ? item->text() : QString()};
}

QString TDateTimeDlg::composedText() const
{
    return dateTimeText(fields(), m_clock(), m_locale);
}
