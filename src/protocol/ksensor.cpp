/*
 * Registers the action mode by name, so queued signals can carry it.
 */
#include "ksensor.h"

KSensor::KSensor(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<KSensor::ActionMode>("KSensor::ActionMode");
}
