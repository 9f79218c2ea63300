/*
 * Runs the game frame by frame. Frame takes input and completions first, then starts, physics,
 * pointer, frame hooks and routines, and ends by freeing what was destroyed and changing the scene
 * if asked. Draw is a separate call, which learns from `sceneIsNew` that the painter's pictures
 * must change.
 */
#include "Engine/Engine.h"

#include <algorithm>
#include <functional>
#include <set>

#include "Engine/AssetPacks.h"
#include "Engine/Time.h"
#include "Graphics/Camera.h"
#include "Graphics/Painter.h"
#include "Ui/Canvas.h"

namespace salita {

Engine::Engine(std::vector<SceneEntry> scenes, unsigned randomSeed) : runtime(randomSeed) {
    runtime.scenes = std::move(scenes);
}

Engine::~Engine() {
    // Done here because the members, which hooks may still use, are destroyed only after this
    // body.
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
    const auto& next = runtime.RequestedScene();
    if (next && !AssetPacks::AreReadyFor(*next, screen.Scale())) return;  // the old scene waits under its cover
    if (runtime.LoadRequestedScene()) {
        runtime.RunLateFrameHooks();  // the camera and the layouts settle before the first picture
        sceneIsNew = true;
    }
}

void Engine::StepPhysics() {
    // Time short of a whole step carries over. If a step were 0.02, a frame of 0.05 would run two,
    // keep 0.01 and smooth by 0.5.
    unsteppedTime += Time::Delta();
    // The scale is read before each step, so a hook that sets it to 0 holds back the steps still
    // due.
    while (unsteppedTime >= Time::PhysicsStep && Time::Scale() > 0) {
        unsteppedTime -= Time::PhysicsStep;
        runtime.RunPhysicsStepHooks();
        physics.Step();
        runtime.ResumeRoutines(true);
    }
    physics.Smooth(static_cast<float>(unsteppedTime / Time::PhysicsStep));
}

std::vector<PictureFile> Engine::PicturesInUse() const {
    std::vector<Sprite> sprites;
    for (const auto* user : FindAll<SpriteUser>()) user->ListSprites(sprites);
    // The set keeps one entry for a file that several sprites share.
    std::set<PictureFile> files;
    for (const Sprite sprite : sprites) {
        if (sprite) files.insert(PictureFile::For(sprite, screen.Scale()));
    }
    return {files.begin(), files.end()};
}

void Engine::ReadPicturesAhead() {
    readingAhead = std::make_unique<PictureReader>(PicturesInUse());
}

void Engine::Draw(Painter& painter) {
    // The exchange clears the flag, so this runs once for a new scene.
    if (std::exchange(sceneIsNew, false)) painter.KeepOnly(PicturesInUse(), std::move(readingAhead));
    painter.BeginFrame();
    // Nothing behind a canvas that hides the whole screen can be seen, so it costs no drawing: a scene opens under
    // its cover.
    const auto canvases = Canvas::BackToFront();
    // Points just past the frontmost canvas that hides the screen, or at the beginning when none
    // does. If B hides it among A, B and C, this is C, and the loop steps back to draw B and C
    // without the camera or A.
    const auto front = std::find_if(canvases.rbegin(), canvases.rend(), std::mem_fn(&Canvas::HidesScreen)).base();
    if (const Camera* camera = Camera::Main(); camera && front == canvases.begin()) camera->Draw(painter);
    for (auto canvas = front == canvases.begin() ? front : std::prev(front); canvas != canvases.end(); ++canvas) {
        (*canvas)->Draw(painter);
    }
}

}  // namespace salita
