/*
 * Ties the area table, the plot and the region controls to one attached sensor, and puts off
 * making the sensor's rows until they are needed. setSensor hands the ranges to the plot and marks
 * a sizing as due; showing the page, or calling a method that reads the rows, runs it through
 * ensureSensorLayout. Row 0 is the reference area, so the area count is one less than the row
 * count. Counters raised by the scope classes delay the sizing or mark changes as the page's own.
 * Loads write the same content to the local and remote sides, then restart the undo history.
 */
#include "areaeditionwidget.h"

#include "areaview.h"
#include "fixedinputtabledata.h"
#include "plotareaform.h"

#include "areas/areaactionmenu.h"
#include "areas/areaitemdelegate.h"
#include "areas/areaobject.h"
#include "areas/areaselectoractionmenu.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "areas/regionobject.h"
#include "catalogue/jsonvalues.h"
#include "link/kconnection.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsItemGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

// The model, the delegate and the menus have this page as parent and a shared pointer as owner.
// Members are destroyed before the widget deletes its children, so the shared pointer deletes each
// object first and the object takes itself off the child list.
AreaEditionWidget::AreaEditionWidget(const FirmwareProfile &profile, QWidget *parent)
    : QWidget(parent),
      m_profile(profile),
      m_measurementPlot(nullptr, profile),
      m_model(new AreaTableModel(profile, this)),
      m_delegate(new AreaItemDelegate(this)),
      m_actionMenu(new AreaActionMenu(this)),
      m_xmlMenu(new AreaSelectorActionMenu(this)),
      m_fixedInputTables(new FixedInputTableData(this))
{
    // Must run first: the widget members used below are null until the form is built.
    buildForm();

    m_model->updateRegionFactory();
    m_actionMenu->setModel(m_model.data());
    m_actionMenu->initActionStates();
    m_actionMenu->setActionsEnabled(true);

    m_areaTable->setActionMenu(m_actionMenu.data());
    m_areaTable->setItemDelegate(m_delegate.data());
    m_areaTable->setModel(m_model.data());
    // Clearing the rows comes before the undo reset, so the clearing is not a step that undo could
    // bring back.
    m_model->deleteLocalAreas();
    m_model->resetUndoState();
    connect(m_areaTable, &AreaTableView::currentSelectionChanged, this,
            &AreaEditionWidget::areaSelectionChanged);

    wirePlot();
    m_areaInputTable->insertRow(0);
    m_areaInputTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_areaInputTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_areaInputTable->horizontalHeader()->setVisible(true);
    m_areaInputTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    showAreaInputPattern(m_inputTableArea);

    connect(m_areaView, &AreaView::changeProtectionRegionCount, this,
            &AreaEditionWidget::areaSettingsChanged);
    connect(m_areaView, &AreaView::changeAreaComment, this,
            &AreaEditionWidget::areaSettingsChanged);

    // Teaching stays off until an attached sensor emits connected; setSensor makes that
    // connection.
    setTeachingEnabled(false);
    m_activeAreasWidget->hide();

    m_xmlMenu->setEnabled(true);
    m_xmlToolBar->addAction(m_xmlMenu->action(AreaSelectorActionMenu::ImportAction));
    m_xmlToolBar->addAction(m_xmlMenu->action(AreaSelectorActionMenu::ExportAction));
    m_areaLayout->insertWidget(2, m_xmlToolBar);
    // The column is as wide as the tool bar's texts in every language: none goes behind the
    // bar's extension button.
    const auto keepToolBarWhole
        = [this] { m_xmlToolBar->setMinimumWidth(m_xmlToolBar->sizeHint().width()); };
    for (QAction *action : m_xmlToolBar->actions())
        connect(action, &QAction::changed, this, keepToolBarWhole);
    keepToolBarWhole();

    connect(m_xmlMenu.data(), &AreaSelectorActionMenu::currentAreasUnsupported, this,
            &AreaEditionWidget::reportUnsupportedAreas);
    connect(m_xmlMenu.data(), &AreaSelectorActionMenu::xmlFileImportErrors, this,
            &AreaEditionWidget::reportImportErrors);
    connect(m_xmlMenu.data(), &AreaSelectorActionMenu::allAreasChanged, this,
            &AreaEditionWidget::loadImportedAreas);
    connect(m_xmlMenu.data(), &AreaSelectorActionMenu::xmlFileExportFailed, this,
            [this] { showMessage(IPrompter::Critical, tr("XML file could not be exported.")); });
    connect(m_xmlMenu.data(), &AreaSelectorActionMenu::xmlFileImported, this, [this] {
        showMessage(IPrompter::Information,
                    tr("XML file is imported successfully.") + QLatin1Char('\n')
                        + tr("Please verify imported data before proceeding."));
    });
    connect(m_xmlMenu.data(), &AreaSelectorActionMenu::xmlFileImportFailed, this,
            [this](const QString &reason) {
                QString text = tr("XML file could not be imported.");
                if (!reason.isEmpty())
                    text += QLatin1Char('\n') + reason;
                showMessage(IPrompter::Critical, text);
            });
    connect(m_xmlMenu.data(), &AreaSelectorActionMenu::xmlFileNotFound, this,
            [this] { showMessage(IPrompter::Critical, tr("The file could not be found.")); });

    // A spin box emits editingFinished when the user presses Return or leaves it, not on setValue.
    // The values updateAreas writes into the box therefore do not come back here as edits.
    connect(m_activeAreas, &QSpinBox::editingFinished, this, &AreaEditionWidget::activeAreasEdited);
    connect(m_model.data(), &AbstractAreaTableModel::areaChanged, this,
            &AreaEditionWidget::modelAreaChanged);
    // The user's edits of the zones; what the page does to them while it is sized is none. A
    // load holds the page's signals while it fills the page.
    connect(m_model.data(), &AreaTableModel::localAreasEdited, this, [this] {
        if (m_changesOfThePage == 0)
            emit areasEdited();
    });
    connect(m_functionSettingWindowOpenButton, &QPushButton::clicked, this,
            [this] { emit functionSettingWindowWanted(-1); });
    updateRestRegions();
}

AreaEditionWidget::~AreaEditionWidget()
{
    // The plot is a child and goes after this body: take the scan layer out of it first.
    if (m_plot)
        m_plot->removePlotItem(m_measurementPlot.itemGroup());
    // QObject drops connections only in its own destructor, when the members of this class are
    // already gone. Cutting them here keeps a late sensor signal from reaching the lambdas of
    // setSensor.
    if (m_sensor)
        disconnect(m_sensor, nullptr, this, nullptr);
}

PlotAreaForm *AreaEditionWidget::plot() const
{
    return m_plot;
}

AreaView *AreaEditionWidget::areaView() const
{
    return m_areaView;
}

AreaTableView *AreaEditionWidget::areaTable() const
{
    return m_areaTable;
}

void AreaEditionWidget::wirePlot()
{
    if (!m_plot)
        return;
    connect(m_plot, &PlotAreaForm::sensorRotationChanged, this,
            &AreaEditionWidget::sensorRotationChanged);
    connect(m_plot, &PlotAreaForm::sensorFlipped, this, &AreaEditionWidget::sensorFlipped);
    connect(m_plot, &PlotAreaForm::zoomLevelChanged, this, &AreaEditionWidget::zoomLevelChanged);
    connect(m_plot, &PlotAreaForm::plotMoved, this, &AreaEditionWidget::plotMoved);
    connect(m_plot, &PlotAreaForm::undoTriggered, this, &AreaEditionWidget::undo);
    connect(m_plot, &PlotAreaForm::redoTriggered, this, &AreaEditionWidget::redo);
    connect(m_plot, &PlotAreaForm::onRegionCopied, m_areaView, &AreaView::copyRegion);
    connect(m_plot, &PlotAreaForm::onRegionCut, m_areaView, &AreaView::cutRegion);
    connect(m_plot, &PlotAreaForm::onRegionPasted, m_areaView, &AreaView::pasteRegion);
    connect(m_plot, &PlotAreaForm::plotMouseMoved, this, &AreaEditionWidget::onPlotViewMouseMoved);
    connect(m_plot, qOverload<QPointF>(&PlotAreaForm::plotMouseClicked), this,
            &AreaEditionWidget::onPlotViewSelected);
    connect(m_plot, &PlotAreaForm::plotActive, &m_measurementPlot,
            &MeasurementPlotWidget::setActive);

    m_plot->addPlotItem(m_measurementPlot.itemGroup());
    m_areaView->setPlotter(m_plot);
    m_areaView->setAreaActionModel(m_actionMenu.data());

    m_plot->centerView(QPointF(0, 0));
    m_measurementPlot.clear();
    // Until a sensor is attached.
    m_plot->setTotalSteps(1440);
    m_plot->setSensorMaxRange(30000);
    m_plot->setSensorOpening(270);
    m_plot->setAreaMaxRange(20000);
    m_plot->setAreaMinRange(270);
    m_plot->setZoomLevel(m_plot->zoomLevel());

    // Slots run in the order they were connected. Listeners of the page's own rotation and flip
    // signals, relayed above, therefore hear a change before the model has taken it.
    connect(m_plot, &PlotAreaForm::sensorRotationChanged, m_model.data(),
            &AreaTableModel::setRotationOffset);
    connect(m_plot, &PlotAreaForm::sensorFlipped, m_model.data(), &AreaTableModel::setMirrored);
}

// Set-up and content

void AreaEditionWidget::setProfile(const FirmwareProfile &profile)
{
    // An equal profile must change nothing, since the steps below drop the selection and the undo
    // history.
    if (profile == m_profile)
        return;
    m_profile = profile;
    m_measurementPlot.setProfile(profile);
    m_model->setProfile(profile);
    m_model->updateRegionFactory();
    // Makes the next updateAreas select row 1 again instead of keeping a selection made under the
    // old profile.
    m_currentIndex = -1;
    // Passing the same sensor again makes no second set of connections; it reads the sensor's
    // facts anew and marks the table for sizing. Without a sensor there is nothing to size for, so
    // the view is refreshed at once.
    if (m_sensor)
        setSensor(m_sensor);
    else
        updateAreas();
}

void AreaEditionWidget::setSensor(SafetySensor *sensor)
{
    // Connections change only with the sensor itself, so calling this again for the attached one
    // does not run the lambdas twice per signal.
    if (sensor != m_sensor) {
        if (m_sensor)
            disconnect(m_sensor, nullptr, this, nullptr);
        m_sensor = sensor;
        if (sensor) {
            connect(sensor, &KSensor::connected, this, [this] { setTeachingEnabled(true); });
            connect(sensor, &KSensor::disconnected, this, [this] { setTeachingEnabled(false); });
            connect(sensor, &SafetySensor::allAreasReady, this, [this] {
                if (m_model)
                    m_model->resetUndoState();
            });
        }
    }
    // A null sensor only detaches the old one: the plot keeps its ranges and the table its rows.
    if (!m_sensor)
        return;
    KltInformation *information = m_sensor->information();
    m_measurementPlot.setMaxRange(information->maxRange());
    if (m_plot) {
        m_plot->setTotalSteps(information->totalSteps());
        m_plot->setSensorMaxRange(int(information->maxRange()));
        m_plot->setSensorOpening(information->fieldOfView());
        m_plot->setAreaMaxRange(int(information->areaMaxRange()));
        m_plot->setAreaMinRange(int(information->minRange()));
    }
    // The ranges are the sensor's until the configuration gives others; the reference row is
    // as the sizing makes it until the configuration tells the monitoring again.
    m_rowSettings.protectionRange = 5300;
    m_rowSettings.warningRange = information->areaMaxRange();
    m_rowSettings.referenceMonitor.reset();
    // The rows of every area the sensor holds wait until someone looks at them.
    m_sensorLayoutDue = true;
    // A count asked for under the earlier sizing must not carry over; -1 stands for the maximum of
    // the sensor.
    m_dueAreaCount = -1;
    // A hidden or held page keeps only the due mark. ensureSensorLayout does not look at the hold,
    // so using the rows, or showing the page, sizes the table even while a hold is open.
    if (isVisible() && m_sensorLayoutsHeld == 0)
        layOutForSensor(-1);
}

AreaEditionWidget::SensorLayoutHeld::SensorLayoutHeld(AreaEditionWidget *page) : m_page(page)
{
    // Holds can nest, so they are counted. The guarded pointer lets a hold outlive the page.
    if (m_page)
        ++m_page->m_sensorLayoutsHeld;
}

AreaEditionWidget::SensorLayoutHeld::~SensorLayoutHeld()
{
    // Only the last hold to end goes on. With two open, the first to end leaves the counter at 1
    // and returns, and the second brings it to 0. A hidden page then still waits for its showEvent
    // or for the first use of its rows.
    if (!m_page || --m_page->m_sensorLayoutsHeld > 0)
        return;
    if (m_page->isVisible())
        m_page->ensureSensorLayout();
}

AreaEditionWidget::SettingsFollowed::SettingsFollowed(AreaEditionWidget *page) : m_page(page)
{
    if (m_page)
        ++m_page->m_changesOfThePage;
}

AreaEditionWidget::SettingsFollowed::~SettingsFollowed()
{
    // Nothing is emitted when the scope ends: changes made under it are not reported later as
    // edits.
    if (m_page)
        --m_page->m_changesOfThePage;
}

void AreaEditionWidget::layOutForSensor(int areaCount)
{
    // Cleared before any other step, because initAreaModel and updateAreas check this mark
    // themselves and would otherwise start the sizing again from within it.
    m_sensorLayoutDue = false;
    ++m_changesOfThePage;
    // Lowers the counter on every way out, including the return for a missing sensor; a counter
    // left above zero would silence areasEdited for good.
    const auto laidOut = qScopeGuard([this] { --m_changesOfThePage; });
    // An explicit count wins over the one remembered while waiting, and the sensor's maximum is
    // used when both are negative. With an argument of -1 and a remembered 8, eight areas are
    // made.
    if (areaCount < 0)
        areaCount = m_dueAreaCount;
    m_dueAreaCount = -1;
    if (!m_sensor)
        return;
    KltInformation *information = m_sensor->information();
    m_model->setRegionCount(information->maxRegions());
    // Starts from the reference row alone; setAreaCount then adds the areas. The reference row is
    // not part of the count, so a count of 8 stands for 9 rows.
    initAreaModel(1);
    setAreaCount(areaCount < 0 ? information->maxAreas() : areaCount, true);
    m_model->updateAreaTypes(true);
    // What the configuration gives the rows, over the sizing's defaults.
    showRowSettings();
}

void AreaEditionWidget::showRowSettings()
{
    // The two ranges are always written, over what initAreaModel gave the rows: with a stored
    // protection range of 4000, the rows first get 5300 and then 4000. The filter and scan
    // settings are written only when they hold a value, and muting only for the items stored.
    m_model->setProtectionRange(m_rowSettings.protectionRange);
    m_model->setWarningRange(m_rowSettings.warningRange);
    if (m_rowSettings.rainFilter)
        m_model->setIsRainFilter(*m_rowSettings.rainFilter);
    if (m_rowSettings.scanSkipCount)
        m_model->setScanSkipCount(*m_rowSettings.scanSkipCount);
    for (auto item = m_rowSettings.mutingItems.cbegin(); item != m_rowSettings.mutingItems.cend();
         ++item)
        m_model->setMutingItemEnabled(item.key(), item.value());
    showCoupling();
    showReferenceMonitor();
    showLaserOffArea();
}

void AreaEditionWidget::ensureSensorLayout()
{
    // Costs one test when nothing waits, so any method that touches the rows can call it first,
    // even from within a sizing.
    if (m_sensorLayoutDue)
        layOutForSensor(-1);
}

AreaTableModel *AreaEditionWidget::areaTableModel()
{
    ensureSensorLayout();
    return m_model.data();
}

void AreaEditionWidget::showEvent(QShowEvent *event)
{
    // The rows are made before the base class handles the event, so the page is not shown with a
    // table that still waits.
    ensureSensorLayout();
    QWidget::showEvent(event);
}

void AreaEditionWidget::initAreaModel(int rowCount)
{
    if (!m_sensor)
        return;
    // A waiting sizing has to run before this call sets its own row count, or it would later
    // replace these rows. A row count of 9 becomes 8 areas here, as the reference row is left out;
    // the nested call made by the sizing finds the mark cleared and passes by.
    if (m_sensorLayoutDue)
        layOutForSensor(rowCount - 1);
    KltInformation *information = m_sensor->information();
    m_model->beginUpdate();
    m_model->setFieldOfView(m_sensor->detectionRangePath());
    m_model->setMinRange(information->minRange());
    m_model->setMaxRange(information->areaMaxRange());
    m_model->setProtectionRange(5300);
    m_model->setWarningRange(information->areaMaxRange());
    m_model->setItemCount(rowCount);
    updateAreas();
    m_model->endUpdate();
    // Selects the first area after the reference row, once the update is closed.
    m_areaTable->setCurrentSelectedIndex(1);
}

void AreaEditionWidget::updateAreas()
{
    ensureSensorLayout();
    // A negative index means that no selection is held, as after a profile or language change. The
    // index is read back from the table below, so the view shows the row the table really
    // selected.
    if (m_currentIndex < 0)
        m_areaTable->setCurrentSelectedIndex(1);
    m_model->resetUndoState();
    m_model->resetCopy();
    m_currentIndex = m_areaTable->currentSelectedIndex();
    m_areaView->setArea(m_model->localArea(m_currentIndex));
    m_areaView->resetSelection();
    m_xmlMenu->setAllAreas(m_model.data());
    updateAreasMaximum(m_model->isMutingEnabled(), false);
    // The box shows areas and the model counts rows: 9 rows belong to a box value of 8. A spin box
    // limits what it is given to its range, so the count is read back from it; if its maximum were
    // 6, the table would be set to 6 areas.
    if (m_model->rowCount() != m_activeAreas->value() + 1) {
        m_activeAreas->setValue(m_model->rowCount() - 1);
        setAreaCount(m_activeAreas->value(), true);
    }
}

QVector<QSharedPointer<AreaObject>> AreaEditionWidget::areas()
{
    ensureSensorLayout();
    QVector<QSharedPointer<AreaObject>> result;
    // The position in the result is the row, with the reference area first. An entry can be null,
    // so callers have to check it.
    for (int row = 0; row < m_model->rowCount(); ++row)
        result.append(m_model->localArea(row));
    return result;
}

QStringList AreaEditionWidget::areaComments()
{
    ensureSensorLayout();
    QStringList comments;
    // Leaves out the reference row, so the first comment belongs to row 1. A row without an area
    // adds an empty text, which keeps the later ones in place.
    for (int row = 1; row < m_model->rowCount(); ++row) {
        const auto area = m_model->localArea(row);
        comments.append(area ? area->comment() : QString());
    }
    return comments;
}

int AreaEditionWidget::areaCount() const
{
    // A waiting sizing knows the count it will make: telling it needs no rows yet (settings
    // collected during a model change ask for it between the steps).
    if (m_sensorLayoutDue && m_sensor)
        return m_dueAreaCount >= 0 ? m_dueAreaCount : m_sensor->information()->maxAreas();
    return m_model->rowCount() - 1;
}

int AreaEditionWidget::protectionCount()
{
    ensureSensorLayout();
    return m_protectionCount;
}

int AreaEditionWidget::warningCount()
{
    ensureSensorLayout();
    return m_warningCount;
}

int AreaEditionWidget::noLaserAreaNumber() const
{
    // Read from the model as it stands; unlike the counts above, this does not start a waiting
    // sizing.
    return m_model->noLaserAreaNumber();
}

bool AreaEditionWidget::validateAreas(QList<QStringList> *errors)
{
    ensureSensorLayout();
    bool valid = true;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStringList rowErrors;
        const auto area = m_model->localArea(row);
        // validate stands left of the && so that it still runs after an earlier row has failed;
        // the other way round, later rows would report no errors. Disabled areas and the laser-off
        // row are passed over and count as valid.
        if (area && area->isEnabled() && row != m_model->noLaserAreaNumber())
            valid = area->validate(&rowErrors) && valid;
        // One list is added for each row, empty for rows without errors, so the index equals the
        // row as long as the caller passes in an empty list.
        if (errors)
            errors->append(rowErrors);
    }
    return valid;
}

void AreaEditionWidget::setAllAreasContent(const QString &content)
{
    ensureSensorLayout();
    const AreaChangesHeld held(this);
    // No events between the loads: a handler would see a half-loaded table.
    m_model->setLocalContent(content);
    // Both sides get the same text, and the undo state is reset only afterwards, so the load
    // cannot be undone.
    m_model->setRemoteContent(content);
    m_model->resetUndoState();
}

void AreaEditionWidget::setAllAreasContent(
    int count, const std::function<std::optional<AreaContentState>(int)> &stateOf)
{
    ensureSensorLayout();
    const AreaChangesHeld held(this);
    // The zones the page's budget cuts from what was loaded go with the load, in one load of
    // each row: the history of every row starts after the cut, which no user made.
    QVector<QSharedPointer<AreaObject>> loaded;
    // Loading is opened on every row, also on those beyond count, because the zone cut below may
    // reach any of them. The list keeps the same objects alive until their load is closed.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (QSharedPointer<AreaObject> area = m_model->localArea(row)) {
            area->beginLoad();
            loaded.append(area);
        }
    }
    // Each row takes its area's state, as its text would read: the zones share the steps held
    // instead of writing the areas out and reading them back.
    for (int row = 0; row < m_model->rowCount() && row < count; ++row) {
        // The shorter of the two lengths decides. With 9 rows and a count of 5, rows 5 to 8 keep
        // their content; with a count of 12, the states 9 to 11 are not asked for. A row without a
        // state is emptied on both sides.
        const std::optional<AreaContentState> state = stateOf(row);
        if (state) {
            m_model->setLocalContentState(row, *state);
            m_model->setRemoteContentState(row, *state);
        } else {
            m_model->setLocalContent(row, QString());
            m_model->setRemoteContent(row, QString());
        }
    }
    // Has to run before the endLoad calls: a cut made after them would enter the rows' history as
    // a change of its own.
    updateRestRegions();
    for (const QSharedPointer<AreaObject> &area : qAsConst(loaded))
        area->endLoad();
    m_model->resetCopyBuffer();
    m_model->resetUndoState();
}

void AreaEditionWidget::applySettingsModel(const QJsonObject &model)
{
    // A key missing from the model falls back to the value given with it. An empty model thus
    // hides the optional controls but leaves the area input table visible, and sets the laser-off
    // values to 10, 4 and 0. A missing script reads as an empty text.
    const QJsonObject resolution
        = jsonObjectValue(model, QStringLiteral("resolution"), QJsonObject());
    m_resolutionScriptEnabled = jsonBoolValue(resolution, QStringLiteral("isCheck"), false);
    m_resolutionScript = resolution.value(QStringLiteral("function")).toString();
    m_areaView->setScanSkipCountVisible(
        jsonBoolValue(model, QStringLiteral("scanSkipComboBoxVisible"), false));
    m_responseTimeWarningTextVisible
        = jsonBoolValue(model, QStringLiteral("masterSlaveResponceTimeWarningTextVisible"), false);
    updateWarningVisibility();
    m_areaView->setRegionAddButtonVisible(
        jsonBoolValue(model, QStringLiteral("regionAddButtonVisible"), false));
    m_areaCountEditable = jsonBoolValue(model, QStringLiteral("areaCountComboBoxVisible"), false);
    m_activeAreasWidget->setVisible(m_areaCountEditable);
    m_areaView->setMinDetectionWidthModel(
        jsonObjectValue(model, QStringLiteral("minimum_detection_width"), QJsonObject()));
    m_areaView->setRainFilterVisible(
        jsonBoolValue(model, QStringLiteral("RainFilterVisible"), false));
    m_areaView->setReferenceParameterVisible(
        jsonBoolValue(model, QStringLiteral("referenceParameterVisible"), false));
    const QJsonObject laserOff
        = jsonObjectValue(model, QStringLiteral("noLaserDefaultParams"), QJsonObject());
    m_laserOffOnDelay = jsonIntValue(laserOff, QStringLiteral("onDelay"), 10);
    m_laserOffOffDelay = jsonIntValue(laserOff, QStringLiteral("offDelay"), 4);
    m_laserOffMinDetection = jsonIntValue(laserOff, QStringLiteral("minDetection"), 0);
    m_areaInputTableVisible
        = jsonBoolValue(model, QStringLiteral("areaInputTableVisibleFlag"), true);
    // Reads the flag just stored, so it has to come after it.
    applyAreaInputVisibility();
}

void AreaEditionWidget::setFunctionSettingWidgetVisible(bool visible)
{
    m_functionSettingWindowWidget->setVisible(visible);
}

void AreaEditionWidget::setAreaInputModeType(int type)
{
    // Only stores the type; the pattern on screen is not drawn again here.
    m_inputModeType = type;
}

void AreaEditionWidget::setEncoderInputEnabled(bool enabled)
{
    m_encoderInputEnabled = enabled;
    applyAreaInputVisibility();
}

void AreaEditionWidget::applyAreaInputVisibility()
{
    // The encoder input overrides the settings model: with the table allowed and the encoder on,
    // the group is hidden. The pattern is filled only when the group is visible, so it is filled
    // anew each time the group comes back.
    const bool visible = m_areaInputTableVisible && !m_encoderInputEnabled;
    m_areaInputGroupBox->setVisible(visible);
    if (visible)
        showAreaInputPattern(m_inputTableArea);
}

void AreaEditionWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    // The next updateAreas will go back to row 1, whichever row is selected now.
    m_currentIndex = -1;
    updateMaxAreasLabel();
    showAreaInputPattern(m_inputTableArea);
}
