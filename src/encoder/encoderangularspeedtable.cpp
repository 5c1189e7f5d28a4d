/*
 * Shows and edits a grid that assigns an area to each pair of a velocity band (row) and an angular
 * velocity band (column). The two headers hold the bands and the model holds the areas, so the
 * clipboard text and the marked cells are put together from all three. A band change in a header
 * first marks the cells anew and then signals, while changes reported by the model go out through
 * announceAll(). Row, column and area counts have to be set before applyContent(), which fills the
 * grid by them.
 */
#include "encoderangularspeedtable.h"

#include "angularspeedtablecornerwidget.h"
#include "encoderangularspeedtabledelegate.h"
#include "encoderangularspeedtablemodel.h"
#include "encoderclipboardtext.h"
#include "encodervelocityheader.h"
#include "settings/fieldbounds.h"

#include <QAbstractButton>
#include <QSignalBlocker>

namespace {
const int MaxAngularColumns = 15;

// The pasted cell as an area, or no area for anything but an area of the table.
int pastedArea(const QStringList &fields, int column, int areaCount)
{
    // The text counts areas from 1 and the model from 0. With 8 areas "8" becomes 7, while "0",
    // "9" and a missing field become NoArea.
    long value = 0;
    if (column < fields.size() && EncoderClipboardText::toDecimal(fields.at(column), &value)
        && value - 1 >= 0 && value - 1 <= areaCount - 1)
        return int(value - 1);
    return EncoderAngularSpeedTableModel::NoArea;
}
} // namespace

EncoderAngularSpeedTable::EncoderAngularSpeedTable(QWidget *parent)
    : QTableView(parent),
      m_model(new EncoderAngularSpeedTableModel(this)),
      m_delegate(new EncoderAngularSpeedTableDelegate(this)),
      m_angularHeader(new EncoderVelocityHeader(Qt::Horizontal, 0, this)),
      m_velocityHeader(new EncoderVelocityHeader(Qt::Vertical, 1, this))
{
    // Needs the model and both headers, which the initialiser list has already created.
    setCalculationSpeed(false, 0, 0);
    setStyleSheet(QStringLiteral("QTableWidget::item{ selection-background-color: #6495ED}"));
    // Cells are never selected, but the current cell still moves; the edit triggers and
    // currentChanged() depend on that.
    setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // The view does not take ownership of a delegate or a model; both live as long as the table
    // because it is their parent.
    setItemDelegate(m_delegate);
    setModel(m_model);

    const FieldBounds::Bounds angular = FieldBounds::of(FieldBounds::EncoderAngularSpeed);
    const FieldBounds::Bounds velocity = FieldBounds::of(FieldBounds::EncoderSpeed);
    m_angularHeader->setSpeedLimits(angular.minimum, angular.maximum);
    m_velocityHeader->setSpeedLimits(velocity.minimum, velocity.maximum);
    // Only the velocity header is given a dead band here; the angular header has none.
    m_velocityHeader->setDeadBand(true, -9, 9);
    // Connected after the limits and the dead band are set, so that setup does not reach the
    // handlers.
    connect(m_velocityHeader, &EncoderVelocityHeader::dataChanged, this,
            &EncoderAngularSpeedTable::velocityBandsChanged);
    connect(m_angularHeader, &EncoderVelocityHeader::dataChanged, this,
            &EncoderAngularSpeedTable::angularBandsChanged);
    setHorizontalHeader(m_angularHeader);
    setVerticalHeader(m_velocityHeader);
    m_velocityHeader->setStyleSheet(QStringLiteral("background-color:#FFFFFF;"));
    // The view's corner button is its direct child, and the caption is laid over it as a child of
    // its own. Without such a button there is no caption, which paintEvent() checks for.
    if (auto *corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
        m_cornerWidget = new AngularSpeedTableCornerWidget(corner);

    // Every kind of model change listed here is passed on as all three table signals. Where the
    // model reports an edit itself, a setter that also emits encoderAreaChanged() can signal that
    // edit more than once.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            &EncoderAngularSpeedTable::announceAll);
    connect(m_model, &QAbstractItemModel::modelReset, this, &EncoderAngularSpeedTable::announceAll);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            &EncoderAngularSpeedTable::announceAll);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this,
            &EncoderAngularSpeedTable::announceAll);
    connect(m_model, &QAbstractItemModel::columnsInserted, this,
            &EncoderAngularSpeedTable::announceAll);
    connect(m_model, &QAbstractItemModel::columnsRemoved, this,
            &EncoderAngularSpeedTable::announceAll);
    connect(m_delegate, &EncoderAngularSpeedTableDelegate::areaComboChanged, this,
            &EncoderAngularSpeedTable::areaComboChanged);
}

// The bands go straight to the header, and velocityArgs() reads them back from there.
void EncoderAngularSpeedTable::setVelocityArgs(QVector<EncoderSpeedArgs> args)
{
    m_velocityHeader->setSpeedArgs(args);
}

void EncoderAngularSpeedTable::setAngularVelocityArgs(QVector<EncoderSpeedArgs> args)
{
    m_angularHeader->setSpeedArgs(args);
}

QVector<EncoderSpeedArgs> EncoderAngularSpeedTable::velocityArgs() const
{
    return m_velocityHeader->speedArgs();
}

QVector<EncoderSpeedArgs> EncoderAngularSpeedTable::angularVelocityArgs() const
{
    return m_angularHeader->speedArgs();
}

// Replaces the lower limit that the constructor took from the field bounds.
void EncoderAngularSpeedTable::setMinVelocity(int speed)
{
    m_velocityHeader->setMinSpeed(speed);
}

void EncoderAngularSpeedTable::setMaxVelocity(int speed)
{
    m_velocityHeader->setMaxSpeed(speed);
}

QList<QList<EncoderSpeedArgs>> EncoderAngularSpeedTable::areaArgs() const
{
    return m_model->areaArgs();
}

// Finds the cell whose bands contain both speeds. If either speed lies in no band, nothing is
// stored and nothing is signalled.
void EncoderAngularSpeedTable::setSelectAreaAtSpeed(int velocity, int angularVelocity, int area)
{
    const int row = m_velocityHeader->rowOfSpeed(velocity);
    const int column = m_angularHeader->rowOfSpeed(angularVelocity);
    if (row < 0 || column < 0)
        return;
    m_model->setSelectArea(row, column, area);
    emit encoderAreaChanged();
}

void EncoderAngularSpeedTable::setCalculationSpeed(bool enabled, int velocity, int angularVelocity)
{
    // The speeds are kept, not just the cell, because updateMarkedCells() has to find the cell
    // again after the bands change.
    m_calculationEnabled = enabled;
    m_calculationVelocity = velocity;
    m_calculationAngularVelocity = angularVelocity;
    m_model->setCalculationCell(enabled, m_velocityHeader->rowOfSpeed(velocity),
                                m_angularHeader->rowOfSpeed(angularVelocity));
}

// Writes the grid as tab-separated text that isValidContent() and applyContent() read back: a line
// of angular lower ends, a line of upper ends, then one line per velocity band.
QString EncoderAngularSpeedTable::content() const
{
    const QVector<EncoderSpeedArgs> angular = angularVelocityArgs();
    const QVector<EncoderSpeedArgs> velocity = velocityArgs();
    // Together with the tab before each band this leaves two empty fields, which stand above the
    // from and to columns of the rows.
    QString froms = QStringLiteral("\t");
    QString tos = QStringLiteral("\t");
    for (const EncoderSpeedArgs &band : angular) {
        froms += QStringLiteral("\t%1").arg(band.fromSpeed());
        tos += QStringLiteral("\t%1").arg(band.toSpeed());
    }
    QString text = froms + QLatin1Char('\n') + tos + QLatin1Char('\n');
    for (int row = 0; row < velocity.size(); ++row) {
        text += QStringLiteral("%1\t%2")
                    .arg(velocity.at(row).fromSpeed())
                    .arg(velocity.at(row).toSpeed());
        for (int column = 0; column < angular.size(); ++column) {
            // Areas are written counted from 1. A band from 0 to 50 with the stored areas 2 and
            // none becomes the fields 0, 50, 3 and --.
            const int area = m_model->selectArea(row, column);
            text += QLatin1Char('\t')
                + (area == EncoderAngularSpeedTableModel::NoArea ? QStringLiteral("--")
                                                                 : QString::number(area + 1));
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// Checks the shape of the text and reports its row and column counts without changing the table.
// Area cells are not checked, as applyContent() turns unusable ones into no area.
bool EncoderAngularSpeedTable::isValidContent(const QString &text, int *rows, int *columns) const
{
    // Set before any check, so each failing return leaves -1 in both counts.
    if (rows)
        *rows = -1;
    if (columns)
        *columns = -1;
    const QStringList lines = EncoderClipboardText::lines(text);
    // Two header lines and at least one row are needed, and there may be no more rows than areas:
    // 10 lines are 8 rows and need an area count of 8 or more.
    if (lines.size() < 3 || m_areaCount < lines.size() - 2)
        return false;
    int columnCount = -1;
    for (int i = 0; i < 2; ++i) {
        const QStringList fields = EncoderClipboardText::fields(lines.at(i));
        // The first two fields belong to the row bands, so 5 fields mean 3 angular bands. The
        // second line must have as many as the first.
        const int c = fields.size() - 2;
        // A grid without any angular band cannot be stored.
        if (c < 1 || c > MaxAngularColumns || (i == 1 && c != columnCount))
            return false;
        for (int f = 2; f < c + 2; ++f) {
            if (!EncoderClipboardText::toDecimal(fields.at(f)))
                return false;
        }
        columnCount = c;
    }
    for (int i = 2; i < lines.size(); ++i) {
        if (!EncoderClipboardText::startsWithBand(lines.at(i)))
            return false;
    }
    if (rows)
        *rows = lines.size() - 2;
    if (columns)
        *columns = columnCount;
    return true;
}

// Fills the table by its current row and column counts, not by those of the text. The counts from
// isValidContent() therefore have to be set first; otherwise surplus fields are dropped and
// missing band ends are read as 0.
bool EncoderAngularSpeedTable::applyContent(const QString &text)
{
    const QStringList lines = EncoderClipboardText::lines(text);
    if (lines.size() < 2)
        return false;
    const QStringList froms = EncoderClipboardText::fields(lines.at(0));
    const QStringList tos = EncoderClipboardText::fields(lines.at(1));
    QVector<EncoderSpeedArgs> angular;
    for (int c = 0; c < m_columnCount; ++c) {
        angular.append(EncoderSpeedArgs(froms.value(c + 2).trimmed().toLong(),
                                        tos.value(c + 2).trimmed().toLong(),
                                        EncoderAngularSpeedTableModel::NoArea));
    }
    QVector<EncoderSpeedArgs> velocity;
    // The grid is indexed by column first, so each row adds one cell to every column's list.
    EncoderAngularSpeedTableModel::Grid grid(m_columnCount);
    for (int r = 0; r < m_rowCount; ++r) {
        const QStringList fields = EncoderClipboardText::fields(lines.value(r + 2));
        velocity.append(EncoderSpeedArgs(fields.value(0).trimmed().toLong(),
                                         fields.value(1).trimmed().toLong(), 0));
        for (int c = 0; c < m_columnCount; ++c)
            grid[c].append(EncoderSpeedArgs(2000, -2000, pastedArea(fields, c + 2, m_areaCount)));
    }
    m_angularHeader->setSpeedArgs(angular);
    m_velocityHeader->setSpeedArgs(velocity);
    m_model->setSelectArea(grid);
    emit encoderAreaChanged();
    return true;
}

void EncoderAngularSpeedTable::setAreaComments(QStringList comments)
{
    // The model and the delegate each take the comments, so both have to be given the same list.
    m_model->setAreaComments(comments);
    m_delegate->setAreaComments(comments);
}

void EncoderAngularSpeedTable::setRowCount(int count)
{
    // The count has to match in the table, the model and the header, or rows and bands would no
    // longer belong together. An unchanged count does nothing and sends no signal.
    if (count != m_rowCount) {
        m_rowCount = count;
        m_model->setDivisorCount(count);
        m_velocityHeader->setCount(count);
        emit encoderAreaChanged();
    }
}

void EncoderAngularSpeedTable::setColumnCount(int count)
{
    if (count != m_columnCount) {
        m_columnCount = count;
        m_model->setAngularVelocityDivisorCount(count);
        m_angularHeader->setCount(count);
        emit encoderAreaChanged();
    }
}

// Unlike the row and column counts, this is passed on and signalled even when the number is the
// same.
void EncoderAngularSpeedTable::setAreaCount(int count)
{
    m_areaCount = count;
    m_model->setAreaCount(count);
    m_delegate->setAreaCount(count);
    emit encoderAreaChanged();
}

void EncoderAngularSpeedTable::setSelectAreas(QList<int> areas, int column)
{
    {
        // Silences the table's own signals, including those announceAll() would send for each
        // cell, so listeners get a single encoderAreaChanged() after the whole column is stored.
        const QSignalBlocker blocker(this);
        for (int row = 0; row < areas.size(); ++row)
            m_model->setSelectArea(row, column, areas.at(row));
    }
    emit encoderAreaChanged();
}

// The outer list holds columns and the inner ones rows. Entries beyond the model's size are
// ignored, and cells without an entry keep their area.
void EncoderAngularSpeedTable::setSelectAreas(QList<QList<EncoderSpeedArgs>> areas)
{
    for (int column = 0; column < qMin(areas.size(), m_model->columnCount()); ++column) {
        const QList<EncoderSpeedArgs> &cells = areas.at(column);
        for (int row = 0; row < qMin(cells.size(), m_model->rowCount()); ++row) {
            m_model->setSelectArea(row, column, cells.at(row).area());
            // Sent for each stored cell; the signal after the loops comes in addition and is the
            // only one sent here for an empty list.
            emit encoderAreaChanged();
        }
    }
    emit encoderAreaChanged();
}

// Hands the whole grid to the model in one call instead of storing it cell by cell.
void EncoderAngularSpeedTable::setSelectAreas(QVector<QVector<EncoderSpeedArgs>> areaArgs)
{
    m_model->setSelectArea(areaArgs);
    emit encoderAreaChanged();
}

void EncoderAngularSpeedTable::setSelectArea(int row, int column, int area)
{
    m_model->setSelectArea(row, column, area);
    emit encoderAreaChanged();
}

void EncoderAngularSpeedTable::currentChanged(const QModelIndex &current,
                                              const QModelIndex &previous)
{
    // The view's own first current cell is no choice of the user.
    const bool automatic = current.row() == 0 && current.column() == 0 && !previous.isValid();
    if (!automatic) {
        // The middle of the two bands stands for the chosen cell.
        const int velocity = m_velocityHeader->midSpeed(current.row());
        const int angularVelocity = m_angularHeader->midSpeed(current.column());
        // The old mark goes before the signal is sent. In the opposite order it would wipe out a
        // mark that a listener sets in reply.
        setCalculationSpeed(false, 0, 0);
        emit setTableToCalclationSpeed(velocity, angularVelocity);
    }
    QTableView::currentChanged(current, previous);
}

void EncoderAngularSpeedTable::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The header's tables have to follow the scrolled view. This comes after the base call, which
    // has moved the header's offset by then, and only for the direction that moved.
    if (dx != 0)
        m_angularHeader->layoutTables();
    if (dy != 0)
        m_velocityHeader->layoutTables();
}

void EncoderAngularSpeedTable::paintEvent(QPaintEvent *event)
{
    if (m_cornerWidget) {
        // Taking the size from the headers at each paint lets the caption follow their changes
        // without a separate handler. Equal minimum and maximum sizes fix it.
        const QSize size(m_velocityHeader->width(), m_angularHeader->height());
        m_cornerWidget->setMinimumSize(size);
        m_cornerWidget->setMaximumSize(size);
    }
    QTableView::paintEvent(event);
}

// Both marks are tied to speeds rather than to fixed cells, so new bands can move them to another
// row or column.
void EncoderAngularSpeedTable::updateMarkedCells()
{
    m_model->setZeroCell(m_velocityHeader->rowOfSpeed(0), m_angularHeader->rowOfSpeed(0));
    m_model->setCalculationCell(m_calculationEnabled,
                                m_velocityHeader->rowOfSpeed(m_calculationVelocity),
                                m_angularHeader->rowOfSpeed(m_calculationAngularVelocity));
}

void EncoderAngularSpeedTable::velocityBandsChanged()
{
    // The marks are updated before the signal, so listeners find them matching the new bands.
    updateMarkedCells();
    emit encoderSpeedChanged();
}

void EncoderAngularSpeedTable::angularBandsChanged()
{
    updateMarkedCells();
    emit encoderAngularSpeedChanged();
}

void EncoderAngularSpeedTable::areaComboChanged(int row, int column, int index)
{
    // A row or column of -1 names no cell, so the choice is dropped without a signal.
    if (row == -1 || column == -1)
        return;
    // The first entry of the combo box means no area, which shifts the others by one: index 3
    // stores area 2.
    m_model->setSelectArea(row, column,
                           index == 0 ? int(EncoderAngularSpeedTableModel::NoArea) : index - 1);
    emit encoderAreaChanged();
}

// The model's signals come in without being told apart, so bands and areas are all announced as
// changed.
void EncoderAngularSpeedTable::announceAll()
{
    emit encoderSpeedChanged();
    emit encoderAngularSpeedChanged();
    emit encoderAreaChanged();
}

// The table stays the owner of this object and of those returned by the accessors below; callers
// must not delete them.
EncoderAngularSpeedTableModel *EncoderAngularSpeedTable::areaModel() const
{
    return m_model;
}

EncoderAngularSpeedTableDelegate *EncoderAngularSpeedTable::areaDelegate() const
{
    return m_delegate;
}

EncoderVelocityHeader *EncoderAngularSpeedTable::velocityHeader() const
{
    return m_velocityHeader;
}

EncoderVelocityHeader *EncoderAngularSpeedTable::angularHeader() const
{
    return m_angularHeader;
}
