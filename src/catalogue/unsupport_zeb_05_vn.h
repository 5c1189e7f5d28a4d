#ifndef UNSUPPORT_ZEB_05_VN_H
#define UNSUPPORT_ZEB_05_VN_H

#include "abstractcheckunsupportsettings.h"

// The rules of the oldest VN firmware; also used for a VN version code without a checker.
class UnSupport_ZEB_05_VN : public AbstractCheckUnSupportSettings
{
    Q_OBJECT

public:
    explicit UnSupport_ZEB_05_VN(QObject *parent = nullptr);
};

#endif // UNSUPPORT_ZEB_05_VN_H
