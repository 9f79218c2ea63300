#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"

namespace salita {

/// What a scene's builder adds its objects to.
class Scene {
public:
    Object& Add(std::string name, Vec2 position = {});
};

struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
};

bool CanLoadScene(std::string_view name);

/// The scene changes at the end of this frame. A name that is not in the scene list is refused with an error.
void LoadScene(std::string_view name);
void ReloadActiveScene();
const std::string& ActiveSceneName();

/// Raised with the scene's name, after its objects have run OnCreate and before they run OnStart.
Event<const std::string&>& SceneLoaded();

/// Every living component, oldest first.
std::vector<Component*> FindComponents(Search search, bool (*matches)(const Component&));

/// Whether it is a T. The answer is kept for each kind of component: a dynamic_cast that fails compares type names
/// letter by letter, and a search asks it of every component in the scene.
template <class T>
bool IsA(const Component& component) {
    thread_local std::unordered_map<const std::type_info*, bool> answers;
    const auto [answer, isNew] = answers.try_emplace(&typeid(component), false);
    if (isNew) answer->second = dynamic_cast<const T*>(&component) != nullptr;
    return answer->second;
}

template <class T>
std::vector<T*> FindAll(Search search = Search::SwitchedOn) {
    std::vector<T*> all;
    for (Component* component : FindComponents(search, &IsA<T>)) all.push_back(dynamic_cast<T*>(component));
    return all;
}

template <class T>
T* FindFirst(Search search = Search::SwitchedOn) {
    const auto all = FindAll<T>(search);
    return all.empty() ? nullptr : all.front();
}

Object* FindByName(std::string_view name, Search search = Search::SwitchedOn);
Object* FindByTag(std::string_view tag, Search search = Search::SwitchedOn);

std::shared_ptr<void>& GameWideSlot(const std::type_info& type);

/// The one T of the running game, made on first use. Class-wide state that is not a Ref belongs here, so that it does
/// not leak into the next game of the same process.
template <class T>
T& GameWide() {
    auto& slot = GameWideSlot(typeid(T));
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

/// For a component of which the first one outlives its scene. Makes `candidate` the `instance` and returns true, or
/// destroys the candidate's object when there is one already.
template <class T>
bool BecomeLastingInstance(T& candidate, Ref<T>& instance) {
    if (instance) {
        candidate.Owner().Destroy();
        return false;
    }
    instance = candidate;
    candidate.Owner().KeepAcrossScenes();
    return true;
}

}  // namespace salita
