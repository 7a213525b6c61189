#pragma once
// The intro before the title menu.

namespace tk {

void intro();

} // namespace tk
