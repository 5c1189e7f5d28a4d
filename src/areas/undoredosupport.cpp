#include "undoredosupport.h"

#include <QtGlobal>

UndoRedoSupport::~UndoRedoSupport() = default;

UndoRedoSupport &UndoRedoSupport::operator=(const UndoRedoSupport &other)
{
    if (this != &other) {
        m_index = other.m_index;
        m_snapshots = other.m_snapshots;
        m_maximum = other.m_maximum;
        m_restoring = other.m_restoring;
    }
    return *this;
}

void UndoRedoSupport::saveUndoState()
{
    if (m_restoring)
        return;
    QString state;
    snapshot(state);
    // The current state again is no new state: keep the redo branch as it is.
    if (m_index >= 0 && m_index < m_snapshots.size() && m_snapshots.at(m_index) == state)
        return;
    while (m_snapshots.size() > m_index + 1)
        m_snapshots.removeLast();
    m_snapshots.append(state);
    ++m_index;
    // At least the state just saved stays, whatever maximum was set.
    const int maximum = qMax(1, m_maximum);
    while (m_snapshots.size() > maximum) {
        m_snapshots.removeFirst();
        --m_index;
    }
    onUndoStackChanged();
}

void UndoRedoSupport::resetUndoState()
{
    m_index = -1;
    m_snapshots.clear();
    saveUndoState();
}

void UndoRedoSupport::undo()
{
    if (canUndo())
        step(-1);
}

void UndoRedoSupport::redo()
{
    if (canRedo())
        step(1);
}

bool UndoRedoSupport::canUndo() const
{
    return isUndoRedoAllowed() && m_index > 0 && m_index < m_snapshots.size();
}

bool UndoRedoSupport::canRedo() const
{
    return isUndoRedoAllowed() && m_index >= 0 && m_index + 1 < m_snapshots.size();
}

void UndoRedoSupport::step(int delta)
{
    m_restoring = true;
    m_index += delta;
    restore(m_snapshots.at(m_index));
    m_restoring = false;
    onUndoStackChanged();
}
