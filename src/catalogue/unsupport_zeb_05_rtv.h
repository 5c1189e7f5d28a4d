#ifndef UNSUPPORT_ZEB_05_RTV_H
#define UNSUPPORT_ZEB_05_RTV_H

#include "unsupport_vn_24x.h"

// RTV: 32 encoder patterns, no master/slave coupling and no EDM; also used for an RTV version
// code without a checker.
class UnSupport_ZEB_05_RTV : public UnSupport_VN_24X
{
    Q_OBJECT

public:
    explicit UnSupport_ZEB_05_RTV(QObject *parent = nullptr);
};

#endif // UNSUPPORT_ZEB_05_RTV_H
