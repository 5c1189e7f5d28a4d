#ifndef COMBOBOXMANAGER_H
#define COMBOBOXMANAGER_H

#include "widgetmanager.h"

#include <QPointer>

class ComboBoxModel;
class QComboBox;

// A combo box over a ComboBoxModel: selects items by value, keeps the selection when the items
// are rebuilt, drops items whose "dependency" fails and re-titles them on a language change.
class ComboBoxManager : public WidgetManager
{
    Q_OBJECT

public:
    ComboBoxManager(QWidget *parent, ParameterProvider *provider);
    ~ComboBoxManager() override;

    QWidget *widget() override;
    void initialize(const QJsonObject &values, const QVariant &defaultValue) override;
    void initialize(const QJsonArray &values, const QVariant &defaultValue) override;
    QVariant localValue() override;
    QString localValueText() override;
    QString remoteValueText() override;
    void setLocalValue(const QVariant &value) override;
    QString currentField() override;
    int itemCount() override;
    void setText(const QString &text) override;

    ComboBoxModel *model() const;

private:
    void selectRow(int row);

    QPointer<QComboBox> m_comboBox;
    QPointer<ComboBoxModel> m_model;
};

#endif // COMBOBOXMANAGER_H
