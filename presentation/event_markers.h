#pragma once

namespace tk {

// Draws the countdown of every delayed event on its target field (current drawing target).
void ereignisziele_malen();

} // namespace tk
