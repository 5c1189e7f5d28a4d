#ifndef UNSUPPORT_VN_100_H
#define UNSUPPORT_VN_100_H

#include "unsupport_zeb_05_vn.h"

// VN firmware 1.0.0: the rules of the oldest VN firmware.
class UnSupport_VN_100 : public UnSupport_ZEB_05_VN
{
    Q_OBJECT

public:
    explicit UnSupport_VN_100(QObject *parent = nullptr);
};

#endif // UNSUPPORT_VN_100_H
