#pragma once

#include "Audio/Mixer.h"
#include "Engine/Browser.h"
#include "Engine/Runtime.h"
#include "Engine/Screen.h"
#include "Graphics/PictureReader.h"
#include "Input/Input.h"
#include "Physics/PhysicsWorld.h"
#include "Ui/PointerRouter.h"

namespace salita {

class Painter;

/// Everything that a scene runs on, and the order of one frame. It needs no window.
class Engine {
public:
    Screen screen;
    Input input;
    Mixer mixer;
    Browser browser;
    PhysicsWorld physics;
    Runtime runtime;

    /// Runs early in each frame, for work that was finished on other threads.
    std::function<void()> deliverCompletions;

    Engine(std::vector<SceneEntry> scenes, unsigned randomSeed);
    ~Engine();

    void Frame(float realSeconds);
    void Draw(Painter& painter);

    /// Starts reading the open scene's pictures, so that they are ready by the time that it draws them.
    void ReadPicturesAhead();

    /// The picture files that the open scene's sprites draw from, on this screen.
    std::vector<PictureFile> PicturesInUse() const;

private:
    void StepPhysics();

    PointerRouter pointerRouter;
    std::unique_ptr<PictureReader> readingAhead;
    double unsteppedTime = 0;
    bool sceneIsNew = false;
};

}  // namespace salita
