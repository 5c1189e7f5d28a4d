#ifndef SENSORTYPEINFORMATION_H
#define SENSORTYPEINFORMATION_H

#include <QObject>

// The model codes of the sensor family, as the catalogue and every protocol use them.
class SensorTypeInformation
{
    Q_GADGET
public:
    // A fixed underlying type: any int converts to it without undefined behaviour.
    enum SensorModel : int { UnknownModel = -1, VN = 0, RTV = 1, VNQ = 2, RTVQ = 3 };
    Q_ENUM(SensorModel)

    // The model of a code from outside (catalogue, file, reply); UnknownModel for a code that
    // names none.
    static SensorModel modelOfCode(int code)
    {
        return code >= VN && code <= RTVQ ? SensorModel(code) : UnknownModel;
    }
};

#endif // SENSORTYPEINFORMATION_H
