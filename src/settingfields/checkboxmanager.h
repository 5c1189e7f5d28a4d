#ifndef CHECKBOXMANAGER_H
#define CHECKBOXMANAGER_H

#include "widgetmanager.h"

#include <QPointer>

class QCheckBox;

// An on/off setting in a check box: local value 1 when checked, else 0. The box is made
// without a parent; whoever lays it out takes it.
class CheckBoxManager : public WidgetManager
{
    Q_OBJECT

public:
    CheckBoxManager(QWidget *parent, ParameterProvider *provider);
    ~CheckBoxManager() override;

    QWidget *widget() override;
    void initialize(const QJsonObject &values, const QVariant &defaultValue) override;
    void initialize(const QJsonArray &values, const QVariant &defaultValue) override;
    QVariant localValue() override;
    QString localValueText() override;
    QString remoteValueText() override;
    void setLocalValue(const QVariant &value) override;
    QString currentField() override;
    void setText(const QString &text) override;

private:
    void takeDefaultIntoEditor(const QVariant &defaultValue);

    QPointer<QCheckBox> m_checkBox;
};

#endif // CHECKBOXMANAGER_H
