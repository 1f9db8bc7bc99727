/*
 * Saves and loads a material's shader and values, reads values with errors that name the material,
 * and makes independent copies.
 */
#include "platform/rendering/Material.h"

#include <stdexcept>

#include "platform/serialization/FieldCodecs.h"

namespace mr {

void Material::Fields(FieldVisitor& v) {
    v("_shader", _shader);
    v("_properties", _properties);
}

Color Material::GetColor(std::string_view name) const {
    // Checked here first because the lookup in the properties would throw without the material's
    // name.
    if (!_properties.HasColor(name)) {
        throw std::invalid_argument("material \"" + Name() + "\" has no colour \"" +
                                    std::string(name) + "\"");
    }
    return _properties.GetColor(name);
}

float Material::GetFloat(std::string_view name) const {
    if (!_properties.HasFloat(name)) {
        throw std::invalid_argument("material \"" + Name() + "\" has no float \"" +
                                    std::string(name) + "\"");
    }
    return _properties.GetFloat(name);
}

std::shared_ptr<Material> Material::Clone() const {
    // Starts from a new object, so Name() returns this text; cloning a clone adds the suffix
    // again.
    auto copy = std::make_shared<Material>(Name() + " (Instance)");
    copy->_shader = _shader;
    copy->_properties = _properties;
    return copy;
}

}  // namespace mr
