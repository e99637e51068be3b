/*
 * Publishes the whole picture by marking every pixel dirty before applying it.
 */
#include "assets/gen/VectorPainter.h"

namespace assets {

void VectorPainter::finish() {
    target_.markDirty({0, 0, target_.width(), target_.height()});
    target_.Apply();
}

}  // namespace assets
