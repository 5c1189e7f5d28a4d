#include "heldstepsload.h"

namespace {
// Per thread: a read in a worker thread never meets an open on the window's.
int &heldStepsLoadDepth()
{
    static thread_local int depth = 0;
    return depth;
}
} // namespace

HeldStepsLoad::HeldStepsLoad()
{
    ++heldStepsLoadDepth();
}

HeldStepsLoad::~HeldStepsLoad()
{
    --heldStepsLoadDepth();
}

bool HeldStepsLoad::isActive()
{
    return heldStepsLoadDepth() > 0;
}
