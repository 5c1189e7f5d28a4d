#include "regionview.h"
#include "drawnshapeapplier.h"

#include "areas/regionobject.h"
#include "areas/regionparams.h"
#include "areateachingform.h"
#include "catalogue/jsonvalues.h"
#include "controlstable.h"
#include "platform/prompts.h"
#include "plotareaform.h"
#include "protocol/measurementresponse.h"
#include "qgraphicsmovableitem.h"
#include "regionparametersview.h"
#include "settingfields/currentlanguagecode.h"
#include "settingfields/localizedjsonstring.h"
#include "settingfields/widgetmanager.h"
#include "settings/jsondescriptionvalues.h"
#include "widgets/resourceicon.h"
#include "zonestacking.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineF>
#include <QPen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

double snapToRegionGrid(double value, double grid)
{
    return std::floor(value / grid + 0.5) * grid;
}

QWidget *regionViewRow(QWidget *parent, QBoxLayout *layout, int spacing, int margin)
{
    auto *row = new QWidget(parent);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setSpacing(spacing);
    rowLayout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(row);
    return row;
}

// The protection distance a detection width index gives, as the region model computes it.
const char *regionProtectionDistanceText(bool rainFilter, int index)
{
    if (rainFilter)
        return index == 2 || index == 3 ? QT_TRANSLATE_NOOP("RegionView", "2.5 m")
                                        : QT_TRANSLATE_NOOP("RegionView", "5.3 m");
    switch (index) {
    case 0:
        return QT_TRANSLATE_NOOP("RegionView", "2.1 m");
    case 1:
        return QT_TRANSLATE_NOOP("RegionView", "3.3 m");
    case 4:
        return QT_TRANSLATE_NOOP("RegionView", "2.8 m");
    default:
        return QT_TRANSLATE_NOOP("RegionView", "5.3 m");
    }
}

} // namespace

RegionView::RegionView(QWidget *parent) : QWidget(parent)
{
    buildForm();
    m_outline = new QGraphicsSelectablePathItem;
    m_visibilityCheck = new QCheckBox(this);
    m_visibilityCheck->hide();
    m_visibilityCheck->setCheckable(true);
    m_visibilityCheck->setChecked(true);
    connect(m_visibilityCheck, &QCheckBox::toggled, this, &RegionView::visibleStateChecked);
    m_deadZoneCheck = new QCheckBox(this);
    m_deadZoneCheck->hide();
    m_deadZoneCheck->setCheckable(true);
    m_deadZoneCheck->setChecked(false);

    m_controls->setTabEnabled(1, false);
    m_controls->setCurrentIndex(0);

    connect(m_teachingForm, &AreaTeachingForm::teachingStarted, this, &RegionView::startTeaching);
    connect(m_teachingForm, &AreaTeachingForm::teachingStoped, this, &RegionView::stopTeaching);
    connect(m_teachingForm, &AreaTeachingForm::teachingDataReady, this,
            &RegionView::teachingDataReady);

    connect(m_tolerance, qOverload<int>(&QSpinBox::valueChanged), this, [this](int value) {
        if (m_region)
            m_region->setTolerance(value);
    });
    connect(m_responseTime, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) {
                if (m_region)
                    m_region->setResponseTime(index);
            });
    connect(m_rainFilterCheck, &QCheckBox::toggled, this, &RegionView::rainFilterToggled);

    m_xyTable->setCoordinateType(ControlsTableModel::CartesianCoordinate);
    m_rthTable->setCoordinateType(ControlsTableModel::PolarCoordinate);
    for (ControlsTable *table : { m_xyTable, m_rthTable }) {
        table->verticalHeader()->hide();
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->setColumnWidth(0, 70);
        connect(table, &ControlsTable::cellActivated, this, &RegionView::pointsTableSelected);
    }
    connect(m_pasteButton, &QToolButton::clicked, this, &RegionView::pasteFromClipBoard);
    connect(m_copyButton, &QToolButton::clicked, this, &RegionView::copyToClipboard);
    connect(m_controls, &QTabWidget::currentChanged, this, [this](int index) {
        m_copyButton->setEnabled(index == 0);
        m_pasteButton->setEnabled(index == 0);
    });
    updateToolTips();
    m_referenceParameters->hide();
}

RegionView::~RegionView()
{
    if (m_plotter && m_outline)
        m_plotter->removePlotItem(m_outline);
    // With the plot gone first its scene has deleted the outline and the guard is null.
    delete m_outline.data();
}

void RegionView::buildForm()
{
    setObjectName(QStringLiteral("RegionView"));
    resize(261, 310);
    setMinimumHeight(300);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);

    m_filterGroup = new QGroupBox(this);
    m_filterGroup->setObjectName(QStringLiteral("filterGroupBox"));
    auto *filterLayout = new QHBoxLayout(m_filterGroup);
    filterLayout->setSpacing(0);
    filterLayout->setContentsMargins(10, 5, 5, 5);
    m_rainFilterCheck = new QCheckBox(m_filterGroup);
    m_rainFilterCheck->setObjectName(QStringLiteral("rainFilterCheckBox"));
    filterLayout->addWidget(m_rainFilterCheck);
    layout->addWidget(m_filterGroup);

    m_parameters = new RegionParametersView(this);
    m_parameters->setObjectName(QStringLiteral("parameters"));
    layout->addWidget(m_parameters);

    m_minDetectionGroup = new QGroupBox(this);
    m_minDetectionGroup->setObjectName(QStringLiteral("minDetectionGroupBox"));
    auto *minDetectionLayout = new QVBoxLayout(m_minDetectionGroup);
    minDetectionLayout->setSpacing(2);
    minDetectionLayout->setContentsMargins(5, 5, 5, 5);
    m_minDetectionSettingWidget = new QWidget(m_minDetectionGroup);
    m_minDetectionSettingWidget->setObjectName(QStringLiteral("areaMinDetectionSettingWidget"));
    auto *editorLayout = new QHBoxLayout(m_minDetectionSettingWidget);
    editorLayout->setContentsMargins(5, 0, 5, 0);
    m_minDetectionWarningText = new QLabel(QStringLiteral("2.1m"), m_minDetectionGroup);
    m_minDetectionWarningText->setObjectName(QStringLiteral("areaMinDtectionWarningText"));
    m_minDetectionWarningText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette warningColours = m_minDetectionWarningText->palette();
    warningColours.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    warningColours.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    warningColours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
    m_minDetectionWarningText->setPalette(warningColours);
    minDetectionLayout->addWidget(m_minDetectionSettingWidget);
    minDetectionLayout->addWidget(m_minDetectionWarningText);
    layout->addWidget(m_minDetectionGroup);
    m_minDetectionGroup->hide();

    m_referenceParameters = new QWidget(this);
    m_referenceParameters->setObjectName(QStringLiteral("referenceParameters"));
    auto *referenceLayout = new QVBoxLayout(m_referenceParameters);
    referenceLayout->setSpacing(0);
    referenceLayout->setContentsMargins(0, 0, 0, 0);
    QWidget *toleranceRow = regionViewRow(m_referenceParameters, referenceLayout, 5, 5);
    m_toleranceLabel = new QLabel(toleranceRow);
    m_tolerance = new QSpinBox(toleranceRow);
    m_tolerance->setObjectName(QStringLiteral("tolerance"));
    m_tolerance->setRange(100, 10000);
    m_toleranceUnit = new QLabel(toleranceRow);
    m_toleranceRange = new QLabel(toleranceRow);
    m_toleranceRange->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_toleranceRange->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QWidget *part :
         { static_cast<QWidget *>(m_toleranceLabel), static_cast<QWidget *>(m_tolerance),
           static_cast<QWidget *>(m_toleranceUnit), static_cast<QWidget *>(m_toleranceRange) })
        toleranceRow->layout()->addWidget(part);
    QWidget *responseRow = regionViewRow(m_referenceParameters, referenceLayout, 5, 5);
    m_responseTimeLabel = new QLabel(responseRow);
    m_responseTime = new QComboBox(responseRow);
    m_responseTime->setObjectName(QStringLiteral("responseTime"));
    m_responseTime->addItems({ QString(), QString() });
    responseRow->layout()->addWidget(m_responseTimeLabel);
    responseRow->layout()->addWidget(m_responseTime);
    layout->addWidget(m_referenceParameters);

    QWidget *buttonRow = regionViewRow(this, layout, 6, 0);
    m_copyButton = new QToolButton(buttonRow);
    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    m_copyButton->setIcon(resourceIcon(QStringLiteral(":/DrawToolFrame/copy")));
    m_pasteButton = new QToolButton(buttonRow);
    m_pasteButton->setObjectName(QStringLiteral("pasteButton"));
    m_pasteButton->setIcon(resourceIcon(QStringLiteral(":/DrawToolFrame/paste")));
    for (QToolButton *button : { m_copyButton, m_pasteButton }) {
        button->setAutoRaise(true);
        button->setIconSize(QSize(20, 20));
        buttonRow->layout()->addWidget(button);
    }
    static_cast<QHBoxLayout *>(buttonRow->layout())->addStretch(1);

    m_controls = new QTabWidget(this);
    m_controls->setObjectName(QStringLiteral("controls"));
    auto *coordinates = new QWidget(m_controls);
    coordinates->setObjectName(QStringLiteral("tab"));
    auto *coordinatesLayout = new QVBoxLayout(coordinates);
    coordinatesLayout->setContentsMargins(0, 0, 0, 0);
    m_tableTabs = new QTabWidget(coordinates);
    m_tableTabs->setObjectName(QStringLiteral("tabWidget"));
    m_tableTabs->setTabPosition(QTabWidget::South);
    m_xyTable = new ControlsTable(m_tableTabs);
    m_xyTable->setObjectName(QStringLiteral("xyTable"));
    m_rthTable = new ControlsTable(m_tableTabs);
    m_rthTable->setObjectName(QStringLiteral("rthTable"));
    m_tableTabs->addTab(m_xyTable, QString());
    m_tableTabs->addTab(m_rthTable, QString());
    m_tableTabs->setCurrentIndex(1);
    coordinatesLayout->addWidget(m_tableTabs);
    auto *teaching = new QWidget(m_controls);
    teaching->setObjectName(QStringLiteral("tab_2"));
    auto *teachingLayout = new QVBoxLayout(teaching);
    teachingLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(teaching);
    scroll->setObjectName(QStringLiteral("scrollArea_2"));
    scroll->setWidgetResizable(true);
    m_teachingForm = new AreaTeachingForm;
    m_teachingForm->setObjectName(QStringLiteral("teachingWidget"));
    scroll->setWidget(m_teachingForm);
    teachingLayout->addWidget(scroll);
    m_controls->addTab(coordinates, QString());
    m_controls->addTab(teaching, QString());
    layout->addWidget(m_controls, 1);
    retranslate();
}

void RegionView::retranslate()
{
    setWindowTitle(tr("Region Settings"));
    m_filterGroup->setTitle(tr("Filter"));
    m_rainFilterCheck->setText(tr("Rain / Dust Filter"));
    m_toleranceLabel->setText(tr("Tolerance"));
    m_toleranceUnit->setText(tr("[mm]"));
    m_toleranceRange->setText(tr("100-10000 mm"));
    m_responseTimeLabel->setText(tr("Response time"));
    {
        // Refilling the texts must not write the region's response time.
        const QSignalBlocker blocker(m_responseTime);
        m_responseTime->setItemText(0, tr("1 sec"));
        m_responseTime->setItemText(1, tr("Off response time"));
    }
    m_copyButton->setToolTip(tr("Copy"));
    m_pasteButton->setToolTip(tr("Paste"));
    m_controls->setTabText(0, tr("Coordinates"));
    m_controls->setTabText(1, tr("Teaching"));
    m_tableTabs->setTabText(0, tr("Controls XY"));
    m_tableTabs->setTabText(1, tr("Controls Polar"));
}

void RegionView::updateToolTips()
{
    m_visibilityCheck->setText(tr("Visibility"));
    QStringList lines;
    lines << tr("Response time of the device will change with the scan skip count setting.")
          << QString();
    for (int n = 0; n <= 3; ++n)
        lines << tr("Scan skip count %1").arg(n) + QStringLiteral(": ")
                + tr("Response time setting x %1").arg(n + 1);
    lines << QString()
          << tr("Please note that response time will change to the operating area response time "
                "when Off response time is selected.");
    const QString tip = lines.join(QLatin1Char('\n'));
    m_responseTimeLabel->setToolTip(tip);
    m_responseTime->setToolTip(tip);
}

void RegionView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        emit languageChanged(currentLanguageCode());
        if (m_minDetectionEditor)
            updateMaxProtectionDistance();
        updateToolTips();
    } else if (event->type() == QEvent::EnabledChange) {
        if (m_plotter)
            m_plotter->setTeachingButtonClicked(false);
        regionChanged();
    }
    QWidget::changeEvent(event);
}

void RegionView::setVisibilityChecked(bool checked)
{
    m_visibilityCheck->setChecked(checked);
}

void RegionView::setDeadZoneChecked(bool checked)
{
    m_deadZoneCheck->setChecked(checked);
}

bool RegionView::isVisibilityChecked() const
{
    return m_visibilityCheck->isChecked();
}

bool RegionView::isDeadZoneChecked() const
{
    return m_deadZoneCheck->isChecked();
}

void RegionView::forgetRegion()
{
    m_region = nullptr;
}

void RegionView::applyMaxRange(double range)
{
    m_maxSensorRange = range;
    m_teachingForm->setMaxRange(qint64(range));
}

void RegionView::applyMinRange(double range)
{
    m_minSensorRange = range;
    m_xyTable->setMinSensorRange(range);
    m_rthTable->setMinSensorRange(range);
    m_teachingForm->setMinRange(qint64(range));
}

bool RegionView::minDetectionGroupShown() const
{
    if (!m_region || !m_minDetectionAvailable)
        return false;
    const RegionType::RegionTypeEnum type = m_region->zoneType();
    return type == RegionType::ProtectionRegionType
        || (type == RegionType::WarningRegionType && m_minDetectionForWarning);
}

void RegionView::setRegion(RegionObject *region)
{
    const bool sameRegion = region == m_region;
    if (!sameRegion) {
        if (m_region)
            disconnect(m_region, nullptr, this, nullptr);
        disconnect(m_parameters, nullptr, this, nullptr);
        m_region = region;
        if (m_region) {
            connect(m_region, &AbstractRegionObject::regionChanged, this,
                    &RegionView::regionChanged, Qt::UniqueConnection);
            connect(m_region, &QObject::destroyed, this, &RegionView::forgetRegion,
                    Qt::UniqueConnection);
            connect(m_region, &AbstractRegionObject::maxRangeChanged, this,
                    &RegionView::applyMaxRange);
            connect(m_region, &AbstractRegionObject::minRangeChanged, this,
                    &RegionView::applyMinRange);
            connect(m_region, &RegionObject::onLabelChanged, this, &RegionView::regionLabelChanged);
            connect(m_region, &AbstractRegionObject::onMinDetectionWidthChanged, this,
                    &RegionView::setMinDetectionWidth);
            connect(m_parameters, &RegionParametersView::onDelayChanged, this,
                    &RegionView::onDelayChanged);
            connect(m_parameters, &RegionParametersView::offDelayChanged, this,
                    &RegionView::offDelayChanged);

            m_parameters->setParametersManager(m_region->sharedParametersManager());
            const RegionType::RegionTypeEnum type = m_region->zoneType();
            m_parameters->setVisible(m_region->parametersManager()
                                     && type != RegionType::ReferenceRegionType
                                     && type != RegionType::MutingRegionType);
            m_referenceParameters->setVisible(type == RegionType::ReferenceRegionType
                                              && m_referenceParameterVisible);
            m_minDetectionGroup->setVisible(minDetectionGroupShown());
            m_filterGroup->setVisible(m_rainFilterVisible);
            if (minDetectionGroupShown()) {
                {
                    const QSignalBlocker blocker(m_rainFilterCheck);
                    m_rainFilterCheck->setChecked(m_region->isRainFilterEnable());
                }
                reloadMinDetectionItems(m_minDetectionDescription);
                setMinDetectionWidth(m_region->minDetectionWidth());
            }
            applyMaxRange(m_region->maxRange());
            applyMinRange(m_region->minRange());
            m_teachingForm->setOffsetEnabled(type != RegionType::ReferenceRegionType);
            m_controls->setTabEnabled(1,
                                      type != RegionType::MutingRegionType && m_plotter
                                          && m_plotter->teachingEnabled());
        }
    }
    m_xyTable->setRegion(m_region);
    m_rthTable->setRegion(m_region);
    if (m_plotter)
        m_plotter->setTeachingButtonClicked(false);
    // The area hands every zone over again on each of its changes; a zone shown already is
    // redrawn by its own change signal, so only what the hand-over itself touched follows.
    if (sameRegion && m_region && m_visibilityCheck->isChecked()) {
        teachingVisibled(m_plotter ? m_plotter->teachingEnabled() : false);
        return;
    }
    m_visibilityCheck->setChecked(true);
    regionChanged();
}

void RegionView::regionChanged()
{
    if (m_region) {
        if (isEnabled() && m_plotter)
            m_plotter->setAreaMaxRange(int(m_region->maxRange()));
        {
            const QSignalBlocker blocker(m_tolerance);
            m_tolerance->setValue(m_region->tolerance());
        }
        {
            const QSignalBlocker blocker(m_responseTime);
            m_responseTime->setCurrentIndex(m_region->responseTime());
        }
        {
            const QSignalBlocker blocker(m_rainFilterCheck);
            m_rainFilterCheck->setChecked(m_region->isRainFilterEnable());
        }
        reloadMinDetectionItems(m_minDetectionDescription);
        setMinDetectionWidth(m_region->minDetectionWidth());
    }
    updateRegionPath();
    updateControls(-1);
    teachingVisibled(m_plotter ? m_plotter->teachingEnabled() : false);
}

void RegionView::setMinDetectionWidthModel(const QJsonObject &description)
{
    m_minDetectionAvailable = false;
    m_minDetectionForWarning
        = jsonBoolValue(description, QStringLiteral("isWarningVisible"), false);
    if (!description.isEmpty()) {
        reloadMinDetectionItems(description);
        if (m_region && m_minDetectionEditor) {
            const QSignalBlocker blocker(m_minDetectionEditor.data());
            m_minDetectionEditor->setLocalValue(m_region->minDetectionWidth());
        }
        if (m_minDetectionEditor)
            setMinDetectionWidth(m_minDetectionEditor->localValue().toInt());
        m_minDetectionAvailable = true;
    }
    updateMinDetectionWidthVisible();
}

void RegionView::reloadMinDetectionItems(const QJsonObject &description)
{
    if (description.isEmpty())
        return;
    if (!m_minDetectionEditor) {
        const QString type = description.value(QStringLiteral("widget_type")).toString().toLower();
        m_minDetectionEditor = WidgetManager::create(type, this, nullptr);
        if (!m_minDetectionEditor)
            return;
        m_minDetectionSettingWidget->layout()->addWidget(m_minDetectionEditor->widget());
        m_minDetectionGroup->setTitle(
            localizedJsonString(description, QStringLiteral("title"), currentLanguageCode()));
        connect(this, &RegionView::languageChanged, this, [this](const QString &language) {
            m_minDetectionGroup->setTitle(
                localizedJsonString(m_minDetectionDescription, QStringLiteral("title"), language));
        });
        connect(m_minDetectionEditor.data(), &WidgetManager::localValueChanged, this,
                &RegionView::minDetectionWidthChosen);
    }
    m_minDetectionDescription = description;
    const QVariant remembered = m_minDetectionEditor->localValue();
    const QJsonValue values = description.value(QStringLiteral("values"));
    if (values.isArray()) {
        const int filter = m_region && m_region->isRainFilterEnable() ? 1 : 0;
        const QSignalBlocker blocker(m_minDetectionEditor.data());
        m_minDetectionEditor->initialize(jsonModelArrayById(values.toArray(), filter),
                                         jsonDefaultValue(description));
        m_minDetectionEditor->setLocalValue(remembered);
    }
}

void RegionView::setMinDetectionWidth(int index)
{
    if (!m_region)
        return;
    const RegionType::RegionTypeEnum type = m_region->zoneType();
    if (type != RegionType::ProtectionRegionType && type != RegionType::WarningRegionType)
        return;
    int value = index;
    if (m_minDetectionEditor) {
        if (m_minDetectionEditor->localValue().toInt() != index) {
            const QSignalBlocker blocker(m_minDetectionEditor.data());
            m_minDetectionEditor->setLocalValue(index);
        }
        // A value the editor cannot show gives way to the one it shows.
        value = m_minDetectionEditor->localValue().toInt();
    }
    m_region->setMinDetectionWidth(value);
    updateMaxProtectionDistance();
}

void RegionView::minDetectionWidthChosen(const QVariant &value)
{
    if (!m_region)
        return;
    m_region->setContinuousOperation(true);
    setMinDetectionWidth(value.toInt());
    if (m_minDetectionAvailable)
        emit regionMinDetectionChanged(value.toInt());
    if (!m_region)
        return;
    m_region->setContinuousOperation(false);
    m_region->beginUpdate();
    m_region->endUpdate();
}

void RegionView::updateMinDetectionWidthVisible()
{
    if (!m_region)
        return;
    const bool shown = minDetectionGroupShown();
    m_minDetectionGroup->setVisible(shown);
    if (shown) {
        reloadMinDetectionItems(m_minDetectionDescription);
        setMinDetectionWidth(m_region->minDetectionWidth());
    }
}

void RegionView::rainFilterToggled(bool checked)
{
    if (!m_region)
        return;
    m_region->setRainFilterEnable(checked);
    reloadMinDetectionItems(m_minDetectionDescription);
    setMinDetectionWidth(m_region->minDetectionWidth());
    emit rainFilterChanged(checked);
}

void RegionView::updateMaxProtectionDistance()
{
    const bool protection = m_region && m_region->zoneType() == RegionType::ProtectionRegionType;
    m_minDetectionWarningText->setVisible(protection);
    if (!protection)
        return;
    const int index = m_minDetectionEditor ? m_minDetectionEditor->localValue().toInt() : 0;
    m_minDetectionWarningText->setText(
        tr("Max protection distance") + tr(": ")
        + tr(regionProtectionDistanceText(m_region->isRainFilterEnable(), index)));
}

QString RegionView::maxProtectionDistanceText() const
{
    return m_minDetectionWarningText->isHidden() ? QString() : m_minDetectionWarningText->text();
}

void RegionView::setSensorRotation(double rotation)
{
    m_sensorRotation = rotation;
    m_xyTable->setRotation(rotation);
    m_rthTable->setRotation(rotation);
}

void RegionView::setSensorFlipped(bool state)
{
    m_sensorFlipped = state;
    m_xyTable->setFlipped(state);
    m_rthTable->setFlipped(state);
}

void RegionView::setWarningVisible(bool visible)
{
    m_parameters->setWarningVisible(visible);
}

void RegionView::setWarningMasterDelayVisible(bool visible)
{
    m_parameters->setWarningMasterDelayVisible(visible);
}

void RegionView::setMSVNCompatibleModeEnabled(bool isEnable)
{
    if (!m_region)
        return;
    m_parameters->setEnabled(m_region->zoneType() == RegionType::ProtectionRegionType || !isEnable);
}

ControlsTable *RegionView::currentTable() const
{
    return m_tableTabs->currentIndex() == 0 ? m_xyTable : m_rthTable;
}

bool RegionView::pasteContent(const QString &text, bool xyTable)
{
    return (xyTable ? m_xyTable : m_rthTable)->pasteContent(text);
}

void RegionView::copyToClipboard()
{
    if (m_controls->currentIndex() != 0)
        return;
    m_copyButton->setEnabled(false);
    currentTable()->copy();
    m_copyButton->setEnabled(true);
}

void RegionView::pasteFromClipBoard()
{
    if (m_controls->currentIndex() != 0)
        return;
    m_pasteButton->setEnabled(false);
    const bool allRead = currentTable()->paste();
    m_pasteButton->setEnabled(true);
    if (!allRead) {
        Prompts::warning(this, QApplication::applicationName(),
                         tr("Unsupported characters copied in the system clipboard are reset to "
                            "0."));
    }
}

// Plot side.

void RegionView::setPlotter(PlotAreaForm *plotter)
{
    if (plotter == m_plotter)
        return;
    if (m_plotter)
        disconnect(m_plotter, nullptr, this, nullptr);
    m_plotter = plotter;
    if (!m_plotter)
        return;
    if (m_outline)
        m_plotter->addPlotItem(m_outline);
    m_teachingForm->setPlotter(m_plotter);
    setSensorRotation(m_plotter->sensorRotation());
    setSensorFlipped(m_plotter->isSensorFlipped());
    const auto unique = Qt::UniqueConnection;
    connect(plotter, &PlotAreaForm::onSelectReady, this, &RegionView::selectObjectDrawn, unique);
    connect(plotter, &PlotAreaForm::onLineReady, this, &RegionView::lineObjectDrawn, unique);
    connect(plotter, &PlotAreaForm::onSquareReady, this, &RegionView::squareObjectDrawn, unique);
    connect(plotter, &PlotAreaForm::onCircleReady, this, &RegionView::circleObjectDrawn, unique);
    connect(plotter, &PlotAreaForm::onArcReady, this, &RegionView::arcObjectDrawn, unique);
    connect(plotter, &PlotAreaForm::sensorRotationChanged, this, &RegionView::setSensorRotation,
            unique);
    connect(plotter, &PlotAreaForm::sensorFlipped, this, &RegionView::setSensorFlipped, unique);
    connect(plotter, &PlotAreaForm::onTeachingEnabled, this, &RegionView::teachingVisibled);
    connect(plotter, &PlotAreaForm::onRegionDeleted, this, [this] {
        if (m_region && isEnabled() && m_outline && m_outline->isVisible())
            m_region->clear();
    });
}

void RegionView::updateRegionPath()
{
    if (!m_outline)
        return;
    if (!m_region) {
        m_outline->hide();
        return;
    }
    QPen pen(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    pen.setCosmetic(true);
    m_outline->setPen(pen);
    if (isEnabled()) {
        m_outline->setBrush(m_region->activeBrush());
    } else {
        m_outline->setBrush(m_region->inactiveBrush());
        m_outline->setGraphicsEffect(nullptr);
    }
    m_outline->setPath(m_region->fullPath());
    // A page may be given a region of another kind: the stacking follows the region.
    m_outline->setZValue(zoneStackingValue(m_region->zoneType()));
    m_outline->setVisible(m_visibilityCheck->isChecked());
}

void RegionView::setControlsVisible(bool visible)
{
    const int vertices = m_region ? m_region->vertexCount() : 0;
    for (int i = 0; i < m_handles.size() && i < vertices; ++i)
        m_handles.at(i)->setVisible(visible);
    m_controls->setTabEnabled(0, visible);
}

void RegionView::updateControls(int exceptIndex)
{
    if (!m_visibilityCheck->isChecked() || !isEnabled() || !m_region) {
        setControlsVisible(false);
        return;
    }
    if (!m_region->regionType() || !m_plotter || !m_outline)
        return;
    const int vertices = m_region->vertexCount();
    for (int i = 0; i < vertices; ++i) {
        if (i == exceptIndex)
            continue;
        if (i >= m_handles.size()) {
            auto *handle = new QGraphicsMovableItem(m_handleRect, m_outline);
            handle->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
            handle->setDelegate(this);
            handle->setNormalColor(m_handleColor);
            connect(handle, &QGraphicsMovableItem::selected, this,
                    &RegionView::controlSelectionChanged);
            connect(handle, &QGraphicsMovableItem::deleted, this, &RegionView::controlDeleted);
            connect(handle, &QGraphicsMovableItem::placed, this, &RegionView::regionControlPlaced);
            m_handles.append(handle);
        }
        QGraphicsMovableItem *handle = m_handles.at(i);
        const QSignalBlocker blocker(handle);
        if (handle->cursor().shape() != Qt::SizeAllCursor)
            handle->setCursor(Qt::SizeAllCursor);
        if (handle->rect() != m_handleRect)
            handle->setRect(m_handleRect);
        if (handle->isVisible() != isEnabled())
            handle->setVisible(isEnabled());
        handle->setId(i);
        const QPointF vertex = m_region->vertex(i);
        if (std::abs(handle->pos().x() - vertex.x()) > 1e-12
            || std::abs(handle->pos().y() - vertex.y()) > 1e-12)
            handle->setPos(vertex);
        const QString tip = QString::number(i + 1);
        if (handle->toolTip() != tip)
            handle->setToolTip(tip);
    }
    for (int i = vertices; i < m_handles.size(); ++i) {
        const QSignalBlocker blocker(m_handles.at(i));
        m_handles.at(i)->hide();
    }
}

QPointF RegionView::itemPositionChange(const int &id, QPointF pos, bool moving, bool shift,
                                       bool control, bool alt)
{
    if (!m_region)
        return pos;
    double grid = shift ? 100.0 : 1.0;
    if (control)
        grid *= 10.0;
    const QPointF snapped(snapToRegionGrid(pos.x(), grid), snapToRegionGrid(pos.y(), grid));
    if (alt)
        return snapped;
    if (id < 0) {
        m_region->setContinuousOperation(true);
    } else if (m_region->regionType() && moving) {
        m_region->setContinuousOperation(true);
        m_region->moveVertex(id, snapped);
        updateRegionPath();
    }
    return snapped;
}

void RegionView::controlSelectionChanged(int id)
{
    m_xyTable->selectRow(id);
    m_rthTable->selectRow(id);
    if (m_region)
        m_region->setSelectedVertex(id);
}

void RegionView::controlDeleted(int id)
{
    if (!m_region || id < 0)
        return;
    m_region->beginUpdate();
    m_region->deleteVertex(id);
    m_region->endUpdate();
}

void RegionView::regionControlPlaced(int)
{
    if (!m_region)
        return;
    m_region->setContinuousOperation(false);
    // One change notice for the whole drag, so the area records one undo step; this view
    // redraws from that notice too.
    m_region->beginUpdate();
    m_region->endUpdate();
}

void RegionView::pointsTableSelected(int row, int)
{
    if (row < 0 || row >= m_handles.size())
        return;
    for (QGraphicsMovableItem *handle : qAsConst(m_handles))
        handle->setSelected(false);
    m_handles.at(row)->setSelected(true);
}

void RegionView::controlAdded(QPointF point)
{
    if (!m_region || !m_plotter || !m_plotter->addPtEnabled())
        return;
    m_region->addVertex(point);
    regionChanged();
}

bool RegionView::canDraw() const
{
    return m_region && isEnabled() && m_outline && m_outline->isVisible();
}

QPointF RegionView::plotToRegion(const QPointF &point) const
{
    QPointF result = rotatePoint(point, QPointF(), -m_sensorRotation);
    if (m_sensorFlipped)
        result.setY(-result.y());
    return result;
}

void RegionView::selectObjectDrawn(DrawToolFrame::OperationType, QPointF, QPointF)
{
    if (canDraw())
        m_outline->setPath(m_region->path());
}

void RegionView::lineObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt)
{
    if (!canDraw())
        return;
    DrawnShapeApplier::applyLine(*m_region, type,
                                 QLineF(plotToRegion(startPt), plotToRegion(endPt)));
}

void RegionView::squareObjectDrawn(DrawToolFrame::OperationType type, QVector<QPointF> points)
{
    if (!canDraw())
        return;
    QPolygonF polygon;
    for (const QPointF &point : qAsConst(points))
        polygon.append(plotToRegion(point));
    DrawnShapeApplier::applyPolygon(*m_region, type, polygon);
}

void RegionView::circleObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt,
                                   QPointF endPt)
{
    if (!canDraw())
        return;
    const QPointF centre = plotToRegion(startPt);
    const double radius = QLineF(centre, plotToRegion(endPt)).length();
    DrawnShapeApplier::applyCircle(*m_region, type, centre, radius);
}

void RegionView::arcObjectDrawn(DrawToolFrame::OperationType type, QPointF center, double radius,
                                double startAngle, double endAngle)
{
    if (!canDraw())
        return;
    DrawnShapeApplier::applyArc(*m_region, type, plotToRegion(center), radius, startAngle, endAngle,
                                m_sensorRotation, m_sensorFlipped);
}

void RegionView::teachingVisibled(bool isVisibled)
{
    if (!m_region)
        return;
    const bool muting = m_region->zoneType() == RegionType::MutingRegionType;
    if (!muting && isVisibled && isEnabled()) {
        setControlsVisible(false);
        if (m_outline)
            m_outline->hide();
        m_controls->setTabEnabled(1, true);
        m_controls->setCurrentIndex(1);
        m_teachingForm->setActive(true);
        return;
    }
    setControlsVisible(m_visibilityCheck->isChecked() && isEnabled() && !isVisibled);
    if (m_outline)
        m_outline->setVisible(m_visibilityCheck->isChecked() && !isVisibled);
    m_controls->setTabEnabled(1, false);
    m_controls->setCurrentIndex(0);
    m_teachingForm->setActive(false);
    if (isVisibled && isEnabled() && m_plotter) {
        // A muting region cannot be taught: the plot's teaching button goes back up.
        QMetaObject::invokeMethod(m_plotter, "setTeachingButtonClicked", Qt::QueuedConnection,
                                  Q_ARG(bool, false));
    }
}

void RegionView::measurementReady(const MeasurementResponse &response)
{
    if (m_region)
        m_teachingForm->processMeasurement(response, QPointF());
}

void RegionView::startTeaching()
{ }

void RegionView::stopTeaching()
{
    if (m_plotter)
        m_plotter->setTeachingButtonClicked(false);
}

bool RegionView::diffAngle(QPointF lastPoint, QPointF currentPoint, const QPointF *nextPoint)
{
    const QLineF incoming(lastPoint, currentPoint);
    double angles[5];
    for (int k = 0; k < 5; ++k) {
        const QLineF outgoing(currentPoint, nextPoint[k]);
        double angle = 0.0;
        if (outgoing.length() > 0.0 && incoming.length() > 0.0)
            angle = outgoing.angleTo(incoming);
        if (angle > 180.0)
            angle -= 360.0;
        angles[k] = angle;
    }
    const double sum = angles[0] + angles[1] + angles[2] + angles[3] + angles[4];
    const double smallest = *std::min_element(angles, angles + 5);
    const double largest = *std::max_element(angles, angles + 5);
    return std::abs((sum - smallest - largest) / 3.0) > 20.0;
}

void RegionView::teachingDataReady(const QVector<QPointF> &points)
{
    if (!m_region || points.isEmpty())
        return;
    RegionObject &region = *m_region;
    const double resolution = region.resolution();
    region.setResolution(0.25);
    region.beginUpdate();
    const int steps = region.pointCount();
    for (int s = 0; s < steps; ++s) {
        RegionPoint &step = region.pointRef(s);
        // Steps the outline does not reach are cleared rather than read past its end.
        const int range = s < points.size()
            ? int(std::floor(QLineF(QPointF(), points.at(s)).length() + 0.5))
            : 0;
        step.setPolar(range, step.angle);
        step.isVertex = range >= 1;
    }
    if (!m_teachingForm->isShowAllPoints()) {
        // The five vertex steps after (or before) a step, in the flags' current state.
        auto neighbours = [&region, steps](int from, int direction, QPointF *out) {
            int found = 0;
            for (int i = from + direction; i >= 0 && i < steps && found < 5; i += direction) {
                if (region.pointRef(i).isVertex)
                    out[found++] = region.pointRef(i).point;
            }
            for (; found < 5; ++found)
                out[found] = QPointF();
        };
        QPointF next[5];
        QPointF last;
        for (int i = 0; i < steps; ++i) {
            RegionPoint &step = region.pointRef(i);
            if (!step.isVertex)
                continue;
            neighbours(i, 1, next);
            step.isVertex = diffAngle(last, step.point, next) && step.range >= 1;
            if (step.isVertex)
                last = step.point;
        }
        last = QPointF();
        for (int n = steps - 1; n >= 0; --n) {
            RegionPoint &step = region.pointRef(n);
            if (!step.isVertex)
                continue;
            neighbours(n, -1, next);
            step.isVertex = diffAngle(last, step.point, next) && step.range >= 1;
            if (step.isVertex)
                last = step.point;
        }
    }
    region.updatePoints();
    region.setResolution(resolution);
    region.endUpdate();
}
