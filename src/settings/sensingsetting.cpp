/*
 * Stores the sensing values of a configuration and turns their codes into translated text. Each
 * setter writes one field and, except for the input mode, signals when the value really changed;
 * init() and the assignment operator write the fields directly, so whoever shows the values has to
 * read them again afterwards. The text functions are static and work on the code passed in, not on
 * a stored value, so they can also describe a code no object holds. They differ in how they treat
 * unknown codes: some return an empty string, others fall back to an entry.
 */
#include "sensingsetting.h"

#include "settingsmetatypes.h"
#include "settingtexts.h"
#include "storeifchanged.h"

namespace {
// Detection width codes grow with the firmware generations, so 40 mm comes after 150 mm.
struct DetectionWidth
{
    // Digits only, in millimetres; the text functions add the unit, so it stays outside the
    // translated text.
    const char *width;
    double distance; // metres, shown with the interface's decimal separator
};
// The position in this table is the code itself, so entries can only be appended: code 3 is 150 mm
// at 5.3 m and code 4 is 40 mm at 2.8 m. Sorting by width would change the meaning of codes
// already stored.
constexpr DetectionWidth DetectionWidths[] = {
    { "30", 2.1 }, { "50", 3.3 }, { "70", 5.3 }, { "150", 5.3 }, { "40", 2.8 },
};
// Follows the table, so an appended row widens the range checks below without further edits; now
// 5, for codes 0 to 4.
constexpr int DetectionWidthCount = int(sizeof(DetectionWidths) / sizeof(DetectionWidths[0]));
} // namespace

// The interlock list comes before the muting list here, while the members are declared the other
// way round. Both have the same type, so swapped arguments compile without a complaint.
SensingSetting::SensingSetting(QObject *parent, int minimumDetectionWidth, int activeAreas,
                               int areaInputDelay, int nFilter, int angleOffset,
                               SensorType sensorType, int maxMinimumDetectionWidth,
                               int maxActiveAreas, int auxOutput1, int auxOutput2,
                               const QList<bool> &interlockHardwareInputUsed,
                               const QList<bool> &mutingHardwareInputUsed, int contamiWarning,
                               InputModeType inputModeType)
    : QObject(parent),
      m_minimumDetectionWidth(minimumDetectionWidth),
      m_activeAreas(activeAreas),
      m_areaInputDelay(areaInputDelay),
      m_nFilter(nFilter),
      m_angleOffset(angleOffset),
      m_sensorType(sensorType),
      m_maxMinimumDetectionWidth(maxMinimumDetectionWidth),
      m_maxActiveAreas(maxActiveAreas),
      m_auxOutput1(auxOutput1),
      m_auxOutput2(auxOutput2),
      m_mutingHardwareInputUsed(mutingHardwareInputUsed),
      m_interlockHardwareInputUsed(interlockHardwareInputUsed),
      m_contamiWarning(contamiWarning),
      m_inputModeType(inputModeType)
{
    registerSettingsMetaTypes();
}

void SensingSetting::init()
{
    // Code 2 is 70 mm. The constructor's default is code 0, 30 mm, so a freshly built object and a
    // reset one differ in this field.
    m_minimumDetectionWidth = 2;
    m_activeAreas = 1;
    m_areaInputDelay = 0;
    m_nFilter = 0;
    m_angleOffset = 0;
    m_sensorType = Normal;
    m_maxMinimumDetectionWidth = 0;
    m_maxActiveAreas = 0;
    m_auxOutput1 = 0;
    m_auxOutput2 = 0;
    // One flag for each of two inputs, both off; the same two-entry shape as the constructor's
    // default.
    m_mutingHardwareInputUsed = { false, false };
    m_interlockHardwareInputUsed = { false, false };
    m_contamiWarning = 0;
    m_inputModeType = PairInputMode;
}

void SensingSetting::setMinimumDetectionWidth(int value)
{
    // The code is stored as given: it is not compared with m_maxMinimumDetectionWidth, so the
    // caller keeps it in range. Storing an equal value emits nothing, which also stops two objects
    // wired to each other from signalling in a loop.
    if (storeIfChanged(m_minimumDetectionWidth, value))
        emit minimumDetectionWidthChanged(value);
}

void SensingSetting::setAreaInputDelay(int value)
{
    if (storeIfChanged(m_areaInputDelay, value))
        emit areaInputDelayChanged(value);
}

void SensingSetting::setActiveAreas(int value)
{
    if (storeIfChanged(m_activeAreas, value))
        emit activeAreasChanged(value);
}

void SensingSetting::setNFilter(int value)
{
    if (storeIfChanged(m_nFilter, value))
        emit nFilterChanged(value);
}

void SensingSetting::setAngleOffset(int angleOffset)
{
    if (storeIfChanged(m_angleOffset, angleOffset))
        emit angleOffsetChanged(angleOffset);
}

void SensingSetting::setSensorType(SensorType sensorType)
{
    if (storeIfChanged(m_sensorType, sensorType))
        emit sensorTypeChanged(sensorType);
}

void SensingSetting::setMaxMinimumDetectionWidth(int maxMinimumDetectionWidth)
{
    if (storeIfChanged(m_maxMinimumDetectionWidth, maxMinimumDetectionWidth))
        emit maxMinimumDetectionWidthChanged(maxMinimumDetectionWidth);
}

void SensingSetting::setMaxActiveAreas(int maxActiveAreas)
{
    if (storeIfChanged(m_maxActiveAreas, maxActiveAreas))
        emit maxActiveAreasChanged(maxActiveAreas);
}

void SensingSetting::setAuxOutput1(int auxOutput1)
{
    if (storeIfChanged(m_auxOutput1, auxOutput1))
        emit auxOutput1Changed(auxOutput1);
}

void SensingSetting::setAuxOutput2(int auxOutput2)
{
    if (storeIfChanged(m_auxOutput2, auxOutput2))
        emit auxOutput2Changed(auxOutput2);
}

void SensingSetting::setMutingHardwareInputUsed(QList<bool> mutingHardwareInputUsed)
{
    // The whole list is compared, so a change of one flag sends the complete list, taken from the
    // member so that receivers get what the getter returns.
    if (storeIfChanged(m_mutingHardwareInputUsed, mutingHardwareInputUsed))
        emit mutingHardwareInputUsedChanged(m_mutingHardwareInputUsed);
}

void SensingSetting::setInterlockHardwareInputUsed(QList<bool> interlockHardwareInputUsed)
{
    if (storeIfChanged(m_interlockHardwareInputUsed, interlockHardwareInputUsed))
        emit interlockHardwareInputUsedChanged(m_interlockHardwareInputUsed);
}

void SensingSetting::setContamiWarningValue(int value)
{
    if (storeIfChanged(m_contamiWarning, value))
        emit contamiWarningChanged(value);
}

void SensingSetting::setInputModeType(InputModeType type)
{
    // Stored without a signal, as the class declares none for the input mode; code that depends on
    // it has to read inputModeType() again.
    m_inputModeType = type;
}

QString SensingSetting::detectionWidthText(int code)
{
    // Both ends are checked because the code indexes the table directly: 4 gives "40 [mm]", while
    // -1 and 5 give an empty string.
    if (code < 0 || code >= DetectionWidthCount)
        return QString();
    return QStringLiteral("%1 [mm]").arg(QLatin1String(DetectionWidths[code].width));
}

QString SensingSetting::detectionWidthAndDistanceText(int code)
{
    // Only the upper end returns empty; a negative code is raised to 0 below and reads as 30 mm
    // with 2.1 m.
    if (code >= DetectionWidthCount)
        return QString();
    const DetectionWidth &entry = DetectionWidths[qMax(code, 0)];
    // Each arg() fills only its own piece before the pieces are joined, so a percent sign in the
    // translation cannot be taken for a placeholder. Code 1 gives "50 [mm] (Max protection
    // distance: 3.3 [m])" where the decimal separator is a point.
    return QStringLiteral("%1 [mm] (").arg(QLatin1String(entry.width))
        + tr("Max protection distance")
        + QStringLiteral(": %1 [m])").arg(shownNumber(entry.distance, 'f', 1));
}

QString SensingSetting::maxProtectionDistanceText(const int &code)
{
    // Unlike the other texts, a negative code reads as the farthest distance.
    double distance = 5.3;
    // Only the codes whose distance is not 5.3 m need the table: 0 gives 2.1, 1 gives 3.3 and 4
    // gives 2.8. Codes 2 and 3 have 5.3 there as well, and unknown codes keep it too. A new width
    // with another distance must be added to this test, or it reads as 5.3 m.
    if (code == 0 || code == 1 || code == 4)
        distance = DetectionWidths[code].distance;
    return tr("Max protection distance")
        + QStringLiteral(": %1 m").arg(shownNumber(distance, 'f', 1));
}

QString SensingSetting::areaInputDelayText(int code)
{
    // Out-of-range codes are clamped to the ends instead of giving an empty text: -1 reads as 30
    // ms and anything above 3 as 2 seconds.
    if (code <= 0)
        return QStringLiteral("30 ") + tr("[ms]");
    if (code == 1)
        return QStringLiteral("120 ") + tr("[ms]");
    if (code == 2)
        return QStringLiteral("270 ") + tr("[ms]");
    if (code == 3)
        return QStringLiteral("1 ") + tr("[sec]");
    return QStringLiteral("2 ") + tr("[sec]");
}

QString SensingSetting::zoneCombinationText(bool dualProtection)
{
    return dualProtection ? tr("Protection1, 2") : tr("Protection1 + Warning1, 2");
}

QString SensingSetting::displayDirectionText(bool upsideDown)
{
    return upsideDown ? tr("Upside down") : tr("Normal");
}

QString SensingSetting::contamiWarningText(int level)
{
    switch (level) {
    case 1:
        return tr("Medium");
    case 2:
        return tr("High");
    // Level 0 and every unknown level read as low.
    default:
        return tr("Low");
    }
}

QString SensingSetting::inputModeTypeText(int type)
{
    // Only the fixed mode's value is tested, so any other number reads as pair input mode.
    return type == FixedInputMode ? tr("Fixed Input Mode") : tr("Pair Input Mode");
}

QString SensingSetting::auxOutputText(int code, bool resetRequest, bool muting, int output)
{
    switch (code) {
    case 0:
        // The flags count only for code 0, where the output has no signal of its own selected.
        // Reset request wins when both are set: output 2 with both flags gives "Reset Request2".
        // With code 1 the text is "Error" whatever the flags say.
        if (resetRequest)
            return tr("Reset Request") + QString::number(output);
        if (muting)
            return tr("Muting Output") + QString::number(output);
        return tr("None");
    case 1:
        return tr("Error");
    case 2:
        return tr("Window contamination error");
    case 3:
        return tr("Window contamination warning");
    case 4:
        return tr("Synchronous signal");
    case 5:
        return tr("Low temperature error at power-on");
    default:
        return QString();
    }
}

QString SensingSetting::auxOutput1Text(int code, bool resetRequest, bool muting)
{
    // Fixes the number that is appended to the reset request and muting texts; the choice of text
    // is the same for both outputs.
    return auxOutputText(code, resetRequest, muting, 1);
}

QString SensingSetting::auxOutput2Text(int code, bool resetRequest, bool muting)
{
    return auxOutputText(code, resetRequest, muting, 2);
}

QString SensingSetting::sectionLabel()
{
    // Translated on each call, so a label fetched after a language change is in the new language,
    // while a string kept from before stays in the old one.
    return tr("Sensing settings");
}

QString SensingSetting::minDetectionWidthLabel()
{
    return tr("Min detection width");
}

QString SensingSetting::activeAreasLabel()
{
    return tr("Active areas");
}

QString SensingSetting::operationModeLabel()
{
    return tr("Operation mode");
}

QString SensingSetting::areaInputDelayLabel()
{
    return tr("Area input delay");
}

QString SensingSetting::laserOffModeLabel()
{
    return tr("Laser off mode");
}

QString SensingSetting::segmentDisplayLabel()
{
    return tr("7 segment display");
}

QString SensingSetting::lcdLabel()
{
    return tr("LCD");
}

QString SensingSetting::contaminationWarningLabel()
{
    return tr("Contamination warning");
}

QString SensingSetting::areaInputModeLabel()
{
    return tr("Area Input Mode");
}

QString SensingSetting::auxiliaryOutputLabel(int output)
{
    return QStringLiteral("%1%2").arg(tr("Auxiliary output")).arg(output);
}

SensingSetting &SensingSetting::operator=(const SensingSetting &other)
{
    if (this == &other)
        return *this;
    // Every member is listed by hand because QObject cannot be copied; a new field has to be added
    // here as well as in init() and the constructor, or it silently keeps its old value.
    m_minimumDetectionWidth = other.m_minimumDetectionWidth;
    m_activeAreas = other.m_activeAreas;
    m_areaInputDelay = other.m_areaInputDelay;
    m_nFilter = other.m_nFilter;
    m_angleOffset = other.m_angleOffset;
    m_sensorType = other.m_sensorType;
    m_maxMinimumDetectionWidth = other.m_maxMinimumDetectionWidth;
    m_maxActiveAreas = other.m_maxActiveAreas;
    m_auxOutput1 = other.m_auxOutput1;
    m_auxOutput2 = other.m_auxOutput2;
    m_mutingHardwareInputUsed = other.m_mutingHardwareInputUsed;
    m_interlockHardwareInputUsed = other.m_interlockHardwareInputUsed;
    m_contamiWarning = other.m_contamiWarning;
    m_inputModeType = other.m_inputModeType;
    return *this;
}
