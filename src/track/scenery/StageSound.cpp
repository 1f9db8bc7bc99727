/*
 * Turns game events into sound cues. With an output present, Start begins the stage loop,
 * subscribes to the world's and the level's events and takes a first look for hit and button
 * sources. Update then passes on the saved sound setting and repeats that look at intervals.
 * `_listening` holds Update back until Start has got past its output check, and `_hooked`
 * remembers the sources already connected.
 */
#include "track/scenery/StageSound.h"

#include <algorithm>

#include "frame/events/GameplayEvents.h"
#include "frame/level/Level.h"
#include "frame/save/GameData.h"
#include "frame/save/IProgressService.h"
#include "frame/services/Services.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "player/animation/AnimationHit.h"
#include "player/monsters/Monster.h"
#include "services/sound/SoundService.h"
#include "track/scenery/StageScenery.h"

namespace mr {

MR_REGISTER_COMPONENT(StageSound);

namespace {

// A new source may stay silent for about this long; a shorter interval searches the whole world
// more often.
constexpr float LookInterval = 0.5f;

}  // namespace

void StageSound::Start() {
    SoundService& sound = GetWorld().Require<SoundService>();
    if (!sound.HasOutput()) {
        return;
    }
    _listening = true;
    const auto* scenery = GetComponent<StageScenery>();
    sound.PlayStageLoop(scenery != nullptr ? scenery->Stage() : 0);

    // Builds the handler for one cue. It accepts and ignores whatever arguments an event passes,
    // so one form fits events of different signatures.
    auto play = [this](SoundCue cue) {
        return [this, cue](auto&&...) { GetWorld().Require<SoundService>().Play(cue); };
    };
    GameplayEvents& events = GetWorld().Require<GameplayEvents>();
    _subscriptions += events.CoinTaken.Connect(this, play(SoundCue::Coin));
    _subscriptions += events.GatePassed.Connect(this, play(SoundCue::Gate));
    _subscriptions += events.WallHit.Connect(this, play(SoundCue::WallHit));
    _subscriptions += events.WallBroken.Connect(this, play(SoundCue::WallBreak));
    _subscriptions += events.RageStarted.Connect(this, play(SoundCue::Rage));
    if (Level* level = GetWorld().FindFirstActive<Level>()) {
        _subscriptions += level->LevelWon.Connect(this, play(SoundCue::Won));
        _subscriptions += level->LevelLost.Connect(this, play(SoundCue::Lost));
    }
    HookNewSources();
}

void StageSound::OnDisable() {
    // The connections and the hooked list are cleared together: a list kept alone would make
    // HookNewSources skip sources that no longer sound.
    _subscriptions.Clear();
    _hooked.clear();
    _listening = false;
}

void StageSound::Update() {
    if (!_listening) {
        return;
    }
    SoundService& sound = GetWorld().Require<SoundService>();
    // Without the service or its data the sound keeps the state it had.
    if (auto progress = Services::Container().Single<IProgressService>()) {
        if (auto data = progress->GameData()) {
            sound.SetActive(data->Settings.SoundActive);
        }
    }
    if (GetWorld().GetTime().Now() >= _nextLook) {
        HookNewSources();
    }
}

void StageSound::HookNewSources() {
    _nextLook = GetWorld().GetTime().Now() + LookInterval;
    // Entries whose component is gone are dropped first, so the list does not grow with every
    // source that ever existed.
    std::erase_if(_hooked, [](const ObjectRef<Component>& c) { return c.Get() == nullptr; });
    auto hooked = [this](const Component* c) {
        return std::any_of(_hooked.begin(), _hooked.end(),
                           [c](const ObjectRef<Component>& h) { return h.Get() == c; });
    };
    for (AnimationHit* hit : GetWorld().FindAll<AnimationHit>(true)) {
        if (hooked(hit)) {
            continue;
        }
        // The runner's bodies land punches; anything else punching hits the runner.
        const SoundCue cue =
            hit->GetComponent<Monster>() != nullptr ? SoundCue::PunchGiven : SoundCue::PunchTaken;
        _subscriptions += hit->AnyHit.Connect(
            this, [this, cue] { GetWorld().Require<SoundService>().Play(cue); });
        // Without this entry the next look would connect the same source again, and each hit would
        // play its cue twice.
        _hooked.emplace_back(hit);
    }
    for (Button* button : GetWorld().FindAll<Button>(true)) {
        if (hooked(button)) {
            continue;
        }
        _subscriptions += button->OnClick.Connect(
            this, [this] { GetWorld().Require<SoundService>().Play(SoundCue::Button); });
        _hooked.emplace_back(button);
    }
}

}  // namespace mr
