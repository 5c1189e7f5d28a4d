#ifndef ISAFETYPROJECTFILE_H
#define ISAFETYPROJECTFILE_H

#include "fileerrorresponse.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AreaObject;
class AreaTableModel;
class QIODevice;
namespace SafetyData {
class SafetySensorSettings;
}

// A file that holds one sensor configuration: its settings and its areas. One object serves one
// file at a time, in the mode it was set to (0 read, 1 write). Failures are reported by signal.
class ISafetyProjectFile : public QObject
{
    Q_OBJECT

public:
    enum Mode { NoMode = -1, ReadMode = 0, WriteMode = 1 };

    explicit ISafetyProjectFile(QObject *parent = nullptr);

    using Areas = QVector<QSharedPointer<AreaObject>>;

Q_SIGNALS:
    void onErrorDetected(FileErrorResponse response);
    void onOpened();
    void onClosed();
    void onNotValidMode();

public Q_SLOTS:
    virtual void setMode(int mode) = 0;
    virtual void writeSettings(SafetyData::SafetySensorSettings *settings) = 0;
    virtual void writeAreas(const Areas &areas) = 0;
    virtual void writeAreas(AreaTableModel *model, bool remote) = 0;
    virtual SafetyData::SafetySensorSettings *readSettings() = 0;
    virtual Areas readAreas() = 0;
    virtual bool open(const QString &fileName, bool scrambled) = 0;
    virtual QIODevice *openDevice(const QString &fileName, bool scrambled) = 0;
    virtual bool isOpen() const = 0;
    virtual bool close() = 0;
    virtual Areas parseAreas() = 0;
    virtual void parseAreaSequence(SafetyData::SafetySensorSettings *settings) = 0;
    virtual void parseEncoderInput(SafetyData::SafetySensorSettings *settings) = 0;
};

#endif // ISAFETYPROJECTFILE_H
