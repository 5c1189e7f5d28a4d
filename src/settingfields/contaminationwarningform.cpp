/*
 * Builds a titled group with one label and one combo box whose rows are the contamination warning
 * levels, and ties that choice to the sensing setting. retranslate both fills in the texts at
 * construction and rebuilds them on a language change, so it must run after the label and the
 * combo box exist. addFields hands the combo box to a page's table, and applyDefinition shows or
 * hides the group.
 */
#include "contaminationwarningform.h"

#include "settings/fieldbounds.h"
#include "settings/fieldchoicetexts.h"
#include "catalogue/jsonvalues.h"
#include "formchild.h"
#include "pagefieldtable.h"
#include "sensingpagetext.h"
#include "settings/safetysensorsettings.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <iterator>

ContaminationWarningForm::ContaminationWarningForm(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("contamiWarningGroupBox"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    auto *groupLayout = new QVBoxLayout(this);
    auto *row = formChild<QWidget>("contamimWarningWidget", this);
    // The row carries a normal weight so that only the group's title is bold; its children inherit
    // from it.
    QFont normal = bold;
    normal.setBold(false);
    row->setFont(normal);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    m_label = formChild<QLabel>("contamiWarningLabel", row);
    m_sensitivity = formChild<QComboBox>("contamiWarningComboBox", row);
    rowLayout->addWidget(m_label);
    rowLayout->addWidget(m_sensitivity);
    groupLayout->addWidget(row);
    retranslate();
}

void ContaminationWarningForm::retranslate()
{
    // On the first call the box is empty and its index is -1, which becomes 0 so that the lowest
    // level is selected.
    const int kept = qMax(0, m_sensitivity->currentIndex());
    // Clearing and refilling move the index; with signals blocked, listeners see no change of a
    // choice that ends where it was.
    const QSignalBlocker blocker(m_sensitivity);
    setTitle(SensingPageText::tr("Contamination warning"));
    m_label->setText(SensingPageText::tr("Sensitivity"));
    m_sensitivity->clear();
    const FieldBounds::Bounds levels = FieldBounds::of(FieldBounds::ContaminationWarning);
    for (int code = levels.minimum; code <= levels.maximum; ++code)
        m_sensitivity->addItem(FieldChoiceTexts::textOf(FieldBounds::ContaminationWarning, code));
    m_sensitivity->setCurrentIndex(kept);
}

void ContaminationWarningForm::addFields(PageFieldTable &table)
{
    using namespace PageFields;
    using S = PageField::Settings;
    table.add({ m_sensitivity->objectName(), m_sensitivity,
                setting(&S::sensingSetting, &SensingSetting::contamiWarning,
                        &SensingSetting::setContamiWarningValue),
                comboIndex(m_sensitivity) });
}

void ContaminationWarningForm::applyDefinition(const QJsonObject &sensing)
{
    const bool visible = jsonBoolValue(sensing, QStringLiteral("contamiWarningVisible"), false);
    setVisible(visible);
    if (!visible) {
        const QSignalBlocker blocker(m_sensitivity);
        m_sensitivity->setCurrentIndex(0);
    }
}

int ContaminationWarningForm::sensitivity() const
{
    return m_sensitivity->currentIndex();
}

void ContaminationWarningForm::setSensitivity(int index)
{
    m_sensitivity->setCurrentIndex(index);
}

void ContaminationWarningForm::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
