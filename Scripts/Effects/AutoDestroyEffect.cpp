/*
 * Hands its object over to timed removal once, as it starts.
 */
#include "Effects/AutoDestroyEffect.h"

namespace salita {

void AutoDestroyEffect::OnStart() {
    Owner().DestroyAfter(lifeTime);
}

}  // namespace salita
