#ifndef RECORDSFILE_H
#define RECORDSFILE_H

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>

// A configuration as a sensor holds it, from a file under tests/fixtures/records: the
// (model, generation) pair, the active areas, and the setting records the file lists by their
// read request ("SR14"), each as the sensor answers it after the sub-header and the status.
// Records the file does not list keep the simulated sensor's configuration for the pair.
struct RecordsFile
{
    int model = -1;
    int generation = -1;
    int areas = -1;
    QMap<QByteArray, QByteArray> records;

    // The file of that name in the fixtures' records folder; false when it cannot be read or
    // a line is not of the form the folder's README gives.
    bool load(const QString &name)
    {
        QFile file(QStringLiteral(VAROLAN_FIXTURES_DIR "/records/") + name);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        for (QByteArray line : file.readAll().split('\n')) {
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const int space = line.indexOf(' ');
            if (space < 0)
                return false;
            const QByteArray key = line.left(space);
            const QByteArray value = line.mid(space + 1).trimmed();
            if (key == "pair") {
                const QList<QByteArray> parts = value.split(':');
                if (parts.size() != 2)
                    return false;
                model = parts.at(0).toInt();
                generation = parts.at(1).toInt();
            } else if (key == "areas") {
                areas = value.toInt();
            } else if (key.size() == 2) {
                records.insert("SR" + key, value);
            } else {
                return false;
            }
        }
        return model >= 0 && generation >= 0;
    }
};

#endif // RECORDSFILE_H
