/*
 * Fills a settings object with the neutral values a report shows when no real configuration is
 * there. The object is reset first and then its parts are overwritten one after another; a part
 * that is null is skipped without affecting the rest. The encoder part needs lists of matching
 * length, which are built from the constants and the helper below.
 */
#include "reportblankconfiguration.h"

#include "settings/auxiliarysetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/generalsetting.h"
#include "settings/interlocksetting.h"
#include "settings/ipaddresssetting.h"
#include "settings/mutingsetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"

namespace {
// Length of the per-pattern encoder lists and of the outer band speed lists; these have to agree,
// as entries belong together by index.
const int blankEncoderPatterns = 8;
const int blankEncoderBands = 128;
const long blankStaticSpeed = 2000;
// Bands past the first carry the "no band" speed.
const long blankUnusedBandSpeed = 32767;

// Builds one identical list per pattern. For first = -2000 each of the 8 lists holds -2000
// followed by 127 times 32767.
QList<QList<long>> blankEncoderBandSpeeds(long first)
{
    QList<long> bands;
    bands << first;
    for (int band = 1; band < blankEncoderBands; ++band)
        bands << blankUnusedBandSpeed;
    QList<QList<long>> patterns;
    for (int pattern = 0; pattern < blankEncoderPatterns; ++pattern)
        patterns << bands;
    return patterns;
}
} // namespace

void ReportBlankConfiguration::apply(SafetyData::SafetySensorSettings *settings, const QDate &today)
{
    if (!settings)
        return;
    // The reset has to come before the setters, so that the values below are laid over it and are
    // not lost.
    settings->init();
    if (GeneralSetting *general = settings->generalSetting()) {
        general->setDate(today.toString(QStringLiteral("yyyy/MM/dd")));
        general->setProductID(QStringLiteral("Undefined"));
        general->setUserName(QStringLiteral("Undefined"));
    }
    if (SensingSetting *sensing = settings->sensingSetting()) {
        sensing->setMinimumDetectionWidth(0);
        sensing->setAreaInputDelay(0);
    }
    if (IPAddressSetting *address = settings->ipAddressSetting()) {
        address->setIpAddress(QStringLiteral("192.168.0.10"));
        address->setSubnetMask(QStringLiteral("255.255.255.0"));
        address->setDefaultGateway(QStringLiteral("192.168.0.1"));
    }
    if (AuxiliarySetting *auxiliary = settings->auxiliarySetting()) {
        auxiliary->setWarning1Enabled(true);
        auxiliary->setWarning2Enabled(true);
        auxiliary->setDualProtectionEnabled(false);
    }
    // mid(0, 2) yields at most two entries and accepts a shorter list. The copied list holds
    // pointers, so the setters reach the settings' own objects; further interlocks stay as init()
    // left them.
    for (InterlockSetting *interlock : settings->interlockSettings().mid(0, 2)) {
        if (!interlock)
            continue;
        interlock->setEnabled(false);
        interlock->setStartRestartMode(InterlockSetting::SRMode(0));
        interlock->setDelay(0);
    }
    if (ReferenceMonitorSetting *reference = settings->referenceMonitorSetting()) {
        reference->setEnabled(false);
        reference->setTolerance(100);
        reference->setResponseTime(ReferenceMonitorSetting::OneSecond);
    }
    // The same limit applies here: the first two entries are changed, fewer if the list is
    // shorter.
    for (MutingSetting *muting : settings->mutingSettings().mid(0, 2)) {
        if (!muting)
            continue;
        muting->setEnabled(false);
        muting->setInputSequence(0);
        muting->setInputTimeDifference(0);
        muting->setMaximumMutingPeriod(0);
        muting->setMaximumOverridePeriod(0);
    }
    if (EncoderInputSetting *encoder = settings->encoderInputSetting()) {
        encoder->setEnabled(false);
        encoder->setEncoderPulse(QList<int> { 50, 50 });
        encoder->setErrorTolerance(0);
        // The vector constructor repeats one value for each pattern, and toList() turns the result
        // into the list type the setter takes.
        encoder->setUseType(QVector<UseType>(blankEncoderPatterns, NotUsed).toList());
        encoder->setStaticArea(QVector<int>(blankEncoderPatterns, 0).toList());
        encoder->setSpeedMonitorChecked(QVector<bool>(blankEncoderPatterns, true).toList());
        encoder->setStaticSpeedLow(QVector<long>(blankEncoderPatterns, -blankStaticSpeed).toList());
        encoder->setStaticSpeedHigh(QVector<long>(blankEncoderPatterns, blankStaticSpeed).toList());
        // The outer list itself is empty, so there is no entry for a pattern, unlike in the speed
        // lists around it.
        encoder->setEncoderAreas(QList<QList<int>>());
        // Band 0 of each pattern spans -2000 to 2000, the same as the static limits. The other
        // bands hold 32767 as both low and high speed.
        encoder->setSpeedLow(blankEncoderBandSpeeds(-blankStaticSpeed));
        encoder->setSpeedHigh(blankEncoderBandSpeeds(blankStaticSpeed));
    }
}
