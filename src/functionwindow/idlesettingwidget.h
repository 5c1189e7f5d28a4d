#ifndef IDLESETTINGWIDGET_H
#define IDLESETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"

// A page that edits nothing: it holds the place of a function whose editor is not built yet.
// Its save writes nothing, so the window's save-and-reload cycle leaves that function's fields at
// their defaults: the window must not edit real configurations while a page is still idle.
class IdleSettingWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    explicit IdleSettingWidget(QWidget *parent = nullptr) : ISensorSettingWidget(parent) { }

    void load(SafetyData::SafetySensorSettings *) override { }
    void save(SafetyData::SafetySensorSettings *) override { }
    void applyDefinition(const QJsonObject &) override { }
};

#endif // IDLESETTINGWIDGET_H
