/*
 * Copies a line edit's text into a pattern; an unchanged text skips the setter and emits the
 * signal directly.
 */
#include "commenttyping.h"

#include "settings/encoderpatternsetting.h"

#include <QLineEdit>

void storeFieldComment(const QLineEdit *field, EncoderPatternSetting *pattern)
{
    if (!pattern)
        return;
    const QString comment = field->text();
    if (pattern->patternComment() != comment)
        pattern->setPatternComment(comment);
    else
        emit pattern->patternCommentChanged(comment);
}
