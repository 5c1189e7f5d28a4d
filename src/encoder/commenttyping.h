#ifndef COMMENTTYPING_H
#define COMMENTTYPING_H

class QLineEdit;
class QString;

// Drops the characters the catalogue's comment mode refuses from a text just typed into the
// field, keeping the cursor after the last kept character it followed.
void filterTypedComment(QLineEdit *field, const QString &typed);

#endif // COMMENTTYPING_H
