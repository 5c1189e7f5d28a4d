#ifndef INTEGEREDITORMANAGER_H
#define INTEGEREDITORMANAGER_H

#include "widgetmanager.h"

// What the spin box and slider managers share: an integer editor whose range comes from
// "min", "max" and "step", whose value is set with its signals blocked.
class IntegerEditorManager : public WidgetManager
{
    Q_OBJECT

public:
    using WidgetManager::WidgetManager;

    void initialize(const QJsonObject &values, const QVariant &defaultValue) override;
    void initialize(const QJsonArray &values, const QVariant &defaultValue) override;
    QVariant localValue() override;
    QString localValueText() override;
    QString remoteValueText() override;
    void setLocalValue(const QVariant &value) override;
    QString currentField() override;

protected:
    // False once the editor is gone.
    virtual bool hasEditor() = 0;
    virtual int editorValue() = 0;
    virtual void setEditorValueSilently(int value) = 0;
    virtual void configureEditor(const QJsonValue &values, const QVariant &defaultValue) = 0;
};

#endif // INTEGEREDITORMANAGER_H
