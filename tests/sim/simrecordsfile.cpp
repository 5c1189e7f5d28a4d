/*
 * Builds a sensor fixture from a small text file in two stages. The line loop checks the syntax
 * and collects the pair, the area count and the records; only then is the pair's base
 * configuration made and the records laid over it. The lines may therefore come in any order, and
 * a later "pair" or "areas" line replaces an earlier one. The first bad line ends the load.
 */
#include "simrecordsfile.h"

#include "simethercatconfiguration.h"
#include "simwiredconfiguration.h"

#include <QFile>
#include <QList>

namespace {
// Model codes run from 0 to 3 and index both generation tables.
constexpr int RecordsFileModels = 4;
// Generations counted from 1 (RTV 1.0, VNQ 1.0 to 1.4, RTVQ 1.0); the VN line's records give
// the version index instead, from 0 (VN 0.9) to 8 (VN 2.4 low-cost).
const int firstGeneration[RecordsFileModels] = { 0, 1, 1, 1 };
// Inclusive: 2:5 is accepted, 2:6 is refused.
const int lastGeneration[RecordsFileModels] = { 8, 1, 5, 1 };

// Digits and capital letters only, so "0A" passes and "0a" does not; empty text is refused too.
bool isHexText(const QByteArray &text)
{
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return !text.isEmpty();
}
} // namespace

bool SimRecordsFile::load(const QString &path, SimFixture &fixture, QString *problem)
{
    const auto fail = [&](int line, const QString &why) {
        if (problem)
            *problem = line > 0 ? QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(why)
                                : QStringLiteral("%1: %2").arg(path, why);
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(0, QStringLiteral("cannot be read"));
    int model = -1;
    int generation = -1;
    int areas = SimEtherCatConfiguration::ActiveAreas;
    QList<QPair<QByteArray, QByteArray>> records;
    int number = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        ++number;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Runs of blanks count as one separator, so data cannot contain any. A "#" after the data
        // is no comment: it makes a third word, and the line is refused.
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() != 2)
            return fail(number, QStringLiteral("two words expected"));
        if (words.at(0) == "pair") {
            const QList<QByteArray> parts = words.at(1).split(':');
            bool modelRead = false;
            bool generationRead = false;
            model = parts.value(0).toInt(&modelRead);
            generation = parts.value(1).toInt(&generationRead);
            // The model's range is tested before it indexes the tables. A missing generation reads
            // as empty text and fails its conversion.
            if (parts.size() != 2 || !modelRead || !generationRead || model < 0
                || model >= RecordsFileModels || generation < firstGeneration[model]
                || generation > lastGeneration[model])
                return fail(number, QStringLiteral("no such pair"));
        } else if (words.at(0) == "areas") {
            bool read = false;
            areas = words.at(1).toInt(&read);
            if (!read || areas < 1)
                return fail(number, QStringLiteral("no area count"));
        } else if (words.at(0).size() == 2 && isHexText(words.at(0))) {
            // The data as the sensor answers it: digits, or the characters of a text record.
            records.append({ "SR" + words.at(0), words.at(1) });
        } else {
            return fail(number, QStringLiteral("neither a pair, an area count nor a record"));
        }
    }
    // The model is still -1 only if no "pair" line was read.
    if (model < 0)
        return fail(0, QStringLiteral("no pair"));
    // The area count reaches only models 1 and 3. The VNQ's generation counts from 1 but its index
    // from 0, so 2:5 asks for vnq(4); the VN's number is an index already.
    SimFixture result;
    if (model == 1 || model == 3)
        result = SimEtherCatConfiguration::fixture(model == 1, areas);
    else if (model == 2)
        result = SimWiredConfiguration::vnq(generation - 1);
    else
        result = SimWiredConfiguration::vn(generation);
    for (const auto &record : qAsConst(records))
        result.records.insert(record.first, record.second);
    // The caller's fixture is assigned only here, so a failed load leaves it as it was.
    fixture = result;
    return true;
}
