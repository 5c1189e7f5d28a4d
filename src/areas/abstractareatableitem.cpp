/*
 * Hands only the parent to QObject and keeps no factory.
 */
#include "abstractareatableitem.h"

AbstractAreaTableItem::AbstractAreaTableItem(QObject *parent, AbstractRegionFactory *)
    : QObject(parent)
{ }
