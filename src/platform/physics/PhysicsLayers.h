#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mr {

// Which physics layers touch each other: a name for each layer a game uses and the layer
// pairs it switches off. A game builds its table once at boot and hands it to its worlds
// (`WorldOptions::Layers`); a world's physics starts with it before any volume or body exists,
// so switching pairs never has to re-sort a running simulation. Layers are the 0-31 of
// `SceneObject::Layer` (the "layer" of scene files); a fresh table names none and lets every
// pair collide.
class PhysicsLayers {
public:
    static constexpr int Count = 32;

    PhysicsLayers();

    // Names a layer. Throws std::out_of_range for a layer outside 0..31 and
    // std::invalid_argument for an empty name, a name already given to another layer or a
    // layer named already.
    PhysicsLayers& Name(int layer, std::string name);
    // Switches the pair of two named layers off (both ways; a layer with itself when both
    // names are the same). Throws std::out_of_range for a name the table does not have.
    PhysicsLayers& Ignore(std::string_view a, std::string_view b);

    // The layer of a name; throws std::out_of_range naming it when the table has none.
    int LayerOf(std::string_view name) const;
    // The name of a layer, empty when it has none; throws std::out_of_range outside 0..31.
    const std::string& NameOf(int layer) const;
    // Whether volumes on the two layers touch; throws std::out_of_range outside 0..31.
    bool Collide(int a, int b) const;
    // Bit b of a layer's mask is set when it touches layer b.
    uint32_t MaskOf(int layer) const;

private:
    std::array<std::string, Count> _names;
    std::array<uint32_t, Count> _masks;
};

}  // namespace mr
