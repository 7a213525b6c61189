#pragma once

namespace tk {

// Scratches, soot and sparks on the lying picture of scrapped robot r, so the wreck shows.
void wrack_markieren(int r);

} // namespace tk
