#pragma once

namespace salita {

class Scene;

/// The town's fiesta for a finished chapter: the time, the best, and the ways to the leaderboard, quizzes and map.
void BuildChapterCompleteScene(Scene& scene);

}  // namespace salita
