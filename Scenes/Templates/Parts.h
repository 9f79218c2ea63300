#pragma once

#include "Engine/Template.h"
#include "Gameplay/Items/PanungkitTool.h"
#include "Gameplay/Puzzle/ObjectInteractionHandler.h"
#include "Gameplay/Puzzle/TouchDragSpawnedObject.h"
#include "Kits/World/Pictures.h"

namespace salita {

using DragType = TouchDragSpawnedObject::SpawnedObjectType;

/// Makes an object that already has its picture something that falls, lies on the ground and can be dragged. Its own
/// collider is a trigger that a finger can hit however thin the picture; only a footing below it is solid. Returns
/// the footing.
Collider& MakeLoose(Object& thing, DragType type);

struct ToolPlan {
    std::string name;
    std::string picture;  // under Art/Things
    HeldToolType type = HeldToolType::General;
    Vec2 held;       // its middle, from Dude's hand while he faces right
    float tilt = 0;  // degrees forward while held
};

/// Makes an object a hand tool.
PanungkitTool& MakeTool(Object& thing, const ToolPlan& plan);

/// The template of a tool that needs nothing more.
Template Tool(const ToolPlan& plan);

/// Lets other typed things react to this one.
void MakeInteractive(Object& thing, ObjectInteractionHandler::SpawnedObjectType type);

}  // namespace salita
