/*
 * Pairs the child gates with the authored monster list by position, so the order in which the
 * gates are collected decides who gets which. Surplus monsters are ignored.
 */
#include "track/gates/GatesSetter.h"

#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/monsters/Monster.h"
#include "track/gates/Gate.h"

namespace mr {

MR_REGISTER_COMPONENT(GatesSetter);

void GatesSetter::Fields(FieldVisitor& v) {
    v("monster", monster);
}

void GatesSetter::Start() {
    _gates.clear();
    for (Gate* gate : GetObject().GetComponentsInChildren<Gate>()) {
        _gates.emplace_back(gate);
    }
    // Compared before the loop, so a short list fills no gate at all.
    if (monster.size() < _gates.size()) {
        throw std::invalid_argument(ErrorText(" has ") + std::to_string(monster.size()) +
                                    " monsters for " + std::to_string(_gates.size()) + " gates");
    }
    for (size_t i = 0; i < _gates.size(); ++i) {
        Monster* given = monster[i].Get();
        // An empty slot is found only on reaching it; gates before it are already filled by then.
        if (given == nullptr) {
            throw std::invalid_argument(ErrorText(": monster ") + std::to_string(i) +
                                        " is missing");
        }
        _gates[i]->Initialize(*given);
    }
}

}  // namespace mr
