/*
 * Joins a product identity form and an Ethernet address form into one page and passes values
 * through to them. Both forms enter their controls in one shared field table, and both raise the
 * same edited flag. Changes made in the identity form leave the page through its own signals, so
 * users of the page need not know the forms. The address rules are applied on request by
 * validateAddresses(), not while values are being set.
 */
#include "generalsettingwidget.h"

#include "settingfields/ethernetaddressform.h"
#include "settingfields/productidentityform.h"
#include "settings/ipaddresssetting.h"
#include "settings/subnetcheck.h"

#include <QDate>
#include <QLineEdit>
#include <QVBoxLayout>

GeneralSettingWidget::GeneralSettingWidget(QWidget *parent)
    : QWidget(parent),
      m_identity(new ProductIdentityForm(this)),
      m_ethernet(new EthernetAddressForm(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("general"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_identity);
    layout->addWidget(m_ethernet);
    layout->addStretch(1);
    // Both forms add their fields here, before applySettingsModel() can hand a definition to the
    // table as a whole.
    m_identity->addFields(m_fields);
    m_ethernet->addFields(m_fields);

    connect(m_identity, &ProductIdentityForm::actualProductIdChanged, this,
            &GeneralSettingWidget::actualProductIdChanged);
    connect(m_identity, &ProductIdentityForm::actualUserNameChanged, this,
            &GeneralSettingWidget::actualUserNameChanged);
    connect(m_identity, &ProductIdentityForm::fsoeAddressChanged, this,
            &GeneralSettingWidget::fsoeAddressChanged);
    // The two forms share one flag, so it tells that something was edited but not which field.
    connect(m_identity, &ProductIdentityForm::edited, this, [this] { m_edited = true; });
    connect(m_ethernet, &EthernetAddressForm::edited, this, [this] { m_edited = true; });

    m_identity->setProductId(QStringLiteral("Undefined"));
    m_identity->setUserName(QStringLiteral("Undefined"));
    setDate(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    // Cleared last, so that filling in the defaults above does not count as an edit.
    m_edited = false;
}

void GeneralSettingWidget::setDate(QString text)
{
    m_identity->setDate(text);
}

void GeneralSettingWidget::setCommentMode(int mode)
{
    m_identity->setCommentMode(mode);
}

QString GeneralSettingWidget::date() const
{
    return m_identity->date();
}

void GeneralSettingWidget::setProductId(QString text)
{
    m_identity->setProductId(text);
}

QString GeneralSettingWidget::productId() const
{
    return m_identity->productId();
}

void GeneralSettingWidget::setUserName(QString text)
{
    m_identity->setUserName(text);
}

QString GeneralSettingWidget::userName() const
{
    return m_identity->userName();
}

void GeneralSettingWidget::setFsoeAddress(int value)
{
    m_identity->setFsoeAddress(value);
}

int GeneralSettingWidget::fsoeAddress() const
{
    return m_identity->fsoeAddress();
}

// Takes the text without judging it; validateAddresses() does that across all three addresses.
void GeneralSettingWidget::setIpAddress(QString text)
{
    m_ethernet->ipAddressEdit()->setText(text);
}

QString GeneralSettingWidget::ipAddress() const
{
    return m_ethernet->ipAddressEdit()->text();
}

void GeneralSettingWidget::setSubnetMask(QString text)
{
    m_ethernet->subnetMaskEdit()->setText(text);
}

QString GeneralSettingWidget::subnetMask() const
{
    return m_ethernet->subnetMaskEdit()->text();
}

void GeneralSettingWidget::setDefaultGateway(QString text)
{
    m_ethernet->defaultGatewayEdit()->setText(text);
}

QString GeneralSettingWidget::defaultGateway() const
{
    return m_ethernet->defaultGatewayEdit()->text();
}

void GeneralSettingWidget::setTcpReTransmitTime(int value)
{
    m_ethernet->setReTransmitTime(value);
}

int GeneralSettingWidget::tcpReTransmitTime() const
{
    return m_ethernet->reTransmitTime();
}

// Writes the flag that isEdited() reads for the whole page, so passing false also drops the mark
// left by edits to other fields.
void GeneralSettingWidget::setFsoeAddressChanged(bool value)
{
    m_edited = value;
}

bool GeneralSettingWidget::validateAddresses()
{
    QString ip = ipAddress();
    QString mask = subnetMask();
    QString gateway = defaultGateway();
    const bool valid = IPAddressSetting::checkIpAddress(ip)
        && IPAddressSetting::checkIpAddress(mask) && IPAddressSetting::checkSubnetMask(mask)
        && IPAddressSetting::checkIpAddress(gateway) && ip != gateway
        && isSameSubnet(ip, mask, gateway);
    // Written back whether or not the check succeeded, so the controls show what was judged.
    setIpAddress(ip);
    setSubnetMask(mask);
    setDefaultGateway(gateway);
    return valid;
}

void GeneralSettingWidget::applySettingsModel(const QJsonObject &json)
{
    // The table covers the registered fields; the retransmission time takes its part of the same
    // object separately.
    m_fields.applyDefinition(json);
    m_ethernet->applyReTransmitDefinition(json);
}
