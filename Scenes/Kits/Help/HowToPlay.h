#pragma once

#include "Shell/HowToPlayController.h"

namespace salita {

/// The how-to-play menu and its six topics. It is hidden until `OpenHowToPlayMenu`, and then blocks all under it.
HowToPlayController& AddHowToPlay(Object& canvas);

}  // namespace salita
