/*
 * Turns trace lines into sentences and counts, written to the stream given at construction. Line
 * reads the first word and picks a path: a scene line is told at once, a t line replaces the
 * stored sample, and an e line goes to Event with its parsed keys. Event prints through Say, which
 * puts the time in front, or only raises a counter. Finish reads the counters, flags and last
 * sample, so it belongs after the last Line call.
 */
#include "app/Narrator.h"

#include <fmt/format.h>

#include <sstream>
#include <vector>

namespace mr {
namespace {

constexpr int FramesPerSecond = 60;

// "key=value" pairs of a trace line; quoted values may hold spaces (see TraceLine).
std::map<std::string, std::string> KeysOf(std::istringstream& in) {
    std::map<std::string, std::string> keys;
    std::string rest;
    std::getline(in, rest);
    size_t at = 0;
    while (at < rest.size()) {
        // Skips the space left after the words already read and those between pairs; otherwise the
        // next key would begin with a space and Key would not find it.
        while (at < rest.size() && rest[at] == ' ') {
            ++at;
        }
        size_t equals = rest.find('=', at);
        if (equals == std::string::npos) {
            break;
        }
        std::string key = rest.substr(at, equals - at);
        std::string value;
        at = equals + 1;
        if (at < rest.size() && rest[at] == '"') {
            for (++at; at < rest.size() && rest[at] != '"'; ++at) {
                // A backslash makes the next character literal, so \" adds a quote to the value
                // instead of ending it.
                if (rest[at] == '\\' && at + 1 < rest.size()) {
                    ++at;
                }
                value += rest[at];
            }
            // Steps past the closing quote. Without one the index ends beyond the size, which the
            // outer loop's test also takes as the end.
            ++at;
        } else {
            size_t end = rest.find(' ', at);
            value = rest.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? rest.size() : end;
        }
        keys[key] = value;
    }
    return keys;
}

std::string Key(const std::map<std::string, std::string>& keys, const std::string& key) {
    auto it = keys.find(key);
    // A missing key shows as a question mark, so the sentence is still told.
    return it == keys.end() ? "?" : it->second;
}

}  // namespace

void Narrator::Say(int frame, const std::string& text) {
    // Whole seconds, rounded down: frame 4530 is 75 seconds and prints as 1:15, frame 59 still as
    // 0:00.
    const int seconds = frame / FramesPerSecond;
    _out << fmt::format("{}:{:02}  {}\n", seconds / 60, seconds % 60, text);
}

void Narrator::Line(const std::string& line) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "scene") {
        int index = 0;
        std::string name;
        in >> index >> name;
        if (index == 0) {
            _out << "The game boots and loads your saved level.\n";
        } else if (index > 0) {
            _out << fmt::format(
                "Level {} begins ({}). The monster runs by itself; the script "
                "taps to start and drags to steer.\n",
                index, name);
        }
        // Leaves before the frame is read, because a scene line's second word is the index and not
        // a frame.
        return;
    }
    int frame = 0;
    in >> frame;
    if (kind == "t") {
        _lastSample = KeysOf(in);
    } else if (kind == "e") {
        std::string name;
        in >> name;
        Event(frame, name, KeysOf(in));
    }
}

void Narrator::Event(int frame, const std::string& name,
                     const std::map<std::string, std::string>& keys) {
    if (name == "gate") {
        ++_gates;
        Say(frame, "Through a gate: your monster becomes a " + Key(keys, "monster") + ".");
    } else if (name == "monster_changed" && _gates == 0) {
        // Told only until the first gate; from then on the gate sentence above names the new
        // monster.
        Say(frame, "You are a " + Key(keys, "monster") + ".");
    } else if (name == "wall_hit") {
        ++_wallHits;
    } else if (name == "wall_broken") {
        ++_wallsBroken;
    } else if (name == "coin") {
        ++_coins;
    } else if (name == "stickman") {
        ++_stickmen;
    } else if (name == "rage_on") {
        Say(frame, "RAGE! Smashing things filled the meter: whole walls burst now.");
    } else if (name == "rage_off") {
        Say(frame, "The rage is over.");
    } else if (name == "death") {
        _dead = true;
        Say(frame, "Your monster ran out of health and fell.");
    } else if (name == "finisher") {
        Say(frame, "The end of the track: the boss waits. Tap to fight!");
    } else if (name == "fight_start") {
        // The hits are counted per fight, while the punches taken add up over the whole run.
        _bossHits = 0;
        Say(frame,
            fmt::format("The fight begins: {} with {} health; each of your punches takes {}.",
                        Key(keys, "boss"), Key(keys, "health"), Key(keys, "damage")));
    } else if (name == "boss_hit") {
        ++_bossHits;
    } else if (name == "player_hit") {
        ++_punchesTaken;
    } else if (name == "boss_defeated") {
        Say(frame, fmt::format("The boss is beaten after {} punches and flies through the money "
                               "walls.",
                               _bossHits));
    } else if (name == "boss_rest") {
        Say(frame, "It comes to rest at the x" + Key(keys, "multiplier") + " wall.");
    } else if (name == "level_won") {
        _won = true;
        Say(frame, "Level won! Score " + Key(keys, "score") + ".");
    } else if (name == "level_lost") {
        _lost = true;
        Say(frame, "Level lost: it starts again.");
    } else if (name == "reward") {
        Say(frame,
            fmt::format("Reward: {} money (x{}).", Key(keys, "amount"), Key(keys, "factor")));
    } else if (name == "unlock") {
        Say(frame, "A new monster joins you: the " + Key(keys, "monster") + ".");
    }
}

void Narrator::Finish() {
    _out << fmt::format(
        "On the way: {} gates, {} wall hits, {} walls broken, {} coins, {} stickmen trampled.\n",
        _gates, _wallHits, _wallsBroken, _coins, _stickmen);
    // Without a sample the sentence is left out rather than filled with question marks.
    if (!_lastSample.empty()) {
        _out << fmt::format("At the end: health {}, money {}, distance run {}.\n",
                            Key(_lastSample, "health"), Key(_lastSample, "money"),
                            Key(_lastSample, "distance"));
    }
    if (_punchesTaken > 0) {
        _out << fmt::format("The boss landed {} punches on you.\n", _punchesTaken);
    }
    // A win or a loss was already told by Event. The death flag matters only here, to choose the
    // sentence for an undecided run.
    if (!_won && !_lost) {
        _out << (_dead ? "The run ended with the monster down.\n"
                       : "The run ended before the level was decided.\n");
    }
}

}  // namespace mr
