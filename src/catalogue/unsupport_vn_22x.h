#ifndef UNSUPPORT_VN_22X_H
#define UNSUPPORT_VN_22X_H

#include "unsupport_vn_21x.h"

// VN firmware 2.2.x: the rules of 2.1.x.
class UnSupport_VN_22X : public UnSupport_VN_21X
{
    Q_OBJECT

public:
    explicit UnSupport_VN_22X(QObject *parent = nullptr);
};

#endif // UNSUPPORT_VN_22X_H
