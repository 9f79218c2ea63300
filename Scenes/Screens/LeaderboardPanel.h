#pragma once

namespace salita {

class ChapterLeaderboardUI;
class Object;

/// The class's fastest students, closed at first.
ChapterLeaderboardUI& AddLeaderboardPanel(Object& canvas);

}  // namespace salita
