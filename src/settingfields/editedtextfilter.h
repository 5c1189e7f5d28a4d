#ifndef EDITEDTEXTFILTER_H
#define EDITEDTEXTFILTER_H

#include <QString>

class QLineEdit;

// Puts the typed text back into the line edit without the characters the comment mode (the
// profile's extendComment) refuses, the cursor staying behind the last character the user
// typed; returns the text.
QString filterEditedText(QLineEdit *edit, const QString &typed, int commentMode);
// The identity texts (product identity, user name) are "Undefined" until the user names them,
// in the sensor and in the files alike. Their line edit then stays empty and shows "Undefined"
// in the interface language as its placeholder.
void showIdentityText(QLineEdit *edit, const QString &stored);
// The stored text of an identity line edit: "Undefined" for an empty one.
QString storedIdentityText(const QLineEdit *edit);
// The placeholder in the current language; again on every language change.
void translateIdentityPlaceholder(QLineEdit *edit);
// The stored text once editing ends: "Undefined" for an emptied edit.
QString finishedIdentityText(QLineEdit *edit);

#endif // EDITEDTEXTFILTER_H
