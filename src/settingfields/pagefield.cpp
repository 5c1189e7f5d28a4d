/*
 * Wraps different controls in one shape, a pair of read and write functions over QVariant, so that
 * a table can treat them alike; the spin box adds a third function that sets its range. The
 * functions capture plain pointers, so the control, or for manager() the guarded pointer itself,
 * must outlive the editor made from it.
 */
#include "pagefield.h"

#include "widgetmanager.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

// Both bounds are inclusive, and an invalid one leaves its side open: with 1 and 10, the value 10
// passes and 11 does not.
bool PageField::inRange(const QVariant &value) const
{
    if (range.minimum.isValid() && value.toDouble() < range.minimum.toDouble())
        return false;
    return !range.maximum.isValid() || value.toDouble() <= range.maximum.toDouble();
}

namespace PageFields {

PageField::Editor lineEdit(QLineEdit *edit)
{
    return { [edit] { return QVariant(edit->text()); },
             [edit](const QVariant &value) { edit->setText(value.toString()); } };
}

PageField::Editor lineEditOr(QLineEdit *edit, const QString &emptyText)
{
    // Replaces an empty text on reading alone; the control itself stays empty.
    return { [edit, emptyText] {
                return QVariant(edit->text().isEmpty() ? emptyText : edit->text());
            },
             [edit](const QVariant &value) { edit->setText(value.toString()); } };
}

PageField::Editor label(QLabel *label)
{
    return { [label] { return QVariant(label->text()); },
             [label](const QVariant &value) { label->setText(value.toString()); } };
}

PageField::Editor spinBox(QSpinBox *box)
{
    return { [box] { return QVariant(box->value()); },
             [box](const QVariant &value) { box->setValue(value.toInt()); },
             [box](const QVariant &minimum, const QVariant &maximum) {
                 // A missing bound keeps the one the box already has.
                 box->setRange(minimum.isValid() ? minimum.toInt() : box->minimum(),
                               maximum.isValid() ? maximum.toInt() : box->maximum());
             } };
}

PageField::Editor checkBox(QAbstractButton *box)
{
    return { [box] { return QVariant(box->isChecked()); },
             [box](const QVariant &value) { box->setChecked(value.toBool()); } };
}

PageField::Editor comboIndex(QComboBox *box)
{
    return { [box] { return QVariant(box->currentIndex()); },
             [box](const QVariant &value) { box->setCurrentIndex(value.toInt()); } };
}

// Takes the address of the guarded pointer, so each call sees the control that exists at that
// moment, even one made or replaced later. With none, reading gives the absent value and writing
// is dropped.
PageField::Editor manager(const QPointer<WidgetManager> *control, const QVariant &absent)
{
    return { [control, absent] { return *control ? (*control)->localValue() : absent; },
             [control](const QVariant &value) {
                 if (*control)
                     (*control)->setLocalValue(value);
             } };
}

} // namespace PageFields
