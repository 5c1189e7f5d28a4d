#ifndef COMMENTTYPING_H
#define COMMENTTYPING_H

class EncoderPatternSetting;
class QLineEdit;
class QString;

// The field's text becomes the pattern's comment when it differs; the pattern announces its
// comment in any case. Nothing without a pattern.
void storeFieldComment(const QLineEdit *field, EncoderPatternSetting *pattern);

#endif // COMMENTTYPING_H
