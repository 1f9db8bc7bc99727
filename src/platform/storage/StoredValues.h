#pragma once

#include <string>

namespace mr {

class IKeyValueStore;

// Reads of plain keys the game owns (money, ad timers). A stored value of another type, or
// outside [min, max], is not silently read as the fallback and overwritten: it is copied as
// text under "<key>.unreadable" (the same keep-aside as the saved game), reported in one
// warning line, and the fallback is written in its place so the game plays on.
int ReadOwnedInt(IKeyValueStore& store, const std::string& key, int fallback, int min, int max);
float ReadOwnedFloat(IKeyValueStore& store, const std::string& key, float fallback);

}  // namespace mr
