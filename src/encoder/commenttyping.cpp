#include "commenttyping.h"

#include "catalogue/pluginsmanager.h"
#include "settings/commentfilter.h"
#include "settings/encoderpatternsetting.h"

#include <QLineEdit>

void filterTypedComment(QLineEdit *field, const QString &typed)
{
    const int cursor = field->cursorPosition();
    const QString kept
        = removeUnsupportedCharacters(typed, PluginsManager::instance()->extendComment());
    if (kept == typed)
        return;
    field->setText(kept);
    field->setCursorPosition(cursor + kept.size() - typed.size());
}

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
