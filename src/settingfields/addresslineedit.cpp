/*
 * Restricts a line edit to dotted IPv4 text through a regular expression validator, which other
 * editors can also obtain from the static factory.
 */
#include "addresslineedit.h"

#include <QRegExpValidator>

AddressLineEdit::AddressLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(createIpv4Validator(this));
}

QValidator *AddressLineEdit::createIpv4Validator(QObject *parent)
{
    // The alternatives cover 0 to 199, 200 to 249 and 250 to 255: "007" passes, "256" does not.
    const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QString pattern = QStringLiteral("^") + octet + QStringLiteral("\\.") + octet
        + QStringLiteral("\\.") + octet + QStringLiteral("\\.") + octet + QStringLiteral("$");
    return new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), parent);
}
