/*
 * Turns a bare object into a thing that can be dragged, dropped and held. The order in MakeTool
 * matters: MakeLoose measures the picture, so that must be there first, and MakeInteractive looks
 * up the body that MakeLoose adds.
 */
#include "Templates/Parts.h"

#include "Gameplay/Layers.h"

namespace salita {
namespace {

constexpr float FingerSize = 1.22f;  // 88 canvas pixels

}  // namespace

Collider& MakeLoose(Object& thing, DragType type) {
    // The bounds include the object's position, which is taken off again because colliders are
    // placed relative to the object.
    const Rect picture = thing.Get<SpriteRenderer>()->Bounds().Moved(-thing.Position());
    thing.Add<Body>().freezeRotation = true;

    const float halfWidth = std::max(picture.Size().x, FingerSize) / 2;
    // A picture 0.5 wide and 0.8 high gets a touch area of 1.22 by 1.22. The added height goes
    // upwards, so the lower edge stays at the picture's foot.
    AddTrigger(thing, {{-halfWidth, picture.min.y}, {halfWidth, std::max(picture.max.y, picture.min.y + FingerSize)}});

    // A separate solid shape, slightly smaller than the picture, carries the thing on the floor,
    // so the wider touch area does not affect how it rests.
    Collider& footing = AddSolid(thing.AddChild("Footing"), picture.Grown(-0.06f), Layer::Footing);
    footing.touches = Layer::Floor;

    auto& drag = thing.Add<TouchDragSpawnedObject>();
    drag.objectType = type;
    drag.groundLayer = Layer::Floor;
    drag.playerDropRadius = 1.3f;
    return footing;
}

void MakeInteractive(Object& thing, ObjectInteractionHandler::SpawnedObjectType type) {
    auto& handler = thing.Add<ObjectInteractionHandler>();
    handler.objectType = type;
    handler.body = thing.Get<Body>();
    handler.wingsAttachPoint = thing.AddChild("Wings place");
    handler.attachedWingsLocalScale = {0.6f, 0.6f};
}

PanungkitTool& MakeTool(Object& thing, const ToolPlan& plan) {
    AddPicture(thing, "Things/" + plan.picture, {Depth::Things});
    MakeLoose(thing, DragType::Tool);
    MakeInteractive(thing, ObjectInteractionHandler::SpawnedObjectType::Tool);

    auto& tool = thing.Add<PanungkitTool>();
    tool.toolType = plan.type;
    tool.useDirectionalHolding = true;
    tool.rightHeldOffset = plan.held;
    // The left hand mirrors the right: the sideways offset and the rotation change sign, the
    // height does not.
    tool.leftHeldOffset = {-plan.held.x, plan.held.y};
    tool.rightRotationZ = -plan.tilt;
    tool.leftRotationZ = plan.tilt;
    return tool;
}

Template Tool(const ToolPlan& plan) {
    // The plan is copied into the lambda, since callers pass temporaries that are gone when the
    // template is used.
    return {plan.name, [plan](Object& thing) { MakeTool(thing, plan); }};
}

}  // namespace salita
