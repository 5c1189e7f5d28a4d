#ifndef TRACKEDITEMGROUP_H
#define TRACKEDITEMGROUP_H

#include <QGraphicsItemGroup>

// An item group that clears its owner's pointer to it when it goes, so that the owner neither
// uses nor deletes a group that the scene it was added to has already deleted.
class TrackedItemGroup : public QGraphicsItemGroup
{
public:
    explicit TrackedItemGroup(TrackedItemGroup **owner) : m_owner(owner) { }
    ~TrackedItemGroup() override
    {
        if (m_owner)
            *m_owner = nullptr;
    }

    // Deletes the group unless it is gone already.
    static void release(TrackedItemGroup *&group)
    {
        TrackedItemGroup *doomed = group;
        group = nullptr;
        if (doomed) {
            doomed->m_owner = nullptr;
            delete doomed;
        }
    }

private:
    TrackedItemGroup **m_owner;
};

#endif // TRACKEDITEMGROUP_H
