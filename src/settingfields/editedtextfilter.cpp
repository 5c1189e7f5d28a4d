#include "editedtextfilter.h"

#include "settings/commentfilter.h"

#include <QCoreApplication>
#include <QLineEdit>

QString filterEditedText(QLineEdit *edit, const QString &typed, int commentMode)
{
    const QString filtered = removeUnsupportedCharacters(typed, commentMode);
    if (filtered != typed) {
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

// An empty text that a sensor or a file held stays empty, written as it was read: only an edit
// that stands for "Undefined" shows it as its placeholder, and only such an edit left empty
// stores it.
void showIdentityText(QLineEdit *edit, const QString &stored)
{
    edit->setText(stored == QLatin1String(UndefinedIdentity) ? QString() : stored);
    edit->setPlaceholderText(
        stored.isEmpty() ? QString()
                         : QCoreApplication::translate("GeneralSettingWidget", UndefinedIdentity));
}

QString storedIdentityText(const QLineEdit *edit)
{
    const bool undefined = edit->text().isEmpty() && !edit->placeholderText().isEmpty();
    return undefined ? QString::fromLatin1(UndefinedIdentity) : edit->text();
}

void translateIdentityPlaceholder(QLineEdit *edit)
{
    if (!edit->placeholderText().isEmpty())
        edit->setPlaceholderText(
            QCoreApplication::translate("GeneralSettingWidget", UndefinedIdentity));
}

QString finishedIdentityText(QLineEdit *edit)
{
    return storedIdentityText(edit);
}
