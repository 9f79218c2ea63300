#pragma once

namespace salita {

/// What a hand tool is for, which decides the buttons that Dude gets and the chores it can do. A `General` one, such
/// as the pole or the stick, only reaches and hits.
enum class HeldToolType { General, Shovel, TreeSeed, Water, Jar, Axe, Tirador, Gunting, Susi };

}  // namespace salita
