#pragma once
// How the rasterizer colours the pixels of a triangle: the main texture, up to
// kMaxOverlays overlay textures composited over it in order (the face's
// erasable layers), blending and depth use. Textures are read in place while
// drawing; they must outlive the flush that draws with them.
#include <array>
#include <glm/vec2.hpp>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

enum class BlendMode { Opaque, Alpha };
enum class CullMode { Off, Back, Front };

struct RasterMaterial {
    static constexpr int kMaxOverlays = 8;

    // The material texture property of overlay `index`: "_Overlay0" .. "_Overlay7".
    [[nodiscard]] static const std::string& overlayProperty(int index) {
        static const std::array<std::string, kMaxOverlays> names = propertyNames("");
        return names[clampIndex(index)];
    }
    // Its colour property of scale and offset: "_Overlay0_ST" .. "_Overlay7_ST".
    [[nodiscard]] static const std::string& overlayTransformProperty(int index) {
        static const std::array<std::string, kMaxOverlays> names = propertyNames("_ST");
        return names[clampIndex(index)];
    }

    // A texture read at uv * scale + offset.
    struct Layer {
        const Texture2D* texture = nullptr;
        glm::vec2 scale{1.0f, 1.0f};
        glm::vec2 offset{0.0f, 0.0f};
    };

    Layer main;          // no texture: white
    bool repeat = true;  // main texture wraps (else clamps to its edge)
    bool bilinear = true;
    // Overlays clamp: outside 0..1 they add nothing.
    std::array<Layer, kMaxOverlays> overlays{};
    int overlayCount = 0;
    BlendMode blend = BlendMode::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    float alphaCutoff = -1.0f;  // pixels with alpha below it are dropped; negative: off

  private:
    [[nodiscard]] static std::size_t clampIndex(int index) {
        return static_cast<std::size_t>(
            index < 0 ? 0 : (index >= kMaxOverlays ? kMaxOverlays - 1 : index));
    }
    [[nodiscard]] static std::array<std::string, kMaxOverlays> propertyNames(const char* suffix) {
        std::array<std::string, kMaxOverlays> n;
        for (int i = 0; i < kMaxOverlays; ++i)
            n[static_cast<std::size_t>(i)] = "_Overlay" + std::to_string(i) + suffix;
        return n;
    }
};

}  // namespace engine
