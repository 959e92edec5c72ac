#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The "Browse" buttons beside URL fields: they open the URL builder modally
// and, when it closes (also by Cancel), put the last built URL into the field.
namespace UrlBrowse {

void into(QLineEdit* field);
void into(QComboBox* field);
// A button with `caption` ("&Browse..." or "&Browse") doing that for the
// field; create it right after the field, so it follows it in the tab order.
QPushButton* button(const QString& caption, QLineEdit* field);
QPushButton* button(const QString& caption, QComboBox* field);

} // namespace UrlBrowse
