#include "core/program_end.h"

namespace tk {

void programm_beenden(int code, const std::string& grund) {
    throw ProgrammEnde{code, grund};
}

} // namespace tk
