/*
 * Keeps the reference monitoring values and words them for display. Setters emit when
 * storeIfChanged() returns true; init() and assignment write the fields directly.
 * responseTimeText() takes a plain code rather than the stored value, so it also serves callers
 * without an object and codes that have no enumerator.
 */
#include "referencemonitorsetting.h"

#include "sensortypeinformation.h"
#include "settingsmetatypes.h"
#include "storeifchanged.h"

ReferenceMonitorSetting::ReferenceMonitorSetting(QObject *parent, bool enabled, int tolerance,
                                                 ResponseTimeType responseTime,
                                                 bool responseTimeVisible)
    : QObject(parent),
      m_enabled(enabled),
      m_tolerance(tolerance),
      m_responseTime(responseTime),
      m_responseTimeVisible(responseTimeVisible)
{
    // Done at construction, thus before this object can emit any of its signals.
    registerSettingsMetaTypes();
}

// Matches the constructor's defaults; connected views must read the values again.
void ReferenceMonitorSetting::init()
{
    m_enabled = false;
    m_tolerance = INITIAL_REF_MONI_TOLERANCE;
    m_responseTime = OneSecond;
    m_responseTimeVisible = false;
}

void ReferenceMonitorSetting::setEnabled(bool enabled)
{
    if (storeIfChanged(m_enabled, enabled))
        emit enabledChanged(enabled);
}

void ReferenceMonitorSetting::setTolerance(int tolerance)
{
    if (storeIfChanged(m_tolerance, tolerance))
        emit toleranceChanged(tolerance);
}

void ReferenceMonitorSetting::setResponseTime(ResponseTimeType responseTime)
{
    if (storeIfChanged(m_responseTime, responseTime))
        emit responseTimeChanged(responseTime);
}

void ReferenceMonitorSetting::setResponseTimeVisible(bool responseTimeVisible)
{
    if (storeIfChanged(m_responseTimeVisible, responseTimeVisible))
        emit responseTimeVisibleChanged(responseTimeVisible);
}

// The model matters for code 1 only; other codes ignore it.
QString ReferenceMonitorSetting::responseTimeText(int code, int model)
{
    if (code == OneSecond)
        return tr("1 sec");
    if (code == ActiveResponseTime) {
        if (model == SensorTypeInformation::RTVQ)
            return tr("Same as off-response time of Protection Zone1");
        return tr("Off response time");
    }
    // Code 2 gives 80 ms and code 67 gives 2030 ms. Codes 0 and 1 have returned above, so the
    // formula never sees them.
    if (code >= 2 && code <= 67)
        return QStringLiteral("%1 %2").arg(code * 30 + 20).arg(tr("ms"));
    // Negative codes and those above 67 have no text; a caller can test for the empty string.
    return QString();
}

// The line break stays outside the translated strings, so a translation cannot drop it.
QString ReferenceMonitorSetting::applicationNoteText()
{
    return tr("For access protection (vertical) application, the reference segments should be "
              "configured on each side such that displacements are detected easily.")
        + QLatin1Char('\n') + tr("Refer to user's manual for detail.");
}

QString ReferenceMonitorSetting::sectionLabel()
{
    return tr("Reference monitor settings");
}

QString ReferenceMonitorSetting::toleranceLabel()
{
    return tr("Tolerance");
}

QString ReferenceMonitorSetting::responseTimeLabel()
{
    return tr("Response time");
}

// A new field needs a line here and in init().
ReferenceMonitorSetting &ReferenceMonitorSetting::operator=(const ReferenceMonitorSetting &other)
{
    if (this == &other)
        return *this;
    m_enabled = other.m_enabled;
    m_tolerance = other.m_tolerance;
    m_responseTime = other.m_responseTime;
    m_responseTimeVisible = other.m_responseTimeVisible;
    return *this;
}
