/*
 * Holds a fixed list of names and draws from it with the world's random source.
 */
#include "ui/leaderboard/BotNames.h"

#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(BotNames);

BotNames::BotNames()
    : _names{"Abigail", "Adelaide", "Eileen",  "Ariel",   "Barbara",  "Bella",  "Son",    "Max",
             "Jenna",   "Donna",    "Mik",     "Corwin",  "Deril",    "Meggi",  "Geil",   "Amanda",
             "Tara",    "Alex",     "Harry",   "Greg",    "Sharon",   "Xavier", "Oliver", "Owen",
             "Mason",   "Rick",     "Patrick", "Raymond", "Megan",    "Sam",    "Tom",    "Samuel",
             "Robert",  "Filix",    "Fred",    "Jason",   "Franklin", "Hunter", "Ashley", "Gilles",
             "Charlie", "Riana",    "Stella",  "Frida",   "Chelsea"} {}

// The list does not change after construction, so the returned reference stays valid as long as
// this component lives.
const std::string& BotNames::GetName() {
    // Relies on Range leaving out its upper bound: the 45 names need an index from 0 to 44.
    const int index = GetWorld().GetRandom().Range(0, static_cast<int>(_names.size()));
    return _names[static_cast<size_t>(index)];
}

}  // namespace mr
