/*
 * Keeps a column of setting fields and a region's parameter set in step. setParametersManager has
 * the container build the fields from the set's model and then copies the values in. After that an
 * edited field writes to the set through settingFieldChanged, and parametersChanged copies the set
 * back into the fields. m_showingValues tells the two directions apart.
 */
#include "regionparametersview.h"

#include "areas/regionparams.h"
#include "settingfields/settingfield.h"
#include "settingfields/settingscontainerwidget.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace {

// Makes a bold red note that wraps and starts hidden, until one of the visibility setters shows
// it.
QLabel *regionParameterNote(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont bold = label->font();
    bold.setWeight(QFont::Bold);
    label->setFont(bold);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    label->setWordWrap(true);
    label->hide();
    return label;
}

} // namespace

RegionParametersView::RegionParametersView(QWidget *parent)
    : QWidget(parent), m_groupBox(new QGroupBox(this)), m_container(new SettingsContainerWidget)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_groupLayout = new QVBoxLayout(m_groupBox);
    m_groupLayout->setContentsMargins(5, 5, 5, 5);
    m_warningLabel = regionParameterNote(this);
    m_masterDelayLabel = regionParameterNote(this);
    layout->addWidget(m_groupBox);
    layout->addWidget(m_warningLabel);
    layout->addWidget(m_masterDelayLabel);

    // The container fills the group box's layout but was itself made without a parent, which is
    // why the destructor disposes of it.
    m_container->setFieldLayout(m_groupLayout);
    connect(m_container, &SettingsContainerWidget::settingFieldAdded, this,
            [](SettingField *field) {
                // Region values are never "changed against the sensor" here.
                field->setDirtyColor(Qt::transparent);
                field->setResetButtonVisible(false);
                field->setDefaultButtonVisible(false);
            });
    connect(m_container, &SettingsContainerWidget::settingFieldChanged, this,
            [this](const SettingsContainerWidget::ParameterRecord &record) {
                // Showing the zone's values writes nothing back and tells no one: in the VN
                // compatible mode a shown delay would otherwise reach the warning zones.
                if (!m_manager || !record.field || m_showingValues)
                    return;
                const QVariant value = record.field->localValue();
                bool numeric = false;
                const double number = value.toDouble(&numeric);
                const QString name = QString::fromLatin1(record.name);
                // Written before the delay signals go out, so that the set is already up to date
                // when a receiver reads it.
                m_manager->setValue(name, value);
                // A value that is no number is stored but not announced. Delays are announced as
                // whole numbers: 60.7 goes out as 60.
                if (!numeric)
                    return;
                if (name == QLatin1String("OnDelay"))
                    emit onDelayChanged(int(number));
                else if (name == QLatin1String("OffDelay"))
                    emit offDelayChanged(int(number));
            });
    retranslate();
}

RegionParametersView::~RegionParametersView()
{
    // Leaves the deletion to the event loop; the guard is null if the container is gone already.
    if (m_container)
        m_container->deleteLater();
}

void RegionParametersView::retranslate()
{
    m_groupBox->setTitle(tr("Response time"));
    m_warningLabel->setText(tr("Warning: Protection outputs of all the slave units must be used to "
                               "configure response time below 120ms."));
    m_masterDelayLabel->setText(tr("The master's response is delayed by 60ms of the configured "
                                   "response time on slave units. "));
}

void RegionParametersView::changeEvent(QEvent *event)
{
    // Texts set from code do not follow a language switch by themselves.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void RegionParametersView::setParametersManager(const QSharedPointer<RegionParams> &manager)
{
    if (manager == m_manager || !manager || manager->model().isEmpty())
        return;
    // The last manager lets go of the container too: left connected, a region no longer shown
    // would rebuild the container's fields under the one shown.
    if (m_manager) {
        disconnect(m_manager.data(), nullptr, this, nullptr);
        disconnect(m_manager.data(), nullptr, m_container.data(), nullptr);
    }
    m_manager.reset();
    // Without a manager the refresh below writes nowhere.
    m_container->setModel(manager->model());
    m_manager = manager;
    connect(m_manager.data(), &RegionParams::modelChanged, m_container.data(),
            &SettingsContainerWidget::setModel);
    // If a field's own write raises this signal, the copy runs with m_showingValues set and writes
    // nothing back, which ends the round trip.
    connect(m_manager.data(), &RegionParams::parametersChanged, this,
            &RegionParametersView::copyAllValues);
    // The fields were rebuilt without a manager, so the set's values reach them only now.
    copyAllValues();
}

void RegionParametersView::copyAllValues()
{
    if (!m_manager)
        return;
    // A reference of its own keeps the set alive through the loop, even if m_manager is replaced
    // meanwhile.
    const QSharedPointer<RegionParams> manager = m_manager;
    // The former state is put back at the end, so a nested call does not clear the flag under an
    // outer loop that is still running.
    const bool wasShowing = std::exchange(m_showingValues, true);
    for (const QString &name : manager->keys())
        regionParameterChanged(name, manager->value(name));
    m_showingValues = wasShowing;
}

void RegionParametersView::regionParameterChanged(const QString &key, const QVariant &value)
{
    const QByteArray name = key.toLatin1();
    // The first record with this name and a living field takes the value; a key without a field is
    // passed over silently.
    for (const SettingsContainerWidget::ParameterRecord &record : m_container->parameterRecords()) {
        if (record.name == name && record.field) {
            record.field->setLocalValue(value);
            return;
        }
    }
}

void RegionParametersView::setWarningVisible(bool visible)
{
    m_warningLabel->setVisible(visible);
}

void RegionParametersView::setWarningMasterDelayVisible(bool visible)
{
    m_masterDelayLabel->setVisible(visible);
}
