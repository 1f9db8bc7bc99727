#include "app/sim/Autoplayer.h"

#include <algorithm>
#include <cmath>

#include "app/sim/TrackAhead.h"
#include "finisher/FightFinisherTrigger.h"
#include "movement/MovementSystem.h"
#include "movement/segments/PathSegment.h"
#include "platform/core/World.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SimulatedAds.h"
#include "platform/trace/TraceWriter.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"
#include "ui/buttons/RewardButton.h"

namespace mr {
namespace {

// Where a drag starts, and how far it may go before the finger is lifted and put down again.
constexpr float DragHomeX = Autoplayer::ScreenWidth * 0.5f;
constexpr float DragY = 600.0f;
constexpr float DragRoom = 420.0f;
// Units of lateral offset per frame a finger drag covers at most.
constexpr float SteerPerFrame = 0.3f;
// Lane candidates across the road.
constexpr int Lanes = 11;
// Frames a button is left alone after a press, so a screen has time to move on.
constexpr int64_t ButtonPause = 40;
// Frames a player who takes ads waits for an offer's ad to load before skipping it.
constexpr int64_t AdWaitFrames = 240;

// Buttons in the order a player looks for them on each screen. Upgrade buttons and the ad
// offers are pressed once per screen visit at most.
struct ButtonRule {
    const char* Name;
    bool RewardedAd;  // shows a rewarded ad: only for policies that take them
    bool Upgrade;     // buys an upgrade: only for policies that buy
    int MaxPresses;   // per level scene; 0: no limit
};
constexpr ButtonRule ButtonOrder[] = {
    {"Health", false, true, 1},         {"Income", false, true, 1},
    {"UnlockButton", true, false, 1},   {"ClaimButton", true, false, 1},
    {"SkipButton", false, false, 0},    {"NextButton", false, false, 0},
    {"RestartButton", false, false, 0}, {"GameStartButton", false, false, 0},
    {"StartButton", false, false, 0},   {"StartControl", false, false, 0},
};

}  // namespace

Autoplayer::Autoplayer(World& world, Policy policy, uint64_t seed)
    : _world(world), _policy(std::move(policy)), _random(seed ^ 0x5eedfaceULL) {
    _state.ScreenSize = Vec2(ScreenWidth, ScreenHeight);
    _state.PointerPosition = Vec2(DragHomeX, DragY);
    _sceneActivated = world.SceneActivated.Connect([this](int, const std::string&) {
        _pressedAt.clear();
        _presses.clear();
        _skipSeenAt.clear();
        _lastTravelled = -1.0f;  // a new runner: not running until it moves
        _sceneRead = false;
        _track.Clear();
    });
}

InputState Autoplayer::Read(int64_t frame) {
    if (_releaseFrame >= 0) {
        if (frame >= _releaseFrame) {
            _state.PointerDown = false;
            _releaseFrame = -1;
        }
        return _state;
    }
    if (!_sceneRead) {
        _sceneRead = true;
        Player* found = _world.FindFirstActive<Player>();
        _player = found;
        _movement = found ? found->GetComponent<MovementSystem>() : nullptr;
        _finisher = _world.FindFirstActive<FightFinisherTrigger>();
        // Each rule's buttons in the scene's order, with their paths (names stay as built).
        _buttons.assign(std::size(ButtonOrder), {});
        for (Button* button : _world.FindAll<Button>(true)) {
            for (size_t rule = 0; rule < std::size(ButtonOrder); ++rule) {
                if (button->GetObject().Name() == ButtonOrder[rule].Name) {
                    _buttons[rule].push_back(
                        {ObjectRef<Button>(button), button->GetObject().Path()});
                }
            }
        }
    }
    Player* player = _player.Get();
    MovementSystem* movement = _movement.Get();
    // Running: the runner went on since the last frame (its speed alone says nothing before
    // the start press).
    const float travelled = movement ? movement->DistanceTravelled() : 0.0f;
    const bool running =
        movement != nullptr && _lastTravelled >= 0.0f && travelled != _lastTravelled;
    _lastTravelled = travelled;
    if (running && _policy.Steers && !player->IsDie()) {
        Steer(*movement, *player, frame);
        return _state;
    }
    if (_state.PointerDown) {
        _state.PointerDown = false;  // a drag ends with the run
        return _state;
    }
    if (AdOnScreen()) {
        return _state;  // an ad covers the screen: nothing to press until it closes
    }
    if (Button* button = ButtonToPress(frame)) {
        _world.Require<TraceWriter>().WriteEvent("autoplayer_press", [&](TraceLine& line) {
            line.Add("button", button->GetObject().Path());
        });
        RectTransform* rect = button->GetComponent<RectTransform>();
        _state.PointerPosition = rect ? rect->ScreenRect().Center() : _state.PointerPosition;
        _state.PointerDown = true;
        _releaseFrame = frame + 2;
        return _state;
    }
    const FightFinisherTrigger* finisher = _finisher.Get();
    const bool fighting = finisher != nullptr && finisher->IsTriggered();
    if (fighting && _policy.TapsPerSecond > 0.0f) {
        Tap(frame);
    }
    return _state;
}

Button* Autoplayer::ButtonToPress(int64_t frame) {
    for (size_t index = 0; index < std::size(ButtonOrder); ++index) {
        const ButtonRule& rule = ButtonOrder[index];
        if ((rule.RewardedAd && !_policy.TakesRewardedAds) ||
            (rule.Upgrade && !_policy.BuysUpgrades)) {
            continue;
        }
        for (const NamedButton& named : _buttons[index]) {
            // The cheap tests first; asking a button whether it is interactable walks its
            // canvas groups up to the root.
            const std::string& path = named.Path;
            auto last = _pressedAt.find(path);
            if (last != _pressedAt.end() && frame - last->second < ButtonPause) {
                continue;
            }
            if (rule.MaxPresses > 0 && _presses[path] >= rule.MaxPresses) {
                continue;
            }
            Button* button = named.Ref.Get();
            if (button == nullptr || !button->IsInteractable()) {
                continue;
            }
            if (WaitsForRewardedAd(*button, frame)) {
                return nullptr;
            }
            _pressedAt[path] = frame;
            ++_presses[path];
            return button;
        }
    }
    return nullptr;
}

bool Autoplayer::AdOnScreen() const {
    AdMediation* ads = _world.Find<AdMediation>();
    const auto* simulated = ads ? dynamic_cast<const SimulatedAds*>(&ads->Sdk()) : nullptr;
    return simulated != nullptr && simulated->IsShowingAd();
}

bool Autoplayer::WaitsForRewardedAd(const Button& skip, int64_t frame) {
    if (!_policy.TakesRewardedAds || skip.GetObject().Name() != "SkipButton") {
        return false;
    }
    // An ad offer beside the skip button: a player who takes ads waits while its ad shows, and
    // a little while for one to load (pressing the offer again), before skipping.
    const Transform* card = skip.GetTransform().Parent();
    for (const Transform* sibling : card ? card->Children() : std::vector<Transform*>{}) {
        const Button* offer = sibling->GetObject().GetComponent<Button>();
        const RewardButton* reward = sibling->GetObject().GetComponent<RewardButton>();
        if (offer == nullptr || offer == &skip || reward == nullptr) {
            continue;
        }
        // An ad of the offer is showing: its reward takes the screen on.
        if (reward->WaitingReward()) {
            return true;
        }
        const std::string path = skip.GetObject().Path();
        auto [since, first] = _skipSeenAt.emplace(path, frame);
        return frame - since->second < AdWaitFrames;
    }
    return false;
}

void Autoplayer::Steer(MovementSystem& movement, Player& player, int64_t frame) {
    if (frame % _policy.DecisionFrames == 0) {
        _targetOffset = ChooseLane(movement, player);
    }
    const float gap = _targetOffset - movement.Offset();
    if (std::abs(gap) < 0.05f) {
        return;  // the finger rests where it is
    }
    if (_state.PointerDown && std::abs(_state.PointerPosition.x - DragHomeX) > DragRoom) {
        _state.PointerDown = false;  // out of room: lift the finger, put it down again next
        return;
    }
    if (!_state.PointerDown) {
        // The finger goes down at home; the drag counts from the next frame on.
        _state.PointerPosition = Vec2(DragHomeX, DragY);
        _state.PointerDown = true;
        return;
    }
    const float step = std::clamp(gap, -SteerPerFrame, SteerPerFrame);
    // MouseInput turns a pixel of drag into `_sensitivity` units (0.01 in every scene).
    _state.PointerPosition.x += step / 0.01f;
}

float Autoplayer::ChooseLane(MovementSystem& movement, Player& player) {
    PathSegment* segment = movement.CurrentRoad();
    if (segment == nullptr) {
        return movement.Offset();
    }
    const float limit = std::max(0.0f, segment->Width() - movement.Options().BorderOffset());
    if (_policy.MistakeChance > 0.0f && _random.Value() < _policy.MistakeChance) {
        return _random.Range(-limit, limit);
    }
    std::vector<TrackThing> ahead =
        ReadTrackAhead(_world, _track, *segment, player, _policy.LookAhead);
    // The monster's body is about a unit wide: a thing is met when the lane passes within it.
    constexpr float BodyHalfWidth = 0.5f;
    float best = movement.Offset();
    float bestScore = -1e9f;
    for (int i = 0; i < Lanes; ++i) {
        const float lane = -limit + 2.0f * limit * static_cast<float>(i) / (Lanes - 1);
        float score = -0.05f * std::abs(lane - movement.Offset());
        for (const TrackThing& thing : ahead) {
            const float reach = thing.CentreOnly ? 0.0f : BodyHalfWidth;
            if (lane + reach > thing.Left && lane - reach < thing.Right) {
                score += thing.Value / (1.0f + std::max(0.0f, thing.Ahead) / 15.0f);
            }
        }
        if (score > bestScore) {
            bestScore = score;
            best = lane;
        }
    }
    return best;
}

void Autoplayer::Tap(int64_t frame) {
    if (frame < _nextTapFrame) {
        return;
    }
    _state.PointerPosition = Vec2(ScreenWidth * 0.5f, ScreenHeight * 0.4f);
    _state.PointerDown = true;
    _releaseFrame = frame + 1;
    // Taps come at the policy's rate with a little human unevenness.
    const float gap = 60.0f / _policy.TapsPerSecond * _random.Range(0.8f, 1.2f);
    _nextTapFrame = frame + std::max<int64_t>(2, static_cast<int64_t>(gap));
}

}  // namespace mr
