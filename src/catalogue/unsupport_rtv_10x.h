/*
 * Adds nothing to its base class but a constructor, which sets the rules.
 */
#ifndef UNSUPPORT_RTV_10X_H
#define UNSUPPORT_RTV_10X_H

#include "unsupport_zeb_05_rtv.h"

// RTV firmware 1.0.x.
class UnSupport_RTV_10X : public UnSupport_ZEB_05_RTV
{
    Q_OBJECT

public:
    explicit UnSupport_RTV_10X(QObject *parent = nullptr);
};

#endif // UNSUPPORT_RTV_10X_H
