#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/boot/GameLayers.h"
#include "movement/MovementScenes.h"
#include "movement/input/MouseInput.h"
#include "movement/input/PlayerMove.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/IInputSource.h"
#include "platform/input/Input.h"
#include "platform/serialization/JsonFields.h"
#include "player/Player.h"
#include "player/animation/AnimatorStateReporter.h"
#include "player/animation/MonsterAnimator.h"
#include "player/monsters/Evolution.h"
#include "player/monsters/MonsterKinds.h"
#include "player/monsters/MonsterScale.h"
#include "services/haptics/Haptic.h"

namespace mr::test {

// The pointer as a test sets it, read by the world's input every frame.
class PointerSource : public IInputSource {
public:
    InputState State;
    InputState Read(int64_t) override { return State; }
};

// Sets scene fields of a component the way a scene file does (no references).
inline void SetFields(Component& component, const Json& fields) {
    LoadContext context;
    LoadFields(component, fields, context);
}

// A monster body of kind T under `parent`, with the game's monster state machine.
template <class T>
T* AddBody(World& world, SceneObject& parent, const std::string& name,
           std::shared_ptr<Evolution> evolution, bool active) {
    SceneObject* object = world.CreateObject(name, &parent);
    object->SetActive(false);
    object->AddComponent<Animator>()->SetController(AnimatorController::Load("Monster"));
    object->AddComponent<AnimatorStateReporter>();
    object->AddComponent<MonsterAnimator>();
    object->AddComponent<MonsterScale>();
    T* body = object->AddComponent<T>();
    body->SetEvolution(std::move(evolution));
    object->SetActive(active);
    return body;
}

// The player's runner built in code: a straight road of 100 units with a lane limit of 2
// (half-width 2.5, border 0.5), the runner with its movement, steering and player, a main
// camera, the start monster `Boy` and one chain small -> middle -> big whose small body falls
// back to the start form. The runner is activated only once everything is set, as a scene
// would be; the first frame has not run yet.
struct PlayerRig {
    explicit PlayerRig(int startHealth = 15) {
        pointer = new PointerSource();
        world.Require<Input>().SetSource(std::unique_ptr<IInputSource>(pointer));
        road = AddRoad(world, "Road", Straight(Vec3(0.0f), 100.0f), 2.5f, false);
        camera = world.CreateObject("MainCamera")->AddComponent<VirtualCamera>();
        camera->SetFollowOffset(Vec3(0.0f, 5.0f, -10.0f));

        runner = world.CreateObject("Runner");
        runner->SetActive(false);
        movement = runner->AddComponent<MovementSystem>();
        movement->Options() = MovementOptions(8.0f, 10.0f, 0.5f);
        input = runner->AddComponent<MouseInput>();
        player = runner->AddComponent<Player>();
        move = runner->AddComponent<PlayerMove>();
        runner->AddComponent<Haptic>();
        SetFields(*player, {{"_startHealth", startHealth}});

        boy = AddBody<Boy>(world, *runner, "Boy", Make(StartValues()), true);
        small = AddBody<AhrimanSmall>(world, *runner, "AhrimanSmall", Make(SmallValues()), false);
        middle = AddBody<AhrimanMidle>(world, *runner, "AhrimanMidle", Make(MiddleValues()), false);
        bigBody = AddBody<AhrimanBig>(world, *runner, "AhrimanBig", Make(BigValues()), false);
        small->SetBackMonster(boy);
        small->SetNextMonster(middle);
        middle->SetBackMonster(small);
        middle->SetNextMonster(bigBody);
        bigBody->SetBackMonster(middle);
        boy->SetNextMonster(small);
        player->SetRig(boy, {small}, camera);
        runner->SetActive(true);
        movement->Init(*road);
    }

    static std::shared_ptr<Evolution> Make(const Evolution::Values& values) {
        return std::make_shared<Evolution>(values);
    }
    // An evolution's health band, speed and field of view; the rest at their defaults.
    static Evolution::Values Band(int back, int next, float speed = 8.0f, float fov = 60.0f) {
        Evolution::Values v;
        v.CountHealthToBackEvolution = back;
        v.CountHealthToNextEvolution = next;
        v.MoveSpeed = speed;
        v.Fov = fov;
        return v;
    }
    static Evolution::Values StartValues() { return Band(0, 20); }
    static Evolution::Values SmallValues() { return Band(10, 20); }
    static Evolution::Values MiddleValues() { return Band(15, 30, 9.0f, 65.0f); }
    static Evolution::Values BigValues() { return Band(25, 40, 10.0f, 70.0f); }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.Frame(Frame60);
        }
    }
    void Pointer(float x, bool down) {
        pointer->State.PointerPosition = Vec2(x, 500.0f);
        pointer->State.PointerDown = down;
    }

    World world{GameWorldOptions(nullptr, 0)};
    PointerSource* pointer = nullptr;  // owned by the world's input
    RoadSegment* road = nullptr;
    VirtualCamera* camera = nullptr;
    SceneObject* runner = nullptr;
    MovementSystem* movement = nullptr;
    MouseInput* input = nullptr;
    Player* player = nullptr;
    PlayerMove* move = nullptr;
    Boy* boy = nullptr;
    AhrimanSmall* small = nullptr;
    AhrimanMidle* middle = nullptr;
    AhrimanBig* bigBody = nullptr;
};

}  // namespace mr::test
