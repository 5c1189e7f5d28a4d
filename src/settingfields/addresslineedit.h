#ifndef ADDRESSLINEEDIT_H
#define ADDRESSLINEEDIT_H

#include <QLineEdit>

class QValidator;

// A line edit that only accepts dotted IPv4 text.
class AddressLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit AddressLineEdit(QWidget *parent = nullptr);

    // A new validator for dotted IPv4 text, owned by parent.
    static QValidator *createIpv4Validator(QObject *parent);
};

#endif // ADDRESSLINEEDIT_H
