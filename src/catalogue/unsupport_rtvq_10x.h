#ifndef UNSUPPORT_RTVQ_10X_H
#define UNSUPPORT_RTVQ_10X_H

#include "abstractcheckunsupportsettings.h"

// RTVQ, every firmware: full area resolution, up to 32 encoder patterns without input E, no
// master/slave coupling and no EDM.
class UnSupport_RTVQ_10X : public AbstractCheckUnSupportSettings
{
    Q_OBJECT

public:
    explicit UnSupport_RTVQ_10X(QObject *parent = nullptr);
};

#endif // UNSUPPORT_RTVQ_10X_H
