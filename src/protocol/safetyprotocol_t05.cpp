/*
 * Turns protocol calls into queued requests and routes the replies to their handlers. Most
 * requests go through queueBuilt, which has the current command generator build the bytes, so
 * createCommandGenerator must have supplied one or they return false. Replies come back as signals
 * of the command object given to setProtocolCommand, and connectJudge ties each signal to a
 * handler that a sensor class can override. Muting and dual protection are kept here as well and
 * pushed on to the areas.
 */
#include "safetyprotocol_t05.h"

#include "settingsimagekey.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "protocol/commands/safetycommandgenerator_t05.h"
#include "protocol/commands/safetycommandgeneratorfactory.h"
#include "protocol/commands/safetyrequests.h"
#include "settings/mutingsetting.h"

SafetyProtocol_t05::SafetyProtocol_t05(int versionType, SensorModel model, QObject *parent)
    : SafetyProtocol(versionType, model, parent),
      m_factory(new SafetyCommandGeneratorFactory(this)),
      m_imageKey(settingsImageKey())
{ }

SafetyProtocol_t05::~SafetyProtocol_t05() = default;

void SafetyProtocol_t05::createCommandGenerator()
{
    // The generator depends on version type and model, so a change of either takes effect only
    // when this runs again.
    SafetyCommandGenerator *generator
        = m_factory ? m_factory->create(versionType(), model(), this) : nullptr;
    // The comparison keeps a generator alive if the factory hands back the current one. If no new
    // one is made, the old one is still deleted and the pointer becomes null, so later requests
    // return false.
    if (m_generator && m_generator != generator)
        delete m_generator;
    m_generator = generator;
}

SafetyCommandGenerator *SafetyProtocol_t05::commandGenerator() const
{
    return m_generator;
}

int SafetyProtocol_t05::firmwareAreas() const
{
    // The first message set numbers 32 areas, the later ones 128: a count past them would have
    // the read ask for areas the sensor does not hold.
    const auto *generator = qobject_cast<const SafetyCommandGenerator_t05 *>(m_generator.data());
    // The smaller count wins: for a model of 64 areas, a generator numbering 32 gives 32 and one
    // numbering 128 gives 64. With no generator, or one of another type, the cast yields null and
    // the model's count stands alone.
    return generator ? qMin(generator->userAreaCount(), modelAreas()) : modelAreas();
}

bool SafetyProtocol_t05::queueBuilt(
    const std::function<QByteArray(SafetyCommandGenerator &)> &build)
{
    SafetyCommandGenerator *generator = commandGenerator();
    // The builder runs at once and only when a generator exists, so callers may capture their
    // arguments by reference. False means either no generator or a request that queueRequest did
    // not accept.
    return generator && queueRequest(build(*generator));
}

bool SafetyProtocol_t05::shiftToNormalMode()
{
    return queueBuilt([](SafetyCommandGenerator &g) { return g.normalModeCommand(); });
}

bool SafetyProtocol_t05::readContaminationVersion()
{
    return queueBuilt([](SafetyCommandGenerator &g) { return g.contaminationVersionCommand(); });
}

bool SafetyProtocol_t05::readCollectionData(const QByteArray &argument)
{
    // Built by hand from the prefix and the argument as given, so this request works without a
    // generator.
    return queueRequest("CR" + argument);
}

bool SafetyProtocol_t05::clearErrorLog()
{
    return queueBuilt([](SafetyCommandGenerator &g) { return g.errorClearCommand(); });
}

bool SafetyProtocol_t05::readErrorLog()
{
    return queueBuilt([](SafetyCommandGenerator &g) { return g.errorLogReadCommand(); });
}

bool SafetyProtocol_t05::calculateCrc()
{
    return queueBuilt([](SafetyCommandGenerator &g) { return g.crcCalculationCommand(); });
}

bool SafetyProtocol_t05::clearDetectionLog()
{
    return queueBuilt([](SafetyCommandGenerator &g) { return g.detectionLogClearCommand(); });
}

bool SafetyProtocol_t05::readDetectionLog()
{
    return queueBuilt([](SafetyCommandGenerator &g) {
        return g.detectionLogReadCommand(SafetyCommandGenerator::DetectionLog);
    });
}

bool SafetyProtocol_t05::writeSensingSetting(SafetyData::SafetySensorSettings *settings)
{
    return queueBuilt(
        [settings](SafetyCommandGenerator &g) { return g.sensingWriteCommand(settings, false); });
}

bool SafetyProtocol_t05::writeCorrectionData(const QByteArray &data, const QVector<int> &values)
{
    return queueBuilt(
        [&](SafetyCommandGenerator &g) { return g.correctionDataWriteCommand(data, values); });
}

void SafetyProtocol_t05::setMutingSettings(const QList<MutingSetting *> &settings)
{
    // Held as QPointers: a setting deleted elsewhere turns into null and counts as off instead of
    // leaving a dangling pointer.
    QList<QPointer<MutingSetting>> stored;
    for (MutingSetting *setting : settings)
        stored.append(setting);
    if (stored != m_mutingSettings)
        m_mutingSettings = stored;
    // The flags are pushed on even when the list is the same, because a setting in it may have
    // been switched since the last call.
    const bool anyEnabled = isAnyMutingEnabled();
    if (AreaTableModel *model = areaModel()) {
        model->setMutingEnabled(anyEnabled);
        // The list position is the item number in the model, so a null entry keeps its place and
        // is shown as off: on, null, on switches item 1 off and leaves item 2 on.
        for (int i = 0; i < settings.size(); ++i)
            model->setMutingItemEnabled(i, settings.at(i) && settings.at(i)->enabled());
    }
    for (const QSharedPointer<AreaObject> &area : allAreas(2)) {
        if (area)
            area->setMutingEnabled(anyEnabled);
    }
}

bool SafetyProtocol_t05::isAnyMutingEnabled() const
{
    for (const QPointer<MutingSetting> &setting : m_mutingSettings) {
        if (setting && setting->enabled())
            return true;
    }
    return false;
}

void SafetyProtocol_t05::setDualProtection(bool enabled)
{
    m_dualProtection = enabled;
    for (const QSharedPointer<AreaObject> &area : allAreas(2)) {
        if (area)
            area->setDualProtectionEnabled(enabled);
    }
}

SafetyData::SafetyOperatingStatus SafetyProtocol_t05::parseStatusMap(const QByteArray &)
{
    // The default ignores the data and returns a fresh status; a sensor with a status map
    // overrides this, as the RTVQ does.
    return SafetyData::SafetyOperatingStatus();
}

void SafetyProtocol_t05::setProtocolCommand(SafetyProtocolCommand *command)
{
    // Done before the null check, so the frame format's errors and messages are connected even
    // when no command is given.
    connectFormat();
    if (!command)
        return;
    // The base takes over the command before its signals are connected: connectJudge counts on an
    // earlier judge's connections being gone by then, and connecting first could lose the new ones
    // too.
    SafetyProtocol::setProtocolCommand(command);
    connectJudge(command);
}

void SafetyProtocol_t05::connectFormat()
{
    AbstractProtocolFormat *frames = format();
    if (!frames)
        return;
    // setProtocolCommand can run repeatedly with the same format object. Without the unique flag
    // each run would add a connection, and one error would be reported several times.
    connect(frames, &AbstractProtocolFormat::errorDetected, this,
            &SafetyProtocol_t05::onFormatErrorDetected, Qt::UniqueConnection);
    connect(frames, &AbstractProtocolFormat::error, this, &SafetyProtocol_t05::error,
            Qt::UniqueConnection);
    connect(frames, &AbstractProtocolFormat::info, this, &SafetyProtocol_t05::info,
            Qt::UniqueConnection);
}

void SafetyProtocol_t05::connectJudge(SafetyProtocolCommand *command)
{
    using C = SafetyProtocolCommand;
    using P = SafetyProtocol_t05;
    // setCommand has dropped every connection of an earlier judge, this one's too.
    connect(command, &C::respTimeWriteCommandDone, this, &P::onRespTimeWriteCommandDone);
    // The pointers name this class's methods, but virtual ones dispatch to the sensor's override.
    // These plain connections would double if this ran twice for one command without the earlier
    // ones being dropped.
    connect(command, &C::edmReadCommandDone, this, &P::onEdmReadCommandReady);
    connect(command, &C::interlockReadCommandDone, this, &P::onInterlockReadCommandReady);
    connect(command, &C::refMoniReadCommandDone, this, &P::onRefMoniReadCommandReady);
    connect(command, &C::mutingReadCommandDone, this, &P::onMutingReadCommandReady);
    connect(command, &C::masSlaReadCommandDone, this, &P::onMasSlaReadCommandReady);
    connect(command, &C::encInputReadCommandDone, this, &P::onEncInputReadCommandReady);
    connect(command, &C::addressReadCommandDone, this, &P::onAddressReadCommandReady);
    connect(command, &C::respTimeReadCommandDone, this, &P::onRespTimeReadCommandDone);
    // Qt::UniqueConnection does not work with lambdas, so this one relies entirely on the earlier
    // connections having been dropped.
    connect(command, &C::nanoSegLaserOffReadCommandDone, this,
            [this](const QByteArray &data) { parseNanoSegLaserOff(data); });
    connect(command, &C::configIdReadCommandDone, this, &P::onConfigurationIdReadCommandReady);
    connect(command, &C::extendedEncoderReadCommandDone, this,
            &P::onExtendedEncoderReadCommandReady);
    connect(command, &C::extendedEncoder1ReadCommandDone, this,
            &P::onExtendedEncoder1ReadCommandReady);
    connect(command, &C::encoderReadCommandDone, this, &P::onEncoderReadCommandReady);
    connect(command, &C::error02ReadCommandDone, this, &P::onError02ReadCommandDone);
    connect(command, &C::errorDetected, this, &P::onCommandErrorDetected);
    connect(command, &C::warnAreaWriteCommandDone, this, &P::onWarnAreaWriteCommandDone);
    connect(command, &C::protAreaWriteCommandDone, this, &P::onProtAreaWriteCommandDone);
    connect(command, &C::settingWriteCommandDone, this, &P::onSettingWriteCommandDone);
    connect(command, &C::mutAreaWriteCommandDone, this, &P::onMutAreaWriteCommandDone);
    connect(command, &C::refAreaWriteCommandDone, this, &P::onRefAreaWriteCommandDone);
    connect(command, &C::settingWriteCommanderrorDetected, this, &P::parametersWriteFailed);
    connect(command, &C::areaWriteCommanderrorDetected, this, &P::areasWriteFailed);
    connect(command, &C::geneSettingReadCommandDone, this, &P::onSensingReadCommandReady);
    connect(command, &C::areaCountReadCommandDone, this, &P::onAreaCountReadCommandReady);
    connect(command, &C::udpReadCommandDone, this, &P::onUdpReadCommandReady);
    connect(command, &C::projInfoReadCommandDone, this, &P::onProjInfoReadCommandReady);
    connect(command, &C::slaveAddressCommandDone, this, &P::onSlaveAddressCommandReady);
    connect(command, &C::commentReadCommandDone, this, &P::onCommentReadCommandReady);
    connect(command, &C::auxOutputReadCommandDone, this, &P::onAuxiliaryOutputReadCommandReady);
    connect(command, &C::areaSeqReadCommandDone, this, &P::onAreaSeqReadCommandReady);
    connect(command, &C::areaSeq2ReadCommandDone, this, &P::onAreaSeq2ReadCommandReady);

    // From here on a repeated connect of the same signal and slot is refused by Qt rather than
    // added.
    const auto unique = Qt::UniqueConnection;
    connect(command, &C::warnAreaReadCommandDone, this, &P::onWarnAreaReadCommandDone, unique);
    connect(command, &C::protAreaReadCommandDone, this, &P::onProtAreaReadCommandDone, unique);
    connect(command, &C::mutAreaReadCommandDone, this, &P::onMutAreaReadCommandDone, unique);
    connect(command, &C::refAreaReadCommandDone, this, &P::onRefAreaReadCommandDone, unique);
    connect(command, &C::warningZoneReadDone, this, &P::onWarningZoneReadDone, unique);
    connect(command, &C::protectionZoneReadDone, this, &P::onProtectionZoneReadDone, unique);
    connect(command, &C::mutingZoneReadDone, this, &P::onMutingZoneReadDone, unique);
    connect(command, &C::referenceZoneReadDone, this, &P::onReferenceZoneReadDone, unique);
    connect(command, &C::encoderPatternCommentCommandDone, this,
            &P::onEncoderPatternCommentReadDone, unique);
    connect(command, &C::generalEncoderInputCommandDone, this,
            &P::onGeneralEncoderInputSettingReadDone, unique);
    connect(command, &C::encoder2InputSettingCommandDone, this, &P::onEncoder2InputSettingReadDone,
            unique);
    connect(command, &C::encoder4InputSettingCommandDone, this, &P::onEncoder4InputSettingReadDone,
            unique);
    // The signal carries the parameter type along with the data; the RTVQ's handler needs it to
    // find the patterns a reply covers.
    connect(command, &C::encoder1234VelocityCommandDone, this, &P::onEncoder1234VelocityReadDone,
            unique);
    connect(command, &C::encoderAngularVelocityCommandDone, this,
            &P::onEncoderAngularVelocityReadDone, unique);
    connect(command, &C::_2encoderVelocityCommandDone, this, &P::on2EncoderVelocityReadDone,
            unique);
    connect(command, &C::_4encoderVelocityCommandDone, this, &P::on4EncoderVelocityReadDone,
            unique);
    connect(command, &C::correctionDataWriteCommandDone, this, &P::correctionDataWriteCommandDone,
            unique);
}

QByteArray SafetyProtocol_t05::xorImageBytes(const QByteArray &bytes) const
{
    // Works on a copy of the same length. XOR with one key is its own inverse, so the same call
    // encodes and decodes: with a key of 0x0F, 0x41 becomes 0x4E and a second pass gives 0x41
    // again.
    QByteArray result = bytes;
    for (char &byte : result)
        byte = char(quint8(byte) ^ m_imageKey);
    return result;
}

QByteArray SafetyProtocol_t05::flashStartFrame()
{
    // Only builds and returns the frame; unlike the requests above, nothing is queued, so sending
    // it is up to the caller.
    return makeFrame(makeFlashStartCommand());
}
