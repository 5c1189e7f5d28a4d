#ifndef UNSUPPORT_VN_21X_H
#define UNSUPPORT_VN_21X_H

#include "unsupport_vn_20x.h"

// VN firmware 2.1.x: every detection width and the active reference monitor response time.
class UnSupport_VN_21X : public UnSupport_VN_20X
{
    Q_OBJECT

public:
    explicit UnSupport_VN_21X(QObject *parent = nullptr);
};

#endif // UNSUPPORT_VN_21X_H
