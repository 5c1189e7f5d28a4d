/*
 * Wraps the product identity form as a setting page: the form supplies the fields and its edit
 * notices leave again as this page's own signals. Values travel through the field table, which the
 * constructor fills, so load, save and applyDefinition work on the same set of fields.
 */
#include "productinformationwidget.h"

#include "catalogue/firmwareprofile.h"
#include "catalogue/jsonvalues.h"
#include "settingfields/productidentityform.h"

#include <QVBoxLayout>

ProductInformationWidget::ProductInformationWidget(QWidget *parent)
    : ISensorSettingWidget(parent), m_identity(new ProductIdentityForm(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_identity);
    layout->addStretch();
    m_identity->addFields(m_fields);
    connect(m_identity, &ProductIdentityForm::actualProductIdChanged, this,
            &ProductInformationWidget::actualProductIdChanged);
    connect(m_identity, &ProductIdentityForm::actualUserNameChanged, this,
            &ProductInformationWidget::actualUserNameChanged);
    connect(m_identity, &ProductIdentityForm::fsoeAddressChanged, this,
            &ProductInformationWidget::fsoeAddressChanged);
}

void ProductInformationWidget::setFirmwareProfile(const FirmwareProfile &profile)
{
    // The comment mode comes from the firmware profile, not from the setting definition, so it is
    // set apart from applyDefinition().
    m_identity->setCommentMode(profile.extendComment());
}

void ProductInformationWidget::load(SafetyData::SafetySensorSettings *settings)
{
    loadSettings(*settings);
}

void ProductInformationWidget::save(SafetyData::SafetySensorSettings *settings)
{
    collectSettings(*settings);
}

void ProductInformationWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    // Only the "general" part of the definition concerns these fields, with an empty object as the
    // fallback.
    m_fields.applyDefinition(
        jsonObjectValue(settingEditionModel, QStringLiteral("general"), QJsonObject()));
}
