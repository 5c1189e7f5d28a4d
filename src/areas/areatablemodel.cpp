/*
 * Keeps one item per area in m_items, where a row's index is also its area number, and passes
 * calls on a row to that item's local or remote version. A table-wide setting goes to the rows
 * already there, and rowSettings gives the stored ones to rows made later. Signals travel the
 * other way: connectItem looks up the sender's current row and announces the changed cells to the
 * views. The areas share one region factory owned by the table, so areas must let go of it, or be
 * given its successor, before it is deleted. Loads are counted, and the outermost end closes what
 * was begun.
 */
#include "areatablemodel.h"

#include "abstractregionfactory.h"
#include "languagechangenotifier.h"

#include <utility>

namespace {
const AreaTableItem::AreaTypes All = AreaTableItem::AllAreaType;
}

// Without a notifier the labels are simply not followed. The default condition turns off the
// preview of no-laser areas until setPreviewDisabledCondition replaces it.
AreaTableModel::AreaTableModel(QObject *parent)
    : AbstractAreaTableModel(parent),
      m_previewDisabledCondition([](AreaObject *area) { return area->isNoLaserArea(); })
{
    // The zones' labels follow the language also in rows no view has shown.
    if (LanguageChangeNotifier *notifier = LanguageChangeNotifier::instance())
        connect(notifier, &LanguageChangeNotifier::languageChanged, this,
                [this] { forEachItem([](AreaTableItem *item) { item->updateTranslation(); }); });
}

// Delegates first, so the language connection and the default preview condition are set up here
// too. Version and model are both read from the profile, and the factory made from it belongs to
// the table. No rows are laid out yet.
AreaTableModel::AreaTableModel(const FirmwareProfile &profile, QObject *parent)
    : AreaTableModel(parent)
{
    m_profile = profile;
    m_versionType = profile.version();
    m_model = SensorTypeInformation::modelOfCode(profile.model());
    m_regionFactory = profile.createRegionFactory();
}

// The connections are cut before the items are released, so nothing an item emits while it goes
// can run a handler on a table that is being destroyed.
AreaTableModel::~AreaTableModel()
{
    // The areas refer to the factory; they go first.
    for (const auto &item : qAsConst(m_items))
        QObject::disconnect(item.data(), nullptr, nullptr, nullptr);
    m_items.clear();
    delete m_regionFactory;
}

int AreaTableModel::rowCount(const QModelIndex &) const
{
    return m_items.size();
}

QSharedPointer<AreaTableItem> AreaTableModel::item(int row) const
{
    return isRow(row) ? m_items.at(row) : QSharedPointer<AreaTableItem>();
}

QSharedPointer<AreaObject> AreaTableModel::localArea(int row) const
{
    return isRow(row) ? m_items.at(row)->area(AreaTableItem::LocalAreaType)
                      : QSharedPointer<AreaObject>();
}

int AreaTableModel::localZoneCount(RegionType::RegionTypeEnum type) const
{
    int count = 0;
    for (int row = 1; row < m_items.size(); ++row) {
        if (const QSharedPointer<AreaObject> area = localArea(row))
            count += area->regionCount(type);
    }
    return count;
}

QSharedPointer<AreaObject> AreaTableModel::remoteArea(int row) const
{
    return isRow(row) ? m_items.at(row)->area(AreaTableItem::RemoteAreaType)
                      : QSharedPointer<AreaObject>();
}

// Answers for the local version only, and leaves other columns and roles to the base class. The
// preview travels as a raw pointer, so the receiver gets no share in its ownership.
QVariant AreaTableModel::data(const QModelIndex &index, int role) const
{
    if (isValidIndex(index) && isRow(index.row())) {
        const AreaTableItem *row = m_items.at(index.row()).data();
        if (index.column() == LabelColumn && role == Qt::DisplayRole)
            return row->label(AreaTableItem::LocalAreaType);
        if (index.column() == PreviewColumn && role == PreviewRole)
            return QVariant::fromValue(row->preview(AreaTableItem::LocalAreaType).data());
    }
    return AbstractAreaTableModel::data(index, role);
}

// Rows

AreaSettings AreaTableModel::rowSettings(int id) const
{
    AreaSettings settings;
    settings.regionFactory = m_regionFactory;
    settings.id = id;
    settings.maxUndoSize = maxUndoSize();
    settings.fieldOfView = fieldOfView();
    settings.resolution = m_resolution;
    settings.regionCount = m_regionCount;
    settings.dualProtection = m_dualProtectionEnabled;
    settings.versionType = m_versionType;
    settings.model = m_model;
    settings.minRange = minRange();
    settings.maxRange = maxRange();
    settings.minDetectionWidth = minDetectionWidth();
    settings.mutingEnabled = isMutingEnabled();
    settings.onDelay = m_onDelay;
    settings.offDelay = m_offDelay;
    settings.rotationOffset = rotationOffset();
    settings.mirrored = isMirrored();
    settings.previewDisabledCondition = m_previewDisabledCondition;
    return settings;
}

// Searches by identity, since an item's row shifts with every insertion, removal or move before
// it. Gives -1 for an item that has left the table.
int AreaTableModel::rowOf(const AreaTableItem *item) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).data() == item)
            return row;
    }
    return -1;
}

// Relays an item's signals as changes of model cells. The handlers capture the item and not its
// row: a row number stored here would be out of date after the first move, so each handler asks
// rowOf when it runs and drops signals of an item no longer held.
void AreaTableModel::connectItem(AreaTableItem *item)
{
    connect(item, &AreaTableItem::areaChanged, this, [this, item](AreaTableItem::AreaType type) {
        const int r = rowOf(item);
        if (r < 0)
            return;
        if (type == AreaTableItem::LocalAreaType) {
            emit dataChanged(index(r, LabelColumn), index(r, LabelColumn), { Qt::DisplayRole });
            emit dataChanged(index(r, StateColumn), index(r, StateColumn), { Qt::BackgroundRole });
            // A preview, once made, announces its own picture.
            if (!item->hasPreview(AreaTableItem::LocalAreaType))
                emit dataChanged(index(r, PreviewColumn), index(r, PreviewColumn), { PreviewRole });
        } else if (type == AreaTableItem::RemoteAreaType) {
            // A change of the remote version can alter the row's state and its available actions,
            // but not the label or preview, which data takes from the local version.
            emit dataChanged(index(r, StateColumn), index(r, StateColumn), { Qt::BackgroundRole });
            emit actionStateChanged(index(r, 0), index(r, 0));
        }
    });
    connect(item, &AreaTableItem::errorChanged, this, [this, item] {
        const int r = rowOf(item);
        if (r >= 0)
            emit dataChanged(index(r, StateColumn), index(r, StateColumn), { Qt::BackgroundRole });
    });
    connect(item, &AreaTableItem::previewChanged, this, [this, item](AreaTableItem::AreaType type) {
        const int r = rowOf(item);
        if (r >= 0 && type == AreaTableItem::LocalAreaType)
            emit dataChanged(index(r, PreviewColumn), index(r, PreviewColumn), { PreviewRole });
    });
    connect(item, &AreaTableItem::undoStackChanged, this,
            [this, item](AreaTableItem::AreaType type) {
                const int r = rowOf(item);
                if (r >= 0 && type == AreaTableItem::LocalAreaType)
                    emit actionStateChanged(index(r, 0), index(r, 0));
            });
    // Forwarded without looking up a row, so only disconnecting the item stops it; removeRows does
    // that before it drops an item.
    connect(item, &AreaTableItem::localAreaEdited, this, &AreaTableModel::localAreasEdited);
}

// Restores "area number = row" from the given row to the end, in both versions. After row 2 of
// five is removed, the old rows 3 and 4 sit at 2 and 3 and get those numbers.
void AreaTableModel::renumber(int from)
{
    for (int row = qMax(0, from); row < m_items.size(); ++row)
        m_items.at(row)->setId(row, All);
}

// Only the step from 0 to 1 begins the areas. Nested calls just raise the count, and rows inserted
// meanwhile join through insertRows.
void AreaTableModel::beginLoad()
{
    if (m_loadNesting++ > 0)
        return;
    for (const auto &item : qAsConst(m_items))
        joinLoad(*item);
}

void AreaTableModel::endLoad()
{
    // An end without a begin is ignored and leaves the count at 0. With two loads open the first
    // end lowers the count to 1 and returns; the second reaches 0 and ends the areas.
    if (m_loadNesting <= 0 || --m_loadNesting > 0)
        return;
    // Rows removed meanwhile end theirs too: nothing is left begun.
    const QVector<QSharedPointer<AreaObject>> loaded = std::exchange(m_loading, {});
    for (const QSharedPointer<AreaObject> &area : loaded)
        area->endLoad();
}

// The area itself is remembered, not its row. The shared pointer in m_loading keeps it alive if
// the row is removed during the load, so its begin still gets a matching end.
void AreaTableModel::joinLoad(const AreaTableItem &item)
{
    for (const AreaTableItem::AreaType type :
         { AreaTableItem::LocalAreaType, AreaTableItem::RemoteAreaType }) {
        if (QSharedPointer<AreaObject> area = item.area(type)) {
            area->beginLoad();
            m_loading.append(std::move(area));
        }
    }
}

// Inserting at rowCount() appends, and a count below 1 succeeds without a change. With two rows
// inserted at 1 in a table of three, the new areas get numbers 1 and 2, and the old rows 1 and 2
// become 3 and 4 by the renumbering from row 3.
bool AreaTableModel::insertRows(int row, int count, const QModelIndex &)
{
    if (row < 0 || row > rowCount())
        return false;
    if (count < 1)
        return true;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    m_items.reserve(m_items.size() + count);
    for (int i = 0; i < count; ++i) {
        QSharedPointer<AreaTableItem> item(new AreaTableItem(nullptr, rowSettings(row + i)));
        // Lets a local area ask for the number of zones of a kind across the table, which it could
        // not count from its own content. The count is taken afresh at each question.
        item->area(AreaTableItem::LocalAreaType)
            ->setZoneTally(
                [this](RegionType::RegionTypeEnum type) { return localZoneCount(type); });
        // The item goes into m_items before it is connected, because the handlers find its row
        // there.
        m_items.insert(row + i, item);
        connectItem(item.data());
        if (m_loadNesting > 0)
            joinLoad(*item);
    }
    endInsertRows();
    // The rows after the new ones keep the invariant "area number = row".
    renumber(row + count);
    return true;
}

// The range must lie wholly inside the table: in a table of five, row 3 with count 2 is accepted
// and count 3 refused.
bool AreaTableModel::removeRows(int row, int count, const QModelIndex &)
{
    if (row < 0 || row + count - 1 >= rowCount())
        return false;
    if (count < 1)
        return true;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // Others may still hold a removed item through the pointer that item() gives out. Cutting its
    // connections keeps such an item from reporting to this table.
    for (int i = row; i < row + count; ++i)
        QObject::disconnect(m_items.at(i).data(), nullptr, nullptr, nullptr);
    m_items.erase(m_items.begin() + row, m_items.begin() + row + count);
    endRemoveRows();
    renumber(0);
    return true;
}

// destinationChild is the row's index after the move, while beginMoveRows wants the row before
// which it is placed, counted before the move. Moving row 1 to 3 in a table of five is therefore
// announced as 4, and moving row 3 to 1 as 1. A move onto itself is refused by beginMoveRows.
bool AreaTableModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                              const QModelIndex &destinationParent, int destinationChild)
{
    if (count != 1 || destinationChild < 0 || !isRow(sourceRow))
        return false;
    const int announced = destinationChild > sourceRow ? destinationChild + 1 : destinationChild;
    if (announced > rowCount() || destinationChild >= rowCount())
        return false;
    if (!beginMoveRows(sourceParent, sourceRow, sourceRow, destinationParent, announced))
        return false;
    // QVector::move takes the final index, so it gets destinationChild and not the announced
    // value.
    m_items.move(sourceRow, destinationChild);
    endMoveRows();
    renumber(0);
    return true;
}

// Expects m_profile to hold the new profile already, as the comparison and the new factory both
// use it. Callers store it first.
void AreaTableModel::updateRegionFactory()
{
    // The rows that go still refer to the old factory: remove them before it is deleted.
    if (rowCount() > 1)
        removeRows(1, rowCount() - 1);
    // A factory holds nothing but its profile: one made for the profile in force stays, and
    // an area that outlives its row (a view still showing it) keeps a factory to answer from.
    if (!m_regionFactory || !(m_regionFactory->profile() == m_profile)) {
        delete m_regionFactory;
        m_regionFactory = m_profile.createRegionFactory();
    }
    // The factory in force is settled by now, so a row made here takes it from rowSettings.
    setItemCount(1);
    forEachItem([this](AreaTableItem *item) { item->setRegionFactory(m_regionFactory, All); });
}

// Does nothing for the profile in force once a factory exists. A missing factory is treated like a
// change of model, so the first profile takes the path through updateRegionFactory.
void AreaTableModel::setProfile(const FirmwareProfile &profile)
{
    if (profile == m_profile && m_regionFactory)
        return;
    const bool modelChanged = profile.model() != m_profile.model() || !m_regionFactory;
    m_profile = profile;
    if (modelChanged) {
        updateRegionFactory();
        return;
    }
    // The areas point to the old factory until each has been handed the new one, so it is deleted
    // last. Deleting it earlier would leave them with a dangling pointer in between.
    AbstractRegionFactory *previous = m_regionFactory;
    m_regionFactory = m_profile.createRegionFactory();
    forEachItem([this](AreaTableItem *item) { item->setRegionFactory(m_regionFactory, All); });
    delete previous;
}

// Version and model are stored before any rows are rebuilt, since rowSettings reads both. With an
// unchanged model and no factory yet, the profile stays as it is and only the version is recorded
// and handed down.
void AreaTableModel::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    if (model != m_model) {
        m_model = model;
        m_profile = FirmwareProfile::of(type, model);
        updateRegionFactory();
    } else if (m_regionFactory) {
        setProfile(FirmwareProfile::of(type, model));
    }
    forEachItem([&](AreaTableItem *item) { item->setVersionType(type, model, All); });
}

void AreaTableModel::updateAreaTypes(bool verticalLabel)
{
    // Part of laying the rows out: each history starts at the row's type.
    for (int row = 0; row < m_items.size(); ++row)
        m_items.at(row)->loadAreaType(row == 0 ? AreaObject::ReferenceArea
                                               : AreaObject::SafetyArea);
    if (!m_items.isEmpty())
        m_items.first()->setLabel(
            verticalLabel ? QStringLiteral("R\nE\nF") : QStringLiteral("R E F"), All);
}

// The no-laser row counts as enabled here whatever its own flag says. With rows 0 and 1 disabled
// and the no-laser number 1, the answer is 1. The default number -1 matches no row, and -1 is also
// the answer when nothing is found.
int AreaTableModel::firstEnabledArea() const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (isEnabled(row) || row == m_noLaserAreaNumber)
            return row;
    }
    return -1;
}

int AreaTableModel::lastEnabledArea() const
{
    for (int row = m_items.size() - 1; row >= 0; --row) {
        if (isEnabled(row) || row == m_noLaserAreaNumber)
            return row;
    }
    return -1;
}

// Per-row questions

bool AreaTableModel::isChanged(int row) const
{
    return isRow(row) && m_items.at(row)->isChanged();
}

bool AreaTableModel::isValid(int row) const
{
    return isRow(row) && m_items.at(row)->isValid();
}

bool AreaTableModel::isForceValid(int row) const
{
    return isRow(row) && m_items.at(row)->isForceValid();
}

bool AreaTableModel::hasError(int row) const
{
    return isRow(row) && m_items.at(row)->error();
}

QString AreaTableModel::localContent(int row) const
{
    return isRow(row) ? m_items.at(row)->content(AreaTableItem::LocalAreaType) : QString();
}

QString AreaTableModel::remoteContent(int row) const
{
    return isRow(row) ? m_items.at(row)->content(AreaTableItem::RemoteAreaType) : QString();
}

void AreaTableModel::setLocalContent(int row, const QString &text)
{
    if (isRow(row))
        m_items.at(row)->setContent(text, AreaTableItem::LocalAreaType);
}

void AreaTableModel::setLocalContentState(int row, const AreaContentState &state)
{
    if (isRow(row))
        m_items.at(row)->setContentState(state, AreaTableItem::LocalAreaType);
}

void AreaTableModel::setRemoteContentState(int row, const AreaContentState &state)
{
    if (isRow(row))
        m_items.at(row)->setContentState(state, AreaTableItem::RemoteAreaType);
}

void AreaTableModel::setRemoteContent(int row, const QString &text)
{
    if (isRow(row))
        m_items.at(row)->setContent(text, AreaTableItem::RemoteAreaType);
}

void AreaTableModel::editLocalContent(int row, const QString &text)
{
    if (isRow(row))
        m_items.at(row)->editContent(text, AreaTableItem::LocalAreaType);
}

bool AreaTableModel::canUndo(int row) const
{
    return isRow(row) && m_items.at(row)->canUndo(AreaTableItem::LocalAreaType);
}

bool AreaTableModel::canRedo(int row) const
{
    return isRow(row) && m_items.at(row)->canRedo(AreaTableItem::LocalAreaType);
}

bool AreaTableModel::isDraggable(int row) const
{
    return isRow(row) && !m_items.at(row)->isNoLaserArea(AreaTableItem::LocalAreaType);
}

bool AreaTableModel::isEmptyArea(int row) const
{
    return isRow(row) && m_items.at(row)->isEmptyArea(AreaTableItem::LocalAreaType);
}

bool AreaTableModel::isRegionChanged(int row) const
{
    return isRow(row) && m_items.at(row)->isRegionChanged(AreaTableItem::LocalAreaType);
}

bool AreaTableModel::isEnabled(int row) const
{
    return isRow(row) && m_items.at(row)->isEnabled(AreaTableItem::LocalAreaType);
}

// An error outranks validity, and stateText follows the same order so that colour and text agree.
// A row outside the table has neither and gets the clean colour.
QColor AreaTableModel::stateColor(int row) const
{
    if (hasError(row))
        return errorColor();
    if (isValid(row))
        return dirtyColor();
    return cleanColor();
}

QString AreaTableModel::stateText(int row) const
{
    if (hasError(row))
        return tr("Area has error");
    if (isValid(row))
        return tr("Area is valid");
    return QString();
}

// Per-row commands

void AreaTableModel::announceRow(int row)
{
    emit actionStateChanged(index(row, 0), index(row, 0));
}

void AreaTableModel::deleteLocalArea(int index)
{
    if (isRow(index))
        m_items.at(index)->reset(AreaTableItem::LocalAreaType);
}

void AreaTableModel::deleteRemoteArea(int index)
{
    if (isRow(index))
        m_items.at(index)->reset(AreaTableItem::RemoteAreaType);
}

void AreaTableModel::undo(int index)
{
    if (isRow(index))
        m_items.at(index)->undo(AreaTableItem::LocalAreaType);
}

void AreaTableModel::redo(int index)
{
    if (isRow(index))
        m_items.at(index)->redo(AreaTableItem::LocalAreaType);
}

// The row is announced after the transfer, so views asking for its action state see the result.
// cleanAreas and resetAreas announce once, after the last row.
void AreaTableModel::cleanArea(int id)
{
    if (!isRow(id))
        return;
    m_items.at(id)->localToRemoteArea();
    announceRow(id);
}

void AreaTableModel::resetArea(int index)
{
    if (!isRow(index))
        return;
    m_items.at(index)->remoteToLocalArea();
    announceRow(index);
}

void AreaTableModel::cleanAreas()
{
    forEachItem([](AreaTableItem *item) { item->localToRemoteArea(); });
    announceAllRows();
}

void AreaTableModel::resetAreas()
{
    forEachItem([](AreaTableItem *item) { item->remoteToLocalArea(); });
    announceAllRows();
}

// The number lasts until the next renumbering that covers the row: a removal or a move sets it
// back to the row index, and so does an insertion before it.
void AreaTableModel::setAreaId(int index, int id)
{
    if (isRow(index))
        m_items.at(index)->setId(id, All);
}

void AreaTableModel::setEnabled(int id, bool enabled)
{
    if (isRow(id))
        m_items.at(id)->setEnabled(enabled, All);
}

void AreaTableModel::setError(int index, bool state)
{
    if (isRow(index))
        m_items.at(index)->setError(state);
}

void AreaTableModel::clearErrors()
{
    forEachItem([](AreaTableItem *item) { item->setError(false); });
}

void AreaTableModel::resetUndoState()
{
    forEachItem([](AreaTableItem *item) { item->resetUndoOperation(All); });
}

// An unchanged mark is not announced. The table emits the change itself here, as clearForceValid
// does for its range.
void AreaTableModel::setForceValid(int id, bool enabled)
{
    if (!isRow(id) || m_items.at(id)->isForceValid() == enabled)
        return;
    m_items.at(id)->setForceValid(enabled);
    emit dataChanged(index(id, StateColumn), index(id, StateColumn), { Qt::BackgroundRole });
}

// One range covers the first to the last row that was marked. With marks on rows 2 and 5 it spans
// 2 to 5, including the unmarked rows between; with no marks nothing is emitted.
void AreaTableModel::clearForceValid()
{
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_items.size(); ++row) {
        if (!m_items.at(row)->isForceValid())
            continue;
        m_items.at(row)->setForceValid(false);
        if (first < 0)
            first = row;
        last = row;
    }
    if (first >= 0)
        emit dataChanged(index(first, StateColumn), index(last, StateColumn),
                         { Qt::BackgroundRole });
}

void AreaTableModel::setOnDelay(int areaNum, int delay)
{
    if (isRow(areaNum))
        m_items.at(areaNum)->setOnDelay(delay, All);
}

void AreaTableModel::setOffDelay(int areaNum, int delay)
{
    if (isRow(areaNum))
        m_items.at(areaNum)->setOffDelay(delay, All);
}

// The table-wide delays are the defaults here: they are what setOnDelay(int) and setOffDelay(int)
// stored last, or the AreaObject constants before that.
void AreaTableModel::resetDefaultOnOffDelay(int areaNum)
{
    if (!isRow(areaNum))
        return;
    m_items.at(areaNum)->setOffDelay(m_offDelay, All);
    m_items.at(areaNum)->setOnDelay(m_onDelay, All);
}

void AreaTableModel::setMinDetectionWidth(int areaNum, int value)
{
    if (isRow(areaNum))
        m_items.at(areaNum)->setMinDetectionWidth(value, All);
}

void AreaTableModel::resetDefaultMinDetection(int areaNum)
{
    if (isRow(areaNum))
        m_items.at(areaNum)->setMinDetectionWidth(minDetectionWidth(), All);
}

void AreaTableModel::setIsRainFilter(int areaNum, bool isEnable)
{
    if (isRow(areaNum))
        m_items.at(areaNum)->setIsRainFilter(isEnable, All);
}

// Settings handed to every row

void AreaTableModel::forEachItem(const std::function<void(AreaTableItem *)> &func) const
{
    for (const auto &item : m_items)
        func(item.data());
}

void AreaTableModel::setMaxUndoSize(int value)
{
    handDownIfChanged(m_maxUndoSize, value, &AreaTableItem::setMaxUndoSize);
}

void AreaTableModel::setFieldOfView(const QPainterPath &field)
{
    handDownIfChanged(m_fieldOfView, field, &AreaTableItem::setFieldOfView);
}

void AreaTableModel::setProtectionRange(double range)
{
    handDownIfChanged(m_protectionRange, range, &AreaTableItem::setProtectionRange);
}

// An equal value reaches no row. If the table holds 70 and row 3 was set to 50 on its own, setting
// 70 again leaves row 3 at 50; resetDefaultMinDetection is the call that hands it 70.
void AreaTableModel::setMinDetectionWidth(int value)
{
    handDownIfChanged(m_minDetectionWidth, value, &AreaTableItem::setMinDetectionWidth);
}

void AreaTableModel::loadMinDetectionWidth(int value)
{
    if (m_minDetectionWidth == value)
        return;
    m_minDetectionWidth = value;
    for (const auto &item : qAsConst(m_items)) {
        // The same two pointers serve the begin and the end, so each area that began a load also
        // ends it. A version that is absent is skipped both times.
        const QSharedPointer<AreaObject> versions[] = { item->area(AreaTableItem::LocalAreaType),
                                                        item->area(AreaTableItem::RemoteAreaType) };
        for (const QSharedPointer<AreaObject> &area : versions) {
            if (area)
                area->beginLoad();
        }
        item->setMinDetectionWidth(value, AreaTableItem::AllAreaType);
        for (const QSharedPointer<AreaObject> &area : versions) {
            if (area)
                area->endLoad();
        }
    }
}

// Unlike loadMinDetectionWidth it has no early return: rows can have been given other widths on
// their own, so an equal table value does not show that they hold this default.
void AreaTableModel::loadDefaultMinDetectionWidth(int value)
{
    m_minDetectionWidth = value;
    for (const auto &item : qAsConst(m_items))
        item->setDefaultMinDetectionWidth(value, AreaTableItem::AllAreaType);
}

void AreaTableModel::setMinRange(double range)
{
    handDownIfChanged(m_minRange, range, &AreaTableItem::setMinRange);
}

void AreaTableModel::setMaxRange(double range)
{
    handDownIfChanged(m_maxRange, range, &AreaTableItem::setMaxRange);
}

void AreaTableModel::setSupportsDetached(bool state)
{
    handDownIfChanged(m_supportsDetached, state, &AreaTableItem::setSupportsDetached);
}

void AreaTableModel::setMutingEnabled(bool enabled)
{
    handDownIfChanged(m_mutingEnabled, enabled, &AreaTableItem::setMutingEnabled);
}

void AreaTableModel::setRegionCount(int count)
{
    if (count == m_regionCount)
        return;
    m_regionCount = count;
    forEachItem([&](AreaTableItem *item) {
        item->setRegionCount(count, All);
        item->setRegionParametersModel(All);
    });
}

// The signal comes after the rows have the value, so a listener that reads an area finds the new
// resolution. The early return also ends the loop when two objects pass the value back and forth.
void AreaTableModel::setResolution(int resolution)
{
    if (resolution == m_resolution)
        return;
    m_resolution = resolution;
    handDown(resolution, &AreaTableItem::setResolution);
    emit resolutionChanged(resolution);
}

void AreaTableModel::setRotationOffset(double offset)
{
    if (offset == m_rotationOffset)
        return;
    m_rotationOffset = offset;
    handDown(offset, &AreaTableItem::setRotationOffset);
    emit rotationOffsetChanged(offset);
}

void AreaTableModel::setMirrored(bool state)
{
    if (state == m_isMirrored)
        return;
    m_isMirrored = state;
    handDown(state, &AreaTableItem::setMirrored);
    emit isMirroredChanged(state);
}

// Has no check for an equal value, so each call hands the flag to the rows again.
void AreaTableModel::setDualProtectionEnabled(bool enabled)
{
    m_dualProtectionEnabled = enabled;
    handDown(enabled, &AreaTableItem::setDualProtectionEnabled);
}

void AreaTableModel::setMasterSlaveEnabled(bool enabled)
{
    m_masterSlaveEnabled = enabled;
    handDown(enabled, &AreaTableItem::setMasterSlaveEnabled);
}

void AreaTableModel::setMasterSlave_VNCompatibleModeEnabled(bool isEnable)
{
    handDown(isEnable, &AreaTableItem::setVNCompatibleModeEnabled);
    m_vnCompatibleModeEnabled = isEnable;
}

void AreaTableModel::setNoLaserAreaNumber(int id)
{
    m_noLaserAreaNumber = id;
    handDown(id, &AreaTableItem::setNoLaserAreaNumber);
}

// Also goes to rows that were given a delay of their own through the overload with an area number.
// The stored value serves later rows and resetDefaultOnOffDelay.
void AreaTableModel::setOnDelay(int delay)
{
    handDown(delay, &AreaTableItem::setOnDelay);
    m_onDelay = delay;
}

void AreaTableModel::setOffDelay(int delay)
{
    handDown(delay, &AreaTableItem::setOffDelay);
    m_offDelay = delay;
}

void AreaTableModel::setPreviewDisabledCondition(const AreaPreview::DisabledCondition &func)
{
    m_previewDisabledCondition = func;
    handDown(func, &AreaTableItem::setPreviewDisabledCondition);
}

// The table keeps no copy of this value, so it reaches the rows present at the call. The same
// holds for the tolerance, the scan skip count and the change state below.
void AreaTableModel::setWarningRange(double range)
{
    handDown(range, &AreaTableItem::setWarningRange);
}

void AreaTableModel::setTolerance(int tolerance)
{
    handDown(tolerance, &AreaTableItem::setTolerance);
}

// Needs a lambda because the setter takes an index beside the value, while handDown passes a
// single value.
void AreaTableModel::setMutingItemEnabled(int index, bool enabled)
{
    forEachItem([&](AreaTableItem *item) { item->setMutingItemEnabled(index, enabled, All); });
}

// The rows learn only whether the device is the first: index 0 gives false, while 1 and 2 both
// give true.
void AreaTableModel::setMasterSlaveCurrentDevice(int index)
{
    handDown(index != 0, &AreaTableItem::setCurrentDevice);
}

void AreaTableModel::setMasterSlave_SlaveOutputsUsed(bool enabled)
{
    handDown(enabled, &AreaTableItem::setSlaveOutputsUsed);
}

void AreaTableModel::setScanSkipCount(int count)
{
    handDown(count, &AreaTableItem::setScanSkipCount);
}

void AreaTableModel::setIsRainFilter(bool isEnable)
{
    handDown(isEnable, &AreaTableItem::setIsRainFilter);
}

void AreaTableModel::setChangeState(bool state)
{
    handDown(state, &AreaTableItem::setChangeState);
}

// Only stored for isTransmitSlaveOssdEnabled to report; no row is told.
void AreaTableModel::setMasterSlave_TrasmitSlaveOSSDEnabled(bool isEnable)
{
    m_transmitSlaveOssdEnabled = isEnable;
}

void AreaTableModel::forEach(const std::function<void(AreaTableItem *)> &func)
{
    forEachItem(func);
}

void AreaTableModel::forEachLocal(const std::function<void(AreaObject *)> &func)
{
    forEachItem(
        [&](AreaTableItem *item) { func(item->area(AreaTableItem::LocalAreaType).data()); });
}

// The pointer is passed on unchecked, so func has to cope with null where a row has no remote
// version.
void AreaTableModel::forEachRemote(const std::function<void(AreaObject *)> &func)
{
    forEachItem(
        [&](AreaTableItem *item) { func(item->area(AreaTableItem::RemoteAreaType).data()); });
}

// Batches

void AreaTableModel::onBeginUpdate()
{
    forEachItem([](AreaTableItem *item) { item->beginUpdate(All); });
}

void AreaTableModel::onEndUpdate()
{
    forEachItem([](AreaTableItem *item) { item->endUpdate(All); });
}
