#ifndef ISENSORSETTINGWIDGET_H
#define ISENSORSETTINGWIDGET_H

#include <QWidget>

class FirmwareProfile;
class QJsonObject;
namespace SafetyData {
class SafetySensorSettings;
}

// A setting page: configured from the catalogue, loaded from and saved into a configuration,
// and told when its window closes. Its signals tell the owner what its last change affects.
class ISensorSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ISensorSettingWidget(QWidget *parent = nullptr);

    // Shows the configuration; the caller keeps ownership.
    virtual void load(SafetyData::SafetySensorSettings *settings) = 0;
    // Writes every field the page edits, whatever the target held before.
    virtual void save(SafetyData::SafetySensorSettings *settings) = 0;
    // May come before any load, and again whenever the model or firmware changes.
    virtual void applyDefinition(const QJsonObject &settingEditionModel) = 0;
    // The firmware the page edits for, from whoever hosts it, before its definition; a page
    // whose behaviour does not depend on the model ignores it.
    virtual void setFirmwareProfile(const FirmwareProfile &profile) { Q_UNUSED(profile) }

    // The suffix of a function group's title.
    static QString enableStateText(bool enabled);

public slots:
    virtual void windowCloseEvent();

signals:
    void updatePinAssign();
    void changeDependenceSettings();
    void changeDependenceAreaSettings();
    void forceChangeSettings();
    void windowCloseSignal();
};

#endif // ISENSORSETTINGWIDGET_H
