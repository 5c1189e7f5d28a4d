#ifndef GENERATORSHORTNAME_H
#define GENERATORSHORTNAME_H

#include "protocol/commands/safetycommandgenerator.h"

// The protocol sources name the generator's group and command enumerations on almost every
// line; one short name, declared here once, keeps those tables readable.
using G = SafetyCommandGenerator;

#endif // GENERATORSHORTNAME_H
