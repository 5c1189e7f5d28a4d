#ifndef REGIONPARAMS_H
#define REGIONPARAMS_H

#include "batchupdatesupport.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariant>

// The named timing and filter values of one zone, each checked against the catalogue's
// parameter model: a value must be one of the allowed ones; an unlisted number is rounded
// down to an allowed value.
class RegionParams : public QObject, public BatchUpdateSupport
{
    Q_OBJECT
    Q_PROPERTY(QJsonArray model READ model WRITE setModel NOTIFY modelChanged)
public:
    explicit RegionParams(QObject *parent = nullptr);

    Q_INVOKABLE QJsonArray model() const { return m_model; }
    QStringList keys() const { return m_names; }
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    QVariant defaultValue(const QString &key) const { return m_defaults.value(key); }
    QString field(const QString &key) const { return m_fields.value(key); }
    QVariantList allowedValues(const QString &key) const { return m_allowed.value(key); }
    bool isDefault() const;
    bool isAllowedValue(const QString &key, const QVariant &value) const;
    QStringList parametersContent() const;
    void setParametersContent(const QStringList &content);
    virtual void copyFrom(const RegionParams *other);

    static QString valueText(const QVariant &value);
    static QVariant parseValue(const QString &text, const QVariant &like);
    // The description of a parameter, looked up in groups too; empty when there is none.
    static QJsonObject findParameter(const QJsonArray &model, const QString &name);
    // At most 100000 values; a generator with a value past the int range yields none.
    static QVariantList allowedValuesOf(const QJsonObject &description);
    static QVariantList generatedValues(const QJsonObject &generator);
    static QVariant defaultValueOf(const QJsonObject &description);
    static QString fieldForValue(const QJsonObject &description, const QVariant &value);

public Q_SLOTS:
    bool setValue(const QString &key, const QVariant &value);
    void setDefaultValue(const QString &key, const QVariant &defaultValue);
    void setValueForField(const QString &key, const QVariant &value);
    void setValueWithField(const QString &key, const QVariant &value, const QVariant &fieldValue);
    void reset();
    void setModel(const QJsonArray &model);

Q_SIGNALS:
    void parametersChanged();
    void modelChanged(QJsonArray model);

protected:
    void onBeginUpdate() override;
    void onEndUpdate() override;

private:
    // What a model describes, worked out once per model and shared by every parameter set
    // that uses it (a table holds hundreds of sets of a few models).
    struct ModelParameters
    {
        QStringList names;
        QHash<QString, QVariantList> allowed;
        QHash<QString, QVariant> defaults;
        QHash<QString, QString> fields;
        // The first description of each name, as findParameter finds it.
        QHash<QString, QJsonObject> descriptions;
    };
    static ModelParameters parametersOf(const QJsonArray &model);
    // room: how many allowed values the model may still add.
    static void addParameters(const QJsonArray &items, int &room, ModelParameters &parameters);
    static void addParameter(const QJsonObject &description, int &room,
                             ModelParameters &parameters);
    static QVariantList allowedValuesOf(const QJsonObject &description, int room);
    static QVariantList generatedValues(const QJsonObject &generator, int room);
    void store(const QString &key, const QVariant &value);

    QJsonArray m_model;
    QStringList m_names;
    QHash<QString, QVariant> m_values;
    QHash<QString, QVariantList> m_allowed;
    QHash<QString, QVariant> m_defaults;
    QHash<QString, QString> m_fields;
    QHash<QString, QJsonObject> m_descriptions;
};

#endif // REGIONPARAMS_H
