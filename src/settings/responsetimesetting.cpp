/*
 * Backs two independent integer properties: each setter passes its field and the new value to
 * storeIfChanged and emits the matching signal, carrying that value, when the call returns true.
 */
#include "responsetimesetting.h"

#include "storeifchanged.h"

ResponseTimeSetting::ResponseTimeSetting(QObject *parent, int singleResponseTime,
                                         int dualResponseTime)
    : QObject(parent),
      m_singleResponseTime(singleResponseTime),
      m_dualResponseTime(dualResponseTime)
{ }

void ResponseTimeSetting::setSingleResponseTime(int value)
{
    if (storeIfChanged(m_singleResponseTime, value))
        emit singleResponseTimeChanged(value);
}

void ResponseTimeSetting::setDualResponseTime(int value)
{
    if (storeIfChanged(m_dualResponseTime, value))
        emit dualResponseTimeChanged(value);
}
