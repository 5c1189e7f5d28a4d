#ifndef UNSUPPORT_VN_10X_H
#define UNSUPPORT_VN_10X_H

#include "unsupport_vn_100.h"

// VN firmware 1.0.x: dual protection works with master/slave.
class UnSupport_VN_10X : public UnSupport_VN_100
{
    Q_OBJECT

public:
    explicit UnSupport_VN_10X(QObject *parent = nullptr);
};

#endif // UNSUPPORT_VN_10X_H
