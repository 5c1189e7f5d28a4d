#ifndef REGIONOBJECTUNDOREDO_H
#define REGIONOBJECTUNDOREDO_H

#include "areas/regionobject.h"
#include "areas/undoredosupport.h"

#include <QObject>
#include <QPointer>

// The undo history of one region: every change of the region stores its whole text; undo and
// redo put an earlier or later text back. The region is not owned.
class RegionObjectUndoRedo : public QObject, public UndoRedoSupport
{
    Q_OBJECT
public:
    explicit RegionObjectUndoRedo(QObject *parent = nullptr);

    // The history is kept; the owner resets it.
    void setRegion(RegionObject *region);
    RegionObject *region() const { return m_region; }

protected:
    void snapshot(QString &state) override;
    void restore(const QString &state) override;
    bool isUndoRedoAllowed() const override;
    void onUndoStackChanged() override { }

private:
    QPointer<RegionObject> m_region;
};

#endif // REGIONOBJECTUNDOREDO_H
