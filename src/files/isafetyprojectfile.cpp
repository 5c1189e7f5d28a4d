/*
 * Registers the error type on construction, before the object can emit it through a queued
 * connection.
 */
#include "isafetyprojectfile.h"

ISafetyProjectFile::ISafetyProjectFile(QObject *parent) : QObject(parent)
{
    FileErrorResponse::registerMetaType();
}
