/*
 * Measures from where layer and camera both started, so rounding does not add up. At 0.5, a camera
 * 10 units along has moved the layer 5.
 */
#include "Effects/ParallaxLayer.h"

#include "Graphics/Camera.h"

namespace salita {

void ParallaxLayer::OnStart() {
    if (const Camera* camera = Camera::Main(); camera && !cameraTransform) cameraTransform = camera->Owner();
    start = Position();
    if (cameraTransform) cameraStart = cameraTransform->Position();
}

void ParallaxLayer::OnLateFrame() {
    if (cameraTransform) Owner().SetPosition(start + (cameraTransform->Position() - cameraStart) * parallaxEffect);
}

}  // namespace salita
