/*
 * Sets a band editor over each header section and leaves the band arithmetic to a checker. An edit
 * in an editor, a changed band count, new band values or a new minimum or maximum end in
 * correct(), which has the checker clamp and mark the bands, places the editors and then emits
 * dataChanged(). Values given to setSpeedLimits() and setDeadBand() wait for the next such pass.
 * Moving or resizing a section only places editors again.
 */
#include "encodervelocityheader.h"

#include "encoderheaderstable.h"
#include "settings/abstractencoderspeedtablechecker.h"

EncoderVelocityHeader::EncoderVelocityHeader(Qt::Orientation orientation, int descending,
                                             QWidget *parent)
    : QHeaderView(orientation, parent),
      m_descending(descending),
      m_checker(createEncoderSpeedTableChecker(descending, this))
{
    setSectionResizeMode(QHeaderView::Fixed);
    connect(this, &QHeaderView::sectionResized, this, &EncoderVelocityHeader::sectionResizedAt);
    connect(this, &QHeaderView::sectionMoved, this, &EncoderVelocityHeader::sectionMovedAt);
}

EncoderVelocityHeader::~EncoderVelocityHeader()
{
    // The editors are also children of this widget; deleting them here takes them off its child
    // list, so the base destructor does not delete them twice.
    qDeleteAll(m_tables);
    m_tables.clear();
    delete m_checker;
}

QList<IEncoderSpeedRow *> EncoderVelocityHeader::rows() const
{
    QList<IEncoderSpeedRow *> result;
    for (EncoderHeadersTable *table : m_tables)
        result.append(table);
    return result;
}

QVector<EncoderSpeedArgs> EncoderVelocityHeader::speedArgs() const
{
    QVector<EncoderSpeedArgs> args;
    for (EncoderHeadersTable *table : m_tables)
        args.append(table->speedArgs());
    return args;
}

int EncoderVelocityHeader::rowOfSpeed(int speed) const
{
    return m_checker->rowOfSpeed(rows(), speed);
}

int EncoderVelocityHeader::midSpeed(int section) const
{
    // A band from -10 to 5 gives -5 / 2 = -2. A section without an editor yields null and so 0.
    const EncoderHeadersTable *band = table(section);
    return band ? (band->fromSpeed() + band->toSpeed()) / 2 : 0;
}

EncoderHeadersTable *EncoderVelocityHeader::createTable(int from, int to)
{
    // The bounds are set before the connection is made, so filling a new editor does not start a
    // correction while the caller is still building the list.
    auto *band = new EncoderHeadersTable(orientation(), m_descending, this);
    band->setFromSpeed(from, false);
    band->setToSpeed(to, false);
    connect(band, &EncoderHeadersTable::speedChanged, this, &EncoderVelocityHeader::correct);
    return band;
}

void EncoderVelocityHeader::setCount(int count)
{
    if (count == m_count)
        return;
    // The old count must be read before it is overwritten, because rechainBounds() needs it to
    // tell the earlier bands from the appended ones.
    const int old = m_count;
    m_count = count;
    if (m_tables.size() < count) {
        while (m_tables.size() < count) {
            int min = 0;
            int max = 0;
            m_checker->speedLimits(&min, &max);
            // A new band first spans the whole speed range, from the maximum down when descending;
            // the rechaining below then fits it to its neighbours.
            m_tables.append(m_descending ? createTable(max, min) : createTable(min, max));
        }
        m_checker->rechainBounds(rows(), old);
        m_checker->clearMarks(rows());
    }
    // A negative count is treated as 0 here, otherwise the loop would go on taking from an empty
    // list.
    while (m_tables.size() > qMax(count, 0))
        delete m_tables.takeLast();
    correct();
}

void EncoderVelocityHeader::setSpeedArgs(QVector<EncoderSpeedArgs> args)
{
    // The count is set directly instead of through setCount(), so the given bounds are not
    // rechained; existing editors are reused and only missing ones are created.
    m_count = args.size();
    while (m_tables.size() > m_count)
        delete m_tables.takeLast();
    for (int i = 0; i < args.size(); ++i) {
        const EncoderSpeedArgs &band = args.at(i);
        if (i < m_tables.size()) {
            m_tables.at(i)->setFromSpeed(int(band.fromSpeed()), true);
            m_tables.at(i)->setToSpeed(int(band.toSpeed()), true);
        } else {
            m_tables.append(createTable(int(band.fromSpeed()), int(band.toSpeed())));
        }
    }
    m_checker->clearMarks(rows());
    correct();
}

void EncoderVelocityHeader::setSpeedLimits(const int &min, const int &max)
{
    m_checker->setSpeedLimits(min, max);
}

void EncoderVelocityHeader::setMinSpeed(int speed)
{
    m_checker->setMinSpeed(speed);
    correct();
}

void EncoderVelocityHeader::setMaxSpeed(int speed)
{
    m_checker->setMaxSpeed(speed);
    correct();
}

void EncoderVelocityHeader::setDeadBand(bool enabled, int low, int high)
{
    m_deadBandEnabled = enabled;
    m_deadBandLow = low;
    m_deadBandHigh = high;
}

void EncoderVelocityHeader::correct()
{
    // The order matters: marks are judged on clamped bounds, and listeners of dataChanged() read
    // the corrected bands.
    const QList<IEncoderSpeedRow *> bands = rows();
    m_checker->clampRows(bands, 0);
    if (m_deadBandEnabled)
        m_checker->markBoundsInRange(bands, m_deadBandLow, m_deadBandHigh);
    layoutTables();
    emit dataChanged();
}

void EncoderVelocityHeader::layoutTables()
{
    // The number of sections and the number of editors can differ, so the loop stops at the
    // smaller. The explicit show() is needed because a child added to a visible widget stays
    // hidden.
    for (int section = 0; section < count() && section < m_tables.size(); ++section) {
        place(section);
        m_tables.at(section)->show();
    }
    fixThickness();
}

void EncoderVelocityHeader::showEvent(QShowEvent *event)
{
    layoutTables();
    QHeaderView::showEvent(event);
}

void EncoderVelocityHeader::sectionResizedAt(int logicalIndex)
{
    // A resize shifts only the sections that follow in visual order, so the logical index is
    // converted first.
    placeFrom(visualIndex(logicalIndex));
}

void EncoderVelocityHeader::sectionMovedAt(int, int oldVisualIndex, int newVisualIndex)
{
    // Moving a section from position 5 to 2 shifts positions 2 to 5; starting at the smaller one
    // covers both directions.
    placeFrom(qMin(oldVisualIndex, newVisualIndex));
}

void EncoderVelocityHeader::placeFrom(int visualIndex)
{
    // visualIndex() returns -1 for an unknown section; the walk then starts at the first one.
    for (int visual = qMax(visualIndex, 0); visual < count(); ++visual)
        place(logicalIndex(visual));
    fixThickness();
}

void EncoderVelocityHeader::place(int section)
{
    EncoderHeadersTable *band = table(section);
    if (!band)
        return;
    const int position = sectionViewportPosition(section);
    if (orientation() == Qt::Horizontal)
        band->move(position, 0);
    else
        band->move(0, position);
}

void EncoderVelocityHeader::fixThickness()
{
    if (m_tables.isEmpty())
        return;
    // The first editor sets the thickness for the whole header, which relies on the editors being
    // equally thick. Without editors the former thickness stays.
    if (orientation() == Qt::Horizontal)
        setFixedHeight(m_tables.first()->height());
    else
        setFixedWidth(m_tables.first()->width());
}
