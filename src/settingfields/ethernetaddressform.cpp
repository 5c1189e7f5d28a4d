/*
 * Combines three validated address edits with an optional retransmission control that is created
 * from a catalogue definition. The constructor builds the widgets, fills in the initial addresses
 * and hides the retransmission row until applyReTransmitDefinition receives a definition.
 * addFields declares all four values to a page's table, pairing each with its getter and setter in
 * the address setting. m_reTransmitManager is null until a definition first creates the control,
 * so the methods that call it test it first.
 */
#include "ethernetaddressform.h"

#include "addresslineedit.h"
#include "catalogue/currentlanguagecode.h"
#include "catalogue/jsonvalues.h"
#include "cataloguecontrol.h"
#include "pagefieldtable.h"
#include "settings/safetysensorsettings.h"
#include "widgetmanager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
template<class W> W *namedChild(QWidget *parent, const char *name)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

EthernetAddressForm::EthernetAddressForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ethernetAddressForm"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildAddressGroup();
    buildReTransmitRow();
    for (QLineEdit *edit : { m_ipAddress, m_subnetMask, m_defaultGateway }) {
        edit->setValidator(AddressLineEdit::createIpv4Validator(edit));
        // textChanged also fires on setText, so edited is emitted for addresses filled in by code
        // as well as for typed ones.
        connect(edit, &QLineEdit::textChanged, this, &EthernetAddressForm::edited);
    }
    m_ipAddress->setText(IPAddressSetting::initialIpAddress());
    m_subnetMask->setText(IPAddressSetting::initialSubnetMask());
    m_defaultGateway->setText(IPAddressSetting::initialDefaultGateway());
    // Without a control there is no time to edit; refreshWarning then hides the warning label for
    // the same reason.
    m_reTransmitParent->hide();
    refreshWarning();
    retranslate();
}

// The constructor must have set the form's layout before either build method runs, as both add to
// it through layout().
void EthernetAddressForm::buildAddressGroup()
{
    m_addressGroup = namedChild<QGroupBox>(this, "addressGroupBox");
    QFont bold = m_addressGroup->font();
    bold.setBold(true);
    m_addressGroup->setFont(bold);
    layout()->addWidget(m_addressGroup);
    auto *groupLayout = new QVBoxLayout(m_addressGroup);
    groupLayout->setContentsMargins(5, 5, 5, 5);
    // An extra widget between the group and its rows takes the weight back to plain, so that only
    // the group's title is bold.
    auto *rows = namedChild<QWidget>(m_addressGroup, "addressRows");
    QFont plain = rows->font();
    plain.setBold(false);
    rows->setFont(plain);
    groupLayout->addWidget(rows);
    auto *form = new QFormLayout(rows);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->setContentsMargins(2, 2, 2, 2);
    m_ipTitle = namedChild<QLabel>(rows, "ipAddressTitle");
    m_ipAddress = namedChild<QLineEdit>(rows, "ipAddress");
    m_subnetTitle = namedChild<QLabel>(rows, "subnetMaskTitle");
    m_subnetMask = namedChild<QLineEdit>(rows, "subnetMask");
    m_gatewayTitle = namedChild<QLabel>(rows, "defaultGatewayTitle");
    m_defaultGateway = namedChild<QLineEdit>(rows, "defaultGateway");
    form->addRow(m_ipTitle, m_ipAddress);
    form->addRow(m_subnetTitle, m_subnetMask);
    form->addRow(m_gatewayTitle, m_defaultGateway);
}

void EthernetAddressForm::buildReTransmitRow()
{
    m_reTransmitParent = namedChild<QWidget>(this, "tcpReTransmitTimeParent");
    auto *row = new QHBoxLayout(m_reTransmitParent);
    row->setContentsMargins(0, 0, 0, 0);
    m_reTransmitTitle = namedChild<QLabel>(m_reTransmitParent, "tcpReTransmitTimeTitle");
    // Empty at first: applyReTransmitDefinition has the control created inside it.
    m_reTransmitContainer = namedChild<QWidget>(m_reTransmitParent, "tcpReTransmitTimeWidget");
    auto *containerLayout = new QHBoxLayout(m_reTransmitContainer);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_reTransmitTitle);
    row->addWidget(m_reTransmitContainer);
    row->addStretch(1);
    layout()->addWidget(m_reTransmitParent);

    // The label belongs to the form, not to the row above, so hiding or showing the row does not
    // touch it and refreshWarning must do so.
    m_warningLabel = namedChild<QLabel>(this, "tcpReTransmitTimeWarningLabel");
    QFont bold = m_warningLabel->font();
    bold.setBold(true);
    m_warningLabel->setFont(bold);
    m_warningLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_warningLabel->setWordWrap(true);
    layout()->addWidget(m_warningLabel);
}

void EthernetAddressForm::addFields(PageFieldTable &table)
{
    using namespace PageFields;
    using S = PageField::Settings;
    using AddressGetter = QString (IPAddressSetting::*)() const;
    using AddressSetter = void (IPAddressSetting::*)(QString);
    const struct
    {
        QLineEdit *edit;
        AddressGetter get;
        AddressSetter set;
        QString initial;
    } addresses[] = {
        { m_ipAddress, &IPAddressSetting::ipAddress, &IPAddressSetting::setIpAddress,
          IPAddressSetting::initialIpAddress() },
        { m_defaultGateway, &IPAddressSetting::defaultGateway, &IPAddressSetting::setDefaultGateway,
          IPAddressSetting::initialDefaultGateway() },
        { m_subnetMask, &IPAddressSetting::subnetMask, &IPAddressSetting::setSubnetMask,
          IPAddressSetting::initialSubnetMask() },
    };
    for (const auto &address : addresses) {
        PageField field { address.edit->objectName(), address.edit,
                          setting(&S::ipAddressSetting, address.get, address.set),
                          lineEdit(address.edit) };
        field.defaultValue = address.initial;
        field.catalogueItem = QStringLiteral("EthernetInformation");
        field.row = m_addressGroup;
        table.add(field);
    }
    // The control's own default applies when its definition goes; see applyReTransmitDefinition.
    table.add({ QStringLiteral("tcpReTransmitTime"), m_reTransmitContainer,
                setting(&S::ipAddressSetting, &IPAddressSetting::tcpReTransmissionTime,
                        &IPAddressSetting::setTCPReTransmissonTime),
                manager(&m_reTransmitManager, int(DefaultReTransmitTime)) });
}

// There are three cases: an empty or missing definition resets an existing control to its default
// and hides the row, the first usable definition creates the control, and later ones only
// reconfigure it.
void EthernetAddressForm::applyReTransmitDefinition(const QJsonObject &general)
{
    const QJsonObject definition
        = jsonObjectValue(general, QStringLiteral("EtherReTransmitTime"), QJsonObject());
    if (definition.isEmpty()) {
        // The control is kept, not deleted, so a later definition can reuse it together with its
        // connection to refreshWarning.
        if (m_reTransmitManager)
            m_reTransmitManager->setDefault();
        m_reTransmitParent->hide();
        refreshWarning();
        return;
    }
    if (!m_reTransmitManager) {
        // addFields passes the address of this pointer, not its value, so a page can declare its
        // fields before the control exists.
        m_reTransmitManager = createCatalogueControl(definition, this, m_reTransmitContainer);
        // The pointer is still null here, so reTransmitTime goes on answering the default and the
        // next definition tries again.
        if (!m_reTransmitManager) {
            qWarning("General setting \"EtherReTransmitTime\" names no known widget type; the row "
                     "stays empty.");
            return;
        }
        m_reTransmitManager->setLanguage(currentLanguageCode());
        connect(m_reTransmitManager, &WidgetManager::localValueChanged, this,
                &EthernetAddressForm::refreshWarning);
    }
    reconfigureCatalogueControl(m_reTransmitManager, definition);
    // Called directly so that the warning is right even if reconfiguring raised no
    // localValueChanged.
    refreshWarning();
    m_reTransmitParent->show();
}

// The default of 200 is 2 seconds, in units of 10 ms.
int EthernetAddressForm::reTransmitTime() const
{
    return m_reTransmitManager ? m_reTransmitManager->localValue().toInt()
                               : int(DefaultReTransmitTime);
}

void EthernetAddressForm::setReTransmitTime(int value)
{
    // Without a control the call is ignored and reTransmitTime stays at 200; an equal value is
    // skipped so that no needless change is passed on.
    if (!m_reTransmitManager || m_reTransmitManager->localValue().toInt() == value)
        return;
    m_reTransmitManager->setLocalValue(value);
    refreshWarning();
}

void EthernetAddressForm::refreshWarning()
{
    // The limit is 100 units of 10 ms, or 1 second, and the comparison is strict: 99 (990 ms)
    // shows the warning, 100 does not.
    m_warningLabel->setVisible(m_reTransmitManager
                               && m_reTransmitManager->localValue().toInt() < WarningLimit);
}

// The texts keep the configuration page's translation context: both hosts show them alike.
void EthernetAddressForm::retranslate()
{
    m_addressGroup->setTitle(
        QCoreApplication::translate("GeneralSettingWidget", "Ethernet information"));
    m_ipTitle->setText(QCoreApplication::translate("GeneralSettingWidget", "IP address"));
    m_subnetTitle->setText(QCoreApplication::translate("GeneralSettingWidget", "Subnet mask"));
    m_gatewayTitle->setText(QCoreApplication::translate("GeneralSettingWidget", "Default gateway"));
    m_reTransmitTitle->setText(
        QCoreApplication::translate("GeneralSettingWidget", "TCP Retransmission time out"));
    m_warningLabel->setText(
        QCoreApplication::translate("GeneralSettingWidget",
                                    "Warning: Settings less than 1 second may affect the network "
                                    "as network traffic might increase."));
}

void EthernetAddressForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (m_reTransmitManager) {
            // The value is read before the switch and put back after it, so a control whose new
            // texts disturb its selection can still end on the same value.
            const QVariant kept = m_reTransmitManager->localValue();
            m_reTransmitManager->setLanguage(currentLanguageCode());
            m_reTransmitManager->setLocalValue(kept);
        }
    }
    QWidget::changeEvent(event);
}
