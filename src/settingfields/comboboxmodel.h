#ifndef COMBOBOXMODEL_H
#define COMBOBOXMODEL_H

#include <utility>
#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// The items of a combo box built from a "values" description: explicit items (a value, a title
// per language or one for all, an optional "field") and generated runs of numbered items.
// DisplayRole answers a row's title in the current language (falling back to another language
// where the catalogue lacks it, so every item has its row), Qt::UserRole its value.
class ComboBoxModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ComboBoxModel(QObject *parent = nullptr);

    void setItems(const QJsonArray &values);
    void setItems(const QJsonObject &values);
    void setLanguage(const QString &language);
    QString language() const { return m_language; }

    QVariant valueAt(int row) const;
    int indexOfValue(const QVariant &value) const;
    QString fieldAt(int row) const;
    int maxValue() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    struct Items
    {
        QVector<QJsonValue> titles; // per row: a text for every language, or texts by language
        QVariantList values;
        QStringList fields;
        void addEntry(const QJsonObject &entry);
        void addItem(const QJsonObject &item);
        void addGenerated(const QJsonObject &generator);
    };

    void takeItems(Items items);

    Items m_items;
    QString m_language;
};

#endif // COMBOBOXMODEL_H
