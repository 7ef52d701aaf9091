// The walk along a path's nodes: on, round, or back and forth.
#include "PathAdvance.h"

namespace game {

PathAdvance AdvanceAlongPath(PathType type, bool reverse, int count, int index, int indexStep) {
    PathAdvance next{index, indexStep, false, false};
    const int step = reverse ? -1 : 1;
    switch (type) {
        case PathType::oneWay:
            next.index += step;
            if (reverse ? next.index <= 0 : next.index >= count) {
                next.finished = true;
                next.reachedEnd = true;
            }
            break;
        case PathType::loop:
            next.index += step;
            if (reverse ? next.index <= 0 : next.index >= count) {
                next.index = reverse ? count - 1 : 0;
                next.reachedEnd = true;
            }
            break;
        case PathType::pingPong:
            next.index += step * indexStep;
            // Turning at the low end targets node 1 again, where the vehicle already stands.
            if (next.index >= count) {
                next.indexStep = -indexStep;
                next.index = count - 2;
                next.reachedEnd = true;
            } else if (next.index <= 0) {
                next.indexStep = -indexStep;
                next.index = 1;
                next.reachedEnd = true;
            }
            break;
    }
    return next;
}

}  // namespace game
