#ifndef SETTINGSMETATYPES_H
#define SETTINGSMETATYPES_H

// Registers the value records of the settings model, their enumerations and the containers that
// their signals carry, so that they travel through queued signals and QVariant. Safe to call
// any number of times; every record constructor calls it.
void registerSettingsMetaTypes();

#endif // SETTINGSMETATYPES_H
