/*
 * Hands the parent on to the project file base and does nothing more.
 */
#include "isafetymeasurefile.h"

ISafetyMeasureFile::ISafetyMeasureFile(QObject *parent) : ISafetyProjectFile(parent)
{ }
