#include "productinformationwidget.h"

#include "catalogue/jsonvalues.h"
#include "functionpages/editedtextfilter.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/settingtexts.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const int productIdMaximumLength = 64;
const int userNameMaximumLength = 50;

QWidget *productInformationRow(QWidget *parent, const QString &objectName, QLabel *title,
                               QWidget *editor, QLabel *extra)
{
    auto *row = new QWidget(parent);
    row->setObjectName(objectName);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    title->setMinimumWidth(120);
    layout->addWidget(title);
    layout->addWidget(editor, 1);
    if (extra)
        layout->addWidget(extra);
    return row;
}
} // namespace

ProductInformationWidget::ProductInformationWidget(QWidget *parent) : ISensorSettingWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("productInfoGroupBox"));
    QFont bold = m_group->font();
    bold.setBold(true);
    m_group->setFont(bold);
    outer->addWidget(m_group);
    outer->addStretch();
    auto *layout = new QVBoxLayout(m_group);

    m_dateTitle = new QLabel(m_group);
    m_dateLabel = new QLabel(m_group);
    m_dateLabel->setObjectName(QStringLiteral("dateLabel"));
    m_dateLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(productInformationRow(m_group, QStringLiteral("dateWidget"), m_dateTitle,
                                            m_dateLabel, nullptr));

    m_productIdTitle = new QLabel(m_group);
    m_productId = new QLineEdit(m_group);
    m_productId->setObjectName(QStringLiteral("productId"));
    m_productId->setMaxLength(productIdMaximumLength);
    m_productIdNote = new QLabel(m_group);
    m_productIdNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(productInformationRow(m_group, QStringLiteral("productIdWidget"),
                                            m_productIdTitle, m_productId, m_productIdNote));

    m_userNameTitle = new QLabel(m_group);
    m_userName = new QLineEdit(m_group);
    m_userName->setObjectName(QStringLiteral("userName"));
    m_userName->setMaxLength(userNameMaximumLength);
    m_userNameNote = new QLabel(m_group);
    m_userNameNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(productInformationRow(m_group, QStringLiteral("userNameWidget"),
                                            m_userNameTitle, m_userName, m_userNameNote));

    m_fsoeTitle = new QLabel(m_group);
    m_fsoeSpinBox = new QSpinBox(m_group);
    m_fsoeSpinBox->setObjectName(QStringLiteral("fsoeSpinBox"));
    m_fsoeSpinBox->setRange(1, 65535);
    auto *fsoeTexts = new QWidget(m_group);
    auto *fsoeTextsLayout = new QHBoxLayout(fsoeTexts);
    fsoeTextsLayout->setContentsMargins(0, 0, 0, 0);
    m_fsoeExplanation = new QLabel(fsoeTexts);
    m_fsoeExplanation->setObjectName(QStringLiteral("fsoeExplanation"));
    m_fsoeHex = new QLabel(fsoeTexts);
    m_fsoeHex->setObjectName(QStringLiteral("fsoeHex"));
    fsoeTextsLayout->addWidget(m_fsoeExplanation);
    fsoeTextsLayout->addWidget(m_fsoeHex);
    m_fsoeWidget = productInformationRow(m_group, QStringLiteral("fsoeWidget"), m_fsoeTitle,
                                         m_fsoeSpinBox, nullptr);
    m_fsoeWidget->layout()->addWidget(fsoeTexts);
    layout->addWidget(m_fsoeWidget);

    connect(m_productId, &QLineEdit::textEdited, this,
            &ProductInformationWidget::productIdTextEdited);
    connect(m_productId, &QLineEdit::editingFinished, this,
            &ProductInformationWidget::productIdEditFinished);
    connect(m_userName, &QLineEdit::textEdited, this,
            &ProductInformationWidget::userNameTextEdited);
    connect(m_userName, &QLineEdit::editingFinished, this,
            &ProductInformationWidget::userNameEditFinished);
    connect(m_fsoeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ProductInformationWidget::fsoeSpinBoxChanged);
    retranslate();
    refreshHexLabel();
}

void ProductInformationWidget::load(SafetyData::SafetySensorSettings *settings)
{
    const GeneralSetting *general = settings->generalSetting();
    setDate(general->date());
    showIdentityText(m_productId, general->productID());
    emit actualProductIdChanged(general->productID());
    showIdentityText(m_userName, general->userName());
    emit actualUserNameChanged(general->userName());
    m_fsoeSpinBox->setValue(general->slaveAddress());
}

void ProductInformationWidget::save(SafetyData::SafetySensorSettings *settings)
{
    GeneralSetting *general = settings->generalSetting();
    general->setDate(m_dateLabel->text());
    general->setProductID(storedIdentityText(m_productId));
    general->setUserName(storedIdentityText(m_userName));
    general->setSlaveAddress(m_fsoeSpinBox->value());
    settings->setGeneralSetting(general);
}

void ProductInformationWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    const QJsonObject general
        = jsonObjectValue(settingEditionModel, QStringLiteral("general"), QJsonObject());
    if (jsonBoolValue(general, QStringLiteral("FSoeInformation"), false)) {
        m_fsoeWidget->show();
        return;
    }
    m_fsoeSpinBox->setValue(1);
    m_fsoeExplanation->setText(
        QStringLiteral("(%1 - %2)").arg(m_fsoeSpinBox->minimum()).arg(m_fsoeSpinBox->maximum()));
    refreshHexLabel();
    m_fsoeWidget->hide();
}

void ProductInformationWidget::setDate(QString text)
{
    m_dateLabel->setText(text);
    m_dateLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void ProductInformationWidget::productIdTextEdited(QString text)
{
    emit actualProductIdChanged(filterEditedText(m_productId, text));
}

void ProductInformationWidget::productIdEditFinished()
{
    emit actualProductIdChanged(finishedIdentityText(m_productId));
}

void ProductInformationWidget::userNameTextEdited(QString text)
{
    emit actualUserNameChanged(filterEditedText(m_userName, text));
}

void ProductInformationWidget::userNameEditFinished()
{
    emit actualUserNameChanged(finishedIdentityText(m_userName));
}

void ProductInformationWidget::fsoeSpinBoxChanged(int value)
{
    refreshHexLabel();
    emit fsoeAddressChanged(value);
}

void ProductInformationWidget::refreshHexLabel()
{
    m_fsoeHex->setText(
        QStringLiteral("%1: %2").arg(tr("Hexadecimal"), hexText(m_fsoeSpinBox->value(), 4)));
}

void ProductInformationWidget::retranslate()
{
    m_group->setTitle(tr("Product information"));
    m_dateTitle->setText(tr("Date"));
    m_productIdTitle->setText(tr("Product identity"));
    m_productIdNote->setText(tr("Size limit : 64 characters "));
    m_userNameTitle->setText(tr("User name"));
    m_userNameNote->setText(tr("Size limit : 50 characters "));
    translateIdentityPlaceholder(m_productId);
    translateIdentityPlaceholder(m_userName);
    m_fsoeTitle->setText(tr("FSoE address"));
}

void ProductInformationWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        refreshHexLabel();
    }
    ISensorSettingWidget::changeEvent(event);
}
