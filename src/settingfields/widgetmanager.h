#ifndef WIDGETMANAGER_H
#define WIDGETMANAGER_H

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QVariant>

class ParameterProvider;
class QWidget;

// One editor built from a JSON setting description, with three values: the local value (what
// the editor shows), the remote value (the sensor's, or the last one read or written) and the
// default value. Local differing from remote is what the pages mark as changed.
class WidgetManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        QVariant defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)

public:
    WidgetManager(QWidget *parent, ParameterProvider *provider);

    virtual QWidget *widget() = 0;
    virtual void initialize(const QJsonObject &values, const QVariant &defaultValue);
    virtual void initialize(const QJsonArray &values, const QVariant &defaultValue);
    virtual QVariant localValue() = 0;
    virtual QString localValueText() = 0;
    virtual QString remoteValueText() = 0;
    virtual void setLocalValue(const QVariant &value) = 0;
    virtual QString currentField() = 0;
    virtual int itemCount();
    virtual QVariant remoteValue();
    virtual void setRemoteValue(const QVariant &value);
    virtual void setPreferredValue(const QVariant &value);
    virtual QVariant preferredValue();
    virtual void setText(const QString &text);

    // Initializes from a whole description: its "values" (array or object; anything else leaves
    // the manager uninitialized) with its "default_value".
    void initializeFromDescription(const QJsonObject &description);
    // The same for a description whose "values" holds one list per id ({"id", "model"}
    // entries): the list of that id, empty when none has it.
    void initializeFromModelById(const QJsonObject &description, int id);

    QVariant defaultValue() const { return m_defaultValue; }
    bool isDirty();
    // Rebuilds the editor from the stored description with the remote value as default, keeping
    // the local value.
    void reInitialize();

public slots:
    void reset();
    void setDefault();
    void clean();
    void setLanguage(QString language);
    void setDefaultValue(QVariant defaultValue);

signals:
    void languageChanged(QString language);
    void localValueChanged(QVariant localValue);
    void remoteValueChanged(QVariant localValue);
    void defaultValueChanged(QVariant defaultValue);

protected:
    ParameterProvider *provider() const { return m_provider; }
    QWidget *parentWidget() const;
    QJsonArray valuesArray() const { return m_valuesArray; }
    QJsonObject valuesObject() const { return m_valuesObject; }
    // The steps every initialize shares: remote and default value become defaultValue.
    void takeDefaultValue(const QVariant &defaultValue);

private:
    ParameterProvider *m_provider = nullptr;
    QVariant m_remoteValue;
    QPointer<QWidget> m_parentWidget;
    QJsonArray m_valuesArray;
    QJsonObject m_valuesObject;
    QVariant m_defaultValue;
    QVariant m_preferredValue;
};

#endif // WIDGETMANAGER_H
