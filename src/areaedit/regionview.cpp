/*
 * Shows one region and lets the user edit it through point tables, drawing tools, a teaching form
 * and widgets for tolerance, response time, detection width and rain filter. setRegion moves the
 * connections to a new region, after which refreshFromRegion copies its values into the widgets on
 * each regionChanged. Those copies run under signal blockers, because the widgets' own change
 * signals write to the region. m_region is null while no region is shown, so the edit handlers
 * test it first.
 */
#include "regionview.h"

#include "areas/regionobject.h"
#include "areateachingform.h"
#include "catalogue/jsonvalues.h"
#include "controlstable.h"
#include "platform/prompts.h"
#include "plotareaform.h"
#include "regiondrawingtools.h"
#include "regionparametersview.h"
#include "catalogue/currentlanguagecode.h"
#include "catalogue/localizedjsonstring.h"
#include "settingfields/widgetmanager.h"
#include "settingfields/widgetmanagerfactory.h"
#include "settings/jsondescriptionvalues.h"
#include "widgets/latepage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLayout>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The protection distance a detection width index gives, as the region model computes it.
const char *regionProtectionDistanceText(bool rainFilter, int index)
{
    // With the rain filter only indexes 2 and 3 give the shorter distance. Without it the same two
    // fall to the default of 5.3 m. The texts are only marked for translation here; the caller
    // passes them through tr.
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
    // Made without a parent item, so the destructor has to delete it unless a scene did so first.
    m_outline = new QGraphicsSelectablePathItem;
    m_drawingTools = new RegionDrawingTools(this);
    m_drawingTools->setOutline(m_outline);
    // A disabled page takes no drawn shape, even while its outline is visible.
    m_drawingTools->setCondition([this] { return isEnabled(); });
    m_visibilityCheck = new QCheckBox(this);
    m_visibilityCheck->hide();
    m_visibilityCheck->setCheckable(true);
    m_visibilityCheck->setChecked(true);
    // Connected after the box was checked, so that visibleStateChecked does not run on a page
    // still being built.
    connect(m_visibilityCheck, &QCheckBox::toggled, this, &RegionView::visibleStateChecked);
    m_deadZoneCheck = new QCheckBox(this);
    m_deadZoneCheck->hide();
    m_deadZoneCheck->setCheckable(true);
    m_deadZoneCheck->setChecked(false);

    // Tab 1 is opened by setRegion once zone type and plot allow teaching.
    m_controls->setTabEnabled(1, false);
    m_controls->setCurrentIndex(0);

    // Showing a region's tolerance or response time does not come through here, as
    // refreshFromRegion blocks both widgets.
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
    // Copy and paste serve the point tables on tab 0, so the buttons are off on the other tab.
    connect(m_controls, &QTabWidget::currentChanged, this, [this](int index) {
        m_copyButton->setEnabled(index == 0);
        m_pasteButton->setEnabled(index == 0);
    });
    updateToolTips();
    m_referenceParameters->hide();
}

RegionView::~RegionView()
{
    // Taken off the plot before it is deleted, so that the plot does not keep an item that is
    // gone.
    if (m_plotter && m_outline)
        m_plotter->removePlotItem(m_outline);
    // With the plot gone first its scene has deleted the outline and the guard is null.
    delete m_outline.data();
}

void RegionView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The title of the detection group comes from the JSON description, so it follows through
        // a connection of its own, made in reloadMinDetectionItems.
        emit languageChanged(currentLanguageCode());
        // The distance text is put together at run time and has to be built again in the new
        // language.
        if (m_minDetectionEditor)
            updateMaxProtectionDistance();
        updateToolTips();
    } else if (event->type() == QEvent::EnabledChange) {
        // Enabling or disabling the page releases the teaching button. The refresh then gives the
        // plot this region's range, but only if the page is now enabled.
        if (m_plotter)
            m_plotter->setTeachingButtonClicked(false);
        refreshFromRegion();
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

// Runs on the region's destroyed signal; from then on the handlers find null and return.
void RegionView::forgetRegion()
{
    m_region = nullptr;
}

AreaTeachingForm *RegionView::teachingForm() const
{
    // The form is the page's content: making it when first read changes nothing a caller of a
    // const function could see otherwise.
    return m_teachingPlace->page<AreaTeachingForm>();
}

// Unlike teachingForm, this does not make the form, so the result may be null.
AreaTeachingForm *RegionView::madeTeachingForm() const
{
    return m_teachingPlace->madePage<AreaTeachingForm>();
}

QWidget *RegionView::makeTeachingForm(QWidget *place)
{
    auto *form = new AreaTeachingForm(place);
    form->setObjectName(QStringLiteral("teachingWidget"));
    // The form runs the teaching and hands its result over; it knows nothing of this page.
    connect(form, &AreaTeachingForm::teachingStoped, this, &RegionView::releaseTeachingButton);
    connect(form, &AreaTeachingForm::teachingDataReady, this, &RegionView::applyTaughtOutline);
    // The form may be made long after plot and region were set, so it takes both on creation.
    form->setPlotter(m_plotter);
    form->setZone(m_region);
    return form;
}

void RegionView::applyMinRange(double range)
{
    m_xyTable->setMinSensorRange(range);
    m_rthTable->setMinSensorRange(range);
}

// Protection zones show the group whenever a width description is present, warning zones only if
// that description also sets isWarningVisible, and other types not at all.
bool RegionView::minDetectionGroupShown() const
{
    if (!m_region || !m_minDetectionAvailable)
        return false;
    const RegionType::RegionTypeEnum type = m_region->zoneType();
    return type == RegionType::ProtectionRegionType
        || (type == RegionType::WarningRegionType && m_minDetectionForWarning);
}

// For another region, moves all connections over and sets the widgets up for its type. For the one
// already shown, only the tables, the teaching button and the teaching state follow, provided the
// visibility box is checked.
void RegionView::setRegion(RegionObject *region)
{
    const bool sameRegion = region == m_region;
    if (!sameRegion) {
        if (m_region)
            disconnect(m_region, nullptr, this, nullptr);
        // The parameter view stays the same for all regions. Without this each new region would
        // add another pair of connections, and one edited delay would be announced several times.
        disconnect(m_parameters, nullptr, this, nullptr);
        m_region = region;
        m_drawingTools->setRegion(region);
        // Only a form that exists is told; one made later takes m_region in makeTeachingForm.
        if (AreaTeachingForm *form = madeTeachingForm())
            form->setZone(region);
        if (m_region) {
            connect(m_region, &AbstractRegionObject::regionChanged, this,
                    &RegionView::refreshFromRegion, Qt::UniqueConnection);
            connect(m_region, &QObject::destroyed, this, &RegionView::forgetRegion,
                    Qt::UniqueConnection);
            connect(m_region, &AbstractRegionObject::minRangeChanged, this,
                    &RegionView::applyMinRange);
            connect(m_region, &RegionObject::onLabelChanged, this, &RegionView::regionLabelChanged);
            connect(m_region, &AbstractRegionObject::onMinDetectionWidthChanged, this,
                    &RegionView::showMinDetectionWidth);
            connect(m_parameters, &RegionParametersView::onDelayChanged, this,
                    &RegionView::onDelayChanged);
            connect(m_parameters, &RegionParametersView::offDelayChanged, this,
                    &RegionView::offDelayChanged);

            m_parameters->setParametersManager(m_region->sharedParametersManager());
            const RegionType::RegionTypeEnum type = m_region->zoneType();
            // For a null set the parameter view keeps its former fields, so it has to be hidden
            // then.
            m_parameters->setVisible(m_region->parametersManager()
                                     && type != RegionType::ReferenceRegionType
                                     && type != RegionType::MutingRegionType);
            m_referenceParameters->setVisible(type == RegionType::ReferenceRegionType
                                              && m_referenceParameterVisible);
            m_minDetectionGroup->setVisible(minDetectionGroupShown());
            m_filterGroup->setVisible(m_rainFilterVisible);
            if (minDetectionGroupShown()) {
                {
                    // Unblocked, this would run rainFilterToggled and treat the shown state as an
                    // edit.
                    const QSignalBlocker blocker(m_rainFilterCheck);
                    m_rainFilterCheck->setChecked(m_region->isRainFilterEnable());
                }
                // The same description can give another list here, because the entries depend on
                // the new region's rain filter.
                reloadMinDetectionItems(m_minDetectionDescription);
                showMinDetectionWidth(m_region->minDetectionWidth());
            }
            // The signal reports later changes only, so the present value is fetched once.
            applyMinRange(m_region->minRange());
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
        showTeaching(m_plotter ? m_plotter->teachingEnabled() : false);
        return;
    }
    // Reached for another region, for none, and for the same one while its box is unchecked; the
    // box ends up checked in each case.
    m_visibilityCheck->setChecked(true);
    refreshFromRegion();
}

void RegionView::refreshFromRegion()
{
    if (m_region) {
        // A disabled page leaves the plot's range alone. The range is cut to a whole number, so
        // 5.9 becomes 5.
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
        showMinDetectionWidth(m_region->minDetectionWidth());
    }
    // These three run without a region too, so the page also follows when its region is taken
    // away.
    updateRegionPath();
    updateControls(-1);
    showTeaching(m_plotter ? m_plotter->teachingEnabled() : false);
}

void RegionView::setMinDetectionWidthModel(const QJsonObject &description)
{
    // False while the editor is being replaced, so a width reported meanwhile is not announced. An
    // empty description leaves it false, which hides the group.
    m_minDetectionAvailable = false;
    m_minDetectionForWarning
        = jsonBoolValue(description, QStringLiteral("isWarningVisible"), false);
    // The editor and list of another model do not stay: a zone's width that the old list
    // lacks would give way to one it shows, and be written so.
    if (description != m_minDetectionDescription)
        dropMinDetectionEditor();
    if (!description.isEmpty()) {
        reloadMinDetectionItems(description);
        if (m_region && m_minDetectionEditor) {
            // Set here for every zone type, as showMinDetectionWidth returns early for types other
            // than protection and warning.
            const QSignalBlocker blocker(m_minDetectionEditor.data());
            m_minDetectionEditor->setLocalValue(m_region->minDetectionWidth());
        }
        if (m_region)
            showMinDetectionWidth(m_region->minDetectionWidth());
        m_minDetectionAvailable = true;
    }
    updateMinDetectionWidthVisible();
}

// Makes the editor if there is none, then fills its list for the region's rain filter while
// keeping the value it held. An empty description changes nothing.
void RegionView::reloadMinDetectionItems(const QJsonObject &description)
{
    if (description.isEmpty())
        return;
    if (!m_minDetectionEditor) {
        const QString type = description.value(QStringLiteral("widget_type")).toString().toLower();
        m_minDetectionEditor = createWidgetManager(type, this, nullptr);
        // Without an editor the description is not kept either, so later reloads from
        // m_minDetectionDescription return at once.
        if (!m_minDetectionEditor)
            return;
        m_minDetectionSettingWidget->layout()->addWidget(m_minDetectionEditor->widget());
        m_minDetectionGroup->setTitle(
            localizedJsonString(description, QStringLiteral("title"), currentLanguageCode()));
        // The editor is the context object, so this connection ends when dropMinDetectionEditor
        // deletes it. The title is read from the description kept at the time of the switch.
        connect(this, &RegionView::languageChanged, m_minDetectionEditor.data(),
                [this](const QString &language) {
                    m_minDetectionGroup->setTitle(localizedJsonString(
                        m_minDetectionDescription, QStringLiteral("title"), language));
                });
        connect(m_minDetectionEditor.data(), &WidgetManager::localValueChanged, this,
                &RegionView::minDetectionWidthChosen);
    }
    m_minDetectionDescription = description;
    // Read before initialize replaces the list and may change the value, then set again. The
    // blocker keeps both steps from passing for the user's choice.
    const QVariant remembered = m_minDetectionEditor->localValue();
    const QJsonValue values = description.value(QStringLiteral("values"));
    if (values.isArray()) {
        // Selects the entries by 1 with the rain filter on, and by 0 with it off or without a
        // region.
        const int filter = m_region && m_region->isRainFilterEnable() ? 1 : 0;
        const QSignalBlocker blocker(m_minDetectionEditor.data());
        m_minDetectionEditor->initialize(jsonModelArrayById(values.toArray(), filter),
                                         jsonDefaultValue(description));
        m_minDetectionEditor->setLocalValue(remembered);
    }
}

void RegionView::dropMinDetectionEditor()
{
    m_minDetectionDescription = QJsonObject();
    if (!m_minDetectionEditor)
        return;
    // Fetched while the manager still exists. If deleting the manager takes the widget along, the
    // guard becomes null and the second delete does nothing.
    const QPointer<QWidget> widget = m_minDetectionEditor->widget();
    delete m_minDetectionEditor.data();
    delete widget.data();
}

void RegionView::showMinDetectionWidth(int width)
{
    if (!m_region)
        return;
    const RegionType::RegionTypeEnum type = m_region->zoneType();
    if (type != RegionType::ProtectionRegionType && type != RegionType::WarningRegionType)
        return;
    // Shown only: a width the list lacks stays the zone's until the user chooses another, as
    // what a page shows is no edit.
    if (m_minDetectionEditor && m_minDetectionEditor->localValue().toInt() != width) {
        const QSignalBlocker blocker(m_minDetectionEditor.data());
        m_minDetectionEditor->setLocalValue(width);
    }
    updateMaxProtectionDistance();
}

// Writes the editor's value into the region, the reverse of showMinDetectionWidth. It belongs to
// the user's edits of width and rain filter, not to showing a region.
void RegionView::takeShownMinDetectionWidth()
{
    if (!m_region || !m_minDetectionEditor)
        return;
    const RegionType::RegionTypeEnum type = m_region->zoneType();
    if (type != RegionType::ProtectionRegionType && type != RegionType::WarningRegionType)
        return;
    m_region->setMinDetectionWidth(m_minDetectionEditor->localValue().toInt());
    updateMaxProtectionDistance();
}

void RegionView::minDetectionWidthChosen(const QVariant &value)
{
    if (!m_region)
        return;
    // Stays set until the receivers of regionMinDetectionChanged have run, so it spans their
    // changes as well as this region's own.
    m_region->setContinuousOperation(true);
    takeShownMinDetectionWidth();
    if (m_minDetectionAvailable)
        emit regionMinDetectionChanged(value.toInt());
    // Tested again, because a receiver of the signal may have taken the region from this page.
    if (!m_region)
        return;
    m_region->setContinuousOperation(false);
    m_region->beginUpdate();
    m_region->endUpdate();
}

void RegionView::updateMinDetectionWidthVisible()
{
    // Without a region the group stays as it is; setRegion decides anew for the next one.
    if (!m_region)
        return;
    const bool shown = minDetectionGroupShown();
    m_minDetectionGroup->setVisible(shown);
    if (shown) {
        reloadMinDetectionItems(m_minDetectionDescription);
        showMinDetectionWidth(m_region->minDetectionWidth());
    }
}

void RegionView::rainFilterToggled(bool checked)
{
    if (!m_region)
        return;
    // Written before the reload, which reads the filter from the region to choose the list.
    m_region->setRainFilterEnable(checked);
    reloadMinDetectionItems(m_minDetectionDescription);
    // The user's switch changes the list: a width the new list lacks gives way to the one
    // it shows, as part of the user's edit.
    showMinDetectionWidth(m_region->minDetectionWidth());
    takeShownMinDetectionWidth();
    emit rainFilterChanged(checked);
}

void RegionView::updateMaxProtectionDistance()
{
    // Only protection zones show the text. Hiding it also makes maxProtectionDistanceText return
    // an empty string.
    const bool protection = m_region && m_region->zoneType() == RegionType::ProtectionRegionType;
    m_minDetectionWarningText->setVisible(protection);
    if (!protection)
        return;
    // The editor's value is the index, with 0 standing in for a missing editor: that gives 2.1 m
    // without the rain filter and 5.3 m with it.
    const int index = m_minDetectionEditor ? m_minDetectionEditor->localValue().toInt() : 0;
    m_minDetectionWarningText->setText(
        tr("Max protection distance") + tr(": ")
        + tr(regionProtectionDistanceText(m_region->isRainFilterEnable(), index)));
}

QString RegionView::maxProtectionDistanceText() const
{
    // isHidden looks at the label's own state, so the answer does not depend on whether the page
    // itself is on screen.
    return m_minDetectionWarningText->isHidden() ? QString() : m_minDetectionWarningText->text();
}

void RegionView::setSensorRotation(double rotation)
{
    m_sensorRotation = rotation;
    // The drawing tools and both tables each hold their own angle; one left out would place the
    // same point elsewhere than the others.
    m_drawingTools->setSensorRotation(rotation);
    m_xyTable->setRotation(rotation);
    m_rthTable->setRotation(rotation);
}

void RegionView::setSensorFlipped(bool state)
{
    m_sensorFlipped = state;
    m_drawingTools->setSensorFlipped(state);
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
    // With the mode on, only a protection zone keeps its parameters editable. This is judged by
    // the region shown at the time of the call.
    m_parameters->setEnabled(m_region->zoneType() == RegionType::ProtectionRegionType || !isEnable);
}

ControlsTable *RegionView::currentTable() const
{
    // Index 0 is the Cartesian table, any other the polar one.
    return m_tableTabs->currentIndex() == 0 ? m_xyTable : m_rthTable;
}

// The argument picks the table, not the open tab, so the table behind can be filled too.
bool RegionView::pasteContent(const QString &text, bool xyTable)
{
    return (xyTable ? m_xyTable : m_rthTable)->replaceRowsWithText(text);
}

void RegionView::copyToClipboard()
{
    // Checked here as well as by the button's state, since the slot can be called without the
    // button.
    if (m_controls->currentIndex() != 0)
        return;
    // Off during the copy, so that a further click meanwhile is not taken.
    m_copyButton->setEnabled(false);
    currentTable()->copyRowsToClipboard();
    m_copyButton->setEnabled(true);
}

void RegionView::pasteFromClipBoard()
{
    if (m_controls->currentIndex() != 0)
        return;
    m_pasteButton->setEnabled(false);
    const bool allRead = currentTable()->pasteRowsFromClipboard();
    // Given back before the message, so that the button is not left disabled while the prompt is
    // open.
    m_pasteButton->setEnabled(true);
    // The paste has been carried out by now; the message only tells the user about the characters
    // that were replaced.
    if (!allRead) {
        Prompts::warning(this, QApplication::applicationName(),
                         tr("Unsupported characters copied in the system clipboard are reset to "
                            "0."));
    }
}
