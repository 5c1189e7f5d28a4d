/*
 * Holds a tree row's caption, value and ordered child list, and reports changes of them by
 * signals. The child list and the QObject parent are separate links: adding or removing a child
 * touches the list alone, while adopting moves both. Row numbers are looked up in the parent's
 * list on demand, so they stay right after removals.
 */
#include "monitor/functionitem.h"

FunctionItem::FunctionItem(FunctionItem *parentItem, const QString &name, const QVariant &value,
                           QObject *parent)
    : QObject(parent), m_parentItem(parentItem), m_name(name), m_value(value)
{
}

QVariant FunctionItem::data(int column, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (column == 0)
        return m_name;
    if (column == 1)
        return m_value;
    return QVariant();
}

void FunctionItem::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged(m_name);
    emit changed(this);
}

void FunctionItem::setValue(const QVariant &value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged(m_value);
}

void FunctionItem::addChild(FunctionItem *item)
{
    if (item)
        m_children.append(item);
}

void FunctionItem::removeChild(FunctionItem *item)
{
    const int index = m_children.indexOf(item);
    if (index < 0)
        return;
    // Sent while the child is still in the list, so a receiver can look it up by this index.
    emit aboutToRemoveChild(this, index);
    m_children.remove(index);
    disconnect(item, nullptr, this, nullptr);
    emit childRemoved(this);
}

void FunctionItem::removeChildren()
{
    // Runs from the end so that removals do not shift the positions still to be visited.
    for (int i = m_children.size() - 1; i >= 0; --i)
        removeChild(m_children.at(i));
}

void FunctionItem::deleteChildren()
{
    // The copy keeps the pointers, since removeChildren empties the list before the items are
    // deleted.
    const QVector<FunctionItem *> rows = m_children;
    removeChildren();
    qDeleteAll(rows);
}

void FunctionItem::adoptChildren(FunctionItem *from)
{
    if (!from || from == this)
        return;
    for (FunctionItem *child : qAsConst(from->m_children)) {
        child->m_parentItem = this;
        // Ownership moves too; otherwise destroying a temporary source item would delete rows now
        // listed here.
        child->setParent(this);
        m_children.append(child);
    }
    from->m_children.clear();
}

int FunctionItem::row() const
{
    if (!m_parentItem)
        return 0;
    return m_parentItem->m_children.indexOf(const_cast<FunctionItem *>(this));
}
