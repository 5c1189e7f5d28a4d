/*
 * Keeps the muting values and turns codes into display text. The sequence, the time difference and
 * the periods are small codes, not seconds or minutes, and the static text functions word a code
 * without needing an object. Setters pass on any int without a range check, and the text functions
 * have an answer for every int. Only setters emit, when storeIfChanged() returns true.
 */
#include "mutingsetting.h"

#include "settingsmetatypes.h"
#include "storeifchanged.h"

MutingSetting::MutingSetting(QObject *parent, bool enabled, int inputSequence,
                             int inputTimeDifference, int maximumMutingPeriod,
                             int maximumOverridePeriod, bool visible)
    : QObject(parent),
      m_enabled(enabled),
      m_inputSequence(inputSequence),
      m_inputTimeDifference(inputTimeDifference),
      m_maximumMutingPeriod(maximumMutingPeriod),
      m_maximumOverridePeriod(maximumOverridePeriod),
      m_visible(visible)
{
    // A copy can skip this call, since its chain of sources starts with an object built here.
    registerSettingsMetaTypes();
}

// The copy gets no parent, so whoever creates it owns it; signal connections are not taken over
// either.
MutingSetting::MutingSetting(const MutingSetting &other)
    : QObject(nullptr),
      m_enabled(other.m_enabled),
      m_inputSequence(other.m_inputSequence),
      m_inputTimeDifference(other.m_inputTimeDifference),
      m_maximumMutingPeriod(other.m_maximumMutingPeriod),
      m_maximumOverridePeriod(other.m_maximumOverridePeriod),
      m_visible(other.m_visible)
{ }

// Code 0 is the shortest choice, not zero time: 1 sec for the time difference and 1 min for both
// periods.
void MutingSetting::init()
{
    m_enabled = false;
    m_inputSequence = 0;
    m_inputTimeDifference = 0;
    m_maximumMutingPeriod = 0;
    m_maximumOverridePeriod = 0;
    m_visible = false;
}

void MutingSetting::setEnabled(bool enabled)
{
    if (storeIfChanged(m_enabled, enabled))
        emit enabledChanged(enabled);
}

void MutingSetting::setInputSequence(int inputSequence)
{
    if (storeIfChanged(m_inputSequence, inputSequence))
        emit inputSequenceChanged(inputSequence);
}

void MutingSetting::setInputTimeDifference(int inputTimeDifference)
{
    if (storeIfChanged(m_inputTimeDifference, inputTimeDifference))
        emit inputTimeDifferenceChanged(inputTimeDifference);
}

void MutingSetting::setMaximumMutingPeriod(int maximumMutingPeriod)
{
    if (storeIfChanged(m_maximumMutingPeriod, maximumMutingPeriod))
        emit maximumMutingPeriodChanged(maximumMutingPeriod);
}

void MutingSetting::setMaximumOverridePeriod(int maximumOverridePeriod)
{
    if (storeIfChanged(m_maximumOverridePeriod, maximumOverridePeriod))
        emit maximumOverridePeriodChanged(maximumOverridePeriod);
}

void MutingSetting::setVisible(bool visible)
{
    if (storeIfChanged(m_visible, visible))
        emit visibleChanged(visible);
}

QString MutingSetting::inputSourceText(bool hardwareInput)
{
    return hardwareInput ? tr("Use hardware IO") : tr("Use EtherCAT communication");
}

// Only code 1 reverses the order; any other value reads as the ascending order.
QString MutingSetting::inputSequence12Text(int code)
{
    return code == 1 ? tr("MUTING2 - MUTING1") : tr("MUTING1 - MUTING2");
}

QString MutingSetting::inputSequence34Text(int code)
{
    return code == 1 ? tr("MUTING4 - MUTING3") : tr("MUTING3 - MUTING4");
}

QString MutingSetting::inputTimeDifferenceText(int code)
{
    // Codes 0, 1, 2 and 3 give 1, 3, 5 and 10 seconds. Negative codes fall to the first, codes
    // above 3 to the last.
    const char *seconds = code <= 0 ? "1 " : code == 1 ? "3 " : code == 2 ? "5 " : "10 ";
    // Only the unit is translated; the space between number and unit comes from the literal above.
    return QLatin1String(seconds) + tr("[sec]");
}

QString MutingSetting::maximumMutingPeriodText(int code)
{
    // Tested first because the chain below would read code 3 as 12 minutes.
    if (code > 2)
        return tr("Unlimited");
    const char *minutes = code <= 0 ? "1 " : code == 1 ? "6 " : "12 ";
    return QLatin1String(minutes) + tr("[min]");
}

QString MutingSetting::maximumOverridePeriodText(int code)
{
    // There is no unlimited choice here: code 3 and above stay at 12 minutes, unlike in
    // maximumMutingPeriodText().
    const char *minutes = code <= 0 ? "1 " : code == 1 ? "6 " : "12 ";
    return QLatin1String(minutes) + tr("[min]");
}

QString MutingSetting::sectionLabel()
{
    return tr("Muting settings");
}

QString MutingSetting::inputSequenceLabel()
{
    return tr("Muting input sequence");
}

QString MutingSetting::inputIntervalLabel()
{
    return tr("Time interval between inputs");
}

QString MutingSetting::maxMutingPeriodLabel()
{
    return tr("Maximum muting period");
}

QString MutingSetting::maxOverridePeriodLabel()
{
    return tr("Maximum override period");
}

QString MutingSetting::overrideSignalLabel()
{
    //: %1 names the input signal, as printed on the sensor's cable.
    return tr("%1 signal").arg(QStringLiteral("MUTING/OVERRIDE"));
}

// A new field needs a line here, in the copy constructor and in init().
MutingSetting &MutingSetting::operator=(const MutingSetting &other)
{
    if (this == &other)
        return *this;
    m_enabled = other.m_enabled;
    m_inputSequence = other.m_inputSequence;
    m_inputTimeDifference = other.m_inputTimeDifference;
    m_maximumMutingPeriod = other.m_maximumMutingPeriod;
    m_maximumOverridePeriod = other.m_maximumOverridePeriod;
    m_visible = other.m_visible;
    return *this;
}
