#pragma once

namespace tk {

// The beam of a laser, a high-speed gun or a hijack (G.strahl_*), while one is shown: a
// glowing line from its start to its end and sparks scattered around the end.
void strahl_malen();

} // namespace tk
