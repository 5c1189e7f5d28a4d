#ifndef PINASSIGNWIDGET_H
#define PINASSIGNWIDGET_H

#include "catalogue/firmwareprofile.h"

#include <QList>
#include <QWidget>

class AbstractPinAassignModel;

namespace SafetyData {
class SafetySensorSettings;
}
namespace Ui {
class PinAssignWidget;
}

// Shows how the model of its firmware profile is wired for one configuration: the wire table
// of a hard-wired model, or the connector pins and process-data bits of an EtherCAT model.
// It owns the configuration it is handed.
class PinAssignWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PinAssignWidget(QWidget *parent = nullptr,
                             const FirmwareProfile &profile = FirmwareProfile());
    ~PinAssignWidget() override;

    // The profile whose model the next updateProductModels shows.
    void setFirmwareProfile(const FirmwareProfile &profile) { m_profile = profile; }

    void updateProductModels();
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);

    QList<AbstractPinAassignModel *> models() const { return m_models; }
    SafetyData::SafetySensorSettings *sensorSettings() const { return m_settings; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void clearModels();

    Ui::PinAssignWidget *ui;
    FirmwareProfile m_profile;
    QList<AbstractPinAassignModel *> m_models;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
};

#endif // PINASSIGNWIDGET_H
