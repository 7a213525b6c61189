// Landscape damage is drawn by the landscape work still to come; the rules call it already.
#include "battlefield/landscape_damage.h"

namespace tk {

void Landschaden(int /*x*/, int /*y*/, const std::string& /*modus*/) {}

} // namespace tk
