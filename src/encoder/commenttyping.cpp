#include "commenttyping.h"

#include "catalogue/pluginsmanager.h"
#include "settings/commentfilter.h"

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
