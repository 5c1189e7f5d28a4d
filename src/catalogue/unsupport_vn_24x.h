#ifndef UNSUPPORT_VN_24X_H
#define UNSUPPORT_VN_24X_H

#include "unsupport_vn_23x.h"

// VN firmware 2.4.x: auxiliary output codes up to 4, independent communication-error settings,
// the independent check, and dual protection with the encoder input.
class UnSupport_VN_24X : public UnSupport_VN_23X
{
    Q_OBJECT

public:
    explicit UnSupport_VN_24X(QObject *parent = nullptr);
};

#endif // UNSUPPORT_VN_24X_H
