/*
 * Declares an abstract QObject that callers hold by pointer while a derived class supplies the
 * operations. Requests are virtual calls, many of them answering with a bool, and changes of the
 * link come back as signals. The mode enum is also declared to Qt's metatype system here, which
 * the constructor completes at run time.
 */
#ifndef KSENSOR_H
#define KSENSOR_H

#include "converter.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <array>

// Forward declarations are enough because the interface uses these types only through pointers;
// code that looks inside them needs their own headers.
class AreaObject;
class KConnection;
class KltInformation;
namespace SafetyData {
class SafetySensorSettings;
}

// What the application asks of a connected sensor, whatever speaks to it: the link, the scan
// stream, configuration transfer, modes, password, defaults, logs and checksum.
class KSensor : public QObject
{
    Q_OBJECT
public:
    enum SensorErrorType {
        StatusError = 0,
        CommandLengthError = 1,
        ParameterWrong = 2,
        MismatchAreaCrc = 3,
        UnknownSubHeader = 4,
        UnknownCommand = 5,
        // Lies below the error codes, which begin at 0. Zero is therefore StatusError, and a plain
        // test for zero does not mean success.
        NoError = -1
    };
    Q_ENUM(SensorErrorType)
    enum MeasurementType { DISTANCE_ONLY = 0, DISTANCE_AND_INTENISITY = 1 };
    Q_ENUM(MeasurementType)
    enum MeasurementEchoType { SINGLE_ECHO = 0, MULTI_ECHO = 1 };
    Q_ENUM(MeasurementEchoType)
    enum ActionMode {
        NormalMode = 0, // measures and switches its outputs
        SettingMode = 1 // accepts configuration writes
    };
    Q_ENUM(ActionMode)

    using AreaList = QVector<QSharedPointer<AreaObject>>;

    explicit KSensor(QObject *parent = nullptr);

    virtual QString errorString() const = 0;
    virtual Converter converter() const = 0;
    virtual bool open(const char *device, long baudOrPort) = 0;
    virtual void setConnection(KConnection *con) = 0;
    virtual void unsetConnection() = 0;
    virtual KConnection *connection() const = 0;
    virtual void close() = 0;
    virtual bool isConnected() const = 0;
    virtual void startMeasurement() = 0;
    virtual void pauseMeasurement() = 0;
    virtual void setMeasurmentType(MeasurementType type) = 0;
    virtual bool requestMeasurementData() = 0;
    virtual bool isMeasurementRunning() const = 0;
    // Nothing in the interface makes this the negation of isNormalMode(), so ask for the mode that
    // is needed instead of inverting the other answer.
    virtual bool isSettingMode() const = 0;
    virtual bool isNormalMode() const = 0;
    virtual std::array<double, 4> scanTransform() const = 0;
    virtual KltInformation *information() = 0;
    virtual bool writeConfiguration(const AreaList &areas,
                                    SafetyData::SafetySensorSettings *settings)
        = 0;
    virtual bool startFlashWrite() = 0;
    virtual bool completeFlashWrite() = 0;
    virtual bool confirmFlashWrite() = 0;
    virtual bool discardFlashWrite() = 0;
    virtual bool shiftToNormalMode() = 0;
    virtual bool shiftToSettingMode(const QString &password) = 0;
    virtual bool changePassword(const QString &password) = 0;
    virtual bool setDefaultParameters(const QByteArray &data) = 0;
    virtual bool clearErrorLog() = 0;
    virtual bool readErrorLog() = 0;
    virtual bool calculateCrc() = 0;
    virtual bool clearDetectionLog() = 0;
    virtual bool readDetectionLog(int index) = 0;
    virtual void readConfiguration() = 0;

Q_SIGNALS:
    void connected();
    void disconnected();
    // The link went down without being asked to (peer closed, cable pulled).
    void connectionFailed();
};

// Has to follow the class at global scope, because the macro specialises a Qt template for the
// finished enum type.
Q_DECLARE_METATYPE(KSensor::ActionMode)

#endif // KSENSOR_H
