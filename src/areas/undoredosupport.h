#ifndef UNDOREDOSUPPORT_H
#define UNDOREDOSUPPORT_H

#include <QString>
#include <QStringList>

// A bounded history of text snapshots of its host with a current position. The host supplies
// and restores the snapshots and is told whenever the history or the position moves.
class UndoRedoSupport
{
public:
    static constexpr int DefaultMaximum = 50;

    virtual ~UndoRedoSupport();
    virtual UndoRedoSupport &operator=(const UndoRedoSupport &other);

    void saveUndoState();
    void resetUndoState();
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    // Takes effect at the next saveUndoState.
    void setMaxUndoSize(int value) { m_maximum = value; }

    int undoIndex() const { return m_index; }
    QStringList undoSnapshots() const { return m_snapshots; }

protected:
    UndoRedoSupport() = default;
    UndoRedoSupport(const UndoRedoSupport &other) = default;

    virtual void snapshot(QString &state) = 0;
    virtual void restore(const QString &state) = 0;
    virtual bool isUndoRedoAllowed() const = 0;
    virtual void onUndoStackChanged() = 0;

private:
    void step(int delta);

    int m_index = -1;
    QStringList m_snapshots;
    int m_maximum = DefaultMaximum;
    bool m_restoring = false;
};

#endif // UNDOREDOSUPPORT_H
