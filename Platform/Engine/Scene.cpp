/*
 * Gives scripts free functions for building, changing and searching scenes, each of which passes
 * on to the current Runtime. Searches walk its lists in order of creation and filter them by
 * IsSearched. Loading only leaves a request, so the calling script's objects live on until
 * LoadRequestedScene runs.
 */
#include "Engine/Scene.h"

#include "Core/Log.h"
#include "Engine/Runtime.h"

namespace salita {
namespace {

bool IsSearched(const Object& object, Search search) {
    // Destroyed objects stay listed until they are freed, so even Everything must leave them out.
    return search == Search::Everything ? object.IsAlive() : object.IsActive();
}

Object* FindObject(std::string Object::*field, std::string_view value, Search search) {
    for (const auto& object : Runtime::Current().Objects()) {
        // The member pointer lets one loop serve names and tags; the oldest match wins.
        if (IsSearched(*object, search) && *object.*field == value) return object.get();
    }
    return nullptr;
}

}  // namespace

Object& Scene::Add(std::string name, Vec2 position) {
    Object& object = Runtime::Current().NewObject(std::move(name));
    object.local.position = position;
    return object;
}

bool CanLoadScene(std::string_view name) {
    return Runtime::Current().FindScene(name) != nullptr;
}

void LoadScene(std::string_view name) {
    // An unknown name is logged and leaves any earlier request standing.
    if (!CanLoadScene(name)) return Log::Error("There is no scene named '{}'.", name);
    Runtime::Current().RequestScene(name);
}

void ReloadActiveScene() {
    LoadScene(ActiveSceneName());
}

// Already names the new scene while the old one is being unloaded.
const std::string& ActiveSceneName() {
    return Runtime::Current().ActiveScene();
}

Event<const std::string&>& SceneLoaded() {
    return Runtime::Current().sceneLoaded;
}

std::vector<Component*> FindComponents(Search search, bool (*matches)(const Component&)) {
    std::vector<Component*> found;
    for (Component* component : Runtime::Current().Components()) {
        if (IsSearched(component->Owner(), search) && matches(*component)) found.push_back(component);
    }
    return found;
}

Object* FindByName(std::string_view name, Search search) {
    return FindObject(&Object::name, name, search);
}

Object* FindByTag(std::string_view tag, Search search) {
    return FindObject(&Object::tag, tag, search);
}

std::shared_ptr<void>& GameWideSlot(const std::type_info& type) {
    return Runtime::Current().Slot(type);
}

}  // namespace salita
