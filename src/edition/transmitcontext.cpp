/*
 * Stores the shared sensor and description, emitting changed() only after the new value is in
 * place, so a slot that reads back gets it.
 */
#include "transmitcontext.h"

#include "link/kconnection.h"
#include "protocol/safetysensor.h"

SafetySensor *TransmitContext::sensor() const
{
    return m_sensor;
}

void TransmitContext::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensor = sensor;
    emit changed();
}

void TransmitContext::setFileModel(const QJsonObject &model)
{
    m_fileModel = model;
    emit changed();
}

bool TransmitContext::flag(const char *key, bool fallback) const
{
    // A missing key or a non-boolean value, such as the string "true", gives the fallback.
    const QJsonValue value = m_fileModel.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}
