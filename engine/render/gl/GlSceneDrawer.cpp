/*
 * Queues a camera pass on the CPU and draws it at flush(). begin() empties the queue and notes the
 * clear, addMaterial() hands out ids, and drawTriangle() appends vertices to runs that refer to
 * those ids. flush() then prepares textures, binds the target, clears, uploads all vertices at
 * once and draws run by run. Materials whose layers can be composed are drawn with one ready
 * picture from the composer, the others with a texture unit per layer. build() must have succeeded
 * before a flush.
 */
#include "engine/render/gl/GlSceneDrawer.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"

namespace engine {
namespace {

constexpr int kFloatsPerVertex = 10;  // clip xyzw, uv, rgba

// The software clear's sky: pale at the horizon, deeper above.
glm::vec4 skyAt(float h) {
    // h runs from 0 at the bottom to 1 at the top: 0 gives 0.66, 0.72, 0.80 and 1 gives 0.36,
    // 0.46, 0.60.
    return {0.66f - 0.30f * h, 0.72f - 0.26f * h, 0.80f - 0.20f * h, 1.0f};
}

}  // namespace

GlSceneDrawer::~GlSceneDrawer() {
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    // The four samplers are generated together, so the first stands for all.
    if (samplers_[0]) glDeleteSamplers(4, samplers_);
    if (white_) glDeleteTextures(1, &white_);
}

bool GlSceneDrawer::build(std::string& why) {
    // Every layer count is built both solid and not, so drawing only has to look a program up. The
    // first failure ends the build with its reason in `why`.
    for (int layers = 0; layers <= RasterMaterial::kMaxOverlays; ++layers)
        for (const bool solid : {false, true})
            if (!programs_[GlMaterialProgram::indexFor(layers, solid)].build(layers, solid, why))
                return false;
    buildWhite();
    composer_.build();
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Ten floats make a stride of 40 bytes, with the position at byte 0, uv at 16 and colour at
    // 24. push() must write the same order.
    const auto stride = static_cast<GLsizei>(kFloatsPerVertex * sizeof(float));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(6 * sizeof(float)));
    glGenSamplers(4, samplers_);
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of the index is repeat and bit 1 bilinear, the packing samplerFor() uses: sampler
        // 3 repeats and is bilinear, sampler 2 clamps and is bilinear.
        const bool repeat = (i & 1) != 0, bilinear = (i & 2) != 0;
        const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, wrap);
        // Bilinear in the nearest mipmap level: on a CPU driver blending two levels costs
        // a seventh of the frame, for a change no one sees at these sizes.
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER,
                            bilinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, bilinear ? GL_LINEAR : GL_NEAREST);
    }
    // Clockwise on screen faces the viewer, as in the software rasterizer.
    glFrontFace(GL_CW);
    return true;
}

// What a material without a main texture reads: white, as the software rule has it.
void GlSceneDrawer::buildWhite() {
    const Color32 white{255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    // A single texel is already a full mipmap chain, so this texture also works with the samplers
    // that read mipmaps.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
}

const GlMaterialProgram& GlSceneDrawer::programFor(const RasterMaterial& m, int overlays) const {
    return programs_[GlMaterialProgram::indexFor(overlays, GlMaterialProgram::solidFor(m))];
}

unsigned GlSceneDrawer::samplerFor(bool repeat, bool bilinear) const {
    return samplers_[(repeat ? 1 : 0) | (bilinear ? 2 : 0)];
}

// ---- queueing --------------------------------------------------------------------------

// The clear waits for flush(): textures brought up to date there draw into framebuffers
// of their own, and switching away from a cleared target makes a CPU driver run that
// clear as a pass of its own.
void GlSceneDrawer::begin(const Camera& camera, PixelRect viewport) {
    begin(viewport, camera.clearFlags, camera.backgroundColor.to32());
}

void GlSceneDrawer::begin(PixelRect viewport, CameraClearFlags clear, Color32 background) {
    // Material ids are indices into this list, so those of the previous pass end here.
    materials_.clear();
    vertices_.clear();
    runs_.clear();
    viewport_ = viewport;
    // SolidColor clears colour and depth, Skybox depth alone because the quad paints the colour,
    // and Nothing neither.
    const bool color = clear == CameraClearFlags::SolidColor;
    clearBits_ = (color ? GL_COLOR_BUFFER_BIT : 0u) |
                 (clear != CameraClearFlags::Nothing ? GL_DEPTH_BUFFER_BIT : 0u);
    if (color) clearColor_ = background;
    if (clear == CameraClearFlags::Skybox) queueSky();
}

void GlSceneDrawer::bindTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    // glClear ignores the viewport; the scissor is what keeps a camera's clear inside its own
    // rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
}

void GlSceneDrawer::clearView() const {
    if (!clearBits_) return;
    const Color32 c = clearColor_;
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    // A run without depth writing may have left the mask off, and the depth clear would then do
    // nothing.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(clearBits_);
}

// The sky as a full-viewport quad drawn before everything, leaving depth alone.
void GlSceneDrawer::queueSky() {
    RasterMaterial sky;
    // The quad lies at clip depth 0, halfway into the range; written to the depth buffer it would
    // hide everything farther away.
    sky.depthTest = false;
    sky.depthWrite = false;
    const int id = addMaterial(sky);
    auto corner = [](float x, float y, float h) {
        return RasterVertex{{x, y, 0.0f, 1.0f}, {0.0f, 0.0f}, skyAt(h)};
    };
    const RasterVertex a = corner(-1, -1, 0), b = corner(1, -1, 0);
    const RasterVertex c = corner(1, 1, 1), d = corner(-1, 1, 1);
    // Both triangles share material and cull mode, so the sky is one run of 6 vertices.
    drawTriangle(a, d, c, id, CullMode::Off);
    drawTriangle(a, c, b, id, CullMode::Off);
}

int GlSceneDrawer::addMaterial(const RasterMaterial& material) {
    materials_.push_back(material);
    return static_cast<int>(materials_.size()) - 1;
}

void GlSceneDrawer::drawTriangle(const RasterVertex& a, const RasterVertex& b,
                                 const RasterVertex& c, int material, CullMode cull) {
    // After two triangles the list holds 60 floats, so the next run starts at vertex 6.
    const int first = static_cast<int>(vertices_.size() / kFloatsPerVertex);
    // Only the last run can be extended. Materials A, B, A make three runs, because joining the
    // two A's would change the order in which blended triangles cover each other.
    if (runs_.empty() || runs_.back().material != material || runs_.back().cull != cull)
        runs_.push_back({material, cull, first, 0});
    push(a);
    push(b);
    push(c);
    runs_.back().count += 3;
}

void GlSceneDrawer::push(const RasterVertex& v) {
    vertices_.insert(vertices_.end(), {v.clip.x, v.clip.y, v.clip.z, v.clip.w, v.uv.x, v.uv.y,
                                       v.color.r, v.color.g, v.color.b, v.color.a});
}

// ---- drawing ---------------------------------------------------------------------------

void GlSceneDrawer::flush() {
    drawCalls_ = 0;
    prepareTextures();
    bindTarget();
    clearView();
    // A pass without triangles has still been cleared by now.
    if (runs_.empty()) return;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Giving the buffer a whole new store lets the driver leave the old one to draws still under
    // way.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    // On even for materials that do not test: GL writes no depth while the test is disabled, so
    // applyState() gives them GL_ALWAYS instead.
    glEnable(GL_DEPTH_TEST);
    for (const Run& run : runs_) {
        applyState(run);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        ++drawCalls_;
    }
    runs_.clear();
    vertices_.clear();
}

// Textures are brought up to date first (uploads, layer pictures, mipmaps), each in
// framebuffers of its own, before the pass's target is bound.
void GlSceneDrawer::prepareTextures() {
    // Going by runs skips materials that were added but never drawn.
    for (const Run& run : runs_) {
        const RasterMaterial& m = materials_[static_cast<std::size_t>(run.material)];
        if (GlOverlayComposer::composable(m)) {
            composer_.update(m, samplerFor(false, false));
            continue;
        }
        if (m.main.texture) textures_.prepare(*m.main.texture, m.bilinear);
        for (int i = 0; i < m.overlayCount; ++i)
            if (const Texture2D* t = m.overlays[static_cast<std::size_t>(i)].texture)
                textures_.prepare(*t, m.bilinear);
    }
}

bool GlSceneDrawer::prepareAhead(const RasterMaterial& m) {
    // The main texture comes first, then the layers, and the composed picture last. If only the
    // second layer is missing, this call sends it and returns true, and a later call gets as far
    // as the composing.
    std::vector<const Texture2D*> read{m.main.texture};
    for (int i = 0; i < m.overlayCount; ++i)
        read.push_back(m.overlays[static_cast<std::size_t>(i)].texture);
    for (const Texture2D* t : read)
        if (t && textures_.sendAhead(*t)) return true;
    return GlOverlayComposer::composable(m) && composer_.update(m, samplerFor(false, false));
}

void GlSceneDrawer::applyState(const Run& run) {
    const RasterMaterial& m = materials_[static_cast<std::size_t>(run.material)];
    // The composed picture takes the main texture's place with its layers already in it, so the
    // program and the copied material both count 0 overlays. Leaving the count in the copy would
    // contradict the program chosen.
    if (GlOverlayComposer::composable(m)) {
        RasterMaterial shown = m;
        shown.overlayCount = 0;
        const GlMaterialProgram& program = programFor(m, 0);
        program.use();
        program.setMaterial(shown);
        glActiveTexture(GL_TEXTURE0 + GlMaterialProgram::kMainUnit);
        glBindTexture(GL_TEXTURE_2D, composer_.picture(m));
        // A sampler object overrides the texture's own parameters, so one texture can serve
        // materials that wrap or filter differently.
        glBindSampler(GlMaterialProgram::kMainUnit, samplerFor(m.repeat, m.bilinear));
    } else {
        const GlMaterialProgram& program = programFor(m, m.overlayCount);
        program.use();
        program.setMaterial(m);
        bindTextures(m);
    }
    // GL state carries over from run to run, so each setting below is written both ways. For the
    // alpha result, 0.5 over 0.5 leaves 0.5 + 0.5 x 0.5 = 0.75.
    if (m.blend == BlendMode::Alpha) {
        glEnable(GL_BLEND);
        // Straight alpha over what is there, alpha included (as TextureSampler::over).
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glDepthFunc(m.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(m.depthWrite ? GL_TRUE : GL_FALSE);
    if (run.cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        // Front and back follow the clockwise rule set in build().
        glCullFace(run.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
}

void GlSceneDrawer::bindTextures(const RasterMaterial& m) {
    glActiveTexture(GL_TEXTURE0 + GlMaterialProgram::kMainUnit);
    if (m.main.texture)
        textures_.bind(*m.main.texture);
    else
        glBindTexture(GL_TEXTURE_2D, white_);
    glBindSampler(GlMaterialProgram::kMainUnit, samplerFor(m.repeat, m.bilinear));
    for (int i = 0; i < m.overlayCount; ++i) {
        const Texture2D* t = m.overlays[static_cast<std::size_t>(i)].texture;
        // A layer without a texture keeps its number: layer 2 stays on kMainUnit + 3 even when
        // layer 1 is skipped.
        if (!t) continue;
        const auto unit = static_cast<unsigned>(GlMaterialProgram::kMainUnit + 1 + i);
        glActiveTexture(GL_TEXTURE0 + unit);
        textures_.bind(*t);
        // Layers clamp even where the material's main texture repeats.
        glBindSampler(unit, samplerFor(false, m.bilinear));
    }
}

}  // namespace engine
