/*
 * Converts an encoder pattern to one text line and back. The line is a run of key=value items
 * joined by colons; single values go through one table of getters and setters that both directions
 * share, while speed tables and the area grid become one item per column or row, with numbers
 * joined by bars. Reading starts from a default pattern, so a table with a list missing from the
 * line keeps its defaults. Item order matters for the grid, whose rows are limited by the counts
 * of two lists that come before it.
 */
#include "encoderpatternline.h"

#include "projectfilekeys.h"
#include "sectionfield.h"

#include "settings/escapedlinetext.h"

#include <algorithm>
#include <QStringList>

namespace Fields = SectionFields;

namespace {

using P = EncoderPatternSetting;

// The characters that split a pattern line into items and an item into key and value, and
// those the project lines reserve.
const QString PatternLineReserved = QStringLiteral(":=|#");

// Both directions build their keys through this, so a key is spelled the same when written and
// when looked up.
QString key(const char *name)
{
    return ProjectFileKeys::keyText(QLatin1String(name));
}

// The items that hold one value each, in the order they are written.
const QVector<SectionField<P>> &scalarFields()
{
    // Built once, on the first call. Row order fixes the order of these items in the written line,
    // and one row serves both writing and reading of a value.
    static const QVector<SectionField<P>> fields = {
        Fields::number(key("useType"), &P::type, &P::setType),
        // The comment escaped where it holds a character that splits the line.
        { key("patternComments"),
          [](const P &p) { return escapedLineText(p.patternComment(), PatternLineReserved); },
          [](P &p, const QString &text) { p.setPatternComment(unescapedLineText(text)); }, true },
        Fields::number(key("staticArea"), &P::staticArea, &P::setStaticArea),
        Fields::flag(key("monitorCheck"), &P::checkSpeed, &P::setCheckSpeed),
        Fields::number(key("en1Low"), &P::independ1_or_Static12_FromSpeed_2Input,
                       &P::setIndepend1_or_Static12_FromSpeed_2Input),
        Fields::number(key("en1High"), &P::independ1_or_Static12_ToSpeed_2Input,
                       &P::setIndepend1_or_Static12_ToSpeed_2Input),
        Fields::flag(key("independCheck"), &P::checkIndepend, &P::setCheckIndepend),
        Fields::flag(key("angularSpeedCheck"), &P::checkAngularSpeed, &P::setCheckAngularSpeed),
        Fields::number(key("en2Low"), &P::independ2_FromSpeed_2Input,
                       &P::setIndepend2_FromSpeed_2Input),
        Fields::number(key("en2High"), &P::independ2_ToSpeed_2Input,
                       &P::setIndepend2_ToSpeed_2Input),
        Fields::flag(key("fsoe_VelocityMonitoringEncoderCheck"),
                     &P::fsoeVelocityMonitoringEncoderCheck,
                     &P::setFSoEVelocityMonitoringEncoderCheck),
        Fields::flag(key("fsoe_VelocityMonitoringMainDeviceCheck"),
                     &P::fsoeVelocityMonitoringMainDeviceCheck,
                     &P::setFSoEVelocityMonitoringMainDeviceCheck),
        Fields::number(key("fsoe_VelocityMonitoring_Encoder_From"),
                       &P::fsoeVelocityMonitoring_Encoder_From,
                       &P::setFSoEVelocityMonitoring_Encoder_From),
        Fields::number(key("fsoe_VelocityMonitoring_Encoder_To"),
                       &P::fsoeVelocityMonitoring_Encoder_To,
                       &P::setFSoEVelocityMonitoring_Encoder_To),
        Fields::number(key("fsoe_VelocityMonitoring_MainDevice_From"),
                       &P::fsoeVelocityMonitoring_MainDevice_From,
                       &P::setFSoEVelocityMonitoring_MainDevice_From),
        Fields::number(key("fsoe_VelocityMonitoring_MainDevice_To"),
                       &P::fsoeVelocityMonitoring_MainDevice_To,
                       &P::setFSoEVelocityMonitoring_MainDevice_To),
        Fields::flag(key("fsoe_IndependMonitoringCheck"), &P::fsoeIndependMonitoringCheck,
                     &P::setFSoEIndependMonitoringCheck),
        Fields::number(key("fsoe_Independ_Encoder1_From"), &P::fsoeIndepend_Encoder1_From,
                       &P::setFSoEIndepend_Encoder1_From),
        Fields::number(key("fsoe_Independ_Encoder1_To"), &P::fsoeIndepend_Encoder1_To,
                       &P::setFSoEIndepend_Encoder1_To),
        Fields::number(key("fsoe_Independ_Encoder2_From"), &P::fsoeIndepend_Encoder2_From,
                       &P::setFSoEIndepend_Encoder2_From),
        Fields::number(key("fsoe_Independ_Encoder2_To"), &P::fsoeIndepend_Encoder2_To,
                       &P::setFSoEIndepend_Encoder2_To),
        Fields::number(key("fsoe_Independ_Encoder3_From"), &P::fsoeIndepend_Encoder3_From,
                       &P::setFSoEIndepend_Encoder3_From),
        Fields::number(key("fsoe_Independ_Encoder3_To"), &P::fsoeIndepend_Encoder3_To,
                       &P::setFSoEIndepend_Encoder3_To),
        Fields::number(key("fsoe_Independ_Encoder4_From"), &P::fsoeIndepend_Encoder4_From,
                       &P::setFSoEIndepend_Encoder4_From),
        Fields::number(key("fsoe_Independ_Encoder4_To"), &P::fsoeIndepend_Encoder4_To,
                       &P::setFSoEIndepend_Encoder4_To),
        Fields::flag(key("fsoe_AngularVelocityMonitoringEncoderCheck"),
                     &P::fsoeAngularVelocityMonitoringEncoderCheck,
                     &P::setFSoEAngularVelocityMonitoringEncoderCheck),
        Fields::flag(key("fsoe_AngularVelocityMonitoringMainDeviceCheck"),
                     &P::fsoeAngularVelocityMonitoringMainDeviceCheck,
                     &P::setFSoEAngularVelocityMonitoringMainDeviceCheck),
        Fields::number(key("fsoe_AngularVelocityMonitoring_Encoder_From"),
                       &P::fsoeAngularVelocityMonitoring_Encoder_From,
                       &P::setFSoEAngularVelocityMonitoring_Encoder_From),
        Fields::number(key("fsoe_AngularVelocityMonitoring_Encoder_To"),
                       &P::fsoeAngularVelocityMonitoring_Encoder_To,
                       &P::setFSoEAngularVelocityMonitoring_Encoder_To),
        Fields::number(key("fsoe_AngularVelocityMonitoring_MainDevice_From"),
                       &P::fsoeAngularVelocityMonitoring_MainDevice_From,
                       &P::setFSoEAngularVelocityMonitoring_MainDevice_From),
        Fields::number(key("fsoe_AngularVelocityMonitoring_MainDevice_To"),
                       &P::fsoeAngularVelocityMonitoring_MainDevice_To,
                       &P::setFSoEAngularVelocityMonitoring_MainDevice_To),
        Fields::number(key("enStaticLow4Input"), &P::static1234_FromSpeed_4Input,
                       &P::setStatic1234_FromSpeed_4Input),
        Fields::number(key("enStaticHigh4Input"), &P::static1234_ToSpeed_4Input,
                       &P::setStatic1234_ToSpeed_4Input),
        Fields::number(key("en1StaticLow4Input"), &P::independ1_FromSpeed_4Input,
                       &P::setIndepend1_FromSpeed_4Input),
        Fields::number(key("en1StaticHigh4Input"), &P::independ1_ToSpeed_4Input,
                       &P::setIndepend1_ToSpeed_4Input),
        Fields::number(key("en2StaticLow4Input"), &P::independ2_FromSpeed_4Input,
                       &P::setIndepend2_FromSpeed_4Input),
        Fields::number(key("en2StaticHigh4Input"), &P::independ2_ToSpeed_4Input,
                       &P::setIndepend2_ToSpeed_4Input),
        Fields::number(key("en3StaticLow4Input"), &P::independ3_FromSpeed_4Input,
                       &P::setIndepend3_FromSpeed_4Input),
        Fields::number(key("en3StaticHigh4Input"), &P::independ3_ToSpeed_4Input,
                       &P::setIndepend3_ToSpeed_4Input),
        Fields::number(key("en4StaticLow4Input"), &P::independ4_FromSpeed_4Input,
                       &P::setIndepend4_FromSpeed_4Input),
        Fields::number(key("en4StaticHigh4Input"), &P::independ4_ToSpeed_4Input,
                       &P::setIndepend4_ToSpeed_4Input),
        Fields::number(key("enStaticAngularLow4Input"), &P::staticAngularFromSpeed_4Input,
                       &P::setStaticAngularFromSpeed_4Input),
        Fields::number(key("enStaticAngularHigh4Input"), &P::staticAngularToSpeed_4Input,
                       &P::setStaticAngularToSpeed_4Input),
    };
    return fields;
}

// Takes one number from each row through the given function: from speeds 0, 100 and 200 give
// 0|100|200. An empty table gives an empty text, and so an item that ends at its equals sign,
// which read takes as a table written empty.
template<class T, class F> QString joined(const QVector<T> &rows, F value)
{
    QStringList items;
    for (const T &row : rows)
        items.append(QString::number(value(row)));
    return items.join(QLatin1Char('|'));
}

QString item(const QString &itemKey, const QString &value)
{
    return itemKey + QLatin1Char('=') + value;
}

// One plain function per column, so that joined can be handed the column to write.
long fromSpeed(const EncoderSpeedArgs &row)
{
    return row.fromSpeed();
}

long toSpeed(const EncoderSpeedArgs &row)
{
    return row.toSpeed();
}

int area(const EncoderSpeedArgs &row)
{
    return row.area();
}

// The items of a "|" list that read as numbers; with `count`, the number of items in all.
QVector<long> numbers(const QString &list, int *count = nullptr)
{
    // Empty parts are dropped before counting, unreadable ones after: 10||x|20 has a count of 3
    // but yields the two values 10 and 20.
    const QStringList items = list.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    if (count)
        *count = items.size();
    QVector<long> values;
    values.reserve(items.size());
    for (const QString &text : items) {
        bool ok = false;
        const long value = text.toLong(&ok, 10);
        if (ok)
            values.append(value);
    }
    return values;
}

// Rows (low i, high i, area i), as many as the shortest list; areas 0 without a list.
P::SpeedTable speedTable(const QVector<long> &low, const QVector<long> &high,
                         const QVector<long> *areas)
{
    // Cutting to the shortest list keeps every index below in range: 3 low, 4 high and 2 area
    // values give 2 rows.
    int rows = qMin(low.size(), high.size());
    if (areas)
        rows = qMin(rows, areas->size());
    P::SpeedTable table;
    table.reserve(rows);
    for (int i = 0; i < rows; ++i)
        table.append(EncoderSpeedArgs(low.at(i), high.at(i), areas ? int(areas->at(i)) : 0));
    return table;
}

} // namespace

namespace EncoderPatternLine {

QString write(const EncoderPatternSetting &pattern, int index, bool encoder34Use)
{
    // The index comes from the caller, not from the pattern, and read does not hand it back.
    QStringList items = { item(key("patternId"), QString::number(index)) };
    items += Fields::lines(scalarFields(), pattern);
    const P::SpeedTable speeds = pattern.speeds();
    items << item(key("lowSpeed"), joined(speeds, fromSpeed))
          << item(key("highSpeed"), joined(speeds, toSpeed))
          << item(key("enArea"), joined(speeds, area));
    // Without these items in the line, read leaves the tables for four inputs and the grid at
    // their defaults.
    if (encoder34Use) {
        const P::SpeedTable speeds4 = pattern.speeds4Input();
        const P::SpeedTable angular = pattern.angularSpeeds4Input();
        // These come before the grid rows since read needs the item counts of lowSpeed4Input and
        // lowAngularSpeed4Input to limit the grid.
        items << item(key("lowSpeed4Input"), joined(speeds4, fromSpeed))
              << item(key("highSpeed4Input"), joined(speeds4, toSpeed))
              << item(key("lowAngularSpeed4Input"), joined(angular, fromSpeed))
              << item(key("highAngularSpeed4Input"), joined(angular, toSpeed));
        const P::AreaGrid grid = pattern.selectAreas4Input();
        // Row numbers are padded to two digits, so row 3 gets the suffix 03 and row 12 the suffix
        // 12. One item is one grid row, its areas joined like a table column.
        for (int row = 0; row < grid.size(); ++row) {
            items << item(key("enArea4Input")
                              + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0')),
                          joined(grid.at(row), area));
        }
    }
    return items.join(QLatin1Char(':'));
}

EncoderPatternSetting read(const QString &line)
{
    EncoderPatternSetting pattern;
    QVector<long> low, high, areas, low4, high4, lowAngular, highAngular;
    // Counts of all non-empty parts in the two low lists, unreadable ones included. They bound the
    // width and height of the grid; while angularCount is 0, no grid row is accepted.
    int speedCount = 0;
    int angularCount = 0;
    QVector<QVector<long>> grid;
    const QString gridKey = key("enArea4Input");
    // The lists that need no count; the two low lists that size the grid are handled by name in
    // the loop.
    const QVector<QPair<QString, QVector<long> *>> lists = {
        { key("lowSpeed"), &low },
        { key("highSpeed"), &high },
        { key("enArea"), &areas },
        { key("highSpeed4Input"), &high4 },
        { key("highAngularSpeed4Input"), &highAngular },
    };

    // The items written with nothing after "=": the lists of an empty table.
    QStringList emptyItems;
    for (const QString &text : line.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // With empty parts dropped, an item with key and value gives two parts and one ending at
        // its equals sign gives a single part. For a list, text after a second equals sign is
        // ignored.
        const QStringList pair = text.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (pair.size() < 2) {
            // Tells lowSpeed= from a bare lowSpeed or from =5, which are dropped; only the first
            // form says that the list was written empty.
            if (pair.size() == 1 && text == pair.at(0) + QLatin1Char('='))
                emptyItems << pair.at(0);
            continue;
        }
        const QString &itemKey = pair.at(0);
        const QString &value = pair.at(1);
        if (itemKey == key("lowSpeed4Input")) {
            low4 = numbers(value, &speedCount);
            continue;
        }
        if (itemKey == key("lowAngularSpeed4Input")) {
            lowAngular = numbers(value, &angularCount);
            continue;
        }
        // A grid row counts only after both counting items: the writer puts it there.
        if (itemKey.startsWith(gridKey)) {
            // Rows past the height are dropped: with 3 angular ranges a fourth row is ignored. The
            // digits after the key are not read, so rows keep the order of the line.
            if (grid.size() >= angularCount)
                continue;
            QVector<long> row = numbers(value);
            // Only ever shortens: with a speed count of 4, a row of 6 becomes 4 and a row of 3
            // stays 3, to be caught by the width test below if other rows differ.
            row.resize(qMin(row.size(), speedCount));
            grid.append(row);
            continue;
        }
        const auto list = std::find_if(lists.cbegin(), lists.cend(),
                                       [&](const auto &entry) { return entry.first == itemKey; });
        if (list != lists.cend()) {
            *list->second = numbers(value);
            continue;
        }
        // Whatever is no list goes to the shared field table as a whole item, key included.
        Fields::apply(QStringList { text }, scalarFields(), pattern);
    }

    // True only if each named list was written empty. One that is missing from the line, or has a
    // value, makes it false, and the table then keeps its defaults.
    const auto writtenEmpty = [&emptyItems](std::initializer_list<const char *> names) {
        return std::all_of(names.begin(), names.end(), [&emptyItems](const char *name) {
            return emptyItems.contains(key(name));
        });
    };
    // Three outcomes: lists that all hold numbers replace the table, lists all written empty clear
    // it, and a mixture leaves the default. Clearing needs its own case because an empty vector
    // alone cannot tell an empty table from a missing one.
    if (!low.isEmpty() && !high.isEmpty() && !areas.isEmpty())
        pattern.setSpeeds(speedTable(low, high, &areas));
    else if (writtenEmpty({ "lowSpeed", "highSpeed", "enArea" }))
        pattern.setSpeeds({});
    // The line has no area list for this table, so each row gets area 0.
    if (!low4.isEmpty() && !high4.isEmpty())
        pattern.setSpeeds4Input(speedTable(low4, high4, nullptr));
    else if (writtenEmpty({ "lowSpeed4Input", "highSpeed4Input" }))
        pattern.setSpeeds4Input({});
    if (!lowAngular.isEmpty() && !highAngular.isEmpty())
        pattern.setAngularSpeeds4Input(speedTable(lowAngular, highAngular, nullptr));
    else if (writtenEmpty({ "lowAngularSpeed4Input", "highAngularSpeed4Input" }))
        pattern.setAngularSpeeds4Input({});
    // The grid as written: rows of equal width, the cells holding only their areas. Rows of
    // other widths come from a damaged line, which keeps the default grid.
    const auto otherWidth
        = [&grid](const QVector<long> &row) { return row.size() != grid.first().size(); };
    // Since rows past angularCount were dropped above, the size test asks for a complete grid: 4
    // angular ranges need 4 rows, and 3 rows leave the default. Widths are compared with the first
    // row, not with speedCount.
    if (!grid.isEmpty() && grid.size() >= angularCount
        && std::none_of(grid.cbegin(), grid.cend(), otherWidth)) {
        P::AreaGrid cells;
        cells.reserve(grid.size());
        for (const QVector<long> &row : qAsConst(grid)) {
            QVector<EncoderSpeedArgs> rowCells;
            rowCells.reserve(row.size());
            // The speeds of a cell are not in the line, so the default range fills them in.
            for (const long area : row)
                rowCells.append(
                    EncoderSpeedArgs(P::DefaultLowSpeed, P::DefaultHighSpeed, int(area)));
            cells.append(rowCells);
        }
        pattern.setSelectAreas4InputList(cells);
    }
    return pattern;
}

} // namespace EncoderPatternLine
