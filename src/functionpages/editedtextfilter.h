#ifndef EDITEDTEXTFILTER_H
#define EDITEDTEXTFILTER_H

#include <QString>

class QLineEdit;

// Puts the typed text back into the line edit without the characters the catalogue's comment
// mode refuses, the cursor staying behind the last character the user typed; returns the text.
QString filterEditedText(QLineEdit *edit, const QString &typed);
// The line edit's text once editing ends: "Undefined" for an empty one, also in the edit.
QString finishedIdentityText(QLineEdit *edit);

#endif // EDITEDTEXTFILTER_H
