#ifndef AREATABLEITEM_H
#define AREATABLEITEM_H

#include "abstractareatableitem.h"
#include "areaobject.h"
#include "areapreview.h"
#include "areasettings.h"

#include <functional>
#include <QFlags>
#include <QPainterPath>
#include <QSharedPointer>

// One row of the area table: the project's version of an area (local) beside the version last
// read from or written to the sensor (remote), each with its preview, and the row's error and
// force-valid flags. Settings reach one or both versions as the type mask selects.
//
// A preview is made when it is first asked for (a view paints the row): a table of many rows
// that are never shown holds none. The sensor's version is never edited by hand and takes no
// undo snapshots of its own.
class AreaTableItem : public AbstractAreaTableItem
{
    Q_OBJECT
    Q_PROPERTY(bool error READ error WRITE setError NOTIFY errorChanged)
public:
    enum AreaType { LocalAreaType = 1, RemoteAreaType = 2, AllAreaType = 255 };
    Q_ENUM(AreaType)
    Q_DECLARE_FLAGS(AreaTypes, AreaType)

    // Drawing resolution: 0 (and any unknown value) full, 1 half, 2 quarter.
    using AreaResolutionType = int;

    AreaTableItem(QObject *parent, AbstractRegionFactory *factory);
    // A row of an area table, laid out from the table's settings in one batch.
    AreaTableItem(QObject *parent, const AreaSettings &settings);
    ~AreaTableItem() override;

    QSharedPointer<AreaObject> area(AreaType type) const;
    // Made at the first call (see the class comment).
    QSharedPointer<AreaPreview> preview(AreaType type) const;
    bool hasPreview(AreaType type) const;
    QString content(AreaType type) const;
    QString label(AreaType type) const;
    int id(AreaType type) const;
    bool isEnabled(AreaType type) const;
    bool isNoLaserArea(AreaType type) const;
    bool isEmptyArea(AreaType type) const;
    bool isRegionChanged(AreaType type) const;
    bool canUndo(AreaType type) const;
    bool canRedo(AreaType type) const;

    // The two versions differ (as whole texts).
    bool isChanged() const;
    bool isValid() const;
    bool error() const { return m_error; }
    bool isForceValid() const { return m_forceValid; }

public Q_SLOTS:
    void setFieldOfView(const QPainterPath &field, AreaTypes type = AllAreaType);
    void setWarningRange(double range, AreaTypes type = AllAreaType);
    void setProtectionRange(double range, AreaTypes type = AllAreaType);
    void setMinDetectionWidth(int value, AreaTypes type = AllAreaType);
    void setDefaultMinDetectionWidth(int value, AreaTypes type = AllAreaType);
    void setIsRainFilter(bool isEnable, AreaTypes type = AllAreaType);
    void setMaxRange(double range, AreaTypes type = AllAreaType);
    void setMinRange(double range, AreaTypes type = AllAreaType);
    void setTolerance(int tolerance, AreaTypes type = AllAreaType);
    void setMutingEnabled(bool enabled, AreaTypes type = AllAreaType);
    void setMutingItemEnabled(int index, bool enabled, AreaTypes type = AllAreaType);
    void setDualProtectionEnabled(bool enabled, AreaTypes type = AllAreaType);
    void setMasterSlaveEnabled(bool enabled, AreaTypes type = AllAreaType);
    void setVersionType(int versionType, SensorTypeInformation::SensorModel model,
                        AreaTypes type = AllAreaType);
    void setCurrentDevice(bool index, AreaTypes type = AllAreaType);
    void setSlaveOutputsUsed(bool enabled, AreaTypes type = AllAreaType);
    void setVNCompatibleModeEnabled(bool enabled, AreaTypes type = AllAreaType);
    void setScanSkipCount(int count, AreaTypes type = AllAreaType);
    void setAreaType(AreaObject::AreaType areaType, AreaTypes type = AllAreaType);
    // The type as part of the row's layout: both histories start again at it.
    void loadAreaType(AreaObject::AreaType areaType);
    void setLabel(const QString &label, AreaTypes type = AllAreaType);
    void setEnabled(bool enabled, AreaTypes type = AllAreaType);
    void setOnDelay(int delay, AreaTypes type = AllAreaType);
    void setOffDelay(int delay, AreaTypes type = AllAreaType);
    void setNoLaserAreaNumber(int id, AreaTypes type = AllAreaType);
    void setChangeState(bool state, AreaTypes type = AllAreaType);
    void setSupportsDetached(bool state, AreaTypes type = AllAreaType);
    void setRegionCount(int count, AreaTypes type = AllAreaType);
    void setRegionParametersModel(AreaTypes type = AllAreaType);
    void setMaxUndoSize(int value, AreaTypes type = AllAreaType);
    void undo(AreaTypes type = AllAreaType);
    void redo(AreaTypes type = AllAreaType);
    void resetUndoOperation(AreaTypes type = AllAreaType);
    void beginUpdate(AreaTypes type = AllAreaType);
    void endUpdate(AreaTypes type = AllAreaType);

    void setRegionFactory(AbstractRegionFactory *factory, AreaTypes type = AllAreaType);
    void reset(AreaTypes type);
    // Loads a text into the selected versions; each keeps its own area number, and each
    // history starts again at the loaded text.
    void setContent(const QString &text, AreaTypes type = AllAreaType);
    // The same load from another area's state, without its text.
    void setContentState(const AreaContentState &state, AreaTypes type = AllAreaType);
    // The same as an edit (a paste or a drop): the history records it.
    void editContent(const QString &text, AreaTypes type = AllAreaType);
    void setResolution(AreaResolutionType resolution, AreaTypes type = AllAreaType);
    void setPreviewDisabledCondition(const AreaPreview::DisabledCondition &func,
                                     AreaTypes type = AllAreaType);
    void setRotationOffset(double offset, AreaTypes type = AllAreaType);
    void setMirrored(bool state, AreaTypes type = AllAreaType);
    // The zones' labels in the current language (a preview, once made, sees to its area).
    void updateTranslation();

    // Renumbers the selected versions; every area but the reference area is enabled.
    void setId(int index, AreaTypes type = AllAreaType);
    void setForceValid(bool enabled);
    void setError(bool error);
    // The sensor now holds the project's version (its comment and scan skip count too).
    void localToRemoteArea();
    // The project's changes are discarded (its comment and scan skip count too).
    void remoteToLocalArea();

Q_SIGNALS:
    void areaChanged(AreaTableItem::AreaType type);
    void undoStackChanged(AreaTableItem::AreaType type);
    // The user changed the project's version of the area (AreaObject::edited).
    void localAreaEdited();
    void previewChanged(AreaTableItem::AreaType type);
    void errorChanged(bool error);

private:
    // Calls f on the selected versions, local first.
    void forLocalFirst(AreaTypes type, const std::function<void(AreaObject *)> &f) const;
    // Calls f on the selected versions, remote first.
    void forRemoteFirst(AreaTypes type, const std::function<void(AreaObject *)> &f) const;
    static void copyKeepingEnabled(AreaObject &target, const AreaObject &source);
    // The two versions of a zone that hold the same steps keep one array of them.
    void shareEqualSteps();
    // What a preview is made with, kept for the preview until it exists.
    struct PreviewSettings
    {
        double rotationOffset = 0.0;
        bool mirrored = false;
        bool hasDisabledCondition = false;
        AreaPreview::DisabledCondition disabledCondition;
    };
    PreviewSettings &previewSettings(AreaType type);
    QSharedPointer<AreaPreview> &previewSlot(AreaType type) const;
    // Calls one operation of the area on the selected versions, local first.
    template<typename... Params, typename... Values>
    void apply(AreaTypes type, void (AreaObject::*operation)(Params...), const Values &...values)
    {
        forLocalFirst(type, [&](AreaObject *area) { (area->*operation)(values...); });
    }

    QSharedPointer<AreaObject> m_local;
    QSharedPointer<AreaObject> m_remote;
    mutable QSharedPointer<AreaPreview> m_localPreview;
    mutable QSharedPointer<AreaPreview> m_remotePreview;
    PreviewSettings m_localPreviewSettings;
    PreviewSettings m_remotePreviewSettings;
    bool m_error = false;
    bool m_forceValid = true;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AreaTableItem::AreaTypes)

#endif // AREATABLEITEM_H
