/*
 * Turns a table of named recipes into shared audio clips. A request by name looks for a clip
 * already made, then for the recipe, and wraps that recipe's voice function in a lazy clip, so
 * looking up a sound renders nothing. Requests by play kind first pass through one of two name
 * tables and then take the same path.
 */
#include "game/sound/SoundBank.h"

#include <array>
#include <cmath>
#include <map>
#include <mutex>

#include "game/sound/EffectVoices.h"
#include "game/sound/MusicLoops.h"
#include "game/sound/ToolVoices.h"
#include "game/sound/VoiceTime.h"

namespace game {
namespace {

// Sizes both tool tables and bounds the index check in byKind. If it grows without new names, the
// added entries are null and those kinds stay silent.
constexpr int kPlayKinds = 10;

std::vector<SoundBank::Recipe> makeRecipes() {
    using K = SoundBank::Kind;
    using E = EffectVoices;
    using T = ToolVoices;
    // The frame count is declared before anything is rendered, so it must match the length the
    // voice function produces.
    return {
        {SoundBank::kButton, K::Effect, VoiceTime::frames(E::kButtonSeconds), &E::button},
        {SoundBank::kCoin, K::Effect, VoiceTime::frames(E::kCoinSeconds), &E::coin},
        {SoundBank::kSuccess, K::Effect, VoiceTime::frames(E::kSuccessSeconds), &E::success},
        {SoundBank::kFail, K::Effect, VoiceTime::frames(E::kFailSeconds), &E::fail},
        {SoundBank::kNewItem, K::Effect, VoiceTime::frames(E::kNewItemSeconds), &E::newItem},
        {"tool_laser", K::ToolLoop, T::kShortLoop, &T::laser},
        {"tool_syringe", K::ToolLoop, T::kLongLoop, &T::syringe},
        {"tool_shaver", K::ToolLoop, T::kShortLoop, &T::shaver},
        {"tool_face_shaver", K::ToolLoop, T::kShortLoop, &T::faceShaver},
        {"tool_drill", K::ToolLoop, T::kShortLoop, &T::drill},
        {"tool_brush", K::ToolLoop, T::kLongLoop, &T::brush},
        {"tool_pliers", K::ToolHit, VoiceTime::frames(T::kPliersSeconds), &T::pliers},
        {"tool_tweezers", K::ToolHit, VoiceTime::frames(T::kTweezersSeconds), &T::tweezers},
        {"tool_pusher", K::ToolHit, VoiceTime::frames(T::kPusherSeconds), &T::pusher},
        {SoundBank::kGameMusic, K::Music, MusicLoops::gameGrid().frames(), &MusicLoops::game},
        {SoundBank::kClinicMusic, K::Music, MusicLoops::clinicGrid().frames(), &MusicLoops::clinic},
    };
}

// The tool of each play kind (spots, lips, brows, nose, face line, lashes,
// breast, acne, facial hair, teeth), by its loop and by its one-shot.
constexpr std::array<const char*, kPlayKinds> kToolLoops = {
    "tool_laser",   "tool_syringe", "tool_shaver",      nullptr,     "tool_drill", nullptr,
    "tool_syringe", nullptr,        "tool_face_shaver", "tool_brush"};
constexpr std::array<const char*, kPlayKinds> kToolHits = {
    nullptr,         nullptr, nullptr,       "tool_pliers", nullptr,
    "tool_tweezers", nullptr, "tool_pusher", nullptr,       nullptr};

// Kind 3, for example, gives null from the loop table and the tool_pliers clip from the hit table;
// kind 10 is out of range and gives null.
engine::AudioClipPtr byKind(const std::array<const char*, kPlayKinds>& table, int playKind) {
    if (playKind < 0 || playKind >= kPlayKinds) return nullptr;
    const char* name = table[static_cast<std::size_t>(playKind)];
    // The null check must come first, because clip takes a std::string, which cannot be built from
    // a null pointer.
    return name ? SoundBank::clip(name) : nullptr;
}

}  // namespace

// Built once on first use and never changed, so the pointers find returns stay valid.
const std::vector<SoundBank::Recipe>& SoundBank::recipes() {
    static const std::vector<Recipe> all = makeRecipes();
    return all;
}

// The first match wins, so a second recipe with the same name would never be reached.
const SoundBank::Recipe* SoundBank::find(const std::string& name) {
    for (const Recipe& r : recipes())
        if (r.name == name) return &r;
    return nullptr;
}

engine::AudioClipPtr SoundBank::make(const Recipe& recipe) {
    // Copied so that the lambda holds just the function pointer and not a reference to a recipe
    // that may be gone when the samples are read.
    auto make = recipe.make;
    // Tool clips take the effects' rate, so ToolVoices has to render at that rate too.
    const int rate =
        recipe.kind == Kind::Music ? MusicLoops::kSampleRate : EffectVoices::kSampleRate;
    return engine::AudioClip::CreateLazy(recipe.name, recipe.frames, rate, 1,
                                         [make] { return make().take(); });
}

engine::AudioClipPtr SoundBank::clip(const std::string& name) {
    static std::mutex lock;
    static std::map<std::string, engine::AudioClipPtr> made;
    // Held from lookup to insert, so two threads asking for one name share one clip.
    const std::scoped_lock guard(lock);
    if (auto it = made.find(name); it != made.end()) return it->second;
    const Recipe* recipe = find(name);
    // Unknown names are not stored, so the map holds at most one entry per recipe.
    if (!recipe) return nullptr;
    return made[name] = make(*recipe);
}

void SoundBank::prepareAll() {
    // The lock in clip is released before data() is called, so rendering does not hold up other
    // lookups.
    for (const Recipe& r : recipes()) static_cast<void>(clip(r.name)->data());
}

engine::AudioClipPtr SoundBank::toolLoop(int playKind) {
    return byKind(kToolLoops, playKind);
}

engine::AudioClipPtr SoundBank::toolHit(int playKind) {
    return byKind(kToolHits, playKind);
}

}  // namespace game
