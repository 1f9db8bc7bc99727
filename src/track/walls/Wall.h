#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/math/MathTypes.h"

namespace mr {

class Block;
class DestroyedBlock;
class BoxCollider;
class ScoreDisplay;
class Template;

// A wall across the track, built at run time as a stack of coloured blocks with a health
// display above the top one. Every hit takes health off; each time the damage since the last
// break reaches the health per block, the lowest remaining block breaks into debris.
// The wall rebuilds itself whenever its start settings change while it is active, keeping
// its present health. Templates `_prefab` (a Block on its root), `_destroyedBlock` (a
// DestroyedBlock on its root) and `_canvas` (a ScoreDisplay within) are set in the scene.
class Wall : public Component {
    MR_COMPONENT(Wall)

public:
    // Raised with the present health after every hit.
    Event<int> ChangeHealthWall;

    // One hit: at most one block breaks, however large the damage.
    void TakeDamage(int damage);
    // Hides the wall.
    void Die();
    // Bursts every block, broken ones too, into debris turned at random.
    void Destroy();

    float Health() const { return static_cast<float>(_startHealth); }
    float CurrentHealth() const { return static_cast<float>(_currentHealth); }
    Block* CurrentBlock() const;
    const std::vector<ObjectRef<Block>>& Blocks() const { return _blocks; }
    float StepDestroyBlock() const { return _stepDestroyBlock; }
    mr::ScoreDisplay* ScoreDisplay() const;

    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool SettingsChanged() const;
    void Rebuild();
    void BuildStack();
    void AddBlock();
    void AddDisplay();
    // The debris of `block` at its place, with `rotation`, coloured as the block.
    mr::DestroyedBlock* MakeDebris(Block& block, const Quat& rotation);
    void DestroyNextBlock(Block& block);
    void PickEditSettings();
    const Template& Required(const std::shared_ptr<const Template>& source,
                             const char* field) const;

    int _startCountBlocks = 0;
    std::shared_ptr<const Template> _prefab;
    std::shared_ptr<const Template> _destroyedBlock;
    Color _startColor;
    Color _startColorDisplayHealth;
    int _startHealth = 0;
    std::shared_ptr<const Template> _canvas;
    float _canvasIndent = 0.5f;
    bool _isEdit = false;
    Color _currentColorDisplayHealth;
    ObjectRef<mr::ScoreDisplay> _scoreDisplay;
    int _currentCountBlocks = 0;
    Color _currentColor;
    float _stepDestroyBlock = 0.0f;
    ObjectRef<BoxCollider> _boxCollider;
    float H = 0.0f;
    float S = 0.0f;
    float V = 0.0f;
    Vec3 _spawnPosition{0.0f};
    std::vector<ObjectRef<Block>> _blocks;
    int _currentHealth = 0;
    ObjectRef<Block> _currentBlock;
};

}  // namespace mr
