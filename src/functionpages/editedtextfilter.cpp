/*
 * Cleans text as it is typed into a line edit and fills in a name left empty.
 */
#include "editedtextfilter.h"

#include "catalogue/pluginsmanager.h"
#include "settings/commentfilter.h"

#include <QLineEdit>

QString filterEditedText(QLineEdit *edit, const QString &typed)
{
    const QString filtered
        = removeUnsupportedCharacters(typed, PluginsManager::instance()->extendComment());
    // Set only on a difference, since setText() moves the cursor to the end and clears the undo
    // history.
    if (filtered != typed) {
        // Moves back by the number of characters removed: from 5 with one dropped to 4.
        const int cursor = edit->cursorPosition() + filtered.size() - typed.size();
        edit->setText(filtered);
        edit->setCursorPosition(qMax(0, cursor));
    }
    return filtered;
}

QString finishedIdentityText(QLineEdit *edit)
{
    if (edit->text().isEmpty())
        edit->setText(QStringLiteral("Undefined"));
    return edit->text();
}
