#pragma once

namespace salita {

enum class HeldToolType { General, Shovel, TreeSeed, Water, Jar, Axe, Tirador, Gunting, Susi };

}  // namespace salita
