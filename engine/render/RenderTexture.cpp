/*
 * Pairs a colour texture with a depth buffer that is allocated only when asked for, and remembers
 * one target as active through a weak pointer, so being active does not keep it alive.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/raster/RenderTargets.h"

namespace engine {

namespace {
std::weak_ptr<RenderTexture> g_active;
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      depthBits_(depthBits),
      color_(std::make_shared<Texture2D>(width_, height_)) {}

std::vector<float>& RenderTexture::depthBuffer() {
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (depth_.size() != count) depth_.assign(count, clearDepth_);
    return depth_;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    return std::make_shared<RenderTexture>(width, height, depthBits);
}

void RenderTexture::Clear(Color32 color, float depth) {
    std::fill(color_->pixels().begin(), color_->pixels().end(), color);
    color_->markDirty({0, 0, width_, height_});
    // With no depth buffer yet, the fill below touches nothing, and depthBuffer() later starts
    // from this value instead.
    clearDepth_ = depth;
    std::fill(depth_.begin(), depth_.end(), depth);
}

std::shared_ptr<RenderTexture> RenderTexture::active() {
    // Null when no target was set or the last one set has since been destroyed.
    return g_active.lock();
}

void RenderTexture::setActive(const std::shared_ptr<RenderTexture>& target) {
    g_active = target;
    if (target) RenderTargets::refresh(*target);  // what is read next is the scene as it is now
}

}  // namespace engine
