/*
 * Shows the areas of a configuration for viewing: a strip to choose one, two tables of its values
 * and a plot of its zones. setAllAreas records the content state of each area, and copyRow loads
 * it into the sheet's own model when the row is first read; showAreaModel can put another page's
 * table in its place. The layout for a sensor is likewise put off until ensureSensorLayout. A
 * selection runs through updateArea, which fills the tables, hands the area to the hidden editor
 * and sets the mark that allAreasVerified asks for.
 */
#include "areareportwidget.h"

#include "areareportwidgetform.h"
#include "areasheetproxymodel.h"

#include "abstractreportsettingwidget.h"
#include "areaedit/areaview.h"
#include "areaedit/plotareaform.h"
#include "areas/areaitemdelegate.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "areas/regionobject.h"
#include "catalogue/firmwareprofile.h"
#include "catalogue/jsonvalues.h"
#include "link/kconnection.h"
#include "platform/userinifile.h"
#include "protocol/safetysensor.h"
#include "reportvariabletableview.h"
#include "settings/laseroffmodesetting.h"
#include "settings/mutingsetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/sensingsetting.h"
#include "settings/settingtexts.h"

#include <QEvent>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>

namespace {

const char *const areaSheetGrey = "#eeeeee";
const char *const areaSheetWhite = "#ffffff";

ReportVariableTableArgs areaSheetHeading(const QString &text)
{
    return ReportVariableTableArgs(text, QColor(QLatin1String(areaSheetGrey)));
}

ReportVariableTableArgs areaSheetValue(const QString &text)
{
    return ReportVariableTableArgs(text, QColor(QLatin1String(areaSheetWhite)),
                                   Qt::AlignLeft | Qt::AlignVCenter);
}

ReportVariableTableArgs areaSheetZoneCell(const QString &text)
{
    return ReportVariableTableArgs(text, QColor(QLatin1String(areaSheetWhite)));
}

} // namespace

AreaReportWidget::AreaReportWidget(QWidget *parent) : QWidget(parent)
{
    m_itemDelegate = new AreaItemDelegate(this);
    m_areaModel = new AreaTableModel(this);
    m_areaEditor = new AreaView(this);
    m_ownReferenceMonitor
        = new ReferenceMonitorSetting(this, false, 100, ReferenceMonitorSetting::OneSecond, false);
    m_referenceMonitor = m_ownReferenceMonitor;
    m_model = SensorTypeInformation::modelOfCode(FirmwareProfile::current().model());
    m_areaModel->setProfile(FirmwareProfile::current());
    m_areaModel->updateRegionFactory();
    m_areaModel->deleteLocalAreas();
    m_areaModel->setMaxUndoSize(0);
    m_areaModel->resetUndoState();
    // The strip shows the areas across, the fields of each down.
    m_proxy = new AreaSheetProxyModel(this);
    m_proxy->setSourceModel(m_areaModel);
    // This callback makes the postponed copies: it is given a row and loads the state waiting for
    // it. With a shared model it stays idle, since the waiting rows belong to the sheet's own
    // model.
    m_proxy->setRowRead([this](int row) {
        if (!m_sharedModel)
            copyRow(row);
    });

    AreaReportWidgetForm form;
    form.setupUi(this, m_proxy, m_itemDelegate);
    m_areaView = form.areaStrip;
    m_backButton = form.backButton;
    m_nextButton = form.nextButton;
    m_note = form.mutingNote;
    m_areaTable = form.areaTable;
    m_zoneTable = form.zoneTable;
    m_legend = form.zoneLegend;
    m_legendTexts = form.legendTexts;
    m_plot = form.plot;
    retranslateLegend();

    m_plot->setZoomLevel(storedZoomLevel());
    // The sheet shows its zones through the hidden editor's drawing on the plot.
    m_areaEditor->setEnabled(false);
    m_areaEditor->hide();
    m_areaEditor->setPlotter(m_plot);
    m_areaEditor->setEditorsMadeWhenShown(true);
    connectParts();
}

void AreaReportWidget::connectParts()
{
    // The view's selection signal has two receivers. Qt calls them in the order of connection, so
    // updateArea has shown the area before updateNavigationButtons sets the buttons.
    connect(m_areaView, &AreaTableView::currentSelectionChanged, this,
            &AreaReportWidget::updateArea);
    connect(m_backButton, &QToolButton::clicked, this, &AreaReportWidget::backButtonClicked);
    connect(m_nextButton, &QToolButton::clicked, this, &AreaReportWidget::nextButtonClicked);
    // The tables hold texts that are already translated, so a new language means building them
    // again through updateArea.
    connect(this, &AreaReportWidget::languageChanged, this, [this] {
        if (m_areaView->currentSelectedIndex() >= 0)
            updateArea(m_areaView->currentSelectedIndex());
        updateMutingNote();
    });
    connect(m_areaView, &AreaTableView::currentSelectionChanged, this,
            &AreaReportWidget::updateNavigationButtons);
    connect(this, &AreaReportWidget::selectReset, this,
            [this] { updateNavigationButtons(m_areaView->currentSelectedIndex()); });
}

AreaReportWidget::~AreaReportWidget() = default;

AreaTableModel *AreaReportWidget::areaModel() const
{
    ensureSensorLayout();
    // Whoever holds the table may read any row, now or later.
    m_tableHandedOut = true;
    // An outside reader does not pass through the proxy's row callback, so no row may be left
    // waiting. The flag makes later calls of setAllAreas copy at once as well.
    copyAllRows();
    return shownTable();
}

// The strip and the read functions go through here, so that they agree on the table: the shared
// one when set, otherwise the sheet's own.
AreaTableModel *AreaReportWidget::shownTable() const
{
    return m_sharedModel ? m_sharedModel.data() : m_areaModel.data();
}

void AreaReportWidget::showAreaModel(AreaTableModel *model)
{
    // Null is the way back to the sheet's own table; passing that table itself changes nothing.
    if (model == m_sharedModel || model == m_areaModel)
        return;
    m_sharedModel = model;
    // Comes after the assignment, because shownTable decides by m_sharedModel.
    m_proxy->setSourceModel(shownTable());
}

AreaTableView *AreaReportWidget::areaView() const
{
    return m_areaView;
}

ReportVariableTableView *AreaReportWidget::areaTable() const
{
    return m_areaTable;
}

ReportVariableTableView *AreaReportWidget::zoneTable() const
{
    return m_zoneTable;
}

QLabel *AreaReportWidget::mutingNote() const
{
    return m_note;
}

QStackedWidget *AreaReportWidget::legend() const
{
    return m_legend;
}

QToolButton *AreaReportWidget::backButton() const
{
    return m_backButton;
}

QToolButton *AreaReportWidget::nextButton() const
{
    return m_nextButton;
}

PlotAreaForm *AreaReportWidget::plot() const
{
    return m_plot;
}

void AreaReportWidget::retranslateLegend()
{
    const QString warning = tr("Warning");
    // The texts are matched to the labels by position: four for the legend with one warning zone,
    // then five for the one with two. A change of order here needs the same change in the form's
    // list.
    const QStringList texts = { tr("Protection"),
                                tr("Muting"),
                                warning,
                                tr("Reference area"),
                                tr("Protection"),
                                tr("Muting"),
                                QStringLiteral("%1 %2").arg(warning, QStringLiteral("1")),
                                QStringLiteral("%1 %2").arg(warning, QStringLiteral("2")),
                                tr("Reference area") };
    for (int i = 0; i < m_legendTexts.size() && i < texts.size(); ++i)
        m_legendTexts.at(i)->setText(texts.at(i));
}

void AreaReportWidget::setWidgetModel(const QJsonObject &model)
{
    // false is the fallback handed to the reader, so a row or column without its flag stays
    // hidden.
    const auto flag
        = [&model](const char *key) { return jsonBoolValue(model, QLatin1String(key), false); };
    m_isWarningResponseVisible = flag("isWarningResponseVisible");
    m_isScanSkipCountVisible = flag("isScanSkipCountVisible");
    m_isMinDetectionWidthVisible = flag("isMinDetectionWidthVisible");
    m_isMinDetectionWidthWarningVisible = flag("isMinDetectionWidthWarningVisible");
    m_rainFilterVisible = flag("RainFilterVisible");
    m_isReferenceSettingToArea = flag("isReferenceSettingToArea");
    m_isReferenceResponseVisible = flag("isReferenceResponseVisible");
}

void AreaReportWidget::setVersionType(int version, SensorTypeInformation::SensorModel model)
{
    m_versionType = version;
    m_model = model;
    // The strip empties: a waiting layout keeps its limits, without rows.
    if (m_sensorLayoutDue)
        layOutForSensor(0);
    m_areaModel->setItemCount(0);
    // The rows waiting for their copy are gone with the table's rows.
    for (CopiedRow &row : m_copiedRows)
        row.waiting = false;
    // Emptied only now that no row waits, because waiting rows refer to this list by position
    // through mutingFrom.
    m_waitingMuting.clear();
    m_areaModel->setProfile(FirmwareProfile::of(version, model));
    m_areaModel->setVersionType(version, model);
    // A sheet showing another page's table (the configuration page's) gets no areas handed.
    showLegendOfModel();
}

void AreaReportWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensor = sensor;
    // The plot takes the new ranges at once. The model gets its own in layOutForSensor, right away
    // if the sheet is visible, otherwise at the first need.
    KltInformation *information = sensor->information();
    m_plot->setSensorMaxRange(int(information->maxRange()));
    m_plot->setSensorOpening(information->fieldOfView());
    m_plot->setAreaMaxRange(int(information->areaMaxRange()));
    m_plot->setAreaMinRange(int(information->minRange()));
    m_sensorLayoutDue = true;
    if (isVisible())
        ensureSensorLayout();
}

// A negative count asks for as many rows as the sensor has areas; 0 or more is taken as given.
void AreaReportWidget::layOutForSensor(int rows)
{
    // Cleared before the work, so that a read arriving in the middle of it does not start a second
    // layout.
    m_sensorLayoutDue = false;
    if (!m_sensor)
        return;
    // The waiting states are loaded while the rows they were meant for still exist; the next steps
    // change the number of rows.
    copyAllRows();
    KltInformation *information = m_sensor->information();
    m_areaModel->setItemCount(rows < 0 ? information->maxAreas() : rows);
    m_areaModel->setRegionCount(information->maxRegions());
    m_areaModel->beginUpdate();
    m_areaModel->setFieldOfView(m_sensor->detectionRangePath());
    m_areaModel->setMinRange(double(information->minRange()));
    m_areaModel->setMaxRange(double(information->areaMaxRange()));
    // Width code 2 reaches the last case of protectionRangeMm and gives 5300 mm.
    m_areaModel->setProtectionRange(double(protectionRangeMm(2)));
    m_areaModel->setWarningRange(double(information->areaMaxRange()));
    m_areaModel->updateAreaTypes(false);
    m_areaModel->endUpdate();
}

void AreaReportWidget::ensureSensorLayout() const
{
    // Laying the strip out when it is first read changes nothing else a caller could see. The
    // sheet's own table waits while it shows another's (the configuration page's): it would
    // lay out a row for every area of the sensor that no one looks at.
    if (m_sensorLayoutDue && !m_sharedModel)
        const_cast<AreaReportWidget *>(this)->layOutForSensor(-1);
}

void AreaReportWidget::showEvent(QShowEvent *event)
{
    // Runs before the base class handles the event, so that the sheet has its rows when it
    // appears.
    ensureSensorLayout();
    QWidget::showEvent(event);
}

void AreaReportWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    // The areas go into the sheet's own model, so a shared table has to give way first.
    showAreaModel(nullptr);
    // A layout still due takes its row count from the areas, which avoids making a row for each
    // area of the sensor only to drop it below.
    if (m_sensorLayoutDue)
        layOutForSensor(areas.size());
    // Another number of rows would drop rows that still wait, so their copies are made before the
    // count changes.
    if (areas.size() != m_areaModel->rowCount())
        copyAllRows();
    // Laying the rows out again leaves a row alone whose type its copy keeps: only a row that
    // is to take another type is copied now, as it would have been before.
    for (int row = 0; row < m_copiedRows.size() && row < areas.size(); ++row) {
        // Row 0 holds the reference area and each later row a safety area.
        const int type = row == 0 ? AreaObject::ReferenceArea : AreaObject::SafetyArea;
        if (rowWaits(row) && m_copiedRows.at(row).source.areaType != type)
            copyRow(row);
    }
    m_areaModel->setItemCount(areas.size());
    m_areaModel->updateAreaTypes(false);
    m_copiedRows.resize(areas.size());
    // Row by row, so that a missing area leaves its own row empty instead of moving the areas
    // after it up. The rows take the areas' states as held, never their texts; a row that still
    // holds what the same area was copied into is not copied again (the page hands the same
    // areas over at every visit). A row is copied when it is first read (copyRow).
    for (int row = 0; row < areas.size(); ++row) {
        const QSharedPointer<AreaObject> &area = areas.at(row);
        CopiedRow &copied = m_copiedRows[row];
        if (!area) {
            // The waiting copy is finished before the deletion, so that the row's item still gets
            // the muting flags that waited with it.
            copyRow(row);
            m_areaModel->deleteLocalArea(row);
            // Forgets what the row was copied from, so that an area arriving here later is
            // compared afresh.
            copied = CopiedRow();
            continue;
        }
        const AreaContentState source = area->contentState();
        if (copied.waiting) {
            // The same content is waiting already, and one copy is enough.
            if (copied.source == source)
                continue;
            // The copy waiting is made first: the next one starts from what it left.
            copyRow(row);
        }
        if (const QSharedPointer<AreaObject> shown = m_areaModel->localArea(row)) {
            const AreaContentState held = shown->contentState();
            // A row is up to date in two cases: it holds exactly the state of the area, or it was
            // copied from that state and has not changed since. The second covers a state that the
            // model altered while loading it, where held and source differ for good.
            if (held == source || (copied.made && copied.source == source && copied.shown == held))
                continue;
        }
        copied.waiting = true;
        copied.source = source;
        // Notes how many sets of flags came before this request. With two sets in the list the
        // copy replays from index 2, so older flags do not reach the new content.
        copied.mutingFrom = m_waitingMuting.size();
    }
    if (m_tableHandedOut)
        copyAllRows();
    m_areaModel->resetCopyBuffer();
    // A waiting row's history starts again when its copy is loaded.
    m_areaModel->resetUndoState();
    showLegendOfModel();
}

void AreaReportWidget::showLegendOfModel()
{
    // The EtherCAT models have one warning zone, drawn in the warning colour.
    const bool oneWarning
        = m_model == SensorTypeInformation::RTV || m_model == SensorTypeInformation::RTVQ;
    m_legend->setCurrentIndex(oneWarning ? 0 : 1);
}

bool AreaReportWidget::rowWaits(int row) const
{
    // Checks the bounds too, so callers may pass -1 or a row for which nothing was recorded.
    return row >= 0 && row < m_copiedRows.size() && m_copiedRows.at(row).waiting;
}

void AreaReportWidget::copyRow(int row) const
{
    if (!rowWaits(row))
        return;
    CopiedRow &copied = m_copiedRows[row];
    // Cleared before the loading, so that a read of this row during the load ends at rowWaits
    // instead of starting the copy again.
    copied.waiting = false;
    m_areaModel->setLocalContentState(row, copied.source);
    const QSharedPointer<AreaObject> shown = m_areaModel->localArea(row);
    copied.made = bool(shown);
    // Recorded as the model gives it back, which need not equal the source; setAllAreas compares
    // with it to notice a later change.
    copied.shown = shown ? shown->contentState() : AreaContentState();
    // The muting flags given while the row waited, as they reached the rows copied at once.
    if (const QSharedPointer<AreaTableItem> item = m_areaModel->item(row)) {
        // The sets are applied in the order they were given, so the latest flag wins at each
        // place: on, off followed by a set holding just off leaves both off.
        for (int step = copied.mutingFrom; step < m_waitingMuting.size(); ++step) {
            const QVector<bool> &flags = m_waitingMuting.at(step);
            for (int i = 0; i < flags.size(); ++i)
                item->setMutingItemEnabled(i, flags.at(i), AreaTableItem::AllAreaType);
        }
    }
}

void AreaReportWidget::copyAllRows() const
{
    for (int row = 0; row < m_copiedRows.size(); ++row)
        copyRow(row);
}

bool AreaReportWidget::rowEnabled(int row) const
{
    // Answered from the waiting state, so that looking for the first or last shown area copies no
    // row.
    if (!m_sharedModel && rowWaits(row))
        return m_copiedRows.at(row).source.enabled;
    return shownTable()->isEnabled(row);
}

// The row that the laser-off mode marks counts as shown even when it is disabled. -1 means that no
// row is shown.
int AreaReportWidget::firstShownArea() const
{
    const AreaTableModel *table = shownTable();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (rowEnabled(row) || row == table->noLaserAreaNumber())
            return row;
    }
    return -1;
}

int AreaReportWidget::lastShownArea() const
{
    const AreaTableModel *table = shownTable();
    // Searches from the end by the same rule as firstShownArea; the two have to agree, since
    // together they limit the navigation buttons.
    for (int row = table->rowCount() - 1; row >= 0; --row) {
        if (rowEnabled(row) || row == table->noLaserAreaNumber())
            return row;
    }
    return -1;
}

void AreaReportWidget::setContent(const QString &content)
{
    showAreaModel(nullptr);
    ensureSensorLayout();
    // The waiting states go in first: loaded later, they would overwrite the new content.
    copyAllRows();
    m_areaModel->setLocalContent(content);
    m_areaModel->resetUndoState();
}

// Only keeps the flags, which updateMutingNote reads from here. The rows get them from
// applyMutingSettings, so that call has to follow this one.
void AreaReportWidget::setMutingSettings(const QList<MutingSetting *> &settings)
{
    // A null entry counts as not enabled at its own place, so that the flags of the settings
    // after it stay with their protections.
    m_mutingFlags.clear();
    for (const MutingSetting *setting : settings)
        m_mutingFlags << (setting && setting->enabled());
}

void AreaReportWidget::setReferenceMonitor(ReferenceMonitorSetting *setting)
{
    // Null brings back the disabled monitor made in the constructor, so the sheet does not go on
    // using one that its owner has withdrawn.
    m_referenceMonitor = setting ? setting : m_ownReferenceMonitor;
}

void AreaReportWidget::setEncoderInput(bool enabled)
{
    m_encoderInput = enabled;
}

void AreaReportWidget::setEncoderPatterns(const QVector<EncoderPatternSetting> &patterns)
{
    if (patterns != m_encoderPatterns)
        m_encoderPatterns = patterns;
}

void AreaReportWidget::setTransmitSlaveOSSD(bool enabled)
{
    m_transmitSlaveOSSD = enabled;
}

// The sheet's own copy takes the configuration's marks; a shared table has them already.
void AreaReportWidget::setLaserOffModeSetting(const LaserOffModeSetting *setting)
{
    // Row 0 belongs to the reference area, hence the + 1: area number 0 marks row 1. -1 matches no
    // row, so without an enabled setting none is marked.
    m_areaModel->setNoLaserAreaNumber(setting && setting->enabled() ? setting->areaNumber() + 1
                                                                    : -1);
}

void AreaReportWidget::setSensorRotation(double degrees)
{
    m_plot->setSensorRotation(degrees);
    m_areaModel->setRotationOffset(degrees);
}

void AreaReportWidget::setSensorFlipped(bool flipped)
{
    m_plot->setSensorFlipped(flipped);
    m_areaModel->setMirrored(flipped);
}

void AreaReportWidget::setZoomLevel(int level)
{
    m_plot->setZoomLevel(level);
}

void AreaReportWidget::setCenterPos(QPointF position)
{
    m_plot->setCenterPos(position);
}

void AreaReportWidget::setAreaCount(int count)
{
    // A layout still due can take the count directly. Otherwise the waiting copies are made before
    // the number of rows changes, and setItemCount at the end also covers a sheet without a
    // sensor.
    if (m_sensorLayoutDue)
        layOutForSensor(count);
    if (count != m_areaModel->rowCount())
        copyAllRows();
    m_areaModel->setItemCount(count);
}

void AreaReportWidget::applyMutingSettings()
{
    ensureSensorLayout();
    // Rows waiting for their copy take the flags after it (copyRow).
    bool anyWaiting = false;
    for (int row = 0; row < m_areaModel->rowCount(); ++row) {
        if (rowWaits(row)) {
            anyWaiting = true;
            continue;
        }
        const QSharedPointer<AreaTableItem> item = m_areaModel->item(row);
        for (int i = 0; i < m_mutingFlags.size(); ++i)
            item->setMutingItemEnabled(i, m_mutingFlags.at(i), AreaTableItem::AllAreaType);
    }
    // The list grows only while some row waits. Once none does, nothing refers to its positions
    // and it can start again from empty.
    if (anyWaiting)
        m_waitingMuting.append(m_mutingFlags);
    else
        m_waitingMuting.clear();
}

void AreaReportWidget::resetAreaView()
{
    ensureSensorLayout();
    const bool reference = m_referenceMonitor && m_referenceMonitor->enabled();
    AreaTableModel *table = shownTable();
    if (!m_sharedModel) {
        // Row 0 is copied before its enabled state is set, because a later copy would put back the
        // state that its source holds.
        copyRow(0);
        m_areaModel->setEnabled(0, reference);
    }
    m_areaView->setItemVisible(0, reference);
    const QSharedPointer<AreaObject> referenceArea = table->localArea(0);
    if (reference && referenceArea)
        m_areaEditor->setBackgroundArea(referenceArea.data());
    else
        m_areaEditor->removeBackgroundArea();
    // Without reference monitoring row 0 is hidden, so the selection starts at row 1.
    m_areaView->setCurrentSelectedIndex(reference ? 0 : 1);
    // Comes after the selection, because selecting runs updateArea, which marks its row. After the
    // clearing, the call below marks the first shown area again.
    table->clearForceValid();
    const int first = firstShownArea();
    if (first >= 0)
        updateArea(first);
    // Row 0 may have been enabled or disabled without a new selection, so the navigation buttons
    // are worked out again through this signal.
    emit selectReset();
}

bool AreaReportWidget::allAreasVerified() const
{
    ensureSensorLayout();
    // The test below needs the areas themselves, not just their enabled flags, so here the waiting
    // rows are all loaded.
    if (!m_sharedModel)
        copyAllRows();
    const AreaTableModel *table = shownTable();
    for (int row = 0; row < table->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = table->localArea(row);
        // An area holds up the result when it is enabled and valid but not yet marked by
        // updateArea. Empty, disabled and invalid rows do not count, and a table without rows
        // gives true.
        if (area && area->isEnabled() && area->isValid() && !table->isForceValid(row))
            return false;
    }
    return true;
}

int AreaReportWidget::storedZoomLevel()
{
    // 50 applies when the file has no entry; an entry that is not a number becomes 0.
    const QSettings store(UserIniFile::path(), QSettings::IniFormat);
    return store.value(QStringLiteral("confirmZoomLevel"), 50).toInt();
}

QString AreaReportWidget::wrapComment(const QString &comment)
{
    QStringList lines;
    // Cuts by count, even inside a word: 32 characters give lines of 15, 15 and 2. An empty
    // comment gives an empty text.
    for (int start = 0; start < comment.size(); start += 15)
        lines << comment.mid(start, 15);
    return lines.join(QLatin1Char('\n'));
}

QString AreaReportWidget::minDetectionWidthText(int index, bool rainFilter)
{
    // With the rain filter on, only the width codes 2 and 3 have a text; the cell stays empty for
    // the others.
    if (rainFilter && index != 2 && index != 3)
        return QString();
    return SensingSetting::detectionWidthText(index);
}

void AreaReportWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateLegend();
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}

void AreaReportWidget::nextButtonClicked()
{
    // The upper limit is kept by updateNavigationButtons, which disables this button at the last
    // shown area.
    m_areaView->setCurrentSelectedIndex(m_areaView->currentSelectedIndex() + 1);
}

void AreaReportWidget::backButtonClicked()
{
    const int previous = m_areaView->currentSelectedIndex() - 1;
    if (previous >= 0)
        m_areaView->setCurrentSelectedIndex(previous);
}

void AreaReportWidget::updateNavigationButtons(int index)
{
    // If nothing is shown, both limits are -1, so an index of -1 disables both buttons.
    m_backButton->setEnabled(index != firstShownArea());
    m_nextButton->setEnabled(index != lastShownArea());
}

void AreaReportWidget::updateArea(int index)
{
    // Making the cell current calls back here through the view's selection signal.
    if (m_showingArea)
        return;
    m_showingArea = true;
    // localArea reads the model directly, past the proxy's callback, so the row has to be loaded
    // by hand first.
    if (!m_sharedModel)
        copyRow(index);
    const QSharedPointer<AreaObject> area = shownTable()->localArea(index);
    if (area) {
        m_areaView->setCurrentSelectedIndex(index);
        m_areaEditor->setArea(area);
        if (area->isReferenceArea())
            showReferenceArea(area);
        else
            showSafetyArea(index, area);
        // Must follow the filling of the tables, because the note reads the m_shownProtectionCount
        // that was set there.
        updateMutingNote();
    }
    // Marks the row as seen for allAreasVerified, even if it holds no area.
    shownTable()->setForceValid(index, true);
    m_showingArea = false;
}

void AreaReportWidget::showReferenceArea(const QSharedPointer<AreaObject> &area)
{
    ReportVariableTableRows rows;
    const auto *region
        = qobject_cast<const RegionObject *>(area->region(RegionType::ReferenceRegionType, 0));
    if (region) {
        // Tolerance and response time come either both from the region or both from the monitor.
        // Testing for a missing monitor here also keeps the two lines below from using a null
        // pointer.
        const bool fromArea = m_isReferenceSettingToArea || !m_referenceMonitor;
        const int tolerance = fromArea ? region->tolerance() : m_referenceMonitor->tolerance();
        const int response = fromArea ? region->responseTime() : m_referenceMonitor->responseTime();
        rows << ReportVariableTableRow {
            areaSheetHeading(ReferenceMonitorSetting::toleranceLabel()),
            areaSheetValue(millimetreText(tolerance)), areaSheetHeading(QString())
        };
        if (m_isReferenceResponseVisible)
            rows << ReportVariableTableRow {
                areaSheetHeading(ReferenceMonitorSetting::responseTimeLabel()),
                areaSheetValue(ReferenceMonitorSetting::responseTimeText(response, m_model)),
                areaSheetHeading(QString())
            };
    }
    // If the area has no reference region, rows is empty and this clears what the previous area
    // left.
    m_areaTable->setReportVariableArgs(rows);
    m_zoneTable->setReportVariableArgs({});
    // With no protection counted, updateMutingNote hides its note for a reference area.
    m_shownProtectionCount = 0;
}

void AreaReportWidget::showSafetyArea(int index, const QSharedPointer<AreaObject> &area)
{
    ReportVariableTableRows areaRows;
    areaRows << ReportVariableTableRow { areaSheetHeading(tr("Area number")),
                                         areaSheetValue(QString::number(index)),
                                         areaSheetHeading(QString()) }
             << ReportVariableTableRow { areaSheetHeading(tr("Area comment")),
                                         areaSheetValue(wrapComment(area->comment())),
                                         areaSheetHeading(QString()) };
    if (m_isScanSkipCountVisible)
        areaRows << ReportVariableTableRow { areaSheetHeading(tr("Scan skip count")),
                                             areaSheetValue(QString::number(area->scanSkipCount())),
                                             areaSheetHeading(QString()) };

    const int protections = area->regionCount(RegionType::ProtectionRegionType);
    ReportVariableTableRows zoneTableRows;
    zoneTableRows << zoneHeaderRow();
    // Protection zones come first. Warning zones follow as rows of the same table, so both kinds
    // must fill the same columns.
    zoneTableRows << zoneRows(*area, RegionType::ProtectionRegionType, protections);
    if (m_isWarningResponseVisible)
        zoneTableRows << zoneRows(*area, RegionType::WarningRegionType,
                                  area->regionCount(RegionType::WarningRegionType));
    m_areaTable->setReportVariableArgs(areaRows);
    m_zoneTable->setReportVariableArgs(zoneTableRows);
    m_shownProtectionCount = protections;
}

// The columns must match the cells that zoneRows makes: both test the same three flags in the same
// order. With all three set each row has 8 cells, with none 4: the zone, two delays and the blank
// last one. A column added in one place has to be added in the other.
ReportVariableTableRow AreaReportWidget::zoneHeaderRow() const
{
    ReportVariableTableRow header { areaSheetHeading(tr("Zone")) };
    if (m_rainFilterVisible)
        header << areaSheetHeading(QStringLiteral("Rain filter"));
    if (m_transmitSlaveOSSD) {
        const QString slave = tr("Slave");
        const QString master = tr("Master");
        header << areaSheetHeading(QStringLiteral("%1 %2").arg(slave, tr("On")))
               << areaSheetHeading(QStringLiteral("%1 %2").arg(slave, tr("Off")))
               << areaSheetHeading(QStringLiteral("%1 %2").arg(master, tr("On")))
               << areaSheetHeading(QStringLiteral("%1 %2").arg(master, tr("Off")));
    } else {
        header << areaSheetHeading(tr("On")) << areaSheetHeading(tr("Off"));
    }
    if (m_isMinDetectionWidthVisible)
        header << areaSheetHeading(tr("Min detection width"));
    header << areaSheetHeading(QString());
    return header;
}

ReportVariableTableRows AreaReportWidget::zoneRows(const AreaObject &area, int zoneType,
                                                   int count) const
{
    const auto type = RegionType::RegionTypeEnum(zoneType);
    const bool protection = type == RegionType::ProtectionRegionType;
    ReportVariableTableRows rows;
    for (int id = 0; id < count; ++id) {
        const auto *region = qobject_cast<const RegionObject *>(area.region(type, id));
        // A missing region is skipped, while the numbers still follow the id: if id 1 is missing,
        // the rows read 1 and 3.
        if (!region)
            continue;
        const QString name = protection ? tr("Protection") : tr("Warning");
        ReportVariableTableRow row { areaSheetZoneCell(
            QStringLiteral("%1%2").arg(name).arg(id + 1)) };
        if (m_rainFilterVisible)
            row << areaSheetZoneCell(
                protection ? AbstractReportSettingWidget::enabledText(region->isRainFilterEnable())
                           : QStringLiteral("--"));
        const int on = region->onDelay();
        const int off = region->offDelay();
        row << areaSheetZoneCell(responseTimeText(on, m_model))
            << areaSheetZoneCell(responseTimeText(off, m_model));
        // The second pair lies two scans above the first: an on delay of 4 scans shows 120 ms and
        // then 180 ms on a model without the extra 20 ms.
        if (m_transmitSlaveOSSD)
            row << areaSheetZoneCell(responseTimeText(on + 2, m_model))
                << areaSheetZoneCell(responseTimeText(off + 2, m_model));
        if (m_isMinDetectionWidthVisible) {
            // Protection zones show their width whenever the column exists; warning zones need a
            // flag of their own and show dashes without it.
            const bool widthShown = protection || m_isMinDetectionWidthWarningVisible;
            row << areaSheetZoneCell(widthShown ? minDetectionWidthText(
                                         region->minDetectionWidth(), region->isRainFilterEnable())
                                                : QStringLiteral("--"));
        }
        row << areaSheetHeading(QString());
        rows << row;
    }
    return rows;
}

QString AreaReportWidget::responseTimeText(int scans, int model)
{
    int milliseconds = 0;
    // Each scan counts 30 ms, and RTV and RTVQ add 20 ms once: 2 scans give 60 or 80. Zero or
    // fewer scans give 0 on each model, without the 20.
    if (scans > 0) {
        milliseconds = scans * 30;
        if (model == SensorTypeInformation::RTV || model == SensorTypeInformation::RTVQ)
            milliseconds += 20;
    }
    return QStringLiteral("%1 [ms]").arg(milliseconds);
}

void AreaReportWidget::updateMutingNote()
{
    // Collects the shown protections whose flag is off; one beyond the end of the flags is left
    // out. With the flags on, off, on, off and three protections only index 1 is collected, and
    // the note ends in "Protection2".
    QVector<int> unused;
    for (int i = 0; i < m_shownProtectionCount; ++i) {
        if (i < m_mutingFlags.size() && !m_mutingFlags.at(i))
            unused << i;
    }
    // If no muting is in use at all, the note would name each protection and tell nothing, so it
    // is hidden.
    const bool anyMuting = m_mutingFlags.contains(true);
    if (!anyMuting || unused.isEmpty()) {
        m_note->hide();
        return;
    }
    m_note->setText(QStringLiteral(" %1: %2%3")
                        .arg(tr("Muting not used"), tr("Protection"), numberRangeText(unused, 1)));
    m_note->show();
}
