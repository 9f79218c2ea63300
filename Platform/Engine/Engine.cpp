#include "Engine/Engine.h"

#include "Engine/Time.h"
#include "Graphics/Camera.h"
#include "Graphics/Painter.h"
#include "Ui/Canvas.h"

namespace salita {

Engine::Engine(std::vector<SceneEntry> scenes, unsigned randomSeed) : runtime(randomSeed) {
    runtime.scenes = std::move(scenes);
}

Engine::~Engine() {
    runtime.DestroyEverything();
}

void Engine::Frame(float realSeconds) {
    runtime.BeginFrame(realSeconds);
    input.BeginFrame();
    if (deliverCompletions) deliverCompletions();
    runtime.RunStarts();
    StepPhysics();
    pointerRouter.Route(input);
    runtime.RunFrameHooks();
    runtime.ResumeRoutines(false);
    runtime.RunLateFrameHooks();
    runtime.FreeDestroyed();
    if (runtime.LoadRequestedScene()) {
        runtime.RunLateFrameHooks();  // the camera and the layouts settle before the first picture
        sceneIsNew = true;
    }
}

void Engine::StepPhysics() {
    unsteppedTime += Time::Delta();
    while (unsteppedTime >= Time::PhysicsStep && Time::Scale() > 0) {
        unsteppedTime -= Time::PhysicsStep;
        runtime.RunPhysicsStepHooks();
        physics.Step();
        runtime.ResumeRoutines(true);
    }
    physics.Smooth(static_cast<float>(unsteppedTime / Time::PhysicsStep));
}

void Engine::Draw(Painter& painter) {
    if (std::exchange(sceneIsNew, false)) {
        std::vector<Sprite> sprites;
        for (const auto* user : FindAll<SpriteUser>()) user->ListSprites(sprites);
        painter.KeepOnly(sprites);
    }
    painter.BeginFrame();
    if (const Camera* camera = Camera::Main()) camera->Draw(painter);
    for (const Canvas* canvas : Canvas::BackToFront()) canvas->Draw(painter);
}

}  // namespace salita
