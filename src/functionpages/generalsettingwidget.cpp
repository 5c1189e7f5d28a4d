#include "generalsettingwidget.h"

#include "catalogue/jsonvalues.h"
#include "editedtextfilter.h"
#include "functionwindow/addresslineedit.h"
#include "functionwindow/cataloguecontrol.h"
#include "settingfields/currentlanguagecode.h"
#include "settingfields/widgetmanager.h"
#include "settings/ipaddresssetting.h"
#include "settings/settingtexts.h"
#include "settings/subnetcheck.h"

#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const int generalProductIdLength = 64;
const int generalUserNameLength = 50;

QFont generalWeightFont(const QWidget *widget, int weight)
{
    QFont font = widget->font();
    font.setWeight(weight);
    return font;
}

QWidget *generalIdentityRow(QWidget *parent, const char *name, QBoxLayout *into)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(10);
    layout->setContentsMargins(2, 2, 2, 2);
    into->addWidget(row);
    return row;
}

QLabel *generalLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(generalWeightFont(label, QFont::Normal));
    if (parent->layout())
        parent->layout()->addWidget(label);
    return label;
}

QLabel *generalLimitLabel(QWidget *parent, const char *name, QBoxLayout *into)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(generalWeightFont(label, QFont::Normal));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    into->addWidget(label);
    return label;
}

QLineEdit *generalLineEdit(QWidget *parent, const char *name, int maximumLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFont(generalWeightFont(edit, QFont::Normal));
    if (maximumLength > 0)
        edit->setMaxLength(maximumLength);
    QSizePolicy policy = edit->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    edit->setSizePolicy(policy);
    if (parent->layout())
        parent->layout()->addWidget(edit);
    return edit;
}
} // namespace

GeneralSettingWidget::GeneralSettingWidget(QWidget *parent) : QWidget(parent)
{
    buildForm();
    retranslate();
    auto markEdited = [this] { m_edited = true; };
    connect(m_productId, &QLineEdit::textEdited, this, &GeneralSettingWidget::productIdTextEdited);
    connect(m_productId, &QLineEdit::editingFinished, this,
            &GeneralSettingWidget::productIdEditFinished);
    connect(m_productId, &QLineEdit::textChanged, this, markEdited);
    connect(m_userName, &QLineEdit::textEdited, this, &GeneralSettingWidget::userNameTextEdited);
    connect(m_userName, &QLineEdit::editingFinished, this,
            &GeneralSettingWidget::userNameEditFinished);
    connect(m_userName, &QLineEdit::textChanged, this, markEdited);
    connect(m_fsoeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &GeneralSettingWidget::fsoeSpinBoxChanged);
    for (QLineEdit *edit : { m_ipAddress, m_subnetMask, m_defaultGateway })
        connect(edit, &QLineEdit::textChanged, this, markEdited);

    resetFsoeAddress();
    resetEthernetFields();
    showIdentityText(m_productId, QStringLiteral("Undefined"));
    showIdentityText(m_userName, QStringLiteral("Undefined"));
    setDate(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    refreshWarning();
    m_edited = false;
}

void GeneralSettingWidget::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("general"));
    resize(622, 417);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);

    m_productGroup = new QGroupBox(this);
    m_productGroup->setObjectName(QStringLiteral("groupBox"));
    m_productGroup->setFont(generalWeightFont(m_productGroup, QFont::Bold));
    auto *productLayout = new QVBoxLayout(m_productGroup);
    productLayout->setSpacing(5);
    productLayout->setContentsMargins(5, 5, 5, 5);
    outer->addWidget(m_productGroup);

    QWidget *row = generalIdentityRow(m_productGroup, "productIdWidget", productLayout);
    m_productIdTitle = generalLabel(row, "label");
    m_productId = generalLineEdit(row, "productId", generalProductIdLength);
    m_productIdLimit = generalLimitLabel(m_productGroup, "label_5", productLayout);
    row = generalIdentityRow(m_productGroup, "userNameWidget", productLayout);
    m_userNameTitle = generalLabel(row, "label_2");
    m_userName = generalLineEdit(row, "userName", generalUserNameLength);
    m_userNameLimit = generalLimitLabel(m_productGroup, "label_6", productLayout);
    row = generalIdentityRow(m_productGroup, "dateWidget", productLayout);
    m_dateTitle = generalLabel(row, "label_3");
    m_dateLabel = generalLabel(row, "dateLabel");
    m_fsoeWidget = generalIdentityRow(m_productGroup, "fsoeWidget", productLayout);
    m_fsoeTitle = generalLabel(m_fsoeWidget, "label_9");
    m_fsoeSpinBox = new QSpinBox(m_fsoeWidget);
    m_fsoeSpinBox->setObjectName(QStringLiteral("fsoeSpinBox"));
    m_fsoeSpinBox->setFont(generalWeightFont(m_fsoeSpinBox, QFont::Normal));
    m_fsoeSpinBox->setRange(1, 65535);
    m_fsoeWidget->layout()->addWidget(m_fsoeSpinBox);
    m_fsoeExplanation = generalLabel(m_fsoeWidget, "fsoeExplanation");
    m_fsoeHex = generalLabel(m_fsoeWidget, "fsoeHex");
    static_cast<QHBoxLayout *>(m_fsoeWidget->layout())->addStretch();

    m_addressGroup = new QGroupBox(this);
    m_addressGroup->setObjectName(QStringLiteral("addressGroupBox"));
    m_addressGroup->setFont(generalWeightFont(m_addressGroup, QFont::Bold));
    auto *addressLayout = new QVBoxLayout(m_addressGroup);
    addressLayout->setSpacing(5);
    addressLayout->setContentsMargins(5, 5, 5, 5);
    outer->addWidget(m_addressGroup);
    auto *formWidget = new QWidget(m_addressGroup);
    formWidget->setObjectName(QStringLiteral("widget_2"));
    auto *form = new QFormLayout(formWidget);
    form->setObjectName(QStringLiteral("formLayout"));
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->setContentsMargins(2, 2, 2, 2);
    addressLayout->addWidget(formWidget);
    m_ipTitle = generalLabel(formWidget, "label_4");
    m_ipAddress = generalLineEdit(formWidget, "ipAddress", 0);
    m_subnetTitle = generalLabel(formWidget, "label_8");
    m_subnetMask = generalLineEdit(formWidget, "subnetMask", 0);
    m_gatewayTitle = generalLabel(formWidget, "label_7");
    m_defaultGateway = generalLineEdit(formWidget, "defaultGateway", 0);
    form->addRow(m_ipTitle, m_ipAddress);
    form->addRow(m_subnetTitle, m_subnetMask);
    form->addRow(m_gatewayTitle, m_defaultGateway);

    m_reTransmitParent = new QWidget(m_addressGroup);
    m_reTransmitParent->setObjectName(QStringLiteral("tcpReTransmitTimeParent"));
    auto *parentLayout = new QHBoxLayout(m_reTransmitParent);
    parentLayout->setSpacing(6);
    parentLayout->setContentsMargins(0, 0, 0, 0);
    addressLayout->addWidget(m_reTransmitParent);
    auto *reTransmitRow = new QWidget(m_reTransmitParent);
    reTransmitRow->setObjectName(QStringLiteral("widget"));
    auto *reTransmitLayout = new QHBoxLayout(reTransmitRow);
    reTransmitLayout->setContentsMargins(0, 0, 0, 0);
    parentLayout->addWidget(reTransmitRow);
    m_reTransmitTitle = generalLabel(reTransmitRow, "tcpReTransmitTimeWidget_2");
    m_reTransmitContainer = new QWidget(reTransmitRow);
    m_reTransmitContainer->setObjectName(QStringLiteral("tcpReTransmitTimeWidget"));
    auto *containerLayout = new QVBoxLayout(m_reTransmitContainer);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    reTransmitLayout->addWidget(m_reTransmitContainer);
    reTransmitLayout->addStretch();
    m_reTransmitWarning = new QLabel(m_addressGroup);
    m_reTransmitWarning->setObjectName(QStringLiteral("tcpReTransmitTimeWarningLabel"));
    m_reTransmitWarning->setFont(generalWeightFont(m_reTransmitWarning, QFont::Bold));
    m_reTransmitWarning->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_reTransmitWarning->setWordWrap(true);
    addressLayout->addWidget(m_reTransmitWarning);
    outer->addStretch(1);
}

void GeneralSettingWidget::retranslate()
{
    m_productGroup->setTitle(tr("Product information"));
    m_productIdTitle->setText(tr("Product identity"));
    m_productIdLimit->setText(tr("Size limit : 64 characters "));
    m_userNameTitle->setText(tr("User name"));
    m_userNameLimit->setText(tr("Size limit : 50 characters "));
    translateIdentityPlaceholder(m_productId);
    translateIdentityPlaceholder(m_userName);
    m_dateTitle->setText(tr("Date"));
    m_fsoeTitle->setText(tr("FSoE address"));
    m_addressGroup->setTitle(tr("Ethernet information"));
    m_ipTitle->setText(tr("IP address"));
    m_subnetTitle->setText(tr("Subnet mask"));
    m_gatewayTitle->setText(tr("Default gateway"));
    m_reTransmitTitle->setText(tr("TCP Retransmission time out"));
    m_reTransmitWarning->setText(tr("Warning: Settings less than 1 second may affect the network "
                                    "as network traffic might increase."));
}

void GeneralSettingWidget::resetFsoeAddress()
{
    m_fsoeSpinBox->setValue(1);
    m_fsoeExplanation->setText(
        QStringLiteral("(%1 - %2)").arg(m_fsoeSpinBox->minimum()).arg(m_fsoeSpinBox->maximum()));
    refreshHexText();
}

void GeneralSettingWidget::resetEthernetFields()
{
    for (QLineEdit *edit : { m_ipAddress, m_defaultGateway, m_subnetMask }) {
        if (!edit->validator())
            edit->setValidator(AddressLineEdit::createIpv4Validator(edit));
    }
    m_ipAddress->setText(IPAddressSetting::initialIpAddress());
    m_defaultGateway->setText(IPAddressSetting::initialDefaultGateway());
    m_subnetMask->setText(IPAddressSetting::initialSubnetMask());
}

void GeneralSettingWidget::refreshHexText()
{
    m_fsoeHex->setText(
        QStringLiteral("%1: %2").arg(tr("Hexadecimal"), hexText(m_fsoeSpinBox->value(), 4)));
}

void GeneralSettingWidget::refreshWarning()
{
    m_reTransmitWarning->setVisible(m_reTransmitManager
                                    && m_reTransmitManager->localValue().toInt() < WarningLimit);
}

void GeneralSettingWidget::setDate(QString text)
{
    m_dateLabel->setText(text);
    m_dateLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QString GeneralSettingWidget::date() const
{
    return m_dateLabel->text();
}

void GeneralSettingWidget::setProductId(QString text)
{
    showIdentityText(m_productId, text);
    emit actualProductIdChanged(text);
}

QString GeneralSettingWidget::productId() const
{
    return storedIdentityText(m_productId);
}

void GeneralSettingWidget::setUserName(QString text)
{
    showIdentityText(m_userName, text);
    emit actualUserNameChanged(text);
}

QString GeneralSettingWidget::userName() const
{
    return storedIdentityText(m_userName);
}

void GeneralSettingWidget::setFsoeAddress(int value)
{
    m_fsoeSpinBox->setValue(value);
}

int GeneralSettingWidget::fsoeAddress() const
{
    return m_fsoeSpinBox->value();
}

void GeneralSettingWidget::setIpAddress(QString text)
{
    m_ipAddress->setText(text);
}

QString GeneralSettingWidget::ipAddress() const
{
    return m_ipAddress->text();
}

void GeneralSettingWidget::setSubnetMask(QString text)
{
    m_subnetMask->setText(text);
}

QString GeneralSettingWidget::subnetMask() const
{
    return m_subnetMask->text();
}

void GeneralSettingWidget::setDefaultGateway(QString text)
{
    m_defaultGateway->setText(text);
}

QString GeneralSettingWidget::defaultGateway() const
{
    return m_defaultGateway->text();
}

void GeneralSettingWidget::setTcpReTransmitTime(int value)
{
    if (!m_reTransmitManager || m_reTransmitManager->localValue().toInt() == value)
        return;
    m_reTransmitManager->setLocalValue(value);
    refreshWarning();
}

int GeneralSettingWidget::tcpReTransmitTime() const
{
    return m_reTransmitManager ? m_reTransmitManager->localValue().toInt()
                               : int(DefaultReTransmitTime);
}

void GeneralSettingWidget::setFsoeAddressChanged(bool value)
{
    m_edited = value;
}

void GeneralSettingWidget::productIdTextEdited(QString text)
{
    emit actualProductIdChanged(filterEditedText(m_productId, text));
}

void GeneralSettingWidget::productIdEditFinished()
{
    emit actualProductIdChanged(finishedIdentityText(m_productId));
}

void GeneralSettingWidget::userNameTextEdited(QString text)
{
    emit actualUserNameChanged(filterEditedText(m_userName, text));
}

void GeneralSettingWidget::userNameEditFinished()
{
    emit actualUserNameChanged(finishedIdentityText(m_userName));
}

void GeneralSettingWidget::fsoeSpinBoxChanged(int value)
{
    refreshHexText();
    m_edited = true;
    emit fsoeAddressChanged(value);
}

bool GeneralSettingWidget::validateAddresses()
{
    QString ip = m_ipAddress->text();
    QString mask = m_subnetMask->text();
    QString gateway = m_defaultGateway->text();
    const bool valid = IPAddressSetting::checkIpAddress(ip)
        && IPAddressSetting::checkIpAddress(mask) && IPAddressSetting::checkSubnetMask(mask)
        && IPAddressSetting::checkIpAddress(gateway) && ip != gateway
        && isSameSubnet(ip, mask, gateway);
    m_ipAddress->setText(ip);
    m_subnetMask->setText(mask);
    m_defaultGateway->setText(gateway);
    return valid;
}

void GeneralSettingWidget::applySettingsModel(const QJsonObject &json)
{
    const bool ethernet = jsonBoolValue(json, QStringLiteral("EthernetInformation"), false);
    if (!ethernet)
        resetEthernetFields();
    m_addressGroup->setVisible(ethernet);
    const bool fsoe = jsonBoolValue(json, QStringLiteral("FSoeInformation"), false);
    if (!fsoe)
        resetFsoeAddress();
    m_fsoeWidget->setVisible(fsoe);

    const QJsonObject definition
        = jsonObjectValue(json, QStringLiteral("EtherReTransmitTime"), QJsonObject());
    if (definition.isEmpty()) {
        if (m_reTransmitManager)
            m_reTransmitManager->setDefault();
        m_reTransmitParent->hide();
        refreshWarning();
        return;
    }
    applyReTransmitDefinition(definition);
    refreshWarning();
    m_reTransmitParent->show();
}

void GeneralSettingWidget::applyReTransmitDefinition(const QJsonObject &definition)
{
    if (!m_reTransmitManager) {
        m_reTransmitManager = createCatalogueControl(definition, this, m_reTransmitContainer);
        if (!m_reTransmitManager) {
            qWarning("General setting \"EtherReTransmitTime\" names no known widget type; the row "
                     "stays empty.");
            return;
        }
        m_reTransmitManager->setLanguage(currentLanguageCode());
        connect(m_reTransmitManager, &WidgetManager::localValueChanged, this,
                &GeneralSettingWidget::refreshWarning);
    }
    reconfigureCatalogueControl(m_reTransmitManager, definition);
}

void GeneralSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    refreshHexText();
    if (m_reTransmitManager) {
        const int kept = m_reTransmitManager->localValue().toInt();
        m_reTransmitManager->setLanguage(currentLanguageCode());
        m_reTransmitManager->setLocalValue(kept);
    }
}
