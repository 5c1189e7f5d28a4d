/*
 * Keeps the settings that all kinds of zone share and derives the brushes they are painted with.
 * Each setter compares first and signals only a real change, so linked objects can set each other
 * without looping. A batch update blocks these signals and ends in a single regionChanged. The
 * detection width is the one setting that also drives another, the maximum range of a protection
 * zone.
 */
#include "abstractregionobject.h"

#include <QBitmap>
#include <QFont>
#include <QPainter>

namespace {
// Maximum protection range in mm per minimum detection width code (30, 50, 70, 150 and 40 mm),
// without and with the rain filter; other codes take the last column.
constexpr double ProtectionRanges[2][6] = {
    { 2100.0, 3300.0, 5300.0, 5300.0, 2800.0, 5300.0 },
    { 5300.0, 5300.0, 2500.0, 2500.0, 5300.0, 5300.0 },
};
// Side of the square number tile in pixels; each digit column is a quarter of it, 8 pixels.
constexpr int PatternSize = 32;
} // namespace

AbstractRegionObject::AbstractRegionObject(QObject *parent) : QObject(parent)
{ }

void AbstractRegionObject::onBeginUpdate()
{
    // Signals sent from now on are lost, not queued, so receivers must read the whole zone again
    // on regionChanged. Calls do not nest: the first onEndUpdate() unblocks.
    blockSignals(true);
}

void AbstractRegionObject::onEndUpdate()
{
    // Must come before the emit, which would otherwise be blocked too.
    blockSignals(false);
    emit regionChanged();
}

void AbstractRegionObject::copyFrom(const AbstractRegionObject *other)
{
    if (!other || other == this)
        return;
    // Goes through the setters, so only values that differ are signalled.
    setId(other->id());
    setColor(other->color());
    setMaxRange(other->maxRange());
    setMinRange(other->minRange());
    setFieldOfView(other->fieldOfView());
    setSupportsDetached(other->supportsDetached());
    setContinuousOperation(other->continuousOperation());
    setParametersModel(other->parametersModel());
}

BatchUpdateSupport &AbstractRegionObject::operator=(const BatchUpdateSupport &other)
{
    if (const auto *region = dynamic_cast<const AbstractRegionObject *>(&other))
        AbstractRegionObject::copyFrom(region);
    return *this;
}

double AbstractRegionObject::protectionRange(int minDetectionWidth, bool rainFilter)
{
    // Code 2 gives 5300 mm without and 2500 mm with the rain filter; -1 or 7 falls into column 5,
    // 5300 mm either way.
    const int column = minDetectionWidth >= 0 && minDetectionWidth < 5 ? minDetectionWidth : 5;
    return ProtectionRanges[rainFilter ? 1 : 0][column];
}

void AbstractRegionObject::setMinDetectionWidth(int value)
{
    if (value < 0)
        return;
    const RegionType::RegionTypeEnum type = zoneType();
    // Done before the comparison below, so a repeated code still refreshes the range. After code 1
    // gave 3300 mm and the rain filter was switched on, setting code 1 again gives 5300 mm.
    if (type == RegionType::ProtectionRegionType)
        setMaxRange(protectionRange(value, m_rainFilter));
    if (type != RegionType::ProtectionRegionType && type != RegionType::WarningRegionType)
        return;
    if (value == m_minDetectionWidth)
        return;
    m_minDetectionWidth = value;
    emit onMinDetectionWidthChanged(value);
    emit regionChanged();
}

void AbstractRegionObject::setRainFilterEnable(bool enable)
{
    if (enable == m_rainFilter)
        return;
    // The maximum range is not recalculated here; that happens at the next setMinDetectionWidth().
    m_rainFilter = enable;
    emit onRainFilterEnableChanged(enable);
}

void AbstractRegionObject::setId(int id)
{
    if (id == m_id)
        return;
    m_id = id;
    emit idChanged(id);
}

void AbstractRegionObject::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged(color);
}

void AbstractRegionObject::setMaxRange(double range)
{
    // An exact comparison, so even a tiny rounding difference counts as a change.
    if (range == m_maxRange)
        return;
    m_maxRange = range;
    emit maxRangeChanged(range);
}

void AbstractRegionObject::setMinRange(double range)
{
    if (range == m_minRange)
        return;
    m_minRange = range;
    emit minRangeChanged(range);
}

void AbstractRegionObject::setFieldOfView(const QPainterPath &field)
{
    if (field == m_fieldOfView)
        return;
    m_fieldOfView = field;
    emit fieldOfViewChanged(field);
}

void AbstractRegionObject::setSupportsDetached(bool state)
{
    if (state == m_supportsDetached)
        return;
    m_supportsDetached = state;
    emit supportsDetachedChanged(state);
}

void AbstractRegionObject::setContinuousOperation(bool continuousOperation)
{
    if (continuousOperation == m_continuousOperation)
        return;
    m_continuousOperation = continuousOperation;
    emit continuousOperationChanged(continuousOperation);
}

void AbstractRegionObject::setParametersModel(const QJsonArray &parametersModel)
{
    if (parametersModel == m_parametersModel)
        return;
    m_parametersModel = parametersModel;
    emit parametersModelChanged(parametersModel);
}

QBrush AbstractRegionObject::brush() const
{
    QColor color = m_color;
    // About 40 percent opaque (100 of 255), so overlapping zones show through.
    color.setAlpha(100);
    return QBrush(color, Qt::SolidPattern);
}

QBrush AbstractRegionObject::activeBrush() const
{
    QColor color = m_color.darker(150);
    color.setAlpha(100);
    return patternBrush(color);
}

QBrush AbstractRegionObject::inactiveBrush() const
{
    QColor color = m_color;
    // Fainter than the active zone, and not darkened.
    color.setAlpha(30);
    return patternBrush(color);
}

QBrush AbstractRegionObject::patternBrush(const QColor &color) const
{
    // The reference zone is filled plainly, without a number.
    if (zoneType() == RegionType::ReferenceRegionType)
        return QBrush(color, Qt::SolidPattern);
    // Ids count from 0 and the shown numbers from 1. The tile is one bit deep, so the brush paints
    // only the digits in this colour.
    return QBrush(color, numberPattern(id() + 1));
}

QPixmap AbstractRegionObject::numberPattern(int number)
{
    QBitmap bitmap(PatternSize, PatternSize);
    // A new bitmap has undefined content, so it is cleared before drawing.
    bitmap.clear();
    QPainter painter(&bitmap);
    QFont font(QStringLiteral("Arial"), 10);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(Qt::color1);
    // Numbers 1, 2, 3 and 4 take the four columns in turn, 5 to 8 again below them.
    static constexpr int Columns[4] = { 3, 0, 1, 2 };
    // Adding 4 keeps the index within 0 to 3 for negative numbers too. Number 4 gives index 0 and
    // column 3, number 5 index 1 and column 0.
    const int column = Columns[((number % 4) + 4) % 4];
    QRect rect = bitmap.rect();
    // Only the left edge moves: column 3 starts at pixel 24.
    rect.setLeft(rect.left() + column * PatternSize / 4);
    // From 5 on the number stands at the bottom, so 9 takes the same place as 5.
    const Qt::Alignment alignment = Qt::AlignLeft | (number < 5 ? Qt::AlignTop : Qt::AlignBottom);
    painter.drawText(rect, int(alignment), QString::number(number));
    // Painting has to end before the bitmap is copied into the returned pixmap.
    painter.end();
    return bitmap;
}
