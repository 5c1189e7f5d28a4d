#ifndef HELDSTEPSLOAD_H
#define HELDSTEPSLOAD_H

// While a project's areas are read, each zone takes its steps as the file holds them, also
// those beyond the zone's reach: the range rule that follows the open cuts them and names each
// cut, where a cut made while the lines are read would be made without a word. Outside such a
// load a zone's steps are cut to its reach as they are taken. Scopes nest; per thread.
class HeldStepsLoad
{
public:
    HeldStepsLoad();
    ~HeldStepsLoad();
    HeldStepsLoad(const HeldStepsLoad &) = delete;
    HeldStepsLoad &operator=(const HeldStepsLoad &) = delete;

    static bool isActive();
};

#endif // HELDSTEPSLOAD_H
