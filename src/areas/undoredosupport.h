#ifndef UNDOREDOSUPPORT_H
#define UNDOREDOSUPPORT_H

#include <QByteArray>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

// A bounded history of text snapshots of its host with a current position. The host supplies
// and restores the snapshots and is told whenever the history or the position moves.
// Snapshots are kept line by line: a line equal to the one at its place in the previous
// snapshot is shared, the current snapshot's lines are parts of the current state's text, and
// a line that the current snapshot no longer holds is compressed at the next move (a single
// load of a text, as the area table makes for every area, compresses nothing). A history of
// small edits so costs little more than the lines they changed.
//
// A host may also hand its state over unwritten (stateHeld): the history then knows the state
// its current snapshot stands for, answers "nothing changed" without writing the host's text,
// and a restart of the history (resetUndoState) writes nothing until the host leaves that
// state. A history restarted at a loaded state so costs nothing until the first edit.
class UndoRedoSupport
{
public:
    static constexpr int DefaultMaximum = 50;

    // The host's current state, kept unwritten; its text is what snapshot() writes now.
    class HeldState
    {
    public:
        virtual ~HeldState();
        virtual QString text() const = 0;
    };
    using HeldStatePointer = QSharedPointer<const HeldState>;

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
    QStringList undoSnapshots() const;
    // Bytes the history holds, each shared line counted once.
    qint64 undoHistoryBytes() const;

protected:
    UndoRedoSupport() = default;
    UndoRedoSupport(const UndoRedoSupport &other) = default;

    virtual void snapshot(QString &state) = 0;
    virtual void restore(const QString &state) = 0;
    virtual bool isUndoRedoAllowed() const = 0;
    virtual void onUndoStackChanged() = 0;
    // The history took a new state of the host after the one it started at, or an undo or a
    // redo moved through it: the host was edited. A restart of the history is none.
    virtual void onEdited() { }

    // Null (the default) for a host that only writes its state.
    virtual HeldStatePointer stateHeld() const { return HeldStatePointer(); }
    // Whether the host still is in a state it held (false when it cannot tell).
    virtual bool isInHeldState(const HeldState &state) const
    {
        Q_UNUSED(state)
        return false;
    }

private:
    // One line of one or more snapshots: while the current snapshot holds it, a part of the
    // current state's text (no copy); otherwise compressed.
    class Line
    {
    public:
        bool isPacked() const { return m_isPacked; }
        bool equals(const QStringRef &text) const;
        QString text() const;
        // The same text, found at `from` in `whole`.
        void setPlain(const QString &whole, int from, int size);
        void pack();
        // Bytes of its own (a plain line's text belongs to the state it is part of).
        qint64 bytes() const;
        const QString &whole() const { return m_whole; }

    private:
        QString m_whole;
        int m_from = 0;
        int m_size = 0;
        QByteArray m_packed;
        bool m_isPacked = false;
        bool m_isLatin1 = false;
    };
    using LinePointer = QSharedPointer<Line>;
    using Snapshot = QVector<LinePointer>;

    static QString textOf(const Snapshot &snapshot);
    // Every line of `snapshot` becomes a part of `whole`, which is its text.
    static void makePlain(const Snapshot &snapshot, const QString &whole);
    void step(int delta);
    // Makes `index` the current position: the lines the previous move left behind are packed
    // now, those this move leaves behind at the next.
    void moveTo(int index);
    // Writes the snapshot the history was restarted at, if it is still unwritten.
    void writeHeldStart();

    int m_index = -1;
    QVector<Snapshot> m_snapshots;
    Snapshot m_leftBehind;
    int m_maximum = DefaultMaximum;
    bool m_restoring = false;
    // The state of the current snapshot, when the host held it; while the history is empty
    // and the index is 0, that snapshot is not written yet.
    HeldStatePointer m_current;
};

#endif // UNDOREDOSUPPORT_H
