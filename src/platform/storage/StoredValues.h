#pragma once

#include <functional>
#include <string>

namespace mr {

class IKeyValueStore;

// Reads of plain keys the game owns (money, ad timers). A stored value of another type, or
// outside [min, max], is not silently read as the fallback and overwritten: it is copied as
// text under "<key>.unreadable" (the same keep-aside as the saved game), reported in one
// warning line, and the fallback is written in its place so the game plays on.
int ReadOwnedInt(IKeyValueStore& store, const std::string& key, int fallback, int min, int max);
float ReadOwnedFloat(IKeyValueStore& store, const std::string& key, float fallback);
// A text key the game owns: a stored value of another type, or a text `readable` refuses, is
// kept aside the same way and the key removed, as if it had never been stored. Returns whether
// it did so; a missing or readable key is left alone.
bool KeepAsideUnreadableText(IKeyValueStore& store, const std::string& key,
                             const std::function<bool(const std::string&)>& readable);

// Counts and totals the game keeps (launches, ad views, the leaderboard's score and rank) stay
// within this, so adding to one never overflows an int.
inline constexpr int MaxStoredCount = 1'000'000'000;

}  // namespace mr
