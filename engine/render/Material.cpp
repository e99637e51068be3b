/*
 * Stores shader properties by name, with a separate map for each value type. The names "_Color"
 * and "_MainTex" bypass the maps and reach the public color and mainTexture fields, so access by
 * name and by field sees the same value. Setters add a missing entry, while getters leave the maps
 * unchanged and return a default.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kMainTex = "_MainTex";
}  // namespace

Material::Material(std::string materialName, std::string shaderName)
    : name(std::move(materialName)), shader(std::move(shaderName)) {}

std::shared_ptr<Material> Material::Create(std::string materialName, Color mainColor,
                                           Texture2DPtr texture) {
    auto m = std::make_shared<Material>(std::move(materialName));
    m->color = mainColor;
    m->mainTexture = std::move(texture);
    return m;
}

// The maps use std::less<>, so find compares the string_view directly and a std::string is built
// only when a new entry is inserted.
void Material::SetFloat(std::string_view property, float value) {
    auto it = floats_.find(property);
    if (it != floats_.end())
        it->second = value;
    else
        floats_.emplace(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(std::string_view property, Color value) {
    // The redirect belongs to the colour accessors only: SetFloat("_Color", 1) would write to
    // floats_ and leave color untouched.
    if (property == kColor) {
        color = value;
        return;
    }
    auto it = colors_.find(property);
    if (it != colors_.end())
        it->second = value;
    else
        colors_.emplace(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
    if (property == kColor) return color;
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::clear() : it->second;
}

void Material::SetTexture(std::string_view property, Texture2DPtr texture) {
    if (property == kMainTex) {
        mainTexture = std::move(texture);
        return;
    }
    // A null texture is stored as an entry too, so HasProperty then reports true although
    // GetTexture returns null.
    textures_[std::string(property)] = std::move(texture);
}

Texture2DPtr Material::GetTexture(std::string_view property) const {
    if (property == kMainTex) return mainTexture;
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    return property == kColor || property == kMainTex || floats_.contains(property) ||
           colors_.contains(property) || textures_.contains(property);
}

}  // namespace engine
