#ifndef SENSORTYPEINFORMATION_H
#define SENSORTYPEINFORMATION_H

#include <QObject>

// The model codes of the sensor family, as the catalogue and every protocol use them.
class SensorTypeInformation
{
    Q_GADGET
public:
    enum SensorModel { UnknownModel = -1, VN = 0, RTV = 1, VNQ = 2, RTVQ = 3 };
    Q_ENUM(SensorModel)
};

#endif // SENSORTYPEINFORMATION_H
