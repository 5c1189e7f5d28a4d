#ifndef AREASETTINGS_H
#define AREASETTINGS_H

#include "areaobject.h"
#include "areapreview.h"

#include <QPainterPath>

class AbstractRegionFactory;

// What a new row of the area table takes from its table: the table holds these values once
// and a row reads them in one step (AreaTableItem's constructor), in the order its areas need.
struct AreaSettings
{
    AbstractRegionFactory *regionFactory = nullptr;
    int id = 0;
    int maxUndoSize = UndoRedoSupport::DefaultMaximum;
    QPainterPath fieldOfView;
    int resolution = 0;
    int regionCount = 0;
    bool dualProtection = false;
    int versionType = -1;
    SensorTypeInformation::SensorModel model = SensorTypeInformation::UnknownModel;
    double minRange = 0.0;
    double maxRange = 0.0;
    int minDetectionWidth = 0;
    bool mutingEnabled = false;
    int onDelay = AreaObject::DefaultOnDelay;
    int offDelay = AreaObject::DefaultOffDelay;
    // The previews of both versions.
    double rotationOffset = 0.0;
    bool mirrored = false;
    AreaPreview::DisabledCondition previewDisabledCondition;
};

#endif // AREASETTINGS_H
