/*
 * Presents a region's vertices as editable table rows in the coordinates the user sees. Reading
 * goes from the region's vertex through toDisplay to the cell; edits, added points and pasted
 * lines go back through fromDisplay into the region. The model keeps no copy of the vertices, so a
 * change signalled by the region leads to a model reset, while a new rotation, flip or coordinate
 * type only announces the cells anew. m_updating marks the model's own vertex moves and pastes,
 * during which that signal is ignored.
 */
#include "controlstablemodel.h"

#include "areas/regionobject.h"

#include <QLineF>
#include <QLocale>
#include <QRegularExpression>
#include <QSize>

#include <cmath>

QPointF rotatePoint(const QPointF &point, const QPointF &center, double angle)
{
    // No turn keeps the point exact (the trigonometry would leave rounding noise).
    if (std::fmod(angle, 360.0) == 0.0)
        return point;
    // QLineF counts angles counterclockwise on a plane whose y points down, so turning (1, 0)
    // about the origin by 90 sets the line to -90 and gives (0, 1).
    QLineF line(center, point);
    line.setAngle(line.angle() - angle);
    return line.p2();
}

QPair<double, double> polarFromPoint(const QPointF &point, bool signedAngle)
{
    const QLineF line(QPointF(), point);
    // line.angle() lies in [0, 360), so the difference is positive and fmod stays in [0, 360). The
    // point (1, 0) has line angle 0 and gives 90; (0, -1) has 90 and gives 0. The signed form
    // turns 300 into -60 but leaves 270.
    double theta = std::fmod(450.0 - line.angle(), 360.0);
    if (signedAngle && theta > 270.0)
        theta -= 360.0;
    return qMakePair(line.length(), theta);
}

QPointF pointFromPolar(double radius, double theta)
{
    QLineF line(0.0, 0.0, radius, 0.0);
    // The inverse of polarFromPoint. The two fmod calls bring theta into one turn: 800 gives -440,
    // then -80, then 280, and the line is set to 370, just as for 80.
    line.setAngle(std::fmod(std::fmod(360.0 - theta, 360.0) + 360.0, 360.0) + 90.0);
    return line.p2();
}

namespace {

// Halves upward, also for negative values (-1500.5 shows -1500).
int roundHalfUpForTable(double value)
{
    // floor is needed because a bare int() cuts towards zero: -1500.7 plus 0.5 is -1500.2, which
    // must become -1501.
    return int(std::floor(value + 0.5));
}

bool samePointForTable(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
}

} // namespace

ControlsTableModel::ControlsTableModel(QObject *parent) : QAbstractTableModel(parent)
{ }

// Traced with flip on and a rotation of 90: (0, -1000) is mirrored to (0, 1000), turned to (-1000,
// 0) and shown as X 0, Y -1000.
QPointF ControlsTableModel::toDisplay(const QPointF &regionPoint, CoordinateType type) const
{
    QPointF point = regionPoint;
    if (m_flipped)
        point.setY(-point.y());
    point = rotatePoint(point, QPointF(), m_rotation);
    if (type == PolarCoordinate) {
        const QPair<double, double> polar = polarFromPoint(point, true);
        return QPointF(polar.first, polar.second);
    }
    return QPointF(-point.y(), point.x());
}

QPointF ControlsTableModel::fromDisplay(const QPointF &displayPoint, CoordinateType type) const
{
    QPointF point = type == PolarCoordinate ? pointFromPolar(displayPoint.x(), displayPoint.y())
                                            : QPointF(displayPoint.y(), -displayPoint.x());
    // Undoes the steps of toDisplay in reverse order; removing the flip before the rotation would
    // turn the point the wrong way.
    point = rotatePoint(point, QPointF(), -m_rotation);
    if (m_flipped)
        point.setY(-point.y());
    return point;
}

int ControlsTableModel::vertexRows() const
{
    return m_region ? m_region->vertexCount() : 0;
}

bool ControlsTableModel::hasAddRow() const
{
    // pointCount acts as the capacity here: the add row goes away once the vertices reach it.
    return m_region && m_region->vertexCount() < m_region->pointCount();
}

int ControlsTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_region)
        return 0;
    return vertexRows() + (hasAddRow() ? 1 : 0);
}

int ControlsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ControlsTableModel::data(const QModelIndex &index, int role) const
{
    if (!m_region || !index.isValid() || index.row() >= rowCount())
        return QVariant();
    const int row = index.row();
    const bool addRow = row >= vertexRows();
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        return column == LabelColumn ? int(Qt::AlignCenter)
                                     : int(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    if (column == LabelColumn) {
        if (role != Qt::DisplayRole)
            return QVariant();
        return addRow ? QVariant(QStringLiteral("+")) : QVariant(row + 1);
    }
    if (addRow)
        return 0;
    const QPointF shown = toDisplay(m_region->vertex(row), m_coordinateType);
    const double value = column == FirstColumn ? shown.x() : shown.y();
    if (role == Qt::EditRole)
        return value;
    if (m_coordinateType == PolarCoordinate && column == SecondColumn)
        return value;
    return roundHalfUpForTable(value);
}

QVariant ControlsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::SizeHintRole && section == LabelColumn)
        return QSize(50, 0);
    if (role != Qt::DisplayRole)
        return QVariant();
    const bool polar = m_coordinateType == PolarCoordinate;
    switch (section) {
    case LabelColumn:
        //: Heading of the column of point numbers in the table of a zone's corners.
        return tr("Pt");
    case FirstColumn:
        return polar ? tr("R [mm]") : tr("X [mm]");
    case SecondColumn:
        return polar ? tr("Th [deg]") : tr("Y [mm]");
    default:
        return QVariant();
    }
}

Qt::ItemFlags ControlsTableModel::flags(const QModelIndex &index) const
{
    // The invalid index has no flags, as item views and model checks expect.
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (!m_region)
        return Qt::ItemIsSelectable;
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    return index.column() == LabelColumn ? base : base | Qt::ItemIsEditable;
}

bool ControlsTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !m_region || index.column() == LabelColumn
        || index.column() >= ColumnCount || index.row() >= rowCount())
        return false;
    const int row = index.row();
    const bool addRow = row >= vertexRows();
    const QPointF current = addRow ? QPointF() : m_region->vertex(row);
    // A cell holds half of a pair, so the other half comes from the vertex and the pair is
    // converted as a whole. Unrotated and unflipped, (200, -100) shows as 100, 200; typing 150 for
    // X gives (150, 200), stored as (200, -150).
    QPointF shown = toDisplay(current, m_coordinateType);
    if (index.column() == FirstColumn)
        shown.setX(value.toDouble());
    else
        shown.setY(value.toDouble());
    const QPointF point = fromDisplay(shown, m_coordinateType);
    if (addRow) {
        addRegionPoint(point);
        return false;
    }
    const QPointF center = m_region->center();
    if (samePointForTable(point, center))
        return false;
    // Keeps regionWasChanged from starting a second reset inside this one when the region signals
    // the change.
    m_updating = true;
    if (!samePointForTable(current, center)) {
        beginResetModel();
        m_region->setVertex(row, point);
        endResetModel();
    }
    m_updating = false;
    return true;
}

void ControlsTableModel::addRegionPoint(const QPointF &point)
{
    // Points nearer to the origin than the minimum range are dropped without notice; one exactly
    // at the limit is kept. Flip and rotation keep the distance, so it equals the displayed R.
    if (QLineF(QPointF(), point).length() < m_minSensorRange)
        return;
    beginResetModel();
    m_region->addVertex(point);
    endResetModel();
}

void ControlsTableModel::addDisplayPoint(const QPointF &point)
{
    if (m_region)
        addRegionPoint(fromDisplay(point, m_coordinateType));
}

QVector<QPointF> ControlsTableModel::pastedPoints(const QString &text, bool *allRead) const
{
    static const QRegularExpression fieldSeparators(QStringLiteral(",|;|\t"));
    const QLocale c = QLocale::c();
    *allRead = true;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVector<QPointF> points;
    points.reserve(lines.size());
    for (const QString &line : lines) {
        const QStringList fields = line.split(fieldSeparators, Qt::SkipEmptyParts);
        // A line with fewer than two fields, such as a one-word heading, is passed over and does
        // not clear allRead.
        if (fields.size() < 2)
            continue;
        bool firstOk = false;
        bool secondOk = false;
        // Numbers use a decimal point, since a comma separates fields: 1,5 is read as 1 and 5.
        // trimmed() removes the carriage return of Windows line ends.
        const double first = c.toDouble(fields.at(0).trimmed(), &firstOk);
        const double second = c.toDouble(fields.at(1).trimmed(), &secondOk);
        if (!firstOk || !secondOk)
            *allRead = false;
        // An unreadable field counts as 0, so abc;500 still gives the shown pair (0, 500). A pair
        // of zeros is left out, which also drops the add row's line in text copied from the table.
        const QPointF shown(firstOk ? first : 0.0, secondOk ? second : 0.0);
        if (shown.x() == 0.0 && shown.y() == 0.0)
            continue;
        const QPointF point = fromDisplay(shown, m_coordinateType);
        if (QLineF(QPointF(), point).length() >= m_minSensorRange)
            points.append(point);
    }
    return points;
}

// Needs a region; both callers check for one. With replace set, a text without a usable line
// leaves the region cleared.
void ControlsTableModel::pastePoints(const QVector<QPointF> &points, bool replace)
{
    // One change for the whole paste: the region announces it once (one undo step of its
    // area) and the views are reset once, not once per line.
    m_updating = true;
    beginResetModel();
    m_region->beginUpdate();
    if (replace)
        m_region->clear();
    m_region->addVertices(points);
    m_region->endUpdate();
    endResetModel();
    m_updating = false;
}

bool ControlsTableModel::pasteText(const QString &text)
{
    bool allRead = true;
    if (m_region)
        pastePoints(pastedPoints(text, &allRead), false);
    return allRead;
}

bool ControlsTableModel::replaceWithText(const QString &text)
{
    bool allRead = true;
    if (m_region)
        pastePoints(pastedPoints(text, &allRead), true);
    return allRead;
}

// A change of view adds or removes no rows, so dataChanged is enough and the selection survives,
// which a reset would not allow. The label column does not depend on the view and is left out.
void ControlsTableModel::announceAllCells()
{
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, FirstColumn), index(rows - 1, ColumnCount - 1));
}

void ControlsTableModel::setRotation(double value)
{
    if (value == m_rotation)
        return;
    m_rotation = value;
    announceAllCells();
    emit rotationChanged(value);
}

void ControlsTableModel::setFlipped(bool state)
{
    if (state == m_flipped)
        return;
    m_flipped = state;
    announceAllCells();
    emit flippedChanged(state);
}

void ControlsTableModel::setCoordinateType(ControlsTableModel::CoordinateType value)
{
    if (value == m_coordinateType)
        return;
    m_coordinateType = value;
    announceAllCells();
    emit headerDataChanged(Qt::Horizontal, FirstColumn, SecondColumn);
    emit coordinateTypeChanged(value);
}

void ControlsTableModel::setMinSensorRange(double value)
{
    if (value == m_minSensorRange)
        return;
    m_minSensorRange = value;
    // No cells are announced: the limit filters points as they are added and leaves existing
    // vertices alone.
    emit minSensorRangeChanged(value);
}

void ControlsTableModel::setRegion(RegionObject *region)
{
    if (region == m_region)
        return;
    if (m_region)
        disconnect(m_region, nullptr, this, nullptr);
    // The row count changes with the pointer, so the swap happens inside the reset and views do
    // not read rows halfway.
    beginResetModel();
    m_region = region;
    if (m_region) {
        connect(m_region, &AbstractRegionObject::regionChanged, this,
                &ControlsTableModel::regionWasChanged);
        connect(m_region, &QObject::destroyed, this, &ControlsTableModel::regionWasDestroyed,
                Qt::UniqueConnection);
    }
    endResetModel();
}

void ControlsTableModel::regionWasChanged()
{
    if (m_updating)
        return;
    beginResetModel();
    endResetModel();
}

void ControlsTableModel::regionWasDestroyed()
{
    beginResetModel();
    // The region is already being torn down, so its pointer is cleared before endResetModel makes
    // the views ask for rows again.
    m_region = nullptr;
    endResetModel();
}
