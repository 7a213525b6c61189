#pragma once

#include "tools/sound/synth.h"

#include <string>
#include <vector>

namespace tk {

struct SoundFile {
    std::string path; // relative to the data folder
    synth::Buffer (*make)();
};

// Every effect of the sound table, the intro tune, the background pieces and the two
// tension sounds.
const std::vector<SoundFile>& sound_files();

} // namespace tk
