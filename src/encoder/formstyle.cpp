/*
 * Applies the shared font weight and red colour to widgets, and builds ready-made labels and tool
 * buttons. A created widget belongs to the parent passed in; with a null parent the caller has to
 * delete it.
 */
#include "formstyle.h"

#include "platform/resourceicon.h"

#include <QLabel>
#include <QToolButton>

void FormStyle::setFontWeight(QWidget *widget, int weight)
{
    // Changing a copy of the present font keeps its family and size.
    QFont font = widget->font();
    font.setWeight(weight);
    widget->setFont(font);
}

void FormStyle::setRedText(QWidget *widget)
{
    // This replaces the whole style sheet the widget had of its own.
    widget->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
}

QLabel *FormStyle::warningLabel(QWidget *parent, const char *objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    setFontWeight(label, Bold);
    setRedText(label);
    // A warning breaks into lines where its page is narrower than the sentence.
    label->setWordWrap(true);
    return label;
}

QToolButton *FormStyle::toolButton(QWidget *parent, const char *objectName, const QString &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setIcon(resourceIcon(icon));
    button->setText(QStringLiteral("..."));
    return button;
}
