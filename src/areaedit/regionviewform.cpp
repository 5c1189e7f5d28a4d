/*
 * Creates the child widgets of the region page once and stores them in the view's members, then
 * fills in their visible texts in a separate pass. The group builders hand back a finished widget
 * that buildForm stacks from top to bottom, except the clipboard row, which adds itself to the
 * layout it is given. Tabs and combo entries start with empty texts, which retranslate later sets
 * by position, so the order of creation and the indexes used there must agree. No signals are
 * connected here, and no region is read or written.
 */
#include "regionview.h"

#include "settings/fieldunittexts.h"
#include "settings/referencemonitorsetting.h"

#include "areateachingform.h"
#include "controlstable.h"
#include "formlayout.h"
#include "platform/resourceicon.h"
#include "regionparametersview.h"
#include "settings/fieldbounds.h"
#include "widgets/latepage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The region page's form, built group by group, and its texts.

namespace {

// A row of widgets laid out side by side, added to layout.
QHBoxLayout *regionViewRow(QWidget *parent, QBoxLayout *layout, int spacing, int margin)
{
    // Callers get only the layout back and reach this widget through its parentWidget(), to use it
    // as parent for the labels and fields they put in the row. The margin applies to all four
    // sides.
    auto *row = new QWidget(parent);
    auto *rowLayout
        = formLayout<QHBoxLayout>(row, spacing, QMargins(margin, margin, margin, margin));
    layout->addWidget(row);
    return rowLayout;
}

} // namespace

// Must run before anything that touches the form's members, which are null until then. The order
// of the calls is the order on the page, and retranslate comes last because it dereferences
// widgets from every builder.
void RegionView::buildForm()
{
    setObjectName(QStringLiteral("RegionView"));
    resize(261, 310);
    setMinimumHeight(300);
    auto *layout = formLayout<QVBoxLayout>(this, 5, QMargins(5, 5, 5, 5));
    layout->addWidget(buildFilterGroup());
    m_parameters = new RegionParametersView(this);
    m_parameters->setObjectName(QStringLiteral("parameters"));
    layout->addWidget(m_parameters);
    layout->addWidget(buildMinDetectionGroup());
    // An explicit hide outlasts the showing of the page itself, so the group stays out of sight
    // until it is shown by its own call.
    m_minDetectionGroup->hide();
    layout->addWidget(buildReferenceParameters());
    buildClipboardButtons(layout);
    // The only entry with a stretch factor: when the page grows taller, the spare height goes to
    // the tabs with the vertex tables, while the groups above keep their natural height.
    layout->addWidget(buildControlTabs(), 1);
    retranslate();
}

QWidget *RegionView::buildFilterGroup()
{
    m_filterGroup = new QGroupBox(this);
    m_filterGroup->setObjectName(QStringLiteral("filterGroupBox"));
    auto *filterLayout = formLayout<QHBoxLayout>(m_filterGroup, 0, QMargins(10, 5, 5, 5));
    m_rainFilterCheck = new QCheckBox(m_filterGroup);
    m_rainFilterCheck->setObjectName(QStringLiteral("rainFilterCheckBox"));
    filterLayout->addWidget(m_rainFilterCheck);
    return m_filterGroup;
}

// Leaves the setting widget empty but with a layout in place, so an editor can be put in later
// without rebuilding the group. The warning label sits below it.
QWidget *RegionView::buildMinDetectionGroup()
{
    m_minDetectionGroup = new QGroupBox(this);
    m_minDetectionGroup->setObjectName(QStringLiteral("minDetectionGroupBox"));
    auto *minDetectionLayout
        = formLayout<QVBoxLayout>(m_minDetectionGroup, 2, QMargins(5, 5, 5, 5));
    // The editor itself comes with the catalogue's description of the widths.
    m_minDetectionSettingWidget = new QWidget(m_minDetectionGroup);
    m_minDetectionSettingWidget->setObjectName(QStringLiteral("areaMinDetectionSettingWidget"));
    auto *editorLayout = new QHBoxLayout(m_minDetectionSettingWidget);
    editorLayout->setContentsMargins(5, 0, 5, 0);
    m_minDetectionWarningText = new QLabel(QStringLiteral("2.1m"), m_minDetectionGroup);
    m_minDetectionWarningText->setObjectName(QStringLiteral("areaMinDtectionWarningText"));
    m_minDetectionWarningText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Works on a copy of the label's palette, so the colours take effect only through setPalette
    // below. Active and Inactive get the same red, which keeps the text red when the window loses
    // focus; a disabled label turns grey.
    QPalette warningColours = m_minDetectionWarningText->palette();
    warningColours.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    warningColours.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    warningColours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
    m_minDetectionWarningText->setPalette(warningColours);
    minDetectionLayout->addWidget(m_minDetectionSettingWidget);
    minDetectionLayout->addWidget(m_minDetectionWarningText);
    return m_minDetectionGroup;
}

QWidget *RegionView::buildReferenceParameters()
{
    m_referenceParameters = new QWidget(this);
    m_referenceParameters->setObjectName(QStringLiteral("referenceParameters"));
    auto *referenceLayout = formLayout<QVBoxLayout>(m_referenceParameters, 0);

    QHBoxLayout *toleranceRow = regionViewRow(m_referenceParameters, referenceLayout, 5, 5);
    QWidget *rowWidget = toleranceRow->parentWidget();
    m_toleranceLabel = new QLabel(rowWidget);
    m_tolerance = new QSpinBox(rowWidget);
    m_tolerance->setObjectName(QStringLiteral("tolerance"));
    // The same bounds feed the range text in retranslate, so the limits the spin box enforces and
    // the limits shown in red beside it cannot drift apart.
    const FieldBounds::Bounds tolerance = FieldBounds::of(FieldBounds::ReferenceTolerance);
    m_tolerance->setRange(tolerance.minimum, tolerance.maximum);
    m_toleranceUnit = new QLabel(rowWidget);
    m_toleranceRange = new QLabel(rowWidget);
    m_toleranceRange->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_toleranceRange->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    toleranceRow->addWidget(m_toleranceLabel);
    toleranceRow->addWidget(m_tolerance);
    toleranceRow->addWidget(m_toleranceUnit);
    toleranceRow->addWidget(m_toleranceRange);

    QHBoxLayout *responseRow = regionViewRow(m_referenceParameters, referenceLayout, 5, 5);
    m_responseTimeLabel = new QLabel(responseRow->parentWidget());
    m_responseTime = new QComboBox(responseRow->parentWidget());
    m_responseTime->setObjectName(QStringLiteral("responseTime"));
    // Two empty placeholders, because retranslate uses setItemText, which changes existing entries
    // only and would have no effect on an empty list. Adding them also makes entry 0 the current
    // one.
    m_responseTime->addItems({ QString(), QString() });
    responseRow->addWidget(m_responseTimeLabel);
    responseRow->addWidget(m_responseTime);
    return m_referenceParameters;
}

// Unlike the other builders it returns nothing: the row is appended to the given layout at once,
// so the place of the call decides the place of the buttons.
void RegionView::buildClipboardButtons(QBoxLayout *layout)
{
    QHBoxLayout *buttonRow = regionViewRow(this, layout, 6, 0);
    m_copyButton = new QToolButton(buttonRow->parentWidget());
    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    m_copyButton->setIcon(resourceIcon(QStringLiteral(":/DrawToolFrame/copy")));
    m_pasteButton = new QToolButton(buttonRow->parentWidget());
    m_pasteButton->setObjectName(QStringLiteral("pasteButton"));
    m_pasteButton->setIcon(resourceIcon(QStringLiteral(":/DrawToolFrame/paste")));
    for (QToolButton *button : { m_copyButton, m_pasteButton }) {
        button->setAutoRaise(true);
        button->setIconSize(QSize(20, 20));
        buttonRow->addWidget(button);
    }
    // Takes up the rest of the row's width, so both buttons stay together at its leading edge.
    buttonRow->addStretch(1);
}

// Nests two tab widgets: the outer one switches between coordinates and teaching, the inner one,
// with its tabs at the bottom, between the XY and the polar table.
QWidget *RegionView::buildControlTabs()
{
    m_controls = new QTabWidget(this);
    m_controls->setObjectName(QStringLiteral("controls"));

    auto *coordinates = new QWidget(m_controls);
    coordinates->setObjectName(QStringLiteral("coordinatesTab"));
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
    // Opens on the polar table, which was added second; swapping the two addTab calls above would
    // change which table shows first.
    m_tableTabs->setCurrentIndex(1);
    coordinatesLayout->addWidget(m_tableTabs);

    auto *teaching = new QWidget(m_controls);
    teaching->setObjectName(QStringLiteral("teachingTab"));
    auto *teachingLayout = new QVBoxLayout(teaching);
    teachingLayout->setContentsMargins(0, 0, 0, 0);
    auto *teachingScroll = new QScrollArea(teaching);
    teachingScroll->setObjectName(QStringLiteral("teachingScrollArea"));
    teachingScroll->setWidgetResizable(true);
    // The callback holds this view's pointer and runs later, not here. The page is a descendant of
    // the view, so it is destroyed along with it.
    m_teachingPlace
        = new LatePage([this](QWidget *place) { return makeTeachingForm(place); }, teachingScroll);
    // The scroll area takes ownership of the page and, being widget-resizable, fits it to the
    // viewport, so the page needs no size of its own here.
    teachingScroll->setWidget(m_teachingPlace);
    teachingLayout->addWidget(teachingScroll);

    // These positions are relied on in retranslate: 0 is coordinates, 1 is teaching. A tab
    // inserted before them would receive the wrong title.
    m_controls->addTab(coordinates, QString());
    m_controls->addTab(teaching, QString());
    return m_controls;
}

// Sets texts on existing widgets and creates nothing, so it can be repeated after a language
// change. The tolerance range is rebuilt from the bounds each time because its wording is
// translated too.
void RegionView::retranslate()
{
    setWindowTitle(tr("Region Settings"));
    m_filterGroup->setTitle(tr("Filter"));
    m_rainFilterCheck->setText(tr("Rain / Dust Filter"));
    m_toleranceLabel->setText(tr("Tolerance"));
    m_toleranceUnit->setText(FieldUnitTexts::unitOf(FieldBounds::ReferenceTolerance));
    const FieldBounds::Bounds tolerance = FieldBounds::of(FieldBounds::ReferenceTolerance);
    m_toleranceRange->setText(FieldUnitTexts::rangeText(FieldBounds::ReferenceTolerance,
                                                        tolerance.minimum, tolerance.maximum));
    m_responseTimeLabel->setText(tr("Response time"));
    {
        // Refilling the texts must not write the region's response time.
        const QSignalBlocker blocker(m_responseTime);
        // Replaces the text in place and leaves the current index alone, so the selected entry
        // survives; clearing and refilling the list would lose it. Entry 0 is the one-second
        // choice, entry 1 the active response time.
        m_responseTime->setItemText(
            0, ReferenceMonitorSetting::responseTimeText(ReferenceMonitorSetting::OneSecond, -1));
        m_responseTime->setItemText(1,
                                    ReferenceMonitorSetting::responseTimeText(
                                        ReferenceMonitorSetting::ActiveResponseTime, -1));
    }
    m_copyButton->setToolTip(tr("Copy"));
    m_pasteButton->setToolTip(tr("Paste"));
    m_controls->setTabText(0, tr("Coordinates"));
    m_controls->setTabText(1, tr("Teaching"));
    m_tableTabs->setTabText(0, tr("Controls XY"));
    m_tableTabs->setTabText(1, tr("Controls Polar"));
}

// Needs the visibility check box to exist already; buildForm does not create it. Besides that
// box's text, it sets one shared tip on the response time label and its combo box, so hovering
// over either shows the same explanation.
void RegionView::updateToolTips()
{
    m_visibilityCheck->setText(tr("Visibility"));
    QStringList lines;
    lines << tr("Response time of the device will change with the scan skip count setting.")
          << QString();
    // One line per skip count, the factor being the count plus one: count 0 gives "x 1", count 3
    // gives "x 4". The empty strings before and after become blank lines once joined, making eight
    // lines in all.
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
