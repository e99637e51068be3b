#pragma once
// Surface settings: a name, the main colour and texture, any number of named
// float, colour and texture properties, and the draw order (render queue).
// Copying a Material makes a new, independent material.
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct OverlayPicture;

// What a drawer made from a material and keeps with it: dropped with the
// material, never copied with it (a copy is a new material).
class MaterialDrawCache {
  public:
    MaterialDrawCache() = default;
    MaterialDrawCache(const MaterialDrawCache&) {}
    MaterialDrawCache& operator=(const MaterialDrawCache&) { return *this; }
    ~MaterialDrawCache() = default;

    std::shared_ptr<OverlayPicture> overlays;
};

class Material {
  public:
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(std::string materialName = {}, std::string shaderName = "Standard");
    static std::shared_ptr<Material> Create(std::string materialName = {},
                                            Color mainColor = Color::white(),
                                            Texture2DPtr texture = nullptr);

    std::string name;
    std::string shader;
    // "_Color" and "_MainTex" name these two.
    Color color = Color::white();
    Texture2DPtr mainTexture;
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    int renderQueue = kGeometryQueue;

    void SetFloat(std::string_view property, float value);
    // 0 for a property never set.
    [[nodiscard]] float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) {
        SetFloat(property, static_cast<float>(value));
    }
    [[nodiscard]] int GetInt(std::string_view property) const {
        return static_cast<int>(GetFloat(property));
    }
    void SetColor(std::string_view property, Color value);
    [[nodiscard]] Color GetColor(std::string_view property) const;  // clear when never set
    void SetTexture(std::string_view property, Texture2DPtr texture);
    [[nodiscard]] Texture2DPtr GetTexture(std::string_view property) const;
    [[nodiscard]] bool HasProperty(std::string_view property) const;

    mutable MaterialDrawCache drawCache;

  private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Texture2DPtr, std::less<>> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
