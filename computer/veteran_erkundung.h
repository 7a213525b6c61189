#pragma once
// Where the veteran's side has looked: with no enemy in sight it searches the fields it has not
// overlooked for longest, instead of a fixed round of places.

#include <utility>

namespace tk {

// The side of robot n notes the fields it overlooks from where it stands now (a free line of
// sight, or close by).
void umsehen(int n);

// The field robot n can walk to where its side has not looked for longest, the nearer the
// better and away from where the others of its side are searching; its own field when it can
// reach none.
std::pair<int, int> erkundungsziel(int n);

} // namespace tk
