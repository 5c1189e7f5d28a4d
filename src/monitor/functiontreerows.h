#ifndef FUNCTIONTREEROWS_H
#define FUNCTIONTREEROWS_H

#include "settings/sensortypeinformation.h"

#include <QCoreApplication>
#include <QHash>
#include <QVariant>
#include <QVector>

class AreaObject;
class AreaTableModel;
class FunctionItem;
namespace SafetyData {
class SafetySensorSettings;
}

// The rows of the monitor's function tree: which show, with which captions and value texts.
// Built from the settings, the profile's visibility flags (keys in lower case) and the model.
class FunctionTreeRows
{
    // The texts belong to the function tree's model.
    Q_DECLARE_TR_FUNCTIONS(FunctionModel)
public:
    FunctionTreeRows(const SafetyData::SafetySensorSettings &settings,
                     const QHash<QString, bool> &flags, SensorTypeInformation::SensorModel model);

    // The Sensing and Function rows with theirs, and the Area configuration row, under root.
    void addSettingRows(FunctionItem *root, int protectionCount) const;
    // The zones of one area, with their response times, under the Area configuration row.
    void addAreaRows(FunctionItem *configuration, const AreaObject &area) const;

    // The most protection zones of any area the table holds.
    static int mostProtectionZones(const AreaTableModel *model);
    static bool flagOf(const QHash<QString, bool> &flags, const QString &name);

    // Value texts of the rows.
    static QString enabledText(bool enabled);
    static QString minDetectionWidthText(int index);
    static QString areaInputDelayText(int index);
    static QString contaminationWarningText(int value);
    static QString currentDeviceText(int device);
    QString responseTimeText(int scans) const;

private:
    static FunctionItem *addRow(FunctionItem *parent, const QString &name,
                                const QVariant &value = QVariant());
    bool shows(const char *flag) const;
    void addSensingRows(FunctionItem *sensing) const;
    void addFunctionRows(FunctionItem *function, int protectionCount) const;
    void addProtectionGroup(FunctionItem *parent, const QString &name,
                            const QVector<bool> &enabled) const;
    void addResponseTimeRows(FunctionItem *parent, int onDelay, int offDelay) const;

    const SafetyData::SafetySensorSettings &m_settings;
    const QHash<QString, bool> &m_flags;
    SensorTypeInformation::SensorModel m_model;
};

#endif // FUNCTIONTREEROWS_H
