#include "areasequencesettingwidget.h"

#include "areasequencetable.h"
#include "catalogue/jsonvalues.h"
#include "ui_areasequencesettingwidget.h"

#include <QEvent>
#include <QSignalBlocker>

AreaSequenceSettingWidget::AreaSequenceSettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent), m_ui(new Ui::AreaSequenceSettingWidget)
{
    m_ui->setupUi(this);
    m_table = m_ui->areaSequenceTable;
    connect(m_ui->selectAllCheck, &QCheckBox::stateChanged, this,
            &AreaSequenceSettingWidget::changeSelectAllStates);
    connect(m_table, &AreaSequenceTable::areaSequenceChanged, this,
            &AreaSequenceSettingWidget::followTableChange);
    connect(m_table, &AreaSequenceTable::itemActiveStateChanged, this,
            &AreaSequenceSettingWidget::changeSelectAllSequenceState);
    m_table->setMaxSequenceCheck(false, 1);
}

AreaSequenceSettingWidget::~AreaSequenceSettingWidget() = default;

// Out of line: the table's class is complete only here.
AreaSequenceTable *AreaSequenceSettingWidget::table() const
{
    return m_table;
}

void AreaSequenceSettingWidget::load(SafetyData::SafetySensorSettings *)
{ }

void AreaSequenceSettingWidget::save(SafetyData::SafetySensorSettings *)
{ }

void AreaSequenceSettingWidget::applyDefinition(const QJsonObject &definition)
{
    setMaxSequenceCheck(jsonBoolValue(definition, QStringLiteral("isCheckActive"), false),
                        jsonIntValue(definition, QStringLiteral("maxSequenceCount"), 0));
}

void AreaSequenceSettingWidget::setActiveAreaCount(int value)
{
    m_activeAreaCount = value;
    if (m_table)
        m_table->setAreaCount(value);
}

void AreaSequenceSettingWidget::setEncoderEnabled(bool enabled)
{
    if (m_table)
        m_table->setEncoderEnabled(enabled);
    m_encoderEnabled = enabled;
}

void AreaSequenceSettingWidget::setStaticAreas(const QList<int> &areas)
{
    if (m_table)
        m_table->setStaticAreas(areas);
}

QList<int> AreaSequenceSettingWidget::staticAreas() const
{
    return m_table ? m_table->staticAreas() : QList<int>();
}

void AreaSequenceSettingWidget::setAreaSequence(const QVector<AreaSequenceDestination> &list)
{
    if (!m_table)
        return;
    // The rows are as many as the active areas: a read leaves out the areas that lead nowhere,
    // so the list's length is no count. Taken from it, the active count given later would
    // start the table anew and drop every destination loaded. A row that holds destinations
    // for an area beyond the count (given before any count, or kept by the sensor) makes rows
    // up to it; an empty one (a new configuration lists every area of the model) makes none,
    // or four areas would show a row and a destination for each of the model's areas.
    int count = m_activeAreaCount;
    for (const AreaSequenceDestination &row : list) {
        if (!row.destination().isEmpty() || row.allAssigned())
            count = qMax(count, row.areaId() + 1);
    }
    m_table->setAreaCount(count);
    m_table->setDestinations(list);
}

void AreaSequenceSettingWidget::setAreaSequence(const QList<AreaSequenceDestination> &list)
{
    setAreaSequence(list.toVector());
}

QVector<AreaSequenceDestination> AreaSequenceSettingWidget::areaSequence() const
{
    return m_table ? m_table->areaSequence() : QVector<AreaSequenceDestination>();
}

bool AreaSequenceSettingWidget::isAllAreasAssigned() const
{
    return m_table ? m_table->isAllAssigned() : true;
}

void AreaSequenceSettingWidget::setMaxSequenceCheck(bool active, int max)
{
    if (m_table)
        m_table->setMaxSequenceCheck(active, max);
}

void AreaSequenceSettingWidget::setSelectAllChecked(bool checked)
{
    m_ui->selectAllCheck->setChecked(checked);
}

void AreaSequenceSettingWidget::resizeTableRows()
{
    if (m_table)
        m_table->resizeRowsToContents();
}

void AreaSequenceSettingWidget::changeSelectAllStates(int state)
{
    if (state == Qt::PartiallyChecked) {
        // A click on a partly assigned table assigns everything.
        const QSignalBlocker blocker(m_ui->selectAllCheck);
        m_ui->selectAllCheck->setCheckState(Qt::Checked);
        state = Qt::Checked;
    }
    if (m_table)
        m_table->setAllCombination(Qt::CheckState(state));
    emit actualAreaSequenceChanged();
}

void AreaSequenceSettingWidget::changeSelectAllSequenceState()
{
    if (!m_table)
        return;
    const QSignalBlocker blocker(m_ui->selectAllCheck);
    m_ui->selectAllCheck->setCheckState(m_table->allCombinationState());
}

void AreaSequenceSettingWidget::followTableChange()
{
    changeSelectAllSequenceState();
    emit actualAreaSequenceChanged();
}

void AreaSequenceSettingWidget::changeEvent(QEvent *event)
{
    ISensorSettingWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

void AreaSequenceSettingWidget::resizeEvent(QResizeEvent *event)
{
    ISensorSettingWidget::resizeEvent(event);
    if (m_table)
        m_table->resizeRowsToContents();
}
