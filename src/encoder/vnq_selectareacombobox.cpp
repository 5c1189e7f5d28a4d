/*
 * Puts a "--" item before the areas, so item indexes run one ahead of area indexes.
 */
#include "vnq_selectareacombobox.h"

#include <QComboBox>
#include <QSignalBlocker>

VNQ_SelectAreaComboBox::VNQ_SelectAreaComboBox(QWidget *parent) : SelectAreaComboBox(parent)
{ }

void VNQ_SelectAreaComboBox::setItemCount(int count)
{
    if (!m_selectAreaCombo)
        return;
    const QSignalBlocker blocker(m_selectAreaCombo);
    m_selectAreaCombo->clear();
    m_selectAreaCombo->addItem(tr("--"));
    appendAreaItems(count);
    updateToolTip(0);
}

void VNQ_SelectAreaComboBox::updateToolTip(int index)
{
    // Item 0 asks for area -1, whose comment is empty.
    if (m_selectAreaCombo)
        m_selectAreaCombo->setToolTip(areaComment(index - 1));
}

int VNQ_SelectAreaComboBox::areaItemCount() const
{
    // Five items mean four areas; counting "--" as well would add an area on each rebuild.
    return qMax(count() - 1, 0);
}
