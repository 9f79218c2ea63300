/*
 * Declares the builders that fill a scene with the loading or the ending video.
 */
#pragma once

namespace salita {

class Scene;

void BuildLoadingScene(Scene& scene);
void BuildEndingScene(Scene& scene);

}  // namespace salita
