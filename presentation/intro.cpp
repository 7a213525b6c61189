// The intro picture and tune come with the intro work; until then the game starts at once.
#include "presentation/intro.h"

#include "core/log.h"

namespace tk {

void intro() {
    log("proc intro");
}

} // namespace tk
