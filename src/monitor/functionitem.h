#ifndef FUNCTIONITEM_H
#define FUNCTIONITEM_H

#include <QObject>
#include <QVariant>
#include <QVector>

// One row of the monitor's function tree: a caption and a value, with its child rows.
class FunctionItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
public:
    FunctionItem(FunctionItem *parentItem, const QString &name, const QVariant &value,
                 QObject *parent = nullptr);

    virtual QVariant data(int column, int role) const;

    QString name() const { return m_name; }
    QVariant value() const { return m_value; }
    FunctionItem *parentItem() const { return m_parentItem; }

    void addChild(FunctionItem *item);
    void removeChild(FunctionItem *item);
    void removeChildren();
    // Removes the child rows and deletes them (and theirs).
    void deleteChildren();
    // Moves the child rows of another item under this one, after its own.
    void adoptChildren(FunctionItem *from);
    FunctionItem *child(int index) const { return m_children.value(index); }
    int childCount() const { return m_children.size(); }
    bool hasChildren() const { return !m_children.isEmpty(); }
    int row() const;

public Q_SLOTS:
    void setName(const QString &name);
    void setValue(const QVariant &value);

Q_SIGNALS:
    void nameChanged(const QString &name);
    void valueChanged(const QVariant &value);
    void changed(FunctionItem *item);
    void aboutToRemoveChild(FunctionItem *item, int index);
    void childRemoved(FunctionItem *item);

private:
    FunctionItem *m_parentItem;
    QString m_name;
    QVariant m_value;
    QVector<FunctionItem *> m_children;
};

#endif // FUNCTIONITEM_H
