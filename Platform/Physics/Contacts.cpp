/*
 * Compares the pairs that touch now with those remembered and calls the enter, stay and exit hooks
 * of the components concerned. Update ends the pairs that are gone before it reports the rest, and
 * EndAllOf ends those of one collider; both go through EndWhere. Hooks may destroy or disable
 * colliders and so come back into this code, which is why `pairs` is changed before a hook runs.
 */
#include "Physics/Contacts.h"

#include <algorithm>

#include "Engine/Runtime.h"
#include "Physics/Body.h"

namespace salita {
namespace {

bool Holds(const std::vector<Contacts::Pair>& pairs, const Contacts::Pair& wanted) {
    return std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.IsSameAs(wanted); });
}

bool IsSimulated(const Collider* collider) {
    if (!collider->IsRunning()) return false;
    const Body* body = collider->AttachedBody();
    return !body || body->simulated;
}

}  // namespace

bool Contacts::Pair::IsSameAs(const Pair& other) const {
    // The order of the two does not matter, but a solid and a trigger contact of the same
    // colliders are two different pairs.
    return isTrigger == other.isTrigger && ((a == other.a && b == other.b) || (a == other.b && b == other.a));
}

template <class Predicate>
void Contacts::EndWhere(Predicate hasEnded) {
    // One at a time: an exit may destroy a collider, which comes back here for that one's pairs.
    const auto next = [&] { return std::find_if(pairs.begin(), pairs.end(), hasEnded); };
    for (auto at = next(); at != pairs.end(); at = next()) {
        const Pair ended = *at;
        pairs.erase(at);
        if (!Runtime::Current().IsUnloading()) {
            Deliver(ended, &Component::OnTriggerExit, &Component::OnCollisionExit, true);
        }
    }
}

void Contacts::Update(const std::vector<Pair>& touching) {
    EndWhere([&](const Pair& pair) { return !Holds(touching, pair); });
    for (const Pair& pair : touching) {
        if (!IsSimulated(pair.a) || !IsSimulated(pair.b)) continue;  // an earlier contact took it out
        if (Holds(pairs, pair)) {
            Deliver(pair, &Component::OnTriggerStay, &Component::OnCollisionStay, false);
        } else {
            // Remembered first: if an enter hook takes one of them out, EndAllOf finds the pair
            // and delivers its exit.
            pairs.push_back(pair);
            Deliver(pair, &Component::OnTriggerEnter, &Component::OnCollisionEnter, false);
        }
    }
}

void Contacts::EndAllOf(const Collider& collider) {
    EndWhere([&](const Pair& pair) { return pair.a == &collider || pair.b == &collider; });
}

void Contacts::Deliver(const Pair& pair, Hook triggerHook, Hook collisionHook, bool isExit) {
    Collider* const a = pair.a;
    Collider* const b = pair.b;
    if (!a->IsAlive() || !b->IsAlive()) return;

    const Hook hook = pair.isTrigger ? triggerHook : collisionHook;
    const auto tell = [&](const Object& listener, Collider& other) {
        // Counted by index and measured anew each turn, because a hook may add components to the
        // list.
        for (std::size_t i = 0; i < listener.Components().size(); ++i) {
            Component& component = *listener.Components()[i];
            // An exit also reaches components that have stopped running. Enter and stay are
            // checked before each call, since the hook before may have switched a collider off.
            const bool listens = isExit ? component.created : component.running && a->running && b->running;
            if (listens && component.IsAlive()) (component.*hook)(other);
        }
    };
    for (const auto& [own, other] : {std::pair{a, b}, std::pair{b, a}}) {
        const Body* body = own->AttachedBody();
        tell(own->Owner(), *other);
        if (body && &body->Owner() != &own->Owner()) tell(body->Owner(), *other);
    }
}

}  // namespace salita
