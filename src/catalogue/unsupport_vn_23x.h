#ifndef UNSUPPORT_VN_23X_H
#define UNSUPPORT_VN_23X_H

#include "unsupport_vn_22x.h"

// VN firmware 2.3.x: 4 or 8 encoder patterns, the second four on input E.
class UnSupport_VN_23X : public UnSupport_VN_22X
{
    Q_OBJECT

public:
    explicit UnSupport_VN_23X(QObject *parent = nullptr);
};

#endif // UNSUPPORT_VN_23X_H
