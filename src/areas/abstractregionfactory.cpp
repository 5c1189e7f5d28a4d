#include "abstractregionfactory.h"

AbstractRegionFactory::AbstractRegionFactory(QObject *parent) : QObject(parent)
{ }
