#ifndef WIRECONNECTIONDIALOG_H
#define WIRECONNECTIONDIALOG_H

#include "settings/sensortypeinformation.h"

#include <QDialog>
#include <QJsonObject>

// Stand-in for the wiring dialog until it is built: the interface the main window drives.
class WireConnectionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WireConnectionDialog(QWidget *parent = nullptr);

    virtual void updateSensorModelComboBox(const QJsonObject &sensorList) { Q_UNUSED(sensorList) }

public Q_SLOTS:
    virtual void modelSelectionChanged(SensorTypeInformation::SensorModel model) { Q_UNUSED(model) }
};

#endif // WIRECONNECTIONDIALOG_H
