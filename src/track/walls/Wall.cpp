/*
 * Builds a stack of blocks under its own object and breaks it from the bottom up as damage
 * arrives. Update compares the start settings with the copies last built from; when they differ,
 * Rebuild clears the children and BuildStack places new blocks and the display. TakeDamage lowers
 * the health, reports it, hides the wall at 0 or below and turns a block into debris once enough
 * damage has gathered. Start has to run before the first Update, because the build divides the
 * health taken there by the block count.
 */
#include "track/walls/Wall.h"

#include <stdexcept>
#include <string>

#include "frame/events/GameplayEvents.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/Image.h"
#include "track/walls/Block.h"
#include "track/walls/DestroyedBlock.h"
#include "track/walls/HsvColor.h"
#include "track/walls/ScoreDisplay.h"

namespace mr {

MR_REGISTER_COMPONENT(Wall);

namespace {

// Each block sits this much lower than its own height above the one below, so the stack
// overlaps a little.
constexpr float BlockOverlap = 0.55f;
// Each block is this much further back on the hue circle than the one below it.
constexpr float HueStep = 0.015f;
// Debris appears above and ahead of its block.
const Vec3 DebrisOffset{0.0f, 1.5f, 1.0f};

// One preset. When Health and OtherHealth differ, one of the two is drawn at random; Stack colours
// the blocks and Display the image behind the health. The row for n blocks sits at index n - 2.
struct EditRow {
    int Blocks;
    int Health;
    int OtherHealth;
    Color Stack;
    Color Display;
};

// The level designer's presets, by block count.
constexpr EditRow EditRows[] = {
    {2, 2, 2, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}},
    {3, 3, 3, {0.1f, 1.0f, 0.0f, 1.0f}, {0.65f, 1.0f, 0.0f, 1.0f}},
    {4, 5, 5, {0.75f, 1.0f, 0.0f, 1.0f}, {0.8f, 1.0f, 0.0f, 1.0f}},
    {5, 7, 7, {1.0f, 0.4f, 0.0f, 1.0f}, {1.0f, 0.3f, 0.0f, 1.0f}},
    {6, 9, 9, {1.0f, 0.4f, 0.0f, 1.0f}, {1.0f, 0.3f, 0.0f, 1.0f}},
    {7, 11, 11, {1.0f, 0.2f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}},
    {8, 13, 14, {1.0f, 0.0f, 0.4f, 1.0f}, {1.0f, 0.0f, 0.9f, 1.0f}},
};

}  // namespace

void Wall::Fields(FieldVisitor& v) {
    v("_startCountBlocks", _startCountBlocks);
    v("_prefab", _prefab);
    v("_destroyedBlock", _destroyedBlock);
    v("_startColor", _startColor);
    v("_startColorDisplayHealth", _startColorDisplayHealth);
    v("_startHealth", _startHealth);
    v("_canvas", _canvas);
    v("_canvasIndent", _canvasIndent);
    v("_isEdit", _isEdit);
}

Block* Wall::CurrentBlock() const {
    return _currentBlock.Get();
}

// Inside the class the plain name means this method, so the type has to be written with mr::.
mr::ScoreDisplay* Wall::ScoreDisplay() const {
    return _scoreDisplay.Get();
}

// The health is copied here once. Rebuild does not copy it again, which is how a damaged wall
// keeps its health through a change of settings.
void Wall::Start() {
    if (_startCountBlocks < 0) {
        throw std::invalid_argument(ErrorText(" has a negative _startCountBlocks: ") +
                                    std::to_string(_startCountBlocks));
    }
    _boxCollider = GetComponent<BoxCollider>();
    _currentHealth = _startHealth;
    _spawnPosition = GetTransform().Position();
}

void Wall::Update() {
    if (SettingsChanged()) {
        Rebuild();
    }
    if (_isEdit) {
        PickEditSettings();
    }
}

// The block count last built starts at 0, so a wall with a positive count differs on its first
// update and gets built. A change of _startHealth alone does not count as a change.
bool Wall::SettingsChanged() const {
    return _currentCountBlocks != _startCountBlocks || !(_currentColor == _startColor) ||
           !(_currentColorDisplayHealth == _startColorDisplayHealth);
}

// The settings are copied first so that the next update finds no difference. H goes back to the
// start colour's hue because AddBlock moves it with each block.
void Wall::Rebuild() {
    _currentColorDisplayHealth = _startColorDisplayHealth;
    _currentColor = _startColor;
    const Hsv hsv = ToHsv(_startColor);
    H = hsv.H;
    S = hsv.S;
    V = hsv.V;
    _currentCountBlocks = _startCountBlocks;

    // The old stack goes at once: detached now, freed at the end of the frame.
    const std::vector<Transform*> children = GetTransform().Children();
    // The loop walks a copy of the child list, so taking objects out of the wall cannot disturb
    // it.
    for (Transform* child : children) {
        SceneObject& object = child->GetObject();
        object.SetActive(false);
        GetWorld().Destroy(&object);
    }
    _blocks.clear();
    _currentBlock = nullptr;
    _scoreDisplay = nullptr;
    _spawnPosition = GetTransform().Position();
    BuildStack();
}

void Wall::BuildStack() {
    for (int i = 0; i < _currentCountBlocks; ++i) {
        AddBlock();
        // This is a whole-number division, and the pass for the last block decides the result:
        // health 5 with 4 blocks gives 5, 2, 1 and finally 1. With less health than blocks the
        // step is 0, so even a hit of 1 breaks a block.
        _stepDestroyBlock = static_cast<float>(_currentHealth / static_cast<int>(_blocks.size()));
    }
    // AddDisplay uses the top block without a check, so it may only run when at least one block
    // was built.
    if (_startCountBlocks > 0) {
        AddDisplay();
        if (BoxCollider* box = _boxCollider.Get()) {
            Vec3 center = box->Center();
            center.y = 1.0f;
            box->SetCenter(center);
        }
    }
    _currentColor = _startColor;
}

void Wall::AddBlock() {
    SceneObject* object = GetWorld().Instantiate(Required(_prefab, "_prefab"), &GetObject());
    Transform& placed = object->GetTransform();
    placed.SetPosition(_spawnPosition);
    placed.SetRotation(GetTransform().Rotation());
    Block* block = object->GetComponent<Block>();
    if (block == nullptr) {
        throw std::invalid_argument(ErrorText(": the _prefab template has no Block on its root"));
    }
    _currentBlock = block;
    _blocks.emplace_back(block);

    // The step is added before the block gets its final place, so the lowest block already stands
    // one step above the wall. At a height scale of 1 the blocks sit 0.45, 0.9 and 1.35 up.
    // _spawnPosition ends as the top block's position, which AddDisplay builds on.
    _spawnPosition = placed.Position() + Vec3(0.0f, placed.LocalScale().y - BlockOverlap, 0.0f);
    placed.SetPosition(_spawnPosition);

    // The hue moves before it is used, so even the lowest block differs from the start colour. A
    // hue of 0.01 becomes -0.005 and wraps to 0.995.
    H -= HueStep;
    if (H < 0.0f) {
        H += 1.0f;
    }
    block->SetColor(FromHsv({H, S, V}));
}

void Wall::AddDisplay() {
    Block* top = _currentBlock.Get();
    // As a child of the top block the display is hidden along with it, and it goes with the stack
    // on a rebuild.
    SceneObject* canvas = GetWorld().Instantiate(Required(_canvas, "_canvas"), &top->GetObject());
    canvas->GetTransform().SetPosition(_spawnPosition + Vec3(0.0f, _canvasIndent, 0.0f));
    canvas->GetTransform().SetRotation(GetTransform().Rotation());
    mr::ScoreDisplay* display = canvas->GetComponentInChildren<mr::ScoreDisplay>(true);
    if (display == nullptr) {
        throw std::invalid_argument(ErrorText(": the _canvas template has no ScoreDisplay"));
    }
    _scoreDisplay = display;
    display->SetWall(*this, _startColor);
    if (Image* image = display->GetComponentInChildren<Image>(true)) {
        image->SetColor(_currentColorDisplayHealth);
    }
}

// The order matters: the hit is announced before Die hides the object, so the last hit is still
// reported. That hit can also break a block, and it still raises ChangeHealthWall.
void Wall::TakeDamage(int damage) {
    _currentHealth -= damage;
    // A hidden wall (a group burst reaching a wall already down) takes no hit worth seeing.
    if (GetObject().ActiveSelf()) {
        GetWorld().Require<GameplayEvents>().WallHit.Raise(_currentHealth);
    }
    // By the health after the hit; at 0 health the progress goes to infinity, which the
    // display's gradient holds at green. A hit of 0 on a wall at 0 (a group burst of a wall
    // already down) adds nothing rather than an undefined 0 / 0.
    mr::ScoreDisplay* display = _scoreDisplay.Get();
    // The weight of a hit grows as the health falls. From health 5, hits of 1 add 1/4, 1/3 and
    // 1/2, so the progress reads 0.25, 0.58 and 1.08, past the green end after three hits.
    if (display != nullptr && (damage != 0 || _currentHealth != 0)) {
        display->SetColor(static_cast<float>(damage) / static_cast<float>(_currentHealth));
    }
    if (_currentHealth <= 0) {
        Die();
    }
    // _startHealth serves as the health at the last break. With a step of 2 and health 6, the
    // first hit of 1 leaves the difference at 1; the second makes it 2, breaks a block and moves
    // the mark to 4.
    if (_stepDestroyBlock <= static_cast<float>(_startHealth - _currentHealth)) {
        for (const ObjectRef<Block>& entry : _blocks) {
            Block* block = entry.Get();
            if (block != nullptr && block->GetObject().ActiveSelf()) {
                DestroyNextBlock(*block);
                break;
            }
        }
        _startHealth = _currentHealth;
    }
    ChangeHealthWall.Raise(_currentHealth);
}

void Wall::Die() {
    // The check comes before the object is hidden, so further hits on a wall already down do not
    // raise WallBroken again.
    if (GetObject().ActiveSelf()) {
        GetWorld().Require<GameplayEvents>().WallBroken.Raise();
    }
    GetObject().SetActive(false);
}

mr::DestroyedBlock* Wall::MakeDebris(Block& block, const Quat& rotation) {
    // The debris gets no parent, so neither hiding the wall nor clearing its children on a rebuild
    // takes it along. The offset is added as it stands, not turned with the wall.
    SceneObject* object = GetWorld().Instantiate(Required(_destroyedBlock, "_destroyedBlock"));
    object->GetTransform().SetPosition(block.GetTransform().Position() + DebrisOffset);
    object->GetTransform().SetRotation(rotation);
    mr::DestroyedBlock* debris = object->GetComponent<mr::DestroyedBlock>();
    if (debris == nullptr) {
        throw std::invalid_argument(
            ErrorText(": the _destroyedBlock template has no DestroyedBlock "
                      "on its root"));
    }
    debris->SetColor(block.GetColor());
    block.SetDestroyedBlock(debris);
    return debris;
}

void Wall::DestroyNextBlock(Block& block) {
    MakeDebris(block, QuatIdentity);
    block.GetObject().SetActive(false);
}

void Wall::Destroy() {
    Random& random = GetWorld().GetRandom();
    for (const ObjectRef<Block>& entry : _blocks) {
        Block* block = entry.Get();
        if (block == nullptr) {
            continue;
        }
        // Three separate statements fix the order of the draws; as arguments of one call their
        // order would be up to the compiler.
        const float x = static_cast<float>(random.Range(0, 360));
        const float y = static_cast<float>(random.Range(0, 360));
        const float z = static_cast<float>(random.Range(0, 360));
        // MakeDebris hands the debris to the block, so it has to come before Collapse.
        MakeDebris(*block, Rotation::FromEuler(Vec3(x, y, z)));
        block->Collapse();
    }
}

void Wall::PickEditSettings() {
    // The draw has to stay within 2 to 8 to hit one of the seven rows. Update calls this after its
    // check for changes, so a picked preset is built on the next update.
    const EditRow& row = EditRows[GetWorld().GetRandom().Range(2, 9) - 2];
    _startCountBlocks = row.Blocks;
    _startHealth = row.Health == row.OtherHealth
                       ? row.Health
                       : (GetWorld().GetRandom().Range(0, 2) == 0 ? row.Health : row.OtherHealth);
    _startColor = row.Stack;
    _startColorDisplayHealth = row.Display;
}

const Template& Wall::Required(const std::shared_ptr<const Template>& source,
                               const char* field) const {
    if (!source) {
        throw std::invalid_argument(ErrorText(" has no ") + field);
    }
    return *source;
}

}  // namespace mr
