#pragma once

#include <map>
#include <ostream>
#include <string>

namespace mr {

// Tells a headless run in a player's words: it reads the run's own lines ("scene ...",
// trace samples and events) and writes what happened with the time of the run
// ("0:04  Through a gate: now a Bull."), then a summary at the end. For a newcomer who runs
// the game without a display.
class Narrator {
public:
    explicit Narrator(std::ostream& out) : _out(out) {}

    // One line of the run, without its newline.
    void Line(const std::string& line);
    // The summary after the last frame.
    void Finish();

private:
    void Event(int frame, const std::string& name, const std::map<std::string, std::string>& keys);
    void Say(int frame, const std::string& text);

    std::ostream& _out;
    std::map<std::string, std::string> _lastSample;
    int _coins = 0;
    int _wallsBroken = 0;
    int _wallHits = 0;
    int _stickmen = 0;
    int _gates = 0;
    int _bossHits = 0;
    int _punchesTaken = 0;
    bool _dead = false;
    bool _won = false;
    bool _lost = false;
};

}  // namespace mr
