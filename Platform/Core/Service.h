#pragma once

#include <cassert>
#include <utility>

namespace salita {

/// Base of the few things of which a running game has exactly one (the runtime, the preferences, the cloud client).
/// Whoever wires the game owns them; scripts reach the newest living one through `Current`. Main thread only.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current != nullptr; }

    static T& Current() {
        assert(current);
        return static_cast<T&>(*current);
    }

protected:
    Service() : previous(std::exchange(current, this)) {}

    ~Service() {
        Service** link = &current;
        while (*link != this) link = &(*link)->previous;
        *link = previous;
    }

private:
    static inline Service* current = nullptr;
    Service* previous;
};

}  // namespace salita
