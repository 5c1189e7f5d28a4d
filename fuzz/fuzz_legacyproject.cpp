// A project file of the earlier application loaded as the kzcx manager loads it. The first
// byte: bit 0 scrambled (the target scrambles each line of the rest), bit 1 a "[CRC]" trailer
// computed over the lines, bits 2-3 the model of the table; the rest is the file's text, where
// "\n" stands for the line feed inside an area line.
#include "areafuzzing.h"
#include "areas/areatablemodel.h"
#include "files/kzcxprojectmanager.h"
#include "files/projectfileparsing.h"
#include "files/projectlinecodec.h"
#include "fuzzapplication.h"
#include "fuzzregistry.h"
#include "loadwatch.h"
#include "settings/safetysensorsettings.h"

VAROLAN_FUZZ_TARGET(legacyproject)
{
    if (size < 1)
        return 0;
    const uint8_t setup = data[0];
    const bool scrambled = setup & 0x01;
    // Lines are encoded as the earlier application wrote them, so that mutations of the text
    // reach the sections rather than the scrambling.
    const ProjectLineCodec codec(scrambled);
    QByteArray text;
    for (const QByteArray &line : FuzzApplication::bytes(data + 1, size - 1).split('\n'))
        text += codec.encode(
                    QString::fromLatin1(line).replace(QLatin1String("\\n"), QLatin1String("\n")))
            + '\n';
    if (setup & 0x02) {
        text += codec.encode(QStringLiteral("[CRC]")) + '\n';
        text += ProjectFileParsing::projectFileCrc(text);
    }
    const QString name = FuzzApplication::writeInput(QStringLiteral("input.kzcx"), text);
    if (name.isEmpty())
        return 0;

    AreaTableModel table;
    AreaFuzzing::setUpTable(table, (setup >> 2) & 0x03, false);
    SafetyData::SafetySensorSettings settings(nullptr, table.profile());
    KzcxProjectManager manager;
    manager.setScrambled(scrambled);
    manager.setAreaModel(&table);
    manager.setSensorSettings(&settings);
    const LoadWatch watch(&manager, table);
    int flags = 0;
    watch.check(manager.load(name, &flags));
    return 0;
}
