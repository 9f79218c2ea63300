#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace salita {

/// Base of everything that a Ref can point to. Main thread only.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Expire(); }

    bool IsAlive() const { return *alive; }

protected:
    /// Empties every Ref to this now, though its memory may be freed later.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A weak reference: it reads as empty from the moment its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), alive(pointer ? static_cast<const Referable*>(pointer)->alive : nullptr) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace salita
