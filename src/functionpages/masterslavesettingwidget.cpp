/*
 * Builds the page for a device's role in a master/slave group, with rows whose editors come from a
 * JSON definition. The constructor makes three empty rows and two tick boxes; applySettingsModel()
 * builds the missing editors and refills the role and slave count lists. A change of role or
 * output use goes to the catalogue first, if one is set, then out as a signal, and last decides
 * whether the transmission box may be used. Built-in texts are set first and the definition's
 * texts are written over them, so retranslate() has to run before setLanguage().
 */
#include "masterslavesettingwidget.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/localizedjsonstring.h"
#include "catalogue/pluginsmanager.h"
#include "settingfields/widgetmanager.h"
#include "settingfields/widgetmanagerfactory.h"
#include "settings/jsondescriptionvalues.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// The group must already have its layout, since the row is appended to it and rows therefore
// appear in call order. The group owns the row, and callers fill it through the row's own layout.
QWidget *masterSlaveRow(QWidget *group, const char *name)
{
    auto *row = new QWidget(group);
    row->setObjectName(QLatin1String(name));
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(10);
    layout->setContentsMargins(2, 2, 2, 2);
    group->layout()->addWidget(row);
    return row;
}

// Red covers active and inactive windows alike, so the warning keeps its colour when the window
// loses focus; a disabled label takes the given colour instead.
void paintMasterSlaveWarning(QLabel *label, const QColor &disabled)
{
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        palette.setColor(group, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    label->setPalette(palette);
}

// A missing key or a value of another type counts as false: 1 or "true" does not set the flag,
// only a JSON true does.
bool isMasterSlaveFlagSet(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}
} // namespace

MasterSlaveSettingWidget::MasterSlaveSettingWidget(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MasterSlaveSettingWidget"));
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    QMargins margins = top->contentsMargins();
    margins.setBottom(0);
    top->setContentsMargins(margins);
    outer->addLayout(top);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    top->addLayout(column);
    top->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("MasterSlaveSettingGroup"));
    QFont normal = m_group->font();
    normal.setWeight(QFont::Normal);
    m_group->setFont(normal);
    auto *groupLayout = new QVBoxLayout(m_group);
    groupLayout->setSpacing(5);
    groupLayout->setContentsMargins(5, 5, 5, 5);
    column->addWidget(m_group);

    // The three indexed rows are kept by Editor value, so buildEditor() can later put its editor
    // into the matching row, after the label if there is one.
    m_rows[CurrentDevice] = masterSlaveRow(m_group, "currentDeviceWidget");
    m_currentDeviceLabel = new QLabel(m_rows[CurrentDevice]);
    m_currentDeviceLabel->setObjectName(QStringLiteral("currentDeviceLabel"));
    m_rows[CurrentDevice]->layout()->addWidget(m_currentDeviceLabel);
    m_rows[SlaveCount] = masterSlaveRow(m_group, "slaveCountWidget");
    m_slaveCountLabel = new QLabel(m_rows[SlaveCount]);
    m_slaveCountLabel->setObjectName(QStringLiteral("slaveCountLabel"));
    m_rows[SlaveCount]->layout()->addWidget(m_slaveCountLabel);
    m_rows[UseOssdOutputs] = masterSlaveRow(m_group, "slaveOssdWidget");
    // Without an editor the role reads as 0, and role 0 has this row disabled.
    // onCurrentDeviceChanged() enables it from role 1 upwards.
    m_rows[UseOssdOutputs]->setEnabled(false);
    m_sendSlaveOssdWidget = masterSlaveRow(m_group, "SendSlaveOssdWidget");
    m_sendSlaveOssd = new QCheckBox(m_sendSlaveOssdWidget);
    m_sendSlaveOssd->setObjectName(QStringLiteral("SendSlaveOssdCheckBox"));
    m_sendSlaveOssdWidget->layout()->addWidget(m_sendSlaveOssd);
    m_warningWidget = masterSlaveRow(m_group, "MasterSlaveWarningWidget");
    m_warningLabel = new QLabel(m_warningWidget);
    m_warningLabel->setObjectName(QStringLiteral("MasterSlaveWarningLabel"));
    paintMasterSlaveWarning(m_warningLabel, QColor(160, 160, 160));
    m_warningWidget->layout()->addWidget(m_warningLabel);

    m_compatibleModeWidget = new QWidget(m_group);
    m_compatibleModeWidget->setObjectName(QStringLiteral("VNCompatibleModeWidget"));
    auto *compatibleLayout = new QVBoxLayout(m_compatibleModeWidget);
    compatibleLayout->setSpacing(10);
    compatibleLayout->setContentsMargins(2, 2, 2, 2);
    m_compatibleMode = new QCheckBox(m_compatibleModeWidget);
    m_compatibleMode->setObjectName(QStringLiteral("VNCompatibleModeCheckBox"));
    compatibleLayout->addWidget(m_compatibleMode);
    groupLayout->addWidget(m_compatibleModeWidget);

    m_transmitWarning = new QLabel(this);
    m_transmitWarning->setObjectName(QStringLiteral("TranmitOSSDWarnLabel"));
    QFont bold = m_transmitWarning->font();
    bold.setWeight(QFont::Bold);
    m_transmitWarning->setFont(bold);
    paintMasterSlaveWarning(m_transmitWarning, QColor(120, 120, 120));
    outer->addWidget(m_transmitWarning);
    outer->addSpacerItem(new QSpacerItem(20, 156, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Needs every label and box above to exist, as it writes to each of them without a check.
    retranslate();

    // The box starts unticked and toggled() comes only with a change, so the first state has to be
    // set by hand.
    m_transmitWarning->hide();
    connect(m_sendSlaveOssd, &QCheckBox::toggled, this,
            &MasterSlaveSettingWidget::actualTransmitSlaveOSSDChanged);
    connect(m_compatibleMode, &QCheckBox::toggled, this, [this](bool checked) {
        // The catalogue is told before the signal goes out, so a listener that consults it finds
        // the new mode already set.
        if (m_catalogue)
            m_catalogue->setVNCompatibleModeEnabled(checked);
        emit actualVNCompatibleModeChanged(checked);
    });
    connect(m_sendSlaveOssd, &QCheckBox::toggled, m_transmitWarning, &QLabel::setVisible);
}

QString MasterSlaveSettingWidget::warningPlaceholderText()
{
    // The text goes through tr() on each call, which is why setLanguage() asks for it again
    // instead of keeping a copy.
    return tr("Slave 4 cannot be connected: a master takes at most three slave units.");
}

// Puts back the built-in texts, including over titles that came from a definition, and empties the
// warning. setLanguage() must follow once definitions are in use, to write the catalogue's titles
// and the warning text again.
void MasterSlaveSettingWidget::retranslate()
{
    m_group->setTitle(tr("Master slave settings (Enabled)"));
    m_currentDeviceLabel->setText(tr("Current device"));
    m_slaveCountLabel->setText(tr("Slave count"));
    m_sendSlaveOssd->setText(tr("Transmit OSSD state to master."));
    m_warningLabel->setText(QString());
    m_compatibleMode->setText(tr("Compatibility Mode"));
    m_transmitWarning->setText(
        tr("The master's response is delayed by 60ms of the configured response time on slave "
           "units. "));
}

// Builds an editor once per row. Later calls return the existing one and ignore the definition
// passed in, so its type and titles stay those of the first successful call.
WidgetManager *MasterSlaveSettingWidget::buildEditor(Editor editor, const QJsonObject &definition)
{
    if (m_editors[editor])
        return m_editors[editor];
    static const char *const keys[EditorCount]
        = { "current_device", "slave_count", "use_ossd_outputs" };
    const QString type = definition.value(QStringLiteral("widget_type")).toString().toLower();
    WidgetManager *manager = createWidgetManager(type, this, nullptr);
    if (!manager) {
        qWarning(
            "Master/slave field \"%s\" names no known widget type \"%s\"; the row stays empty.",
            keys[editor], qUtf8Printable(type));
        // The slot stays null, so the getters give their fallback values and a later definition
        // can still build this editor.
        return nullptr;
    }
    m_editors[editor] = manager;
    m_rows[editor]->layout()->addWidget(manager->widget());
    // Slave count gets its list here, before applySlaveCountDefinition() reads the value it wants
    // to keep. The role gets its list only in applyCurrentDeviceDefinition().
    if (editor == SlaveCount) {
        manager->initialize(definition.value(QStringLiteral("values")).toArray(),
                            jsonDefaultValue(definition));
    }
    // The row's text follows the definition's title in the page's language.
    auto setTitle = [this, editor, manager, definition](const QString &language) {
        const QString text = localizedJsonString(definition, QStringLiteral("title"), language);
        if (editor == CurrentDevice)
            m_currentDeviceLabel->setText(text);
        else if (editor == SlaveCount)
            m_slaveCountLabel->setText(text);
        else
            manager->setText(text);
    };
    // English serves until the next languageChanged(); applySettingsModel() sends one at its end.
    setTitle(QStringLiteral("en"));
    // With the editor as context the connection ends when the editor is destroyed, so the captured
    // pointer is not used after that.
    connect(this, &MasterSlaveSettingWidget::languageChanged, manager, setTitle);
    // Value signals are connected after the first fill above, so that fill is not passed on as a
    // change of slave count.
    if (editor == CurrentDevice) {
        connect(manager, &WidgetManager::localValueChanged, this,
                &MasterSlaveSettingWidget::onCurrentDeviceChanged);
    } else if (editor == SlaveCount) {
        connect(manager, &WidgetManager::localValueChanged, this,
                [this](const QVariant &value) { emit actualSlaveCountChanged(value.toInt()); });
    } else {
        connect(manager, &WidgetManager::localValueChanged, this,
                &MasterSlaveSettingWidget::useOssdOutputsChanged);
    }
    return manager;
}

// Can be called again with a new model. A member that is missing or no object leaves its editor
// untouched, whereas the three flags are read afresh each time, so a missing flag hides its row.
void MasterSlaveSettingWidget::applySettingsModel(const QJsonObject &json)
{
    // A model without a title object leaves the former definition in place, and the group keeps
    // taking its title from that one.
    if (json.value(QStringLiteral("title")).isObject())
        m_definition = json;
    const QJsonValue currentDevice = json.value(QStringLiteral("current_device"));
    if (currentDevice.isObject())
        applyCurrentDeviceDefinition(currentDevice.toObject());
    const QJsonValue slaveCount = json.value(QStringLiteral("slave_count"));
    if (slaveCount.isObject())
        applySlaveCountDefinition(slaveCount.toObject());
    const QJsonValue useOssd = json.value(QStringLiteral("use_ossd_outputs"));
    if (useOssd.isObject())
        buildEditor(UseOssdOutputs, useOssd.toObject());
    m_warningWidget->setVisible(isMasterSlaveFlagSet(json, "warningText"));
    m_sendSlaveOssdWidget->setVisible(isMasterSlaveFlagSet(json, "send_slave_ossd"));
    m_compatibleModeWidget->setVisible(isMasterSlaveFlagSet(json, "vn_compatible_mode"));
    // Comes last so that editors built just above also receive the language and lose their English
    // titles.
    setLanguage(currentLanguageCode());
}

void MasterSlaveSettingWidget::applyCurrentDeviceDefinition(const QJsonObject &definition)
{
    WidgetManager *manager = buildEditor(CurrentDevice, definition);
    const QJsonValue values = definition.value(QStringLiteral("values"));
    // The editor may have been built by now even though there is nothing to fill it with. An empty
    // list is turned down, so the present choices stay.
    if (!manager || !values.isArray() || values.toArray().isEmpty())
        return;
    // Read before initialize(), which is given the definition's default and would otherwise decide
    // the role shown.
    const int kept = manager->localValue().toInt();
    manager->initialize(values.toArray(), jsonDefaultValue(definition));
    // Putting the role back is no change of role.
    const bool wasBlocked = manager->blockSignals(true);
    manager->setLocalValue(kept);
    // Restoring the former state, not plain false, keeps a block that was already set before this
    // call.
    manager->blockSignals(wasBlocked);
}

void MasterSlaveSettingWidget::applySlaveCountDefinition(const QJsonObject &definition)
{
    WidgetManager *manager = buildEditor(SlaveCount, definition);
    const QJsonValue values = definition.value(QStringLiteral("values"));
    if (!manager || !values.isArray())
        return;
    const int kept = slaveCount();
    manager->initialize(values.toArray(), jsonDefaultValue(definition));
    // Signals stay on here, unlike for the role, so a change of value made by this call is passed
    // on as actualSlaveCountChanged().
    manager->setLocalValue(kept);
}

// Brings the page in line with a new role. Role 0 leaves the slave count row enabled and the
// outputs row disabled; role 2 does the reverse, so exactly one of the two rows is enabled after
// each change.
void MasterSlaveSettingWidget::onCurrentDeviceChanged(const QVariant &value)
{
    const int device = value.toInt();
    if (m_catalogue)
        m_catalogue->setCurrentDevice(device);
    m_rows[SlaveCount]->setEnabled(device < 1);
    m_rows[UseOssdOutputs]->setEnabled(device >= 1);
    // A master always drives its own outputs.
    WidgetManager *useOssd = m_editors[UseOssdOutputs];
    // Skipped when the outputs are already in use. Otherwise the editor's change signal leads to
    // useOssdOutputsChanged(), by which time the catalogue already knows the new role.
    if (device == 0 && useOssd && !useOssd->localValue().toBool())
        useOssd->setLocalValue(true);
    emit actualCurrentDeviceChanged(device);
    // Runs after a master's outputs have been switched on, so it judges the final pair of role and
    // output use.
    updateSendSlaveOssdEnabled();
}

void MasterSlaveSettingWidget::useOssdOutputsChanged(const QVariant &value)
{
    if (m_catalogue)
        m_catalogue->setSlaveOutputsUsed(value.toBool());
    emit actualUseOssdOutputChanged(value.toBool());
    updateSendSlaveOssdEnabled();
}

// The transmission box is usable only for a slave that drives its own outputs. With role 1 and
// outputs on it is enabled; turning the outputs off unticks and disables it, and turning them on
// again enables it without bringing back the tick.
void MasterSlaveSettingWidget::updateSendSlaveOssdEnabled()
{
    const bool wasEnabled = m_sendSlaveOssd->isEnabled();
    const bool enable = m_editors[CurrentDevice] && currentDevice() > 0 && m_editors[UseOssdOutputs]
        && isUseOssdOutputs();
    // Only a box that is losing its enabled state is unticked here. That also hides the delay
    // warning and sends actualTransmitSlaveOSSDChanged(false) if it was ticked.
    if (!enable && wasEnabled)
        m_sendSlaveOssd->setChecked(false);
    m_sendSlaveOssd->setEnabled(enable);
}

// Gives 0, the master's role, as long as no editor has been built.
int MasterSlaveSettingWidget::currentDevice() const
{
    return m_editors[CurrentDevice] ? m_editors[CurrentDevice]->localValue().toInt() : 0;
}

void MasterSlaveSettingWidget::setCurrentDevice(int value)
{
    // Without an editor the value is dropped, not stored for later, so a definition has to be
    // applied before values are loaded. The same holds for the slave count and output setters.
    if (m_editors[CurrentDevice])
        m_editors[CurrentDevice]->setLocalValue(value);
}

int MasterSlaveSettingWidget::slaveCount() const
{
    return m_editors[SlaveCount] ? m_editors[SlaveCount]->localValue().toInt() : 0;
}

void MasterSlaveSettingWidget::setSlaveCount(int value)
{
    if (m_editors[SlaveCount])
        m_editors[SlaveCount]->setLocalValue(value);
}

bool MasterSlaveSettingWidget::isUseOssdOutputs() const
{
    // A missing editor reads as false, which also keeps the transmission box disabled.
    return m_editors[UseOssdOutputs] && m_editors[UseOssdOutputs]->localValue().toBool();
}

void MasterSlaveSettingWidget::setUseOssdOutputs(bool value)
{
    if (m_editors[UseOssdOutputs])
        m_editors[UseOssdOutputs]->setLocalValue(value);
}

bool MasterSlaveSettingWidget::isSendSlaveOssdChecked() const
{
    return m_sendSlaveOssd->isChecked();
}

void MasterSlaveSettingWidget::setSendSlaveOssdChecked(bool value)
{
    // Works on a disabled box too. If the state changes, the delay warning is shown or hidden with
    // it.
    m_sendSlaveOssd->setChecked(value);
}

bool MasterSlaveSettingWidget::isVNCompatibleModeChecked() const
{
    return m_compatibleMode->isChecked();
}

void MasterSlaveSettingWidget::setVNCompatibleModeChecked(bool value)
{
    m_compatibleMode->setChecked(value);
}

// Disabling also clears the tick, and the box's toggled handler passes that on to the catalogue
// and listeners. Enabling leaves the box unticked until someone ticks it.
void MasterSlaveSettingWidget::setVNCompatibleModeEnabled(bool value)
{
    m_compatibleMode->setEnabled(value);
    if (!value)
        m_compatibleMode->setChecked(false);
}

void MasterSlaveSettingWidget::setLanguage(QString language)
{
    // Reaches the title handlers that buildEditor() connected, which set the row texts; the loop
    // below then passes the language to the editors themselves.
    emit languageChanged(language);
    for (WidgetManager *editor : m_editors) {
        if (editor)
            editor->setLanguage(language);
    }
    // Until a definition with a title has arrived, the built-in title from retranslate() stays.
    if (!m_definition.isEmpty())
        m_group->setTitle(localizedJsonString(m_definition, QStringLiteral("title"), language));
    m_warningLabel->setText(warningPlaceholderText());
}

void MasterSlaveSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // This order matters: the other way round, the built-in texts would replace the
        // catalogue's titles and the warning would end up empty.
        retranslate();
        setLanguage(currentLanguageCode());
    }
}
