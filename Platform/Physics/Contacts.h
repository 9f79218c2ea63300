#pragma once

#include <vector>

#include "Physics/Collider.h"

namespace salita {

/// Remembers which colliders touch, and turns the changes into enter, stay and exit calls.
class Contacts {
public:
    /// Plain pointers are safe here: a pair ends before either collider is freed.
    struct Pair {
        Collider* a;
        Collider* b;
        bool isTrigger = false;

        bool IsSameAs(const Pair& other) const;
    };

    /// Takes the pairs that touch after a step. Exits are delivered first.
    void Update(const std::vector<Pair>& touching);

    /// Delivers the exits of a collider that is leaving the simulation, while both sides still exist.
    void EndAllOf(const Collider& collider);

private:
    using Hook = void (Component::*)(Collider&);

    template <class Predicate>
    void EndWhere(Predicate hasEnded);

    static void Deliver(const Pair& pair, Hook triggerHook, Hook collisionHook, bool isExit);

    std::vector<Pair> pairs;
};

}  // namespace salita
