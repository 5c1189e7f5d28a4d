/*
 * Wraps a combo box whose items are rebuilt as a whole when the count, the comments or the
 * language change. Filling the list and setCurrentIndex() are silent, while a choice by the user
 * passes through comboIndexChanged(), which updates the tool tip and emits currentIndexChanged().
 * A rebuild puts the former selection back aloud, so owners may hear from it too.
 */
#include "selectareacombobox.h"

#include "settings/fieldchoicetexts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

SelectAreaComboBox::SelectAreaComboBox(QWidget *parent) : QWidget(parent)
{
    setupUi();
    connect(m_selectAreaCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SelectAreaComboBox::comboIndexChanged);
    m_selectAreaCombo->setToolTip(areaComment(0));
    m_selectAreaCombo->view()->setTextElideMode(Qt::ElideRight);
}

void SelectAreaComboBox::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SelectAreaComboBox"));
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_selectAreaCombo = new QComboBox(this);
    m_selectAreaCombo->setObjectName(QStringLiteral("selectAreaCombo"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    policy.setHeightForWidth(m_selectAreaCombo->sizePolicy().hasHeightForWidth());
    m_selectAreaCombo->setSizePolicy(policy);
    m_selectAreaCombo->setMinimumSize(200, 0);
    m_verticalLayout->addWidget(m_selectAreaCombo);
}

int SelectAreaComboBox::count() const
{
    return m_selectAreaCombo ? m_selectAreaCombo->count() : 0;
}

int SelectAreaComboBox::currentIndex() const
{
    return m_selectAreaCombo ? m_selectAreaCombo->currentIndex() : -1;
}

QString SelectAreaComboBox::areaComment(int index) const
{
    // An index outside the list, -1 included, gives an empty text.
    return m_comments.value(index);
}

void SelectAreaComboBox::setItemCount(int count)
{
    if (!m_selectAreaCombo)
        return;
    // Clearing moves the index to -1 and the first item added moves it to 0; neither is to reach
    // the owner.
    const QSignalBlocker blocker(m_selectAreaCombo);
    m_selectAreaCombo->clear();
    appendAreaItems(count);
    updateToolTip(0);
}

void SelectAreaComboBox::appendAreaItems(int count)
{
    for (int i = 0; i < count; ++i) {
        const QString comment = areaComment(i);
        // With the comment "Door" the first item reads "Area 1 - Door"; without one the dash is
        // left out too.
        m_selectAreaCombo->addItem(
            FieldChoiceTexts::areaText(i)
            + (comment.isEmpty() ? QString() : QStringLiteral(" - ") + comment));
    }
}

int SelectAreaComboBox::areaItemCount() const
{
    return count();
}

void SelectAreaComboBox::setCurrentIndex(int index)
{
    if (!m_selectAreaCombo)
        return;
    index = qMax(index, 0);
    {
        const QSignalBlocker blocker(m_selectAreaCombo);
        m_selectAreaCombo->setCurrentIndex(index);
    }
    // The blocked signal did not reach comboIndexChanged(), so the tool tip is set here.
    updateToolTip(index);
}

void SelectAreaComboBox::setAreaComments(QStringList comments)
{
    // Equal comments cause no rebuild and therefore no signal.
    if (comments != m_comments)
        updateAreaComments(comments);
}

void SelectAreaComboBox::updateAreaComments(QStringList comments)
{
    m_comments = comments;
    // The index is read before the rebuild clears the list.
    rebuildKeeping(currentIndex());
}

void SelectAreaComboBox::rebuildKeeping(int index)
{
    if (!m_selectAreaCombo)
        return;
    // The count is taken from the old items before setItemCount() clears them. It has to be the
    // area count: a derived list adds its extra item again by itself.
    setItemCount(areaItemCount());
    // Selecting the noted item again reports it unless it is the first one; with nothing
    // selected before there is nothing to restore.
    if (index >= 0)
        m_selectAreaCombo->setCurrentIndex(index);
}

void SelectAreaComboBox::updateToolTip(int index)
{
    if (m_selectAreaCombo)
        m_selectAreaCombo->setToolTip(areaComment(index));
}

void SelectAreaComboBox::comboIndexChanged(int index)
{
    // A lost selection is reported as index 0. The blocker keeps the correction from entering this
    // slot a second time.
    if (index < 0) {
        const QSignalBlocker blocker(m_selectAreaCombo);
        m_selectAreaCombo->setCurrentIndex(0);
        index = 0;
    }
    updateToolTip(index);
    emit currentIndexChanged(index);
}

void SelectAreaComboBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Item texts are put together when added, so a new language shows only after a rebuild.
        m_savedIndex = currentIndex();
        rebuildKeeping(m_savedIndex);
        updateToolTip(currentIndex());
    }
}
