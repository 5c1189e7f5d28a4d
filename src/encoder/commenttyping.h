#ifndef COMMENTTYPING_H
#define COMMENTTYPING_H

class EncoderPatternSetting;
class QLineEdit;
class QString;

// Drops the characters the catalogue's comment mode refuses from a text just typed into the
// field, keeping the cursor after the last kept character it followed.
void filterTypedComment(QLineEdit *field, const QString &typed);
// The field's text becomes the pattern's comment when it differs; the pattern announces its
// comment in any case. Nothing without a pattern.
void storeFieldComment(const QLineEdit *field, EncoderPatternSetting *pattern);

#endif // COMMENTTYPING_H
