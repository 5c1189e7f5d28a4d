/*
 * Cleans typed text in a line edit and maps between an empty edit and the stored word "Undefined".
 * The stored word stays untranslated and only the placeholder is translated, so the comparison
 * holds in every interface language.
 */
#include "editedtextfilter.h"

#include "settings/commentfilter.h"

#include <QCoreApplication>
#include <QLineEdit>

QString filterEditedText(QLineEdit *edit, const QString &typed, int commentMode)
{
    const QString filtered = removeUnsupportedCharacters(typed, commentMode);
    if (filtered != typed) {
        // Taken before setText, which moves the cursor to the end: with one of 5 characters
        // refused, cursor 3 becomes 2.
        const int cursor = edit->cursorPosition() + filtered.size() - typed.size();
        edit->setText(filtered);
        edit->setCursorPosition(qMax(0, cursor));
    }
    return filtered;
}

namespace {
//: Shown in an empty product identity or user name: none was given yet.
const char *const UndefinedIdentity = QT_TRANSLATE_NOOP("GeneralSettingWidget", "Undefined");
} // namespace

void showIdentityText(QLineEdit *edit, const QString &stored)
{
    edit->setText(stored == QLatin1String(UndefinedIdentity) ? QString() : stored);
}

QString storedIdentityText(const QLineEdit *edit)
{
    return edit->text().isEmpty() ? QString::fromLatin1(UndefinedIdentity) : edit->text();
}

void translateIdentityPlaceholder(QLineEdit *edit)
{
    edit->setPlaceholderText(
        QCoreApplication::translate("GeneralSettingWidget", UndefinedIdentity));
}

QString finishedIdentityText(QLineEdit *edit)
{
    return storedIdentityText(edit);
}
