#include "contamiwarningsettingwidget.h"

#include "settings/safetysensorsettings.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

ContamiWarningSettingWidget::ContamiWarningSettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("contamiWarningGroupBox"));
    QFont bold = m_group->font();
    bold.setBold(true);
    m_group->setFont(bold);
    auto *groupLayout = new QVBoxLayout(m_group);
    auto *row = new QWidget(m_group);
    row->setObjectName(QStringLiteral("contamimWarningWidget"));
    QFont normal = bold;
    normal.setBold(false);
    row->setFont(normal);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(row);
    m_label->setObjectName(QStringLiteral("contamiWarningLabel"));
    m_comboBox = new QComboBox(row);
    m_comboBox->setObjectName(QStringLiteral("contamiWarningComboBox"));
    rowLayout->addWidget(m_label);
    rowLayout->addWidget(m_comboBox);
    groupLayout->addWidget(row);
    outer->addWidget(m_group);
    outer->addStretch();
    retranslate();
}

void ContamiWarningSettingWidget::retranslate()
{
    const int kept = qMax(0, m_comboBox->currentIndex());
    const QSignalBlocker blocker(m_comboBox);
    m_group->setTitle(tr("Contamination warning"));
    m_label->setText(tr("Sensitivity"));
    m_comboBox->clear();
    m_comboBox->addItems({ tr("Low"), tr("Medium"), tr("High") });
    m_comboBox->setCurrentIndex(kept);
}

void ContamiWarningSettingWidget::setContamiWarningValue(int value)
{
    m_comboBox->setCurrentIndex(value);
}

void ContamiWarningSettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    setContamiWarningValue(settings->sensingSetting()->contamiWarning());
}

void ContamiWarningSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    SensingSetting *sensing = settings->sensingSetting();
    sensing->setContamiWarningValue(m_comboBox->currentIndex());
    settings->setSensingSetting(sensing);
}

void ContamiWarningSettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ISensorSettingWidget::changeEvent(event);
}
