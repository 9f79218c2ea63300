/*
 * Makes copies of a template: a new object is created first, then the recipe fills it inside the
 * runtime's Wire.
 */
#include "Engine/Template.h"

#include "Engine/Runtime.h"

namespace salita {
namespace {

constexpr const char* CopySuffix = "(Clone)";

}  // namespace

Object& Template::Spawn(Vec2 position) const {
    Object& copy = Runtime::Current().NewObject(name + CopySuffix);
    // Set before the build, so that the recipe finds it in place.
    copy.local.position = position;
    Runtime::Current().Wire([&] { build(copy); });
    return copy;
}

Object& Template::SpawnUnder(Object& parent) const {
    Object& copy = parent.AddChild(name + CopySuffix);
    Runtime::Current().Wire([&] { build(copy); });
    return copy;
}

}  // namespace salita
