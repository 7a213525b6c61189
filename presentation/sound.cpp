// Sound effects. The effect table and the background sounds come with the sound work; until
// then every call is accepted and plays nothing.
#include "presentation/sound.h"

#include "core/game_state.h"

namespace tk {

void sounds_laden() {}
void sound_spielen(const std::string& /*name*/) {}
void hintergrundsound(const std::string& /*datei*/) {}
void hgsound_sofort(const std::string& /*datei*/) {}
int sounds_freigeben() {
    return 0;
}

} // namespace tk
