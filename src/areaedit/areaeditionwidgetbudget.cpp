#include "areaeditionwidget.h"

#include "areaview.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "catalogue/zonecountlimits.h"
#include "settingfields/functionexecutionsupport.h"
#include "settings/activearealimits.h"

#include <QLabel>
#include <QLayout>
#include <QSpinBox>

#include <cmath>
#include <utility>

// The area page: the zone budget over all areas and the active-area count.

// Region budget and active-area count

void AreaEditionWidget::setAreaCount(int count, bool isAreaChangeEventNotify)
{
    // Only a count or resolution that changed is told on: a step entered again hands the
    // count it has, and each telling loads the configuration into the pages anew in the
    // function-window form.
    const int rowsBefore = m_sensorLayoutDue ? m_dueAreaCount + 1 : m_model->rowCount();
    const int resolutionBefore = m_model->resolution();
    // A waiting sizing takes the count for its rows; the budget follows when it runs.
    if (m_sensorLayoutDue) {
        m_dueAreaCount = count;
        m_model->setResolution(resolutionForAreaCount(count));
    } else {
        m_model->setItemCount(count + 1);
        m_model->setResolution(resolutionForAreaCount(count));
        updateRestRegions();
    }
    const bool changed = rowsBefore != count + 1 || resolutionBefore != m_model->resolution();
    if (isAreaChangeEventNotify && changed)
        emit areaSettingsChanged();
}

void AreaEditionWidget::setActiveArea(int count, bool isAreaChangeEventNotify)
{
    m_activeAreas->setValue(count);
    setAreaCount(m_activeAreas->value(), isAreaChangeEventNotify);
}

int AreaEditionWidget::resolutionForAreaCount(int count) const
{
    if (!m_resolutionScriptEnabled)
        return 0;
    return FunctionExecutionSupport::instance()
        ->execute(m_resolutionScript, QVariant(count), QString())
        .toInt();
}

void AreaEditionWidget::updateRestRegions()
{
    ++m_budgetDepth;
    int protectionCount = 1;
    int warningCount = 0;
    int total = 0;
    const bool muting = m_model->isMutingEnabled();
    const int mostProtections = ZoneCountLimits::mostProtectionZones(m_profile.model());
    const int mostWarnings = ZoneCountLimits::mostWarningZones(m_profile.model());
    for (int row = 1; row < m_model->rowCount(); ++row) {
        const auto area = m_model->localArea(row);
        if (!area)
            continue;
        if (mostProtections > 0
            && area->regionCount(RegionType::ProtectionRegionType) > mostProtections)
            area->setRegionsCount(RegionType::ProtectionRegionType, mostProtections);
        const int protections = area->regionCount(RegionType::ProtectionRegionType);
        protectionCount = qMax(protectionCount, protections);
        if (muting && area->regionCount(RegionType::MutingRegionType) > protections)
            area->setRegionsCount(RegionType::MutingRegionType, protections);
        if (mostWarnings > 0 && area->regionCount(RegionType::WarningRegionType) > mostWarnings)
            area->setRegionsCount(RegionType::WarningRegionType, mostWarnings);
        warningCount = qMax(warningCount, area->regionCount(RegionType::WarningRegionType));
        total += area->regionCount();
    }
    m_protectionCount = protectionCount;
    m_warningCount = warningCount;
    m_areaView->setRestRegions(m_areaCountEditable ? RegionBudget - total : RegionBudget);
    updateAreasMaximum(muting, true);
    --m_budgetDepth;
}

void AreaEditionWidget::updateAreasMaximum(bool muting, bool update)
{
    QSpinBox *box = m_activeAreas;
    if (!m_areaCountEditable) {
        // The sensing group edits the count: the box takes every count the range rule keeps.
        box->setMaximum(ActiveAreaLimits::LargestAreaCount);
        updateMaxAreasLabel();
        return;
    }
    // The areas the table holds: while a load is held, the spin box still shows the count
    // before it, and a maximum taken from that would cut the loaded areas at the next step.
    int value = m_model->rowCount() - 1;
    int limit = box->maximum();
    int candidate = box->maximum();
    const int rest = m_areaView->restRegions();
    int total = 0;
    bool exceeded = false;
    for (int row = 1; row < m_model->rowCount(); ++row) {
        const auto area = m_model->localArea(row);
        const int regions = area ? area->regionCount() : 0;
        total += regions;
        // Without muting every area has one zone for free.
        if (!muting)
            total -= 1;
        if (total > RegionBudget) {
            total -= regions;
            candidate = row - 1;
            limit = total == RegionBudget ? row - 1 : row;
            exceeded = true;
            total = RegionBudget;
            break;
        }
    }
    int grant = 0;
    if (muting) {
        const int half = rest > 0 ? int(std::lround(rest * 0.5)) : 0;
        grant = update ? qMin(value, candidate) - half - total + RegionBudget : candidate;
        if (grant < 0)
            grant = candidate;
    } else {
        grant = RegionBudget - total;
    }
    if (!exceeded)
        limit = grant;
    // Areas without zones (a table not sized for a sensor yet) would lift the maximum past any
    // sensor's area count.
    limit = qMin(limit, RegionBudget);
    // The budget keeps the count from growing past it; it never takes away areas the table
    // holds (read from a sensor or opened from a file): those are written back as they are.
    limit = qMax(limit, value);
    if (limit <= 0 || limit < value) {
        updateMaxAreasLabel();
        return;
    }
    if (value < box->value()) {
        box->setValue(value);
        setAreaCount(box->value(), true);
    }
    box->setMaximum(limit);
    updateMaxAreasLabel();
}

void AreaEditionWidget::updateMaxAreasLabel()
{
    m_activeAreasUpper->setText(tr("Max: %1").arg(m_activeAreas->maximum()));
    // A minimum width set on the row overrides what its layout needs, which would cut a longer
    // text (German, a three-digit maximum): the row grows to show it whole.
    m_activeAreasWidget->setMinimumWidth(
        qMax(ActiveAreasRowMinimumWidth, m_activeAreasWidget->layout()->minimumSize().width()));
}

AreaEditionWidget::AreaChangesHeld::AreaChangesHeld(AreaEditionWidget *page) : m_page(page)
{
    if (m_page)
        ++m_page->m_areaChangesHeld;
}

AreaEditionWidget::AreaChangesHeld::~AreaChangesHeld()
{
    if (!m_page || --m_page->m_areaChangesHeld > 0)
        return;
    if (std::exchange(m_page->m_areaChangeHeldBack, false))
        m_page->modelAreaChanged();
}

void AreaEditionWidget::modelAreaChanged()
{
    if (m_areaChangesHeld > 0) {
        m_areaChangeHeldBack = true;
        return;
    }
    // Cutting zones inside the budget step changes areas: that step finishes the work.
    if (m_budgetDepth == 0) {
        updateRestRegions();
        updateAreasMaximum(m_model->isMutingEnabled(), false);
    }
    if (m_model->rowCount() != m_lastAreaCount + 1) {
        const bool blocked = m_activeAreas->blockSignals(true);
        m_activeAreas->setValue(m_model->rowCount() - 1);
        m_activeAreas->blockSignals(blocked);
    }
    m_lastAreaCount = m_model->rowCount() - 1;
}

void AreaEditionWidget::activeAreasEdited()
{
    setAreaCount(m_activeAreas->value(), true);
    for (int index = 0; index < 8; ++index) {
        const auto it = m_rowSettings.mutingItems.constFind(index);
        if (it != m_rowSettings.mutingItems.constEnd())
            m_model->setMutingItemEnabled(index, it.value());
    }
}
