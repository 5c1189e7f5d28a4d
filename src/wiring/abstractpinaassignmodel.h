#ifndef ABSTRACTPINAASSIGNMODEL_H
#define ABSTRACTPINAASSIGNMODEL_H

#include <QObject>
#include <QPointer>

namespace SafetyData {
class SafetySensorSettings;
}

// Turns one sensor configuration into the rows of a table somebody else owns. The model only
// reads the configuration, and only while it rebuilds.
class AbstractPinAassignModel : public QObject
{
    Q_OBJECT
public:
    explicit AbstractPinAassignModel(QObject *parent = nullptr);

    // Concrete models call this first and then rebuild their whole table.
    virtual void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    // Rebuilds from the configuration last given, with the texts of the current language.
    virtual void update();

protected:
    // Guarded, so that a configuration deleted behind the model's back reads as none.
    QPointer<SafetyData::SafetySensorSettings> m_settings;
};

#endif // ABSTRACTPINAASSIGNMODEL_H
