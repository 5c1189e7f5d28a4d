#include "areaeditionwidget.h"

#include "areaeditgeometry.h"
#include "areainputpattern.h"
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
#include "settingfields/functionexecutionsupport.h"
#include "settings/settingtexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsItemGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineF>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int AreaInputTableColumns = 10;

// The pair mode numbers the areas on A to E with the inverted lines after them; the fixed
// mode takes each line as an input of its own.
QStringList areaInputHeaderTexts(bool fixedMode)
{
    if (fixedMode)
        return { AreaEditionWidget::tr("A"), AreaEditionWidget::tr("A(Inv)"),
                 AreaEditionWidget::tr("B"), AreaEditionWidget::tr("B(Inv)"),
                 AreaEditionWidget::tr("C"), AreaEditionWidget::tr("C(Inv)"),
                 AreaEditionWidget::tr("D"), AreaEditionWidget::tr("D(Inv)"),
                 AreaEditionWidget::tr("E"), AreaEditionWidget::tr("E(Inv)") };
    return { AreaEditionWidget::tr("A"),      AreaEditionWidget::tr("B"),
             AreaEditionWidget::tr("C"),      AreaEditionWidget::tr("D"),
             AreaEditionWidget::tr("E"),      AreaEditionWidget::tr("A(Inv)"),
             AreaEditionWidget::tr("B(Inv)"), AreaEditionWidget::tr("C(Inv)"),
             AreaEditionWidget::tr("D(Inv)"), AreaEditionWidget::tr("E(Inv)") };
}

QTableWidgetItem *centredAreaInputItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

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
    buildForm();

    m_model->updateRegionFactory();
    m_actionMenu->setModel(m_model.data());
    m_actionMenu->initActionStates();
    m_actionMenu->setActionsEnabled(true);

    m_areaTable->setActionMenu(m_actionMenu.data());
    m_areaTable->setItemDelegate(m_delegate.data());
    m_areaTable->setModel(m_model.data());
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
            &AreaEditionWidget::changeAreaSettings);
    connect(m_areaView, &AreaView::changeAreaComment, this, &AreaEditionWidget::changeAreaSettings);

    setTeachingEnabled(false);
    m_activeAreasWidget->hide();

    m_xmlMenu->setEnabled(true);
    m_xmlToolBar->addAction(m_xmlMenu->action(AreaSelectorActionMenu::ImportAction));
    m_xmlToolBar->addAction(m_xmlMenu->action(AreaSelectorActionMenu::ExportAction));
    m_areaLayout->insertWidget(2, m_xmlToolBar);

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
            [this] { showMessage(IPrompter::Critical, tr("XML file could not be imported.")); });
    connect(m_xmlMenu.data(), &AreaSelectorActionMenu::xmlFileNotFound, this,
            [this] { showMessage(IPrompter::Critical, tr("The file could not be found.")); });

    connect(m_activeAreas, &QSpinBox::editingFinished, this, &AreaEditionWidget::activeAreasEdited);
    connect(m_model.data(), &AbstractAreaTableModel::areaChanged, this,
            &AreaEditionWidget::modelAreaChanged);
    connect(m_functionSettingWindowOpenButton, &QPushButton::clicked, this,
            [this] { emit openFunctionSettingWindow(-1); });
    updateRestRegions();
}

AreaEditionWidget::~AreaEditionWidget()
{
    // The plot is a child and goes after this body: take the scan layer out of it first.
    if (m_plot)
        m_plot->removePlotItem(m_measurementPlot.itemGroup());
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

void AreaEditionWidget::buildForm()
{
    resize(1018, 442);
    auto *pageLayout = new QHBoxLayout(this);
    pageLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    pageLayout->setSpacing(5);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setOpaqueResize(true);
    pageLayout->addWidget(splitter);

    auto *layoutWidget = new QWidget(splitter);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    auto *leftLayout = new QVBoxLayout(layoutWidget);
    leftLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *widget2 = new QWidget(layoutWidget);
    widget2->setObjectName(QStringLiteral("widget_2"));
    leftLayout->addWidget(widget2);
    auto *innerLayout = new QVBoxLayout(widget2);
    innerLayout->setObjectName(QStringLiteral("verticalLayout"));
    innerLayout->setSpacing(0);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    auto *columns = new QHBoxLayout;
    columns->setObjectName(QStringLiteral("horizontalLayout"));
    innerLayout->addLayout(columns, 10);

    m_areaLayout = new QVBoxLayout;
    m_areaLayout->setObjectName(QStringLiteral("areaLayout"));
    m_areaLayout->setSpacing(5);
    columns->addLayout(m_areaLayout, 0);

    m_functionSettingWindowWidget = new QWidget(widget2);
    m_functionSettingWindowWidget->setObjectName(QStringLiteral("functionSettingWindowWidget"));
    auto *functionLayout = new QVBoxLayout(m_functionSettingWindowWidget);
    functionLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    functionLayout->setSpacing(0);
    functionLayout->setContentsMargins(0, 0, 0, 0);
    m_functionLabel = new QLabel(m_functionSettingWindowWidget);
    m_functionLabel->setObjectName(QStringLiteral("functionLabel"));
    functionLayout->addWidget(m_functionLabel);
    m_functionSettingWindowOpenButton = new QPushButton(m_functionSettingWindowWidget);
    m_functionSettingWindowOpenButton->setObjectName(
        QStringLiteral("functionSettingWindowOpenButton"));
    m_functionSettingWindowOpenButton->setIcon(QIcon(QStringLiteral(":/icons/settings")));
    m_functionSettingWindowOpenButton->setIconSize(QSize(32, 32));
    functionLayout->addWidget(m_functionSettingWindowOpenButton);
    m_areaLayout->addWidget(m_functionSettingWindowWidget);

    m_areaLabel = new QLabel(widget2);
    m_areaLabel->setObjectName(QStringLiteral("label"));
    m_areaLayout->addWidget(m_areaLabel);

    m_activeAreasWidget = new QWidget(widget2);
    m_activeAreasWidget->setObjectName(QStringLiteral("activeAreasWidget"));
    m_activeAreasWidget->setMinimumWidth(100);
    auto *activeLayout = new QHBoxLayout(m_activeAreasWidget);
    activeLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    activeLayout->setSpacing(0);
    activeLayout->setContentsMargins(3, 0, 3, 0);
    m_activeAreasLabel = new QLabel(m_activeAreasWidget);
    m_activeAreasLabel->setObjectName(QStringLiteral("label_3"));
    activeLayout->addWidget(m_activeAreasLabel);
    m_activeAreas = new QSpinBox(m_activeAreasWidget);
    m_activeAreas->setObjectName(QStringLiteral("activeAreas"));
    m_activeAreas->setFocusPolicy(Qt::WheelFocus);
    m_activeAreas->setRange(1, RegionBudget);
    m_activeAreas->setValue(1);
    activeLayout->addWidget(m_activeAreas);
    activeLayout->addStretch();
    m_activeAreasUpper = new QLabel(m_activeAreasWidget);
    m_activeAreasUpper->setObjectName(QStringLiteral("activeAreasUpper"));
    QFont bold = m_activeAreasUpper->font();
    bold.setBold(true);
    m_activeAreasUpper->setFont(bold);
    m_activeAreasUpper->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    activeLayout->addWidget(m_activeAreasUpper);
    m_areaLayout->addWidget(m_activeAreasWidget);

    m_areaTable = new AreaTableView(widget2);
    m_areaTable->setObjectName(QStringLiteral("areaSelector"));
    m_areaLayout->addWidget(m_areaTable);

    auto *regionLayout = new QVBoxLayout;
    regionLayout->setObjectName(QStringLiteral("regionLayout"));
    regionLayout->setSpacing(5);
    columns->addLayout(regionLayout, 1);
    m_controlsLabel = new QLabel(widget2);
    m_controlsLabel->setObjectName(QStringLiteral("label_2"));
    regionLayout->addWidget(m_controlsLabel);
    m_areaView = new AreaView(widget2);
    m_areaView->setObjectName(QStringLiteral("editionRegionControl"));
    m_areaView->setMinimumWidth(320);
    regionLayout->addWidget(m_areaView, 1);

    m_areaInputGroupBox = new QGroupBox(widget2);
    m_areaInputGroupBox->setObjectName(QStringLiteral("AreaInputGroupBox"));
    auto *inputLayout = new QVBoxLayout(m_areaInputGroupBox);
    inputLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    inputLayout->setSpacing(0);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    m_areaInputTable = new QTableWidget(m_areaInputGroupBox);
    m_areaInputTable->setObjectName(QStringLiteral("AreaInputTableWidget"));
    m_areaInputTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_areaInputTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_areaInputTable->setAutoScroll(false);
    m_areaInputTable->horizontalHeader()->setDefaultSectionSize(10);
    m_areaInputTable->horizontalHeader()->setMinimumSectionSize(10);
    m_areaInputTable->horizontalHeader()->setStretchLastSection(true);
    m_areaInputTable->verticalHeader()->setVisible(false);
    m_areaInputTable->verticalHeader()->setDefaultSectionSize(10);
    m_areaInputTable->verticalHeader()->setMinimumSectionSize(20);
    m_areaInputTable->verticalHeader()->setStretchLastSection(true);
    inputLayout->addWidget(m_areaInputTable);
    innerLayout->addWidget(m_areaInputGroupBox, 1);

    m_plot = new PlotAreaForm(splitter);
    m_plot->setObjectName(QStringLiteral("plotView"));
    splitter->addWidget(layoutWidget);
    splitter->addWidget(m_plot);

    m_xmlToolBar = new QToolBar(this);
    m_xmlToolBar->setIconSize(QSize(32, 32));
    retranslate();
}

void AreaEditionWidget::retranslate()
{
    m_functionLabel->setText(tr("Function"));
    m_functionSettingWindowOpenButton->setToolTip(tr("Function settings"));
    m_areaLabel->setText(tr("Area"));
    m_activeAreasLabel->setText(tr("Areas"));
    m_controlsLabel->setText(tr("Controls"));
    m_areaInputGroupBox->setTitle(tr("Area Input Pattern"));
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

    connect(m_plot, &PlotAreaForm::sensorRotationChanged, m_model.data(),
            &AreaTableModel::setRotationOffset);
    connect(m_plot, &PlotAreaForm::sensorFlipped, m_model.data(), &AreaTableModel::setMirrored);
}

// Set-up and content

void AreaEditionWidget::setProfile(const FirmwareProfile &profile)
{
    if (profile == m_profile)
        return;
    m_profile = profile;
    m_measurementPlot.setProfile(profile);
    m_model->setProfile(profile);
    m_model->updateRegionFactory();
    m_currentIndex = -1;
    if (m_sensor)
        setSensor(m_sensor);
    else
        updateAreas();
}

void AreaEditionWidget::setSensor(SafetySensor *sensor)
{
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
    if (!m_sensor)
        return;
    KltInformation *information = m_sensor->information();
    m_model->setRegionCount(information->maxRegions());
    initAreaModel(1);
    setAreaCount(information->maxAreas(), true);
    m_model->updateAreaTypes(true);
    m_measurementPlot.setMaxRange(information->maxRange());
    if (m_plot) {
        m_plot->setTotalSteps(information->totalSteps());
        m_plot->setSensorMaxRange(int(information->maxRange()));
        m_plot->setSensorOpening(information->fieldOfView());
        m_plot->setAreaMaxRange(int(information->areaMaxRange()));
        m_plot->setAreaMinRange(int(information->minRange()));
    }
}

void AreaEditionWidget::initAreaModel(int rowCount)
{
    if (!m_sensor)
        return;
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
    m_areaTable->setCurrentSelectedIndex(1);
}

void AreaEditionWidget::updateAreas()
{
    if (m_currentIndex < 0)
        m_areaTable->setCurrentSelectedIndex(1);
    m_model->resetUndoState();
    m_model->resetCopy();
    m_currentIndex = m_areaTable->currentSelectedIndex();
    m_areaView->setArea(m_model->localArea(m_currentIndex));
    m_areaView->resetSelection();
    m_xmlMenu->setAllAreas(m_model.data());
    updateAreasMaximum(m_model->isMutingEnabled(), false);
    if (m_model->rowCount() != m_activeAreas->value() + 1) {
        m_activeAreas->setValue(m_model->rowCount() - 1);
        setAreaCount(m_activeAreas->value(), true);
    }
}

QVector<QSharedPointer<AreaObject>> AreaEditionWidget::areas() const
{
    QVector<QSharedPointer<AreaObject>> result;
    for (int row = 0; row < m_model->rowCount(); ++row)
        result.append(m_model->localArea(row));
    return result;
}

QStringList AreaEditionWidget::areaComments() const
{
    QStringList comments;
    for (int row = 1; row < m_model->rowCount(); ++row) {
        const auto area = m_model->localArea(row);
        comments.append(area ? area->comment() : QString());
    }
    return comments;
}

int AreaEditionWidget::areaCount() const
{
    return m_model->rowCount() - 1;
}

int AreaEditionWidget::noLaserAreaNumber() const
{
    return m_model->noLaserAreaNumber();
}

bool AreaEditionWidget::validateAreas(QList<QStringList> *errors) const
{
    bool valid = true;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStringList rowErrors;
        const auto area = m_model->localArea(row);
        if (area && area->isEnabled() && row != m_model->noLaserAreaNumber())
            valid = area->validate(&rowErrors) && valid;
        if (errors)
            errors->append(rowErrors);
    }
    return valid;
}

void AreaEditionWidget::setAllAreasContent(const QString &content)
{
    // No events between the loads: a handler would see a half-loaded table.
    m_model->setLocalContent(content);
    m_model->setRemoteContent(content);
    m_model->resetUndoState();
}

void AreaEditionWidget::setAllAreasContent(const QStringList &contents)
{
    const QString separator = m_model->areaSeparator();
    for (int row = 0; row < m_model->rowCount() && row < contents.size(); ++row) {
        QString text = contents.at(row);
        if (text.endsWith(separator))
            text.chop(separator.size());
        m_model->setLocalContent(row, text);
        m_model->setRemoteContent(row, text);
    }
    m_model->resetCopyBuffer();
    m_model->resetUndoState();
}

void AreaEditionWidget::applySettingsModel(const QJsonObject &model)
{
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
    applyAreaInputVisibility();
}

void AreaEditionWidget::setFunctionSettingWidgetVisible(bool visible)
{
    m_functionSettingWindowWidget->setVisible(visible);
}

void AreaEditionWidget::setAreaInputModeType(int type)
{
    m_inputModeType = type;
}

void AreaEditionWidget::setEncoderInputEnabled(bool enabled)
{
    m_encoderInputEnabled = enabled;
    applyAreaInputVisibility();
}

void AreaEditionWidget::applyAreaInputVisibility()
{
    const bool visible = m_areaInputTableVisible && !m_encoderInputEnabled;
    m_areaInputGroupBox->setVisible(visible);
    if (visible)
        showAreaInputPattern(m_inputTableArea);
}

// Forwarding to the area table

void AreaEditionWidget::setChangeState(bool state)
{
    m_model->setChangeState(state);
}

void AreaEditionWidget::setScanSkipCount(int count)
{
    m_model->setScanSkipCount(count);
}

void AreaEditionWidget::setRainFilterEnable(bool enabled)
{
    m_model->setIsRainFilter(enabled);
}

void AreaEditionWidget::setOnDelay(int delay)
{
    m_model->setOnDelay(delay);
}

void AreaEditionWidget::setOffDelay(int delay)
{
    m_model->setOffDelay(delay);
}

void AreaEditionWidget::setRefMoniTolerance(int tolerance)
{
    m_model->setTolerance(tolerance);
}

void AreaEditionWidget::setProtectionRange(double range)
{
    m_model->setProtectionRange(range);
}

void AreaEditionWidget::setWarningRange(double range)
{
    if (m_plot)
        m_plot->setSensorMaxRange(int(range));
    m_model->setWarningRange(range);
}

void AreaEditionWidget::setMinDetectionWidth(int width)
{
    m_model->setMinDetectionWidth(width);
}

void AreaEditionWidget::setResolution(int type)
{
    m_model->setResolution(type);
}

void AreaEditionWidget::cleanAreas()
{
    m_model->cleanAreas();
}

void AreaEditionWidget::resetUndo()
{
    m_model->resetUndoState();
}

void AreaEditionWidget::resetCopy()
{
    m_model->resetCopy();
}

void AreaEditionWidget::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_sensorModel = model;
    m_xmlMenu->setVersionType(type, model);
    m_model->setVersionType(type, model);
}

// Editing commands

void AreaEditionWidget::copyArea()
{
    m_actionMenu->action(AreaActionMenu::CopyAction)->trigger();
}

void AreaEditionWidget::cutArea()
{
    m_actionMenu->action(AreaActionMenu::CutAction)->trigger();
}

void AreaEditionWidget::pasteArea()
{
    m_actionMenu->action(AreaActionMenu::PasteAction)->trigger();
}

void AreaEditionWidget::deleteArea()
{
    m_actionMenu->action(AreaActionMenu::DeleteAction)->trigger();
}

void AreaEditionWidget::deleteAllArea()
{
    m_actionMenu->action(AreaActionMenu::DeleteAllAction)->trigger();
}

void AreaEditionWidget::undo()
{
    // A teaching run owns the region until it ends.
    if (m_plot && m_plot->isTeachingButtonChecked())
        return;
    m_actionMenu->action(AreaActionMenu::UndoAction)->trigger();
}

void AreaEditionWidget::redo()
{
    if (m_plot && m_plot->isTeachingButtonChecked())
        return;
    m_actionMenu->action(AreaActionMenu::RedoAction)->trigger();
}

QAction *AreaEditionWidget::undoAction() const
{
    return m_actionMenu->action(AreaActionMenu::UndoAction);
}

QAction *AreaEditionWidget::redoAction() const
{
    return m_actionMenu->action(AreaActionMenu::RedoAction);
}

QAction *AreaEditionWidget::copyAction() const
{
    return m_actionMenu->action(AreaActionMenu::CopyAction);
}

QAction *AreaEditionWidget::cutAction() const
{
    return m_actionMenu->action(AreaActionMenu::CutAction);
}

QAction *AreaEditionWidget::pasteAction() const
{
    return m_actionMenu->action(AreaActionMenu::PasteAction);
}

QAction *AreaEditionWidget::deleteAction() const
{
    return m_actionMenu->action(AreaActionMenu::DeleteAction);
}

QAction *AreaEditionWidget::deleteAllAction() const
{
    return m_actionMenu->action(AreaActionMenu::DeleteAllAction);
}

void AreaEditionWidget::pasteCsvContent(const QString &text, RegionType::RegionTypeEnum type,
                                        bool xy)
{
    const bool firstPage
        = type == RegionType::ReferenceRegionType || type == RegionType::WarningRegionType;
    m_areaView->pasteContent(text, firstPage ? 0 : 2, xy);
}

void AreaEditionWidget::setPlotEditable(bool value)
{
    if (m_plot)
        m_plot->setAddButtonChecked(value);
}

void AreaEditionWidget::setEditionEnabled(bool enabled)
{
    m_editionEnabled = enabled;
    m_actionMenu->setActionsEnabled(enabled);
    m_xmlMenu->setEnabled(enabled);
    updateDrawingEnabled();
}

void AreaEditionWidget::setTeachingEnabled(bool enabled)
{
    if (!m_plot)
        return;
    // The plot's flag alone leaves its teaching button as it was: switch the button too.
    m_plot->setTeachingEnabled(enabled);
    m_plot->setTeachingButtonEnabled(enabled);
}

void AreaEditionWidget::updateDrawingEnabled()
{
    const int shown = m_areaTable ? m_areaTable->currentSelectedIndex() : -1;
    const int laserOff = m_model->noLaserAreaNumber();
    setDrawingEnabled(m_editionEnabled && (laserOff < 0 || shown != laserOff));
}

void AreaEditionWidget::setDrawingEnabled(bool on)
{
    if (m_plot)
        m_plot->setDrawFrameEnabled(on);
    if (m_areaView)
        m_areaView->setEnabled(on);
}

// Plot posture

int AreaEditionWidget::zoomLevel() const
{
    return m_plot ? m_plot->zoomLevel() : 50;
}

double AreaEditionWidget::sensorRotation() const
{
    return m_plot ? m_plot->sensorRotation() : 0.0;
}

bool AreaEditionWidget::isSensorFlipped() const
{
    return m_plot && m_plot->isSensorFlipped();
}

void AreaEditionWidget::setZoomLevel(int value)
{
    if (!m_plot)
        return;
    const bool blocked = m_plot->blockSignals(true);
    m_plot->setZoomLevel(value);
    m_plot->blockSignals(blocked);
}

void AreaEditionWidget::setCenterPos(QPointF pos)
{
    if (!m_plot)
        return;
    const bool blocked = m_plot->blockSignals(true);
    m_plot->setCenterPos(pos);
    m_plot->blockSignals(blocked);
}

void AreaEditionWidget::setSensorRotation(double degrees)
{
    if (m_plot)
        m_plot->setSensorRotation(degrees);
    m_model->setRotationOffset(degrees);
}

void AreaEditionWidget::setSensorFlipped(bool flipped)
{
    if (m_plot)
        m_plot->setSensorFlipped(flipped);
    m_model->setMirrored(flipped);
}

// Area settings

void AreaEditionWidget::setLaserOffArea(bool laserOff, int areaNumber)
{
    int number = -1;
    if (laserOff) {
        m_model->setOnDelay(areaNumber, m_laserOffOnDelay);
        m_model->setOffDelay(areaNumber, m_laserOffOffDelay);
        m_model->setMinDetectionWidth(areaNumber, m_laserOffMinDetection);
        m_model->deleteLocalArea(areaNumber);
        number = areaNumber;
    } else if (m_model->noLaserAreaNumber() >= 0) {
        m_model->resetDefaultOnOffDelay(areaNumber);
        m_model->resetDefaultMinDetection(areaNumber);
    }
    m_model->setNoLaserAreaNumber(number);
    m_model->setEnabled(areaNumber, !laserOff);
    updateDrawingEnabled();
}

void AreaEditionWidget::setReferenceMonitorEnabled(bool value)
{
    m_model->setEnabled(0, value);
    m_areaTable->setItemVisible(0, value);
    if (value == m_referenceMonitorEnabled)
        return;
    m_referenceMonitorEnabled = value;
    if (value)
        m_areaView->setBackgroundArea(m_model->localArea(0).data());
    else
        m_areaView->removeBackgroundArea();
    m_areaTable->setCurrentSelectedIndex(value ? 0 : 1);
    m_currentIndex = m_areaTable->currentSelectedIndex();
}

void AreaEditionWidget::updateWarningVisibility()
{
    const bool visible = (m_responseTimeWarningTextVisible || m_vnCompatibleMode)
        && m_masterSlaveEnabled && m_currentDevice == 0;
    m_areaView->setWarningVisible(visible);
    m_areaView->setWarningMasterDelayVisible(m_transmitSlaveOssd);
}

void AreaEditionWidget::setMasterSlaveEnabled(bool enabled)
{
    m_masterSlaveEnabled = enabled;
    m_model->setMasterSlaveEnabled(enabled);
    updateWarningVisibility();
}

void AreaEditionWidget::setCurrentDevice(int device)
{
    m_currentDevice = device;
    m_model->setMasterSlaveCurrentDevice(device);
    updateWarningVisibility();
}

void AreaEditionWidget::setSlaveOutputsUsed(bool used)
{
    m_model->setMasterSlave_SlaveOutputsUsed(used);
    updateWarningVisibility();
}

void AreaEditionWidget::setTransmitSlaveOSSD(bool transmit)
{
    m_transmitSlaveOssd = transmit;
    updateWarningVisibility();
}

void AreaEditionWidget::setMSVNCompatibleModeEnabled(bool on)
{
    m_vnCompatibleMode = on;
    if (on) {
        // The warning zones switch with their protection zone.
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const auto area = m_model->localArea(row);
            if (!area)
                continue;
            const auto *protection = qobject_cast<const RegionObject *>(
                area->region(RegionType::ProtectionRegionType, 0));
            if (!protection)
                continue;
            const int warnings = area->regionCount(RegionType::WarningRegionType);
            for (int id = 0; id < warnings; ++id) {
                AbstractRegionObject *warning = area->region(RegionType::WarningRegionType, id);
                if (!warning || warning->zoneType() != RegionType::WarningRegionType)
                    continue;
                warning->setOnDelay(protection->onDelay());
                warning->setOffDelay(protection->offDelay());
            }
        }
    }
    m_areaView->setMSVNCompatibleModeEnabled(on);
    m_model->setMasterSlave_VNCompatibleModeEnabled(on);
    updateWarningVisibility();
}

void AreaEditionWidget::setDualProtectionEnabled(bool enabled)
{
    m_model->setDualProtectionEnabled(enabled);
    setMSVNCompatibleModeEnabled(m_vnCompatibleMode);
}

void AreaEditionWidget::setMutingEnabled(bool enabled)
{
    m_model->setMutingEnabled(enabled);
    updateAreasMaximum(enabled, true);
}

void AreaEditionWidget::setMutingItemEnabled(int index, bool state)
{
    m_mutingItems.insert(index, state);
    m_model->setMutingItemEnabled(index, state);
}

// Region budget and active-area count

void AreaEditionWidget::setAreaCount(int count, bool isAreaChangeEventNotify)
{
    m_model->setItemCount(count + 1);
    m_model->setResolution(resolutionForAreaCount(count));
    updateRestRegions();
    if (isAreaChangeEventNotify)
        emit changeAreaSettings();
}

void AreaEditionWidget::setActiveArea(int count, bool isAreaChangeEventNotify)
{
    m_activeAreas->setValue(count);
    setAreaCount(m_activeAreas->value(), isAreaChangeEventNotify);
}

int AreaEditionWidget::resolutionForAreaCount(int count) const
{
    if (!m_resolutionScriptEnabled)
        return 0;
    return FunctionExecutionSupport::instance()
        ->execute(m_resolutionScript, QVariant(count), QString())
        .toInt();
}

void AreaEditionWidget::updateRestRegions()
{
    ++m_budgetDepth;
    int protectionCount = 1;
    int warningCount = 0;
    int total = 0;
    const bool muting = m_model->isMutingEnabled();
    for (int row = 1; row < m_model->rowCount(); ++row) {
        const auto area = m_model->localArea(row);
        if (!area)
            continue;
        if (area->regionCount(RegionType::ProtectionRegionType) > MaxProtectionRegions)
            area->setRegionsCount(RegionType::ProtectionRegionType, MaxProtectionRegions);
        const int protections = area->regionCount(RegionType::ProtectionRegionType);
        protectionCount = qMax(protectionCount, protections);
        if (muting && area->regionCount(RegionType::MutingRegionType) > protections)
            area->setRegionsCount(RegionType::MutingRegionType, protections);
        if (area->regionCount(RegionType::WarningRegionType) > MaxWarningRegions)
            area->setRegionsCount(RegionType::WarningRegionType, MaxWarningRegions);
        warningCount = qMax(warningCount, area->regionCount(RegionType::WarningRegionType));
        total += area->regionCount();
    }
    m_protectionCount = protectionCount;
    m_warningCount = warningCount;
    m_areaView->setRestRegions(m_areaCountEditable ? RegionBudget - total : RegionBudget);
    updateAreasMaximum(muting, true);
    --m_budgetDepth;
}

void AreaEditionWidget::updateAreasMaximum(bool muting, bool update)
{
    QSpinBox *box = m_activeAreas;
    if (!m_areaCountEditable) {
        box->setMaximum(FixedAreaMaximum);
        updateMaxAreasLabel();
        return;
    }
    int value = box->value();
    int limit = box->maximum();
    int candidate = box->maximum();
    const int rest = m_areaView->restRegions();
    int total = 0;
    bool exceeded = false;
    for (int row = 1; row < m_model->rowCount(); ++row) {
        const auto area = m_model->localArea(row);
        const int regions = area ? area->regionCount() : 0;
        total += regions;
        // Without muting every area has one zone for free.
        if (!muting)
            total -= 1;
        if (total > RegionBudget) {
            total -= regions;
            candidate = row - 1;
            limit = total == RegionBudget ? row - 1 : row;
            exceeded = true;
            total = RegionBudget;
            break;
        }
    }
    int grant = 0;
    if (muting) {
        const int half = rest > 0 ? int(std::lround(rest * 0.5)) : 0;
        value = qMin(value, candidate);
        grant = update ? value - half - total + RegionBudget : candidate;
        if (grant < 0)
            grant = candidate;
        if (update && grant < value) {
            box->setValue(grant);
            setAreaCount(box->value(), true);
            value = grant;
        }
    } else {
        grant = RegionBudget - total;
    }
    if (!exceeded)
        limit = grant;
    // Areas without zones (a table not sized for a sensor yet) would lift the maximum past any
    // sensor's area count.
    limit = qMin(limit, RegionBudget);
    if (limit <= 0 || limit < value) {
        updateMaxAreasLabel();
        return;
    }
    if (value < box->value()) {
        box->setValue(value);
        setAreaCount(box->value(), true);
    }
    box->setMaximum(limit);
    updateMaxAreasLabel();
}

void AreaEditionWidget::updateMaxAreasLabel()
{
    m_activeAreasUpper->setText(tr("Max: %1").arg(m_activeAreas->maximum()));
}

void AreaEditionWidget::modelAreaChanged()
{
    // Cutting zones inside the budget step changes areas: that step finishes the work.
    if (m_budgetDepth == 0) {
        updateRestRegions();
        updateAreasMaximum(m_model->isMutingEnabled(), false);
    }
    if (m_model->rowCount() != m_lastAreaCount + 1) {
        const bool blocked = m_activeAreas->blockSignals(true);
        m_activeAreas->setValue(m_model->rowCount() - 1);
        m_activeAreas->blockSignals(blocked);
    }
    m_lastAreaCount = m_model->rowCount() - 1;
}

void AreaEditionWidget::activeAreasEdited()
{
    setAreaCount(m_activeAreas->value(), true);
    for (int index = 0; index < 8; ++index) {
        const auto it = m_mutingItems.constFind(index);
        if (it != m_mutingItems.constEnd())
            m_model->setMutingItemEnabled(index, it.value());
    }
}

// Selection and the area input pattern

void AreaEditionWidget::areaSelectionChanged(int index)
{
    if (index >= m_model->rowCount())
        return;
    m_areaView->setArea(m_model->localArea(index));
    m_areaView->resetSelection();
    updateDrawingEnabled();
    showAreaInputPattern(index);
}

void AreaEditionWidget::buildAreaInputHeader()
{
    const QStringList texts = areaInputHeaderTexts(m_inputModeType == 1);
    m_areaInputTable->setColumnCount(AreaInputTableColumns);
    for (int column = 0; column < AreaInputTableColumns; ++column)
        m_areaInputTable->setHorizontalHeaderItem(column, centredAreaInputItem(texts.at(column)));
}

void AreaEditionWidget::showAreaInputPattern(int area)
{
    m_inputTableArea = area;
    buildAreaInputHeader();
    const QStringList cells = areaInputPatternCells(
        m_inputModeType == 1, m_model->rowCount() - 1, area, m_model->isMutingEnabled(),
        m_model->isDualProtectionEnabled(), *m_fixedInputTables);
    for (int column = 0; column < AreaInputTableColumns; ++column)
        m_areaInputTable->setItem(0, column, centredAreaInputItem(cells.value(column)));
    m_areaInputTable->resizeColumnsToContents();
    m_areaInputTable->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < AreaInputTableColumns - 1; ++column) {
        const QString header = m_areaInputTable->horizontalHeaderItem(column)->text();
        m_areaInputTable->setColumnWidth(column, header.size() < 2 ? 40 : 60);
    }
}

// Live scans and the mouse readout

void AreaEditionWidget::measurementReady(const SafetyLogData &log)
{
    MeasurementResponse scan = log.response;
    if (m_sensor)
        scan.setConverter(m_sensor->converter());
    m_measurementPlot.PlotMeasurementResponse(scan);
    m_areaView->measurementReady(log.response);
}

void AreaEditionWidget::clearMeasurementPlot()
{
    m_measurementPlot.clear();
}

void AreaEditionWidget::onPlotViewMouseMoved(QPointF rawPos, QPointF fixPos)
{
    if (!m_plot)
        return;
    const QPointF position = plotToSensorXY(rawPos);
    const QPair<double, double> polar = plotToPolar(rawPos, true);
    int step = -1;
    if (m_sensor && m_sensor->converter().isValid())
        step = m_sensor->converter().degreeToStep(360.0 - QLineF(QPointF(), fixPos).angle());
    m_plot->setMouseXText(tr("X : %1[mm]").arg(numberText(position.x(), 7, 0)));
    m_plot->setMouseYText(tr("Y : %1[mm]").arg(numberText(position.y(), 7, 0)));
    m_plot->setMouseRadiusText(tr("Radius : %1[mm]").arg(numberText(polar.first, 7, 0)));
    m_plot->setMouseAngleText(
        tr("Angle : %1[deg]").arg(numberText(roundToStep(polar.second, 0.25), 7, 2)));
    m_plot->setMouseStepText(tr("Step : %1").arg(numberText(step, 4, 0)));
}

void AreaEditionWidget::onPlotViewSelected(QPointF point)
{
    Q_UNUSED(point)
}

// Reports

void AreaEditionWidget::showMessage(int kind, const QString &text)
{
    Prompts::instance()->message(IPrompter::Kind(kind), this, QCoreApplication::applicationName(),
                                 text, QMessageBox::Ok, QMessageBox::Ok);
}

void AreaEditionWidget::reportImportErrors(ImportFailErrors errors)
{
    if (errors & 4) {
        showMessage(IPrompter::Critical, tr("XML file format is not supported."));
        return;
    }
    QStringList lines;
    if (errors & 1)
        lines.append(QStringLiteral("  - ") + tr("Active area count is insufficient."));
    if (errors & 2)
        lines.append(QStringLiteral("  - ") + tr("Area configuration is invalid."));
    if (errors & 8)
        lines.append(QStringLiteral("  - ") + tr("Total zones exceeds the maximum."));
    if (errors == 0)
        return;
    showMessage(IPrompter::Warning,
                tr("XML file could not be imported.") + QLatin1Char('\n')
                    + tr("Please check the content of the file.") + QLatin1Char('\n')
                    + lines.join(QLatin1Char('\n')));
}

void AreaEditionWidget::reportUnsupportedAreas(AreaUnsupportErrors errors)
{
    if (errors == 0)
        return;
    QStringList lines;
    const QPair<int, QString> corrections[] = {
        { 4, tr("Unsupported characters from the area comment is removed.") },
        { 1, tr("Scan skip count function is disabled.") },
        { 8, tr("Unsupported scan skip count is reset to default.") },
        { 2, tr("Unsupported response time is reset to the nearest value.") },
        { 16, tr("Minimum detection width is modified to 70mm.") },
    };
    for (const auto &correction : corrections) {
        if (errors & correction.first)
            lines.append(QStringLiteral("  - ") + correction.second);
    }
    showMessage(IPrompter::Warning,
                tr("The connected sensor does not support the current setting.") + QLatin1Char('\n')
                    + tr("Refer to user's manual for detail.") + QLatin1Char('\n')
                    + lines.join(QLatin1Char('\n')));
}

void AreaEditionWidget::loadImportedAreas(const QVector<QSharedPointer<AreaObject>> &allAreas)
{
    // A file of fewer areas than the table has rows would leave some rows of the old set.
    if (allAreas.size() < m_model->rowCount()) {
        showMessage(IPrompter::Critical, tr("XML file could not be imported."));
        return;
    }
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const auto &area = allAreas.at(row);
        m_model->setLocalContent(row, area ? area->content() : QString());
    }
    emit changeAreaSettings();
}

void AreaEditionWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    m_currentIndex = -1;
    updateMaxAreasLabel();
    showAreaInputPattern(m_inputTableArea);
}
