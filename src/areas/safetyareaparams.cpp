/*
 * Holds an area's plain values and announces each real change through one common signal, which
 * does not tell which value changed.
 */
#include "safetyareaparams.h"

SafetyAreaParams::SafetyAreaParams(QObject *parent) : QObject(parent)
{ }

void SafetyAreaParams::setComment(const QString &comment)
{
    // Setting an equal value stays silent, so a slot that writes the same value back causes no
    // loop.
    if (m_comment == comment)
        return;
    // Stored before the signal, so that a directly connected slot reads the new value.
    m_comment = comment;
    emit paramsChanged();
}

void SafetyAreaParams::setOnDelay(int onDelay)
{
    if (m_onDelay == onDelay)
        return;
    m_onDelay = onDelay;
    emit paramsChanged();
}

void SafetyAreaParams::setOffDelay(int offDelay)
{
    if (m_offDelay == offDelay)
        return;
    m_offDelay = offDelay;
    emit paramsChanged();
}

void SafetyAreaParams::setScanSkipCount(int count)
{
    if (m_scanSkipCount == count)
        return;
    m_scanSkipCount = count;
    emit paramsChanged();
}
