/*
 * Keeps an optional unique name and a 32-bit contact mask for each of the 32 layers. Names have to
 * be given before pairs can be switched off, because switching goes by name through a linear
 * search. Queries by number pass one range check that throws before an array is indexed. A switch
 * clears a bit in both masks, so the table stays symmetric.
 */
#include "platform/physics/PhysicsLayers.h"

#include <stdexcept>

namespace mr {

namespace {

int Checked(int layer) {
    if (layer < 0 || layer >= PhysicsLayers::Count) {
        throw std::out_of_range("layer must be 0 to 31: " + std::to_string(layer));
    }
    return layer;
}

}  // namespace

PhysicsLayers::PhysicsLayers() {
    _masks.fill(~0u);
}

PhysicsLayers& PhysicsLayers::Name(int layer, std::string name) {
    Checked(layer);
    if (name.empty()) {
        throw std::invalid_argument("a physics layer name must not be empty (layer " +
                                    std::to_string(layer) + ")");
    }
    if (!_names[layer].empty()) {
        throw std::invalid_argument("physics layer " + std::to_string(layer) +
                                    " is named already: \"" + _names[layer] + "\"");
    }
    // The layer's own name is still empty here, so the loop cannot match it by mistake.
    for (int other = 0; other < Count; ++other) {
        if (_names[other] == name) {
            throw std::invalid_argument("physics layer name \"" + name + "\" is given to layer " +
                                        std::to_string(other) + " already");
        }
    }
    _names[layer] = std::move(name);
    return *this;
}

PhysicsLayers& PhysicsLayers::Ignore(std::string_view a, std::string_view b) {
    const int x = LayerOf(a);
    const int y = LayerOf(b);
    // For layers 3 and 5 this clears bit 5 of mask 3, then bit 3 of mask 5.
    _masks[x] &= ~(1u << y);
    _masks[y] &= ~(1u << x);
    return *this;
}

int PhysicsLayers::LayerOf(std::string_view name) const {
    for (int layer = 0; layer < Count; ++layer) {
        // Unnamed layers hold an empty string, so without the check an empty name would match the
        // first of them.
        if (!name.empty() && _names[layer] == name) {
            return layer;
        }
    }
    throw std::out_of_range("no physics layer named \"" + std::string(name) + "\"");
}

const std::string& PhysicsLayers::NameOf(int layer) const {
    return _names[Checked(layer)];
}

bool PhysicsLayers::Collide(int a, int b) const {
    return (_masks[Checked(a)] >> Checked(b)) & 1u;
}

uint32_t PhysicsLayers::MaskOf(int layer) const {
    return _masks[Checked(layer)];
}

}  // namespace mr
