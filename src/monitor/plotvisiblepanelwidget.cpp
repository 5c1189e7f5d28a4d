/*
 * Runs the panel that switches zone outlines and detection highlights on and off and sets the
 * highlight colours. updateRows() is the hub: it remembers the settings and area, works out how
 * many protection and warning zones there are, and creates, relabels or hides rows to match. Rows
 * act on the area view and the plot through their signals, while applyVisibility() pushes all
 * switch states at once. Rows are kept and hidden when the counts shrink, so their switches
 * survive. The highlight colours are read from the user's ini file at construction and written
 * back at destruction.
 */
#include "monitor/plotvisiblepanelwidget.h"

#include "areaedit/areaview.h"
#include "areaedit/measurementplotwidget.h"
#include "areas/areaobject.h"
#include "monitor/plotvisiblepaneloncewidget.h"
#include "platform/userinifile.h"
#include "settings/auxiliarysetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"

#include <QGroupBox>
#include <QJsonObject>
#include <QSettings>
#include <QVBoxLayout>

namespace {
// The spelling of these keys is part of the ini file: under a changed key, colours already saved
// would no longer be found.
const char PlotPanelProtectionKey[] = "DetectProColor";
const char PlotPanelWarningKey[] = "DetectWraColor";

QColor plotPanelColor(const QColor &color, double alpha)
{
    QColor result = color;
    result.setAlphaF(alpha);
    return result;
}

QVBoxLayout *plotPanelColumn(QWidget *widget, int margin)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);
    return layout;
}
} // namespace

PlotVisiblePanelWidget::PlotVisiblePanelWidget(QObject *parent)
    : QObject(parent), m_model(SensorTypeInformation::UnknownModel)
{
    loadColors();
}

// The container may already be gone together with its parent widget; the guarded pointer is then
// null and the delete does nothing. Otherwise the rows go with the container.
PlotVisiblePanelWidget::~PlotVisiblePanelWidget()
{
    saveColors();
    delete m_container.data();
}

// Null before setup() and after the container was destroyed with its parent.
QWidget *PlotVisiblePanelWidget::widget() const
{
    return m_container;
}

// Builds the fixed frame of the panel: two groups, their empty holders, and the reference and
// range rows. The zone rows themselves come from updateKindRows().
void PlotVisiblePanelWidget::setup(QWidget *parent, QPointer<AreaView> areaView,
                                   MeasurementPlotWidget *plot)
{
    m_areaView = areaView;
    m_plot = plot;
    m_container = new QWidget(parent);
    auto *column = plotPanelColumn(m_container, 5);
    m_zoneGroup = new QGroupBox(m_container);
    auto *zoneColumn = plotPanelColumn(m_zoneGroup, 5);
    // Holders 0 and 1 take the zone rows of the two kinds, holders 2 and 3 below their detection
    // rows, which is why newDetectionRow() adds 2 to the kind. As the holders stand before the
    // reference row, zone rows added later still appear above it.
    for (int i = 0; i < 2; ++i) {
        auto *holder = new QWidget(m_zoneGroup);
        m_holders[i] = plotPanelColumn(holder, 0);
        zoneColumn->addWidget(holder);
    }
    m_referenceRow = new PlotVisiblePanelOnceWidget(m_zoneGroup, true);
    zoneColumn->addWidget(m_referenceRow);
    connect(m_referenceRow, &PlotVisiblePanelOnceWidget::visibleCheckChanged, this,
            [this](bool checked) {
                if (m_areaView)
                    m_areaView->setBackgroundAreaVisible(checked);
            });
    m_rangeRow = new PlotVisiblePanelOnceWidget(m_zoneGroup, true);
    zoneColumn->addWidget(m_rangeRow);
    connect(m_rangeRow, &PlotVisiblePanelOnceWidget::visibleCheckChanged, this,
            [this](bool checked) {
                if (m_plot)
                    m_plot->setRangesVisible(checked);
            });
    column->addWidget(m_zoneGroup);

    m_detectionGroup = new QGroupBox(m_container);
    auto *detectionColumn = plotPanelColumn(m_detectionGroup, 5);
    for (int i = 2; i < 4; ++i) {
        auto *holder = new QWidget(m_detectionGroup);
        m_holders[i] = plotPanelColumn(holder, 0);
        detectionColumn->addWidget(holder);
    }
    column->addWidget(m_detectionGroup);
    column->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Must come last: it creates the first zone rows and titles, and uses the holders, both groups
    // and the two fixed rows.
    retranslate();
}

// A model without the key hides the detection group.
void PlotVisiblePanelWidget::applyPlotPanelModel(const QJsonObject &model)
{
    if (m_detectionGroup)
        m_detectionGroup->setVisible(
                model.value(QStringLiteral("isDetectionStepCheckBoxVisible")).toBool(false));
    updateRows(m_settings, m_area);
}

void PlotVisiblePanelWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    updateRows(settings, m_area);
}

// For RTV and RTVQ the area decides, and without an area one protection zone and no warning zone
// are assumed. Other models follow the dual protection setting: with it two protection zones and
// no warning zone, otherwise, also with null settings, one protection and two warning zones.
void PlotVisiblePanelWidget::updateZoneCounts(SafetyData::SafetySensorSettings *settings,
                                              const QSharedPointer<AreaObject> &area)
{
    if (m_model == SensorTypeInformation::RTV || m_model == SensorTypeInformation::RTVQ) {
        m_protectionCount = area ? area->protectionCount() : 1;
        m_warningCount = area ? area->warningCount() : 0;
        return;
    }
    const bool dual = settings && settings->auxiliarySetting()->dualProtectionEnabled();
    m_protectionCount = dual ? 2 : 1;
    m_warningCount = dual ? 0 : 2;
}

QColor PlotVisiblePanelWidget::zoneColor(ZoneKind kind, int index) const
{
    if (kind == ProtectionZone)
        return plotPanelColor(Qt::red, 0.5);
    // Only the first warning zone of models other than RTV and RTVQ is orange; further ones, and
    // all those of RTV and RTVQ, are yellow.
    const bool vnFamily =
            m_model != SensorTypeInformation::RTV && m_model != SensorTypeInformation::RTVQ;
    if (vnFamily && index == 0)
        return plotPanelColor(QColor(255, 170, 0), 0.5);
    return plotPanelColor(Qt::yellow, 0.5);
}

PlotVisiblePanelOnceWidget *PlotVisiblePanelWidget::newZoneRow(ZoneKind kind, int index)
{
    auto *row = new PlotVisiblePanelOnceWidget(m_holders[kind]->parentWidget(), true);
    m_holders[kind]->addWidget(row);
    // Warning outlines follow the protection ones on the area view's pages.
    auto page = [this, kind, index] {
        return kind == ProtectionZone ? index : m_protectionCount + index;
    };
    connect(row, &PlotVisiblePanelOnceWidget::visibleCheckChanged, this,
            [this, page](bool checked) {
                if (m_areaView)
                    m_areaView->regionPathChanged(page(), checked);
            });
    connect(row, &PlotVisiblePanelOnceWidget::deadZoneCheckChanged, this,
            [this, page](bool checked) {
                if (m_areaView)
                    m_areaView->regionDeadZoneViewChanged(page(), checked);
            });
    return row;
}

// Detection rows start switched off, unlike zone rows. The plot counts the two kinds separately,
// so the index is passed as it is, without the page offset used for outlines.
PlotVisiblePanelOnceWidget *PlotVisiblePanelWidget::newDetectionRow(ZoneKind kind, int index)
{
    QVBoxLayout *holder = m_holders[kind + 2];
    auto *row = new PlotVisiblePanelOnceWidget(holder->parentWidget(), false);
    holder->addWidget(row);
    connect(row, &PlotVisiblePanelOnceWidget::visibleCheckChanged, this,
            [this, kind, index](bool checked) {
                if (!m_plot)
                    return;
                if (kind == ProtectionZone)
                    m_plot->setProtectionDetectionVisible(index, checked);
                else
                    m_plot->setWarningDetectionVisible(index, checked);
            });
    connect(row, &PlotVisiblePanelOnceWidget::colorChanged, this,
            [this, kind, index](const QColor &color) {
                if (kind == ProtectionZone)
                    changeProtectionDetectionColor(index, color);
                else
                    changeWarningDetectionColor(index, color);
            });
    return row;
}

// Brings the rows of one kind to the present count. Going from one zone to two appends a row to
// each list; going back hides the second pair, and a later return shows it again with its switch
// as it was.
void PlotVisiblePanelWidget::updateKindRows(ZoneKind kind)
{
    const bool protection = kind == ProtectionZone;
    QVector<PlotVisiblePanelOnceWidget *> &zoneRows =
            protection ? m_protectionZoneRows : m_warningZoneRows;
    QVector<PlotVisiblePanelOnceWidget *> &detectionRows =
            protection ? m_protectionDetectionRows : m_warningDetectionRows;
    QVector<QColor> &colors = protection ? m_protectionDetectionColors : m_warningDetectionColors;
    const int count = protection ? m_protectionCount : m_warningCount;
    const QString title = protection ? tr("Protection") : tr("Warning");
    const QColor defaultColor = protection ? QColor(Qt::red) : QColor(QStringLiteral("#aa00ff"));
    for (int i = 0; i < count; ++i) {
        if (zoneRows.size() <= i)
            zoneRows.append(newZoneRow(kind, i));
        PlotVisiblePanelOnceWidget *zone = zoneRows.at(i);
        zone->retranslate();
        zone->configureRow(QStringLiteral("%1%2").arg(title).arg(i + 1), zoneColor(kind, i), 0);
        zone->show();
        if (detectionRows.size() <= i)
            detectionRows.append(newDetectionRow(kind, i));
        // Fills up only what the ini file didn't supply. Colours beyond the count stay in the list
        // and are saved again, so they aren't lost while fewer zones are shown.
        if (colors.size() <= i)
            colors.append(defaultColor);
        PlotVisiblePanelOnceWidget *detection = detectionRows.at(i);
        detection->retranslate();
        detection->configureRow(QStringLiteral("*%1%2").arg(title).arg(i + 1), colors.at(i),
                           PlotVisiblePanelOnceWidget::ColorButtonShown);
        detection->show();
        // The plot is given the colour again on every update, so it also learns the colours loaded
        // from the ini file.
        if (m_plot) {
            if (protection)
                m_plot->setProtectionDetectionColor(i, colors.at(i));
            else
                m_plot->setWarningDetectionColor(i, colors.at(i));
        }
    }
    for (int i = count; i < zoneRows.size(); ++i) {
        zoneRows.at(i)->hide();
        if (i < detectionRows.size())
            detectionRows.at(i)->hide();
    }
}

// Keeps both arguments, so that a language or model change can repeat the update without them.
// Before setup() it stores the input and the counts; setup() then builds the rows from these.
void PlotVisiblePanelWidget::updateRows(SafetyData::SafetySensorSettings *settings,
                                        const QSharedPointer<AreaObject> &area)
{
    m_settings = settings;
    m_area = area;
    updateZoneCounts(settings, area);
    if (!m_container)
        return;
    updateKindRows(ProtectionZone);
    updateKindRows(WarningZone);
    m_referenceRow->setVisible(settings && settings->referenceMonitorSetting()->enabled());
}

// Hands the state of every switch to the area view and the plot, for when they need it without a
// click.
void PlotVisiblePanelWidget::applyVisibility()
{
    if (!m_container)
        return;
    int page = 0;
    for (const QVector<PlotVisiblePanelOnceWidget *> *rows :
         { &m_protectionZoneRows, &m_warningZoneRows }) {
        for (PlotVisiblePanelOnceWidget *row : *rows) {
            // Surplus rows are hidden from the end, so the first hidden one ends its kind. The
            // page counter runs on across both kinds: one protection and two warning rows give
            // pages 0, 1 and 2. isVisible() also needs the parents to be shown, so outline states
            // are passed on only while the panel itself is visible.
            if (!row->isVisible())
                break;
            if (m_areaView)
                m_areaView->regionPathChanged(page, row->isVisibleChecked());
            ++page;
        }
    }
    if (m_plot) {
        // Detection rows are gone through without a visibility check, so hidden ones report their
        // switch to the plot as well.
        for (int i = 0; i < m_protectionDetectionRows.size(); ++i)
            m_plot->setProtectionDetectionVisible(i,
                                                  m_protectionDetectionRows.at(i)->isVisibleChecked());
        for (int j = 0; j < m_warningDetectionRows.size(); ++j)
            m_plot->setWarningDetectionVisible(j, m_warningDetectionRows.at(j)->isVisibleChecked());
        m_plot->setRangesVisible(m_rangeRow->isVisibleChecked());
    }
    if (m_areaView)
        m_areaView->setBackgroundAreaVisible(m_referenceRow->isVisibleChecked());
}

void PlotVisiblePanelWidget::retranslate()
{
    if (!m_container)
        return;
    // Renames the zone and detection rows, whose titles are put together from the translated kind
    // and a number from 1, as in Protection1.
    updateRows(m_settings, m_area);
    m_zoneGroup->setTitle(tr("Zone View"));
    m_detectionGroup->setTitle(tr("Detection highlight"));
    m_referenceRow->retranslate();
    m_referenceRow->configureRow(tr("Reference"), plotPanelColor(Qt::green, 0.5), 0);
    m_rangeRow->retranslate();
    m_rangeRow->configureRow(tr("Range"), plotPanelColor(Qt::blue, 0.25), 0);
}

// Without a plot the change is dropped entirely. The stored colour is what saveColors() writes and
// what the next updateKindRows() gives to row and plot again, so list and plot have to be changed
// together.
void PlotVisiblePanelWidget::changeProtectionDetectionColor(int index, const QColor &color)
{
    if (!m_plot || index < 0)
        return;
    if (index < m_protectionDetectionColors.size())
        m_protectionDetectionColors[index] = color;
    m_plot->setProtectionDetectionColor(index, color);
}

void PlotVisiblePanelWidget::changeWarningDetectionColor(int index, const QColor &color)
{
    if (!m_plot || index < 0)
        return;
    if (index < m_warningDetectionColors.size())
        m_warningDetectionColors[index] = color;
    m_plot->setWarningDetectionColor(index, color);
}

// A missing key gives an empty list, which updateKindRows() fills with default colours. Each name
// takes one place, even one that QColor can't read, so the later colours keep their zone index.
void PlotVisiblePanelWidget::loadColors()
{
    QSettings settings(UserIniFile::path(), QSettings::IniFormat);
    const auto read = [&settings](const char *key) {
        QVector<QColor> colors;
        for (const QString &name : settings.value(QLatin1String(key)).toStringList())
            colors.append(QColor(name));
        return colors;
    };
    m_protectionDetectionColors = read(PlotPanelProtectionKey);
    m_warningDetectionColors = read(PlotPanelWarningKey);
}

void PlotVisiblePanelWidget::saveColors() const
{
    QSettings settings(UserIniFile::path(), QSettings::IniFormat);
    const auto names = [](const QVector<QColor> &colors) {
        QStringList list;
        for (const QColor &color : colors)
            list.append(color.name(QColor::HexArgb));
        return list;
    };
    settings.setValue(QLatin1String(PlotPanelProtectionKey), names(m_protectionDetectionColors));
    settings.setValue(QLatin1String(PlotPanelWarningKey), names(m_warningDetectionColors));
}
