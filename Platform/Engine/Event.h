#pragma once

#include <functional>
#include <vector>

#include "Core/Ref.h"

namespace salita {

/// Something to listen to. Each listener has an owner, and is never called once that owner is gone.
template <class... Args>
class Event {
public:
    void Add(Referable& owner, std::function<void(Args...)> call) { listeners.push_back({owner, std::move(call)}); }

    template <class Owner, class Base>
    void Add(Owner& owner, void (Base::*operation)(Args...)) {
        Add(owner, [&owner, operation](Args... args) { (owner.*operation)(args...); });
    }

    /// Removes every listener of this owner.
    void Remove(const Referable& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return !listener.owner || listener.owner == &owner; });
    }

    void Clear() { listeners.clear(); }

    void Raise(Args... args) const {
        for (const Listener& listener : std::vector(listeners)) {
            if (listener.owner) listener.call(args...);
        }
    }

private:
    struct Listener {
        Ref<Referable> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Listener> listeners;
};

}  // namespace salita
