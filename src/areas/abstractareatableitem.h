#ifndef ABSTRACTAREATABLEITEM_H
#define ABSTRACTAREATABLEITEM_H

#include <QObject>

class AbstractRegionFactory;

// Base of the rows of an area table.
class AbstractAreaTableItem : public QObject
{
    Q_OBJECT
public:
    AbstractAreaTableItem(QObject *parent, AbstractRegionFactory *factory);
};

#endif // ABSTRACTAREATABLEITEM_H
