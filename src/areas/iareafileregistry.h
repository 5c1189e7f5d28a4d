#ifndef IAREAFILEREGISTRY_H
#define IAREAFILEREGISTRY_H

#include "areaobject.h"
#include "settings/sensortypeinformation.h"

#include <functional>
#include <QObject>
#include <QSharedPointer>
#include <QVector>

class AreaTableModel;

// Bit sets reported by the XML import: what it had to correct in the areas, and why it failed.
using AreaUnsupportErrors = int;
using ImportFailErrors = int;

// What the area menus need of the file registry to import and export all areas as XML. The
// file layer implements it and registers a factory at start-up; the areas library only knows
// this interface.
class IAreaFileRegistry : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<IAreaFileRegistry *(QObject *parent)>;

    explicit IAreaFileRegistry(QObject *parent = nullptr);

    // The registry used by menus created from now on; an empty factory leaves them without.
    static void setFactory(const Factory &factory);
    // A new registry with that parent, or null while none is registered.
    static IAreaFileRegistry *create(QObject *parent);

    virtual void setVersionType(int type, SensorTypeInformation::SensorModel model) = 0;
    virtual void setAreaModel(AreaTableModel *model) = 0;
    // The outcome arrives through the signals as well.
    virtual bool exportFile(const QString &fileName, bool remoteAreas) = 0;
    virtual bool importFile(const QString &fileName, int *flags) = 0;

Q_SIGNALS:
    void currentAreasUnsupported(AreaUnsupportErrors errors);
    void xmlFileImportErrors(ImportFailErrors errors);
    void allAreasChanged(QVector<QSharedPointer<AreaObject>> allAreas);
    void xmlFileExported();
    void xmlFileExportFailed();
    void xmlFileImported();
    // `reason` names the file and why it was refused, where that is more than its content.
    void xmlFileImportFailed(const QString &reason);
    void xmlFileNotFound();

private:
    static Factory &factory();
};

#endif // IAREAFILEREGISTRY_H
