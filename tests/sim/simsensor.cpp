#include "simsensor.h"

SimSensor::SimSensor(const SimFixture &fixture, QObject *parent)
    : QObject(parent)
    , m_fixture(fixture)
    , m_generation(SimGeneration::find(fixture.generation))
{
    if (!m_generation)
        m_generation = SimGeneration::find(SimGeneration::names().first());
    m_safetyHandlers = {
        {"VR", &SimSensor::versionRead},  {"SW", &SimSensor::settingWrite},
        {"SR", &SimSensor::settingRead},  {"NM", &SimSensor::normalMode},
        {"SM", &SimSensor::settingMode},  {"UW", &SimSensor::passwordChange},
        {"FS", &SimSensor::acknowledge},  {"FE", &SimSensor::acknowledge},
        {"EC", &SimSensor::acknowledge},  {"DS", &SimSensor::defaults},
    };
    m_sharpHandlers = {
        {"IN", &SimSensor::deviceInformation}, {"CR", &SimSensor::valueRead},
        {"CW", &SimSensor::valueWrite},        {"CL", &SimSensor::valueList},
        {"GT", &SimSensor::measurementBlock},  {"PD", &SimSensor::valueWriteMode},
        {"PE", &SimSensor::valueNormalMode},
    };
    m_password = fixture.password;
    reset();
}

void SimSensor::reset()
{
    m_records.clear();
    for (auto it = m_generation->recordLengths.begin(); it != m_generation->recordLengths.end();
         ++it)
        m_records.insert(it.key(), QByteArray(it.value(), '0'));
    for (auto it = m_fixture.records.begin(); it != m_fixture.records.end(); ++it)
        m_records.insert(it.key(), it.value());
    m_values = m_fixture.values;
}

SimFault SimSensor::takeFault(const QByteArray &payload)
{
    for (SimFault &fault : m_faults) {
        if (!fault.matches(payload))
            continue;
        const SimFault taken = fault;
        if (fault.count > 0)
            --fault.count;
        return taken;
    }
    return SimFault();
}

SimReply SimSensor::respond(SimFraming::Kind kind, const QByteArray &payload)
{
    m_requests.append(payload);
    emit requestReceived(payload);
    const auto &table = kind == SimFraming::Safety ? m_safetyHandlers : m_sharpHandlers;
    const Handler handler = table.value(payload.left(2));
    return handler ? (this->*handler)(payload) : SimReply();
}

QByteArray SimSensor::record(const QByteArray &subHeader) const
{
    return m_records.value(subHeader);
}

void SimSensor::setRecord(const QByteArray &subHeader, const QByteArray &data)
{
    m_records.insert(subHeader, data);
}

int SimSensor::indexOfValue(const QByteArray &name) const
{
    for (int i = 0; i < m_values.size(); ++i) {
        if (m_values.at(i).name == name)
            return i;
    }
    return -1;
}

QByteArray SimSensor::value(const QByteArray &name) const
{
    const int index = indexOfValue(name);
    return index < 0 ? QByteArray() : m_values.at(index).value;
}

SimReply SimSensor::shortReply(const QByteArray &payload, const QByteArray &status)
{
    return SimReply::make(SimFraming::Safety, payload, status);
}

SimReply SimSensor::sharpReply(const QByteArray &command, const QByteArray &status,
                               const QByteArray &text)
{
    return SimReply::make(SimFraming::Sharp, command, status, text);
}

SimReply SimSensor::versionRead(const QByteArray &payload)
{
    const QByteArray subHeader = payload.mid(2, 2);
    if (subHeader == "42" && !m_fixture.answersAppVersion)
        return SimReply();
    const QList<QByteArray> texts = {m_fixture.product, m_fixture.firmware, m_password,
                                     m_fixture.sensorType, "00000000", m_fixture.serial,
                                     m_fixture.versionExtra};
    QList<QByteArray> fields;
    for (int i = 0; i < texts.size() && i < m_generation->versionFieldWidths.size(); ++i) {
        const int width = m_generation->versionFieldWidths.at(i);
        fields.append(texts.at(i).left(width).leftJustified(width, ' '));
    }
    return SimReply::make(SimFraming::Safety, "VR" + subHeader, m_fixture.versionStatus,
                          fields.join(','));
}

SimReply SimSensor::settingWrite(const QByteArray &payload)
{
    const QByteArray subHeader = payload.mid(2, 2);
    const QByteArray data = payload.mid(4);
    if (!m_records.contains(subHeader))
        return shortReply("SW" + subHeader, m_generation->unknownRecordStatus);
    if (data.size() != m_records.value(subHeader).size())
        return shortReply(payload, m_generation->wrongLengthStatus);
    m_records.insert(subHeader, data);
    return shortReply(payload, m_generation->okStatus);
}

SimReply SimSensor::settingRead(const QByteArray &payload)
{
    const QByteArray subHeader = payload.mid(2, 2);
    if (!m_records.contains(subHeader))
        return shortReply("SR" + subHeader, m_generation->unknownRecordStatus);
    return SimReply::make(SimFraming::Safety, "SR" + subHeader, m_generation->okStatus,
                          m_records.value(subHeader));
}

SimReply SimSensor::normalMode(const QByteArray &payload)
{
    m_settingMode = false;
    return shortReply(payload, m_generation->okStatus);
}

SimReply SimSensor::settingMode(const QByteArray &payload)
{
    if (payload.mid(2) != m_password)
        return shortReply(payload, m_generation->refusedPasswordStatus);
    m_settingMode = true;
    return shortReply(payload, m_generation->okStatus);
}

SimReply SimSensor::passwordChange(const QByteArray &payload)
{
    m_password = payload.mid(4, 8);
    return shortReply(payload, m_generation->okStatus);
}

SimReply SimSensor::acknowledge(const QByteArray &payload)
{
    return shortReply(payload, m_generation->okStatus);
}

SimReply SimSensor::defaults(const QByteArray &payload)
{
    reset();
    return shortReply(payload.left(4).leftJustified(4, '0'), m_generation->okStatus);
}

SimReply SimSensor::deviceInformation(const QByteArray &)
{
    const QList<QByteArray> parts = {
        "PRODUCT,S=" + m_fixture.product,
        "FIRMWARE,S=" + m_fixture.firmware,
        "SERIAL,S=" + m_fixture.serial,
    };
    return sharpReply("IN", m_generation->okStatus, ":" + parts.join(':'));
}

SimReply SimSensor::valueRead(const QByteArray &payload)
{
    const QByteArray name = payload.mid(2);
    const int index = indexOfValue(name);
    if (index < 0)
        return sharpReply("CR", m_generation->unknownValueStatus);
    return sharpReply("CR", m_generation->okStatus, ":" + name + "=" + m_values.at(index).value);
}

SimReply SimSensor::valueWrite(const QByteArray &payload)
{
    const QByteArray text = payload.mid(2);
    const int equals = text.indexOf('=');
    const int index = equals < 0 ? -1 : indexOfValue(text.left(equals));
    if (index < 0)
        return sharpReply("CW", m_generation->unknownValueStatus);
    m_values[index].value = text.mid(equals + 1);
    return sharpReply("CW", m_generation->okStatus);
}

SimReply SimSensor::valueList(const QByteArray &)
{
    QList<QByteArray> parts;
    for (const SimFixture::Value &value : qAsConst(m_values))
        parts.append(value.name + "," + value.type.left(1)
                     + QByteArray::number(value.width).rightJustified(2, '0'));
    return sharpReply("CL", m_generation->okStatus, ":" + parts.join(':'));
}

SimReply SimSensor::measurementBlock(const QByteArray &)
{
    QByteArray values;
    for (int i = 0; i < m_fixture.gtPairs; ++i) {
        values += QByteArray::number(0x0100 + i, 16).toUpper().rightJustified(4, '0');
        values += QByteArray::number(0x1000 + i, 16).toUpper().rightJustified(4, '0');
    }
    return sharpReply("GT", m_generation->okStatus,
                      ":" + m_fixture.gtFirstText + ":" + m_fixture.gtSecondText + ":" + values);
}

SimReply SimSensor::valueWriteMode(const QByteArray &)
{
    m_valueWriteMode = true;
    return sharpReply("PD", m_generation->okStatus);
}

SimReply SimSensor::valueNormalMode(const QByteArray &)
{
    m_valueWriteMode = false;
    return sharpReply("PE", m_generation->okStatus);
}
