/*
 * Declares the sensing part of a sensor configuration: plain values with getters and setters, plus
 * static functions that name the codes. Most values are also Qt properties with a change signal,
 * so they can be reached by name and bound to; the contamination warning and the input mode are
 * reachable only through their own methods. Setters report changes one field at a time, whereas
 * init() and assignment replace all values in silence. The object does no range checking, so
 * keeping codes within the sensor's limits is up to its callers.
 */
#ifndef SENSINGSETTING_H
#define SENSINGSETTING_H

#include <QList>
#include <QObject>
#include <QString>

// The sensing parameters of a configuration. Codes are the sensor's own numbers; the static
// texts say what they mean.
class SensingSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int minimumDetectionWidth READ minimumDetectionWidth WRITE setMinimumDetectionWidth
                   NOTIFY minimumDetectionWidthChanged)
    Q_PROPERTY(int activeAreas READ activeAreas WRITE setActiveAreas NOTIFY activeAreasChanged)
    Q_PROPERTY(
        int areaInputDelay READ areaInputDelay WRITE setAreaInputDelay NOTIFY areaInputDelayChanged)
    Q_PROPERTY(int nFilter READ nFilter WRITE setNFilter NOTIFY nFilterChanged)
    Q_PROPERTY(int angleOffset READ angleOffset WRITE setAngleOffset NOTIFY angleOffsetChanged)
    Q_PROPERTY(SensorType sensorType READ sensorType WRITE setSensorType NOTIFY sensorTypeChanged)
    Q_PROPERTY(int maxMinimumDetectionWidth READ maxMinimumDetectionWidth WRITE
                   setMaxMinimumDetectionWidth NOTIFY maxMinimumDetectionWidthChanged)
    Q_PROPERTY(
        int maxActiveAreas READ maxActiveAreas WRITE setMaxActiveAreas NOTIFY maxActiveAreasChanged)
    Q_PROPERTY(int auxOutput1 READ auxOutput1 WRITE setAuxOutput1 NOTIFY auxOutput1Changed)
    Q_PROPERTY(int auxOutput2 READ auxOutput2 WRITE setAuxOutput2 NOTIFY auxOutput2Changed)
    Q_PROPERTY(QList<bool> mutingHardwareInputUsed READ mutingHardwareInputUsed WRITE
                   setMutingHardwareInputUsed NOTIFY mutingHardwareInputUsedChanged)
    Q_PROPERTY(QList<bool> interlockHardwareInputUsed READ interlockHardwareInputUsed WRITE
                   setInterlockHardwareInputUsed NOTIFY interlockHardwareInputUsedChanged)

public:
    // The underlying type is fixed to int and the values are written out, so the numbers stay put
    // if an enumerator is added.
    enum SensorType : int { Normal = 0, Small = 1 };
    // Makes the enum known to the meta-object system, so the sensorType property can be read and
    // written with its enumerator names.
    Q_ENUM(SensorType)
    enum InputModeType : int { PairInputMode = 0, FixedInputMode = 1 };
    // No property uses this enum; the registration still gives access to its names through the
    // meta-object.
    Q_ENUM(InputModeType)
    // The largest detection width code each firmware generation accepts.
    enum SENSING_DEFAULT_VALUE {
        // These are codes, not millimetres: 2 admits 30, 50 and 70 mm, 3 adds 150 mm, and 4 adds
        // 40 mm.
        Max_MinDetectWidth_Ver1_0_X = 2,
        Max_MinDetectWidth_Ver2_0_X = 3,
        Max_MinDetectWidth_Ver2_1_X = 4
    };

    // Every argument has a default, so this is also the default constructor; explicit keeps a bare
    // QObject pointer from turning into a setting. A parent, if given, deletes the object with
    // itself.
    explicit SensingSetting(QObject *parent = nullptr, int minimumDetectionWidth = 0,
                            int activeAreas = 1, int areaInputDelay = 0, int nFilter = 0,
                            int angleOffset = 0, SensorType sensorType = Normal,
                            int maxMinimumDetectionWidth = 0, int maxActiveAreas = 0,
                            int auxOutput1 = 0, int auxOutput2 = 0,
                            const QList<bool> &interlockHardwareInputUsed = { false, false },
                            const QList<bool> &mutingHardwareInputUsed = { false, false },
                            int contamiWarning = 0, InputModeType inputModeType = PairInputMode);

    int minimumDetectionWidth() const { return m_minimumDetectionWidth; }
    int activeAreas() const { return m_activeAreas; }
    int areaInputDelay() const { return m_areaInputDelay; }
    int nFilter() const { return m_nFilter; }
    int angleOffset() const { return m_angleOffset; }
    SensorType sensorType() const { return m_sensorType; }
    int maxMinimumDetectionWidth() const { return m_maxMinimumDetectionWidth; }
    int maxActiveAreas() const { return m_maxActiveAreas; }
    int auxOutput1() const { return m_auxOutput1; }
    int auxOutput2() const { return m_auxOutput2; }
    // Returns a copy of the list, so changing a flag in the result leaves the setting alone; pass
    // the changed list to the setter instead.
    QList<bool> mutingHardwareInputUsed() const { return m_mutingHardwareInputUsed; }
    QList<bool> interlockHardwareInputUsed() const { return m_interlockHardwareInputUsed; }
    int contamiWarning() const { return m_contamiWarning; }
    InputModeType inputModeType() const { return m_inputModeType; }

    // Returns an empty string for a code outside the width table, so a caller can tell an unknown
    // code from a known one.
    static QString detectionWidthText(int code);
    static QString detectionWidthAndDistanceText(int code);
    // Always returns a text, with 5.3 m for unknown codes, so it cannot serve to check whether a
    // code is valid.
    static QString maxProtectionDistanceText(const int &code);
    static QString areaInputDelayText(int code);
    static QString zoneCombinationText(bool dualProtection);
    // The flag is supplied by the caller; this class holds no display direction itself.
    static QString displayDirectionText(bool upsideDown);
    static QString contamiWarningText(int level);
    static QString inputModeTypeText(int type);
    // Code 0 depends on both flags, which the caller has to supply because they are not part of
    // this class; an unknown code gives an empty string.
    static QString auxOutputText(int code, bool resetRequest, bool muting, int output);
    static QString auxOutput1Text(int code, bool resetRequest, bool muting);
    static QString auxOutput2Text(int code, bool resetRequest, bool muting);

    // Row labels and titles shared by the setting sheets and the printed report.
    static QString sectionLabel();
    static QString minDetectionWidthLabel();
    static QString activeAreasLabel();
    static QString operationModeLabel();
    static QString areaInputDelayLabel();
    static QString laserOffModeLabel();
    static QString segmentDisplayLabel();
    static QString lcdLabel();
    static QString contaminationWarningLabel();
    static QString areaInputModeLabel();
    // "Auxiliary output" directly followed by the output number.
    static QString auxiliaryOutputLabel(int output);

    // Copies the values only: parent, name and connections stay; emits nothing.
    SensingSetting &operator=(const SensingSetting &other);

signals:
    void minimumDetectionWidthChanged(int minimumDetectionWidth);
    void activeAreasChanged(int activeAreas);
    void areaInputDelayChanged(int areaInputDelay);
    void nFilterChanged(int nFilter);
    void angleOffsetChanged(int angleOffset);
    void sensorTypeChanged(SensorType sensorType);
    void maxMinimumDetectionWidthChanged(int maxMinimumDetectionWidth);
    void maxActiveAreasChanged(int maxActiveAreas);
    void auxOutput1Changed(int auxOutput1);
    void auxOutput2Changed(int auxOutput2);
    void mutingHardwareInputUsedChanged(QList<bool> mutingHardwareInputUsed);
    void interlockHardwareInputUsedChanged(QList<bool> interlockHardwareInputUsed);
    // Sent by setContamiWarningValue(); no property names it as its notifier, so it has to be
    // connected directly.
    void contamiWarningChanged(int value);

public slots:
    // Restores the defaults in place, so pointers and connections to the object stay valid.
    void init();
    void setMinimumDetectionWidth(int value);
    void setAreaInputDelay(int value);
    void setActiveAreas(int value);
    void setNFilter(int value);
    void setAngleOffset(int angleOffset);
    void setSensorType(SensorType sensorType);
    void setMaxMinimumDetectionWidth(int maxMinimumDetectionWidth);
    void setMaxActiveAreas(int maxActiveAreas);
    void setAuxOutput1(int auxOutput1);
    void setAuxOutput2(int auxOutput2);
    void setMutingHardwareInputUsed(QList<bool> mutingHardwareInputUsed);
    void setInterlockHardwareInputUsed(QList<bool> interlockHardwareInputUsed);
    // Takes the level that contamiWarningText() names: 1 is medium, 2 is high, and other values
    // read as low.
    void setContamiWarningValue(int value);
    void setInputModeType(InputModeType type);

private:
    // An index into the width table of the text functions, not a width: 2 stands for 70 mm.
    int m_minimumDetectionWidth;
    int m_activeAreas;
    // A code, not a time: 1 stands for 120 ms and 3 for one second.
    int m_areaInputDelay;
    int m_nFilter;
    int m_angleOffset;
    SensorType m_sensorType;
    int m_maxMinimumDetectionWidth;
    int m_maxActiveAreas;
    // Code 0 leaves the output's text to the reset request and muting flags; codes 1 to 5 name a
    // signal by themselves.
    int m_auxOutput1;
    int m_auxOutput2;
    // Two entries by default and after init(), but the setter accepts a list of any length, so
    // check the size before indexing.
    QList<bool> m_mutingHardwareInputUsed;
    QList<bool> m_interlockHardwareInputUsed;
    int m_contamiWarning;
    InputModeType m_inputModeType;
};

#endif // SENSINGSETTING_H
