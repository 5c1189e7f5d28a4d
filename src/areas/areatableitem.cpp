/*
 * Keeps the two versions of an area together and turns each row-level call into calls on the
 * versions picked by a type mask. Plain settings go to the local version first; content, reset,
 * factory and resolution go to the remote one first, so that with both selected the remote version
 * is already up to date when the local one reports its change. Preview settings are also stored in
 * the row, because a preview is built only when asked for. Loads are bracketed by beginLoad() and
 * endLoad() so that the undo history restarts at the loaded state, while edits leave the brackets
 * out.
 */
#include "areatableitem.h"

#include "regionobject.h"

#include <QMetaType>

namespace {

// The numbers follow from a quarter-degree step over 270 degrees: 270 * 4 + 1 = 1081, the extra
// one being the closing end point. Half resolution gives 270 * 2 + 1 = 541, with 720 steps in a
// turn. In each row, factor times steps of a turn is 1440, so a changed row must keep that
// product.
struct Resolution
{
    double totalSteps;
    double stepsCount;
    int stepsFactor;
};

// Steps of a turn, steps over the field of view and stored-step factor per drawing resolution.
const Resolution Resolutions[] = { { 1440, 1081, 1 }, { 720, 541, 2 }, { 360, 271, 4 } };

// The number is used as the row index, so the table's order matters. Values other than 1 and 2,
// such as 0, 3 or -1, give full resolution instead of reading outside the array.
const Resolution &resolutionOf(AreaTableItem::AreaResolutionType resolution)
{
    return (resolution == 1 || resolution == 2) ? Resolutions[resolution] : Resolutions[0];
}

const QStringList KeepAreaNumber { QStringLiteral("Area") };

void registerAreaType()
{
    // The static's initialiser runs once per process, however many rows are made. Two names are
    // registered because Qt finds the argument type of a queued signal by its spelling, which may
    // or may not carry the class name.
    static const bool registered = [] {
        qRegisterMetaType<AreaTableItem::AreaType>("AreaTableItem::AreaType");
        qRegisterMetaType<AreaTableItem::AreaType>("AreaType");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

// The areas get no QObject parent: the shared pointers own them, and a parent would delete them a
// second time.
AreaTableItem::AreaTableItem(QObject *parent, AbstractRegionFactory *factory)
    : AbstractAreaTableItem(parent, factory),
      m_local(new AreaObject(nullptr, factory)),
      m_remote(new AreaObject(nullptr, factory))
{
    registerAreaType();
    m_remote->setUndoRecorded(false);
    m_local->setEnabled(true);
    m_remote->setEnabled(true);

    // A change to the local version clears the row's error. The flag goes down before areaChanged
    // is emitted, so a listener that reads error() there sees the new value. Changes to the remote
    // version leave the error alone.
    connect(m_local.data(), &AreaObject::areaChanged, this, [this] {
        if (m_error) {
            m_error = false;
            emit errorChanged(false);
        }
        emit areaChanged(LocalAreaType);
    });
    connect(m_remote.data(), &AreaObject::areaChanged, this,
            [this] { emit areaChanged(RemoteAreaType); });
    connect(m_local.data(), &AreaObject::undoStackChanged, this,
            [this] { emit undoStackChanged(LocalAreaType); });
    connect(m_local.data(), &AreaObject::edited, this, &AreaTableItem::localAreaEdited);
}

AreaTableItem::AreaTableItem(QObject *parent, const AreaSettings &settings)
    : AreaTableItem(parent, settings.regionFactory)
{
    // The layout needs the number, resolution and zone count first; the zones it makes then
    // take their parameter models, the pair's codes, ranges, width and delays. The new row's
    // defaults are loaded: its history starts at them.
    m_local->beginLoad();
    // The load brackets enclose the update batch, so the batch is closed while both versions are
    // still loading and nothing set here becomes an undo step.
    m_remote->beginLoad();
    beginUpdate(AllAreaType);
    setPreviewDisabledCondition(settings.previewDisabledCondition);
    // Has to come before setResolution(), which does nothing while the remote area's number is 0
    // or less.
    setId(settings.id);
    setMaxUndoSize(settings.maxUndoSize);
    setRotationOffset(settings.rotationOffset);
    setMirrored(settings.mirrored);
    setFieldOfView(settings.fieldOfView);
    setResolution(settings.resolution);
    setSupportsDetached(false);
    setRegionParametersModel();
    setRegionCount(settings.regionCount);
    // Zones made by the layout get their parameter model now, not at the first text load,
    // so that a new row reads back as the text it writes.
    setRegionParametersModel();
    setDualProtectionEnabled(settings.dualProtection);
    setVersionType(settings.versionType, settings.model);
    setMinRange(settings.minRange);
    setMaxRange(settings.maxRange);
    setMinDetectionWidth(settings.minDetectionWidth);
    setMutingEnabled(settings.mutingEnabled);
    setOnDelay(settings.onDelay);
    setOffDelay(settings.offDelay);
    endUpdate(AllAreaType);
    m_local->endLoad();
    m_remote->endLoad();
}

AreaTableItem::~AreaTableItem()
{
    // The previews go first: they watch the areas.
    m_localPreview.reset();
    m_remotePreview.reset();
}

// The mask is tested bit by bit: 1 selects local, 2 selects remote, and AllAreaType (255) contains
// both bits.
void AreaTableItem::forLocalFirst(AreaTypes type, const std::function<void(AreaObject *)> &f) const
{
    if (type & LocalAreaType)
        f(m_local.data());
    if (type & RemoteAreaType)
        f(m_remote.data());
}

void AreaTableItem::forRemoteFirst(AreaTypes type, const std::function<void(AreaObject *)> &f) const
{
    if (type & RemoteAreaType)
        f(m_remote.data());
    if (type & LocalAreaType)
        f(m_local.data());
}

// Queries

QSharedPointer<AreaObject> AreaTableItem::area(AreaType type) const
{
    // Every value but RemoteAreaType, AllAreaType included, gives the local version. previewSlot()
    // and previewSettings() choose the same way, and the three must stay in step.
    return type == RemoteAreaType ? m_remote : m_local;
}

QSharedPointer<AreaPreview> &AreaTableItem::previewSlot(AreaType type) const
{
    return type == RemoteAreaType ? m_remotePreview : m_localPreview;
}

AreaTableItem::PreviewSettings &AreaTableItem::previewSettings(AreaType type)
{
    return type == RemoteAreaType ? m_remotePreviewSettings : m_localPreviewSettings;
}

bool AreaTableItem::hasPreview(AreaType type) const
{
    return !previewSlot(type).isNull();
}

QSharedPointer<AreaPreview> AreaTableItem::preview(AreaType type) const
{
    // AllAreaType is narrowed to local first, so that previewChanged later carries a single
    // version and not the mask.
    const AreaType version = type == RemoteAreaType ? RemoteAreaType : LocalAreaType;
    QSharedPointer<AreaPreview> &slot = previewSlot(version);
    if (slot)
        return slot;
    // Made on demand by the queries of a const item; items themselves are never const.
    auto *item = const_cast<AreaTableItem *>(this);
    slot.reset(new AreaPreview(area(version)));
    const PreviewSettings &settings = item->previewSettings(version);
    if (settings.hasDisabledCondition)
        slot->setDisabledCondition(settings.disabledCondition);
    slot->setRotationOffset(settings.rotationOffset);
    slot->setMirrored(settings.mirrored);
    // Connected once set up: a preview made while a view paints announces nothing.
    connect(slot.data(), &AreaPreview::previewChanged, item,
            [item, version] { emit item->previewChanged(version); });
    return slot;
}

QString AreaTableItem::content(AreaType type) const
{
    return area(type)->content();
}

QString AreaTableItem::label(AreaType type) const
{
    return area(type)->label();
}

int AreaTableItem::id(AreaType type) const
{
    return area(type)->id();
}

bool AreaTableItem::isEnabled(AreaType type) const
{
    return area(type)->isEnabled();
}

bool AreaTableItem::isNoLaserArea(AreaType type) const
{
    return area(type)->isNoLaserArea();
}

bool AreaTableItem::isEmptyArea(AreaType type) const
{
    return area(type)->isEmptyArea();
}

bool AreaTableItem::isRegionChanged(AreaType type) const
{
    return area(type)->isRegionChanged();
}

bool AreaTableItem::canUndo(AreaType type) const
{
    // A disabled area offers no undo even when its history has steps. undo() does not repeat this
    // test, so a caller has to ask here first.
    return area(type)->canUndo() && area(type)->isEnabled();
}

bool AreaTableItem::canRedo(AreaType type) const
{
    return area(type)->canRedo() && area(type)->isEnabled();
}

bool AreaTableItem::isChanged() const
{
    return !m_local->hasSameContent(*m_remote);
}

bool AreaTableItem::isValid() const
{
    return m_local->isValid();
}

// Settings handed to the versions

void AreaTableItem::setFieldOfView(const QPainterPath &field, AreaTypes type)
{
    // apply() takes a pointer to a member that AreaObject itself declares and that returns void.
    // One inherited from a base class would not match its template and needs a lambda with
    // forLocalFirst() instead.
    apply(type, &AreaObject::setFieldOfView, field);
}

void AreaTableItem::setWarningRange(double range, AreaTypes type)
{
    apply(type, &AreaObject::setWarningRange, range);
}

void AreaTableItem::setProtectionRange(double range, AreaTypes type)
{
    apply(type, &AreaObject::setProtectionRange, range);
}

void AreaTableItem::setMinDetectionWidth(int value, AreaTypes type)
{
    apply(type, &AreaObject::setMinDetectionWidth, value);
}

void AreaTableItem::setDefaultMinDetectionWidth(int value, AreaTypes type)
{
    apply(type, &AreaObject::setDefaultMinDetectionWidth, value);
}

void AreaTableItem::setIsRainFilter(bool isEnable, AreaTypes type)
{
    apply(type, &AreaObject::setRainFilterEnable, isEnable);
}

void AreaTableItem::setMaxRange(double range, AreaTypes type)
{
    apply(type, &AreaObject::setMaxRange, range);
}

void AreaTableItem::setMinRange(double range, AreaTypes type)
{
    apply(type, &AreaObject::setMinRange, range);
}

void AreaTableItem::setTolerance(int tolerance, AreaTypes type)
{
    apply(type, &AreaObject::setTolerance, tolerance);
}

void AreaTableItem::setMutingEnabled(bool enabled, AreaTypes type)
{
    apply(type, &AreaObject::setMutingEnabled, enabled);
}

void AreaTableItem::setMutingItemEnabled(int index, bool enabled, AreaTypes type)
{
    apply(type, &AreaObject::setMutingItemEnabled, index, enabled);
}

void AreaTableItem::setDualProtectionEnabled(bool enabled, AreaTypes type)
{
    apply(type, &AreaObject::setDualProtectionEnabled, enabled);
}

void AreaTableItem::setMasterSlaveEnabled(bool enabled, AreaTypes type)
{
    apply(type, &AreaObject::setMasterSlaveEnabled, enabled);
}

void AreaTableItem::setVersionType(int versionType, SensorTypeInformation::SensorModel model,
                                   AreaTypes type)
{
    apply(type, &AreaObject::setVersionType, versionType, model);
}

void AreaTableItem::setCurrentDevice(bool index, AreaTypes type)
{
    forLocalFirst(type, [&](AreaObject *a) { a->setCurrentDevice(index ? 1 : 0); });
}

void AreaTableItem::setSlaveOutputsUsed(bool enabled, AreaTypes type)
{
    apply(type, &AreaObject::setSlaveOutputsUsed, enabled);
}

void AreaTableItem::setVNCompatibleModeEnabled(bool enabled, AreaTypes type)
{
    apply(type, &AreaObject::setVNCompatibleModeEnabled, enabled);
}

void AreaTableItem::setScanSkipCount(int count, AreaTypes type)
{
    apply(type, &AreaObject::setScanSkipCount, count);
}

void AreaTableItem::setAreaType(AreaObject::AreaType areaType, AreaTypes type)
{
    apply(type, &AreaObject::setAreaType, areaType);
}

void AreaTableItem::loadAreaType(AreaObject::AreaType areaType)
{
    // Each version is loaded and closed in turn, so the new type is the starting point of its
    // history and not a step that can be undone.
    forLocalFirst(AllAreaType, [&](AreaObject *a) {
        a->beginLoad();
        a->setAreaType(areaType);
        a->endLoad();
    });
}

void AreaTableItem::setLabel(const QString &label, AreaTypes type)
{
    apply(type, &AreaObject::setLabel, label);
}

void AreaTableItem::setEnabled(bool enabled, AreaTypes type)
{
    apply(type, &AreaObject::setEnabled, enabled);
}

void AreaTableItem::setOnDelay(int delay, AreaTypes type)
{
    apply(type, &AreaObject::setOnDelay, delay);
}

void AreaTableItem::setOffDelay(int delay, AreaTypes type)
{
    apply(type, &AreaObject::setOffDelay, delay);
}

void AreaTableItem::setNoLaserAreaNumber(int id, AreaTypes type)
{
    apply(type, &AreaObject::setNoLaserAreaNumber, id);
}

void AreaTableItem::setChangeState(bool state, AreaTypes type)
{
    apply(type, &AreaObject::setChangeState, state);
}

void AreaTableItem::setSupportsDetached(bool state, AreaTypes type)
{
    apply(type, &AreaObject::setSupportsDetached, state);
}

void AreaTableItem::setRegionCount(int count, AreaTypes type)
{
    apply(type, &AreaObject::setRegionCount, count);
}

void AreaTableItem::setRegionParametersModel(AreaTypes type)
{
    apply(type, &AreaObject::setRegionParametersModel);
}

void AreaTableItem::setMaxUndoSize(int value, AreaTypes type)
{
    forLocalFirst(type, [&](AreaObject *a) { a->setMaxUndoSize(value); });
}

void AreaTableItem::undo(AreaTypes type)
{
    forLocalFirst(type, [](AreaObject *a) { a->undo(); });
}

void AreaTableItem::redo(AreaTypes type)
{
    forLocalFirst(type, [](AreaObject *a) { a->redo(); });
}

void AreaTableItem::resetUndoOperation(AreaTypes type)
{
    forLocalFirst(type, [](AreaObject *a) { a->resetUndoState(); });
}

// Pair each call with endUpdate() on the same mask: beginning with AllAreaType and ending with
// LocalAreaType would leave the remote version in its batch.
void AreaTableItem::beginUpdate(AreaTypes type)
{
    forLocalFirst(type, [](AreaObject *a) { a->beginUpdate(); });
}

void AreaTableItem::endUpdate(AreaTypes type)
{
    forLocalFirst(type, [](AreaObject *a) { a->endUpdate(); });
}

void AreaTableItem::setRegionFactory(AbstractRegionFactory *factory, AreaTypes type)
{
    forRemoteFirst(type, [&](AreaObject *a) { a->setRegionFactory(factory); });
}

void AreaTableItem::reset(AreaTypes type)
{
    forRemoteFirst(type, [](AreaObject *a) { a->reset(); });
}

void AreaTableItem::setContent(const QString &text, AreaTypes type)
{
    forRemoteFirst(type, [&](AreaObject *a) {
        a->beginLoad();
        a->setContent(text, KeepAreaNumber);
        a->endLoad();
    });
    shareEqualSteps();
}

void AreaTableItem::setContentState(const AreaContentState &state, AreaTypes type)
{
    forRemoteFirst(type, [&](AreaObject *a) {
        a->beginLoad();
        a->setContentState(state);
        a->endLoad();
    });
    shareEqualSteps();
}

void AreaTableItem::shareEqualSteps()
{
    // Zones are paired by index, so those beyond the shorter version have no partner: with 3 local
    // and 2 remote zones, only 0 and 1 are compared.
    const int common = qMin(m_local->size(), m_remote->size());
    for (int i = 0; i < common; ++i) {
        auto *local = qobject_cast<RegionObject *>(m_local->at(i).data());
        const auto *remote = qobject_cast<const RegionObject *>(m_remote->at(i).data());
        // The cast gives null for a zone that is not a RegionObject, and such a pair is skipped.
        if (local && remote)
            local->shareEqualSteps(*remote);
    }
}

void AreaTableItem::editContent(const QString &text, AreaTypes type)
{
    // No load brackets here, unlike setContent(): that is what lets the history record the change
    // as a step.
    forRemoteFirst(type, [&](AreaObject *a) { a->setContent(text, KeepAreaNumber); });
}

// The remote number decides for the whole row, even when the mask selects only the local version,
// so the id has to be set first.
void AreaTableItem::setResolution(AreaResolutionType resolution, AreaTypes type)
{
    // The reference area always keeps the full resolution.
    if (m_remote->id() <= 0)
        return;
    const Resolution &r = resolutionOf(resolution);
    forRemoteFirst(type, [&](AreaObject *a) {
        a->setTotalSteps(r.totalSteps);
        a->setStepsCount(r.stepsCount);
        a->setStepsFactor(r.stepsFactor);
    });
}

void AreaTableItem::setPreviewDisabledCondition(const AreaPreview::DisabledCondition &func,
                                                AreaTypes type)
{
    for (const AreaType version : { RemoteAreaType, LocalAreaType }) {
        if (!(type & version))
            continue;
        PreviewSettings &settings = previewSettings(version);
        // Marks the condition as given even if func is empty, so a preview made later receives
        // exactly what an existing one gets now.
        settings.hasDisabledCondition = true;
        settings.disabledCondition = func;
        if (const QSharedPointer<AreaPreview> &made = previewSlot(version))
            made->setDisabledCondition(func);
    }
}

// The value is stored whether or not a preview exists, and an existing one is updated as well, so
// early and late previews end up alike. setMirrored() works the same way.
void AreaTableItem::setRotationOffset(double offset, AreaTypes type)
{
    for (const AreaType version : { LocalAreaType, RemoteAreaType }) {
        if (!(type & version))
            continue;
        previewSettings(version).rotationOffset = offset;
        if (const QSharedPointer<AreaPreview> &made = previewSlot(version))
            made->setRotationOffset(offset);
    }
}

void AreaTableItem::setMirrored(bool state, AreaTypes type)
{
    for (const AreaType version : { LocalAreaType, RemoteAreaType }) {
        if (!(type & version))
            continue;
        previewSettings(version).mirrored = state;
        if (const QSharedPointer<AreaPreview> &made = previewSlot(version))
            made->setMirrored(state);
    }
}

void AreaTableItem::updateTranslation()
{
    for (const AreaType version : { LocalAreaType, RemoteAreaType }) {
        if (!hasPreview(version))
            area(version)->updateTranslation();
    }
}

// Row logic

void AreaTableItem::setId(int index, AreaTypes type)
{
    forLocalFirst(type, [&](AreaObject *a) {
        a->setId(index);
        // Asked after the new number is in place. Only safety areas are switched on here; for
        // other types this step leaves the enabled state alone.
        if (a->areaType() == AreaObject::SafetyArea)
            a->setEnabled(true);
    });
}

void AreaTableItem::setForceValid(bool enabled)
{
    m_forceValid = enabled;
}

void AreaTableItem::setError(bool error)
{
    // Repeating the current value emits nothing. A raised error lasts until it is lowered here or
    // the local version next changes, as connected in the constructor.
    if (error == m_error)
        return;
    m_error = error;
    emit errorChanged(error);
}

void AreaTableItem::copyKeepingEnabled(AreaObject &target, const AreaObject &source)
{
    target.beginUpdate();
    // Read before the assignment, which may overwrite it. With a disabled target and an enabled
    // source, the target ends with the source's content but still disabled.
    const bool enabled = target.isEnabled();
    target = source;
    // The area's assignment leaves them alone, yet both are part of the area's text: without
    // them a row whose only change is its comment would still read changed.
    target.params()->setComment(source.comment());
    target.setScanSkipCount(source.scanSkipCount());
    target.setEnabled(enabled);
    target.endUpdate();
}

void AreaTableItem::localToRemoteArea()
{
    // Equal versions need no copy, so the remote version is left untouched. The local version is
    // only read, so its undo history survives the transfer.
    if (!isChanged())
        return;
    copyKeepingEnabled(*m_remote, *m_local);
}

void AreaTableItem::remoteToLocalArea()
{
    // Both histories start again at the sensor's version, whether or not anything is copied.
    m_local->beginLoad();
    m_remote->beginLoad();
    if (isChanged())
        copyKeepingEnabled(*m_local, *m_remote);
    m_local->endLoad();
    m_remote->endLoad();
}
