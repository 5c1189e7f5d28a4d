/*
 * Links an on/off check box to the area sequence editor and moves both to and from the sensor
 * settings. load works out which areas exist, decides whether a sequence is possible, and fills
 * the editor in a fixed order; save writes back the check box and the editor's destinations. The
 * check box drives the rest: each change of its state enables or disables the editor, renews the
 * label and tells listeners that dependent settings may be affected. The area list of the last
 * load with the function on is kept, to notice when the areas differ.
 */
#include "areasequencecommonsettingwidget.h"

#include "areaedit/areasequencesettingwidget.h"
#include "areaedit/areasequencetable.h"
#include "catalogue/jsonvalues.h"
#include "settings/safetysensorsettings.h"

#include <algorithm>
#include <QCheckBox>
#include <QEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// A new area list: another length, or (from two areas on) an area the old list lacks.
bool areaSequenceListChanged(const QList<int> &areas, const QList<int> &last)
{
    if (areas.size() != last.size())
        return true;
    // The lengths are equal by now. Below two areas there is no sequence to upset, so {3} after
    // {5} does not count as a change.
    if (areas.size() < 2)
        return false;
    // Order is ignored: {2, 1, 0} after {0, 1, 2} is no change, while {0, 1, 3} is, because of the
    // 3. With equal lengths and no repeated areas, checking one direction is enough.
    for (int area : areas) {
        if (!last.contains(area))
            return true;
    }
    return false;
}
} // namespace

AreaSequenceCommonSettingWidget::AreaSequenceCommonSettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent)
{
    setObjectName(QStringLiteral("AreaSequenceCommonSettingWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_checkBox = new QCheckBox(QStringLiteral("CheckBox"), this);
    m_checkBox->setObjectName(QStringLiteral("areaSequenceCheckBox"));
    m_editor = new AreaSequenceSettingWidget(this);
    m_editor->setObjectName(QStringLiteral("areaSequenceWidget"));
    layout->addWidget(m_checkBox);
    layout->addWidget(m_editor, 1);
    m_editor->setEnabled(false);
    refreshCheckBoxText();
    emit areaSequenceCheckBoxStateChanged(false);
    emit changeDependenceSettings();
    connect(m_checkBox, &QCheckBox::stateChanged, this,
            [this](int state) { areaSequenceEnableCheckBoxStateChanged(state == Qt::Checked); });
}

// The label includes the on/off state, so it must be renewed after a toggle as well as after a
// language change.
void AreaSequenceCommonSettingWidget::refreshCheckBoxText()
{
    m_checkBox->setText(
        QStringLiteral("%1 %2").arg(tr("Area sequence"), enableStateText(m_checkBox->isChecked())));
}

void AreaSequenceCommonSettingWidget::areaSequenceEnableCheckBoxStateChanged(bool state)
{
    m_editor->setEnabled(state);
    refreshCheckBoxText();
    emit areaSequenceCheckBoxStateChanged(state);
    emit changeDependenceSettings();
}

void AreaSequenceCommonSettingWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    m_editor->applyDefinition(
        jsonObjectValue(settingEditionModel, QStringLiteral("area_sequence"), QJsonObject()));
}

void AreaSequenceCommonSettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    const int activeAreas = settings->sensingSetting()->activeAreas();
    const EncoderInputSetting *encoder = settings->encoderInputSetting();
    const bool encoderOn = encoder->enabled();
    QList<int> usedAreas = encoder->usedAreas();
    QList<int> areas;
    if (encoderOn) {
        areas = usedAreas;
    } else {
        // Without the encoder the areas are simply numbered from 0: three active areas give {0, 1,
        // 2}.
        for (int area = 0; area < activeAreas; ++area)
            areas << area;
    }
    const AreaSequenceSetting *sequence = settings->areaSequenceSetting();
    // One area leaves nothing to follow it.
    const bool usable = areas.size() > 1;
    m_checkBox->setEnabled(usable);
    // If this flips the box, stateChanged runs the slot, so loading can emit the page's signals
    // too. With fewer than two areas the box is off whatever the settings say, and a later save
    // stores it as off.
    m_checkBox->setChecked(usable && sequence->isEnabled());
    m_editor->setEnabled(m_checkBox->isChecked());

    // The table's rows first: a change of its areas starts it anew, and the destinations
    // go into the rows it holds.
    m_editor->setEncoderEnabled(encoderOn);
    m_editor->setActiveAreaCount(activeAreas);
    // Sorts only the list meant for the editor. The areas copied from it above keep the encoder's
    // order.
    std::sort(usedAreas.begin(), usedAreas.end());
    m_editor->setStaticAreas(usedAreas);
    m_editor->setAreaSequence(sequence->destination());

    if (!m_checkBox->isChecked())
        return;
    // The remembered list starts empty, so the first load with the function on always emits this.
    // Loads with it off return above and leave the list alone: on with {0, 1}, off with {0, 1, 2},
    // then on with {0, 1, 2} counts as a change.
    if (areaSequenceListChanged(areas, m_lastAreas))
        emit forceChangeSettings();
    m_lastAreas = areas;
}

void AreaSequenceCommonSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    AreaSequenceSetting *sequence = settings->areaSequenceSetting();
    // Taken from the check box, while the destinations are stored even when the function is off,
    // so they are still there when it is switched on again.
    sequence->setEnabled(m_checkBox->isChecked());
    sequence->setDestination(m_editor->areaSequence());
    settings->setAreaSequenceSetting(sequence);
}

void AreaSequenceCommonSettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refreshCheckBoxText();
    ISensorSettingWidget::changeEvent(event);
}
