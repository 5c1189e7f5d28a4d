#ifndef MINMAXSPINBOX_H
#define MINMAXSPINBOX_H

#include "widgetmanager.h"

#include <QPointer>

class QSpinBox;

// A range setting, the pair (lower, upper) as a two-element list, edited in two spin boxes that
// the user's edits keep ordered. The editor is made without a parent; whoever lays it out
// takes it.
class MinMaxSpinBox : public WidgetManager
{
    Q_OBJECT

public:
    MinMaxSpinBox(QWidget *parent, ParameterProvider *provider);
    ~MinMaxSpinBox() override;

    QWidget *widget() override;
    void initialize(const QJsonObject &values, const QVariant &defaultValue) override;
    void initialize(const QJsonArray &values, const QVariant &defaultValue) override;
    QVariant localValue() override;
    QString localValueText() override;
    QString remoteValueText() override;
    void setLocalValue(const QVariant &value) override;
    QString currentField() override;

private:
    QString rangeText(int lower, int upper) const;
    void onLowerEdited(int lower);
    void onUpperEdited(int upper);

    QPointer<QWidget> m_editor;
    QPointer<QSpinBox> m_lower;
    QPointer<QSpinBox> m_upper;
};

#endif // MINMAXSPINBOX_H
