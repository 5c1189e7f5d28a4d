#ifndef UNSUPPORT_VN_20X_H
#define UNSUPPORT_VN_20X_H

#include "unsupport_vn_10x.h"

// VN firmware 2.0.x: detection widths up to 150 mm, laser-off mode, the upside-down display,
// any encoder error tolerance and speed range, and scan skipping.
class UnSupport_VN_20X : public UnSupport_VN_10X
{
    Q_OBJECT

public:
    explicit UnSupport_VN_20X(QObject *parent = nullptr);
};

#endif // UNSUPPORT_VN_20X_H
