// Extras are carried out by the extras work still to come. Until then a chosen extra or a due
// event is consumed, so the turn cycle never sees the same event again.
#include "extras/extras.h"

#include "core/game_state.h"
#include "core/log.h"

namespace tk {

void Extras_ausfuhren() {
    log("proc Extras_ausfuhren " + G.extra);
    G.extra.clear();
}

} // namespace tk
