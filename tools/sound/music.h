#pragma once

#include "tools/sound/synth.h"

namespace tk {

// The looping intro tune, three looping background pieces and two one-shot tension sounds.
synth::Buffer intro_tune();
synth::Buffer background_patrol();
synth::Buffer background_drift();
synth::Buffer background_march();
synth::Buffer tension_explosion();
synth::Buffer tension_shutdown();

} // namespace tk
