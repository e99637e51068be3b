// Every scene's key frames drawn by the GL renderer and by the software
// rasterizer: the program runs headless to the scene twice with the same
// flags and seed, once per renderer. The traces must be identical and each
// picture pair the same away from anti-aliased edges: no channel more than
// kTolerance apart on more than kOverFraction of the compared pixels, and a
// mean difference under kMean.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "ProgramRunner.h"
#include "engine/render/raster/FrameBuffer.h"
#include "engine/render/raster/PictureDifference.h"

namespace {

namespace fs = std::filesystem;

// Measured on the 0 to 255 channel scale, so a pixel counts as over only when the two renderers
// differ by a little more than nine percent of the full range.
constexpr int kTolerance = 24;
constexpr double kOverFraction = 0.01;
constexpr double kMean = 3.0;
// Searched for as a substring of the program's output, so it must match the wording the program
// prints. If the two drifted apart, a GL run that fell back would no longer be skipped below and
// the software renderer would be compared with itself.
constexpr const char* kNoContext = "no OpenGL ES 3 context";

using ProgramRun = programtest::Outcome;
using programtest::readText;
using programtest::runProgram;

// Asks stb_image for four channels whatever the file holds, so the result fits the frame buffer's
// pixel layout. A file that cannot be decoded gives false and leaves the buffer as it was.
bool loadPicture(const fs::path& p, engine::FrameBuffer& out) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(p.c_str(), &w, &h, &channels, 4);
    if (!data) return false;
    out.resize(w, h);
    // The buffer has to be resized first so that the surface has room for the copy. The cast
    // widens the product before the height and the four bytes per pixel are multiplied in.
    std::memcpy(out.surface().color, data, static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

// Directory iteration has no fixed order, so the names are sorted to make two folders comparable
// as lists. A folder that does not exist gives an empty list instead of an exception.
std::vector<std::string> pictures(const fs::path& dir) {
    std::vector<std::string> names;
    if (fs::exists(dir))
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

struct SceneCase {
    const char* scene;
    int seconds;
};

// GoogleTest finds this function by its name and prints the parameter with it in failure messages,
// in place of a dump of raw bytes.
void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.scene << " for " << c.seconds << " s";
}

// Each scene gets a fresh temporary folder with one subfolder per renderer, so the two runs never
// share pictures, traces or saved data.
class RendererComparison : public ::testing::TestWithParam<SceneCase> {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/glowfix-renderers-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Only the renderer's name and the paths under it differ between the two calls. The separate
    // data folder matters as much as the seed: with a shared one the second run could start from
    // what the first had saved.
    ProgramRun runWith(const std::string& renderer) const {
        const SceneCase& c = GetParam();
        const fs::path d = dir_ / renderer;
        return runProgram("run --headless --seed 7 --scene " + std::string(c.scene) +
                          " --seconds " + std::to_string(c.seconds) + " --renderer " + renderer +
                          " --screenshots " + (d / "shots").string() + " --trace " +
                          (d / "trace.jsonl").string() + " --data-dir " + (d / "data").string());
    }

    fs::path dir_;
};

TEST_P(RendererComparison, SameTraceAndSamePictures) {
    const ProgramRun gl = runWith("gl");
    ASSERT_EQ(gl.exitCode, 0) << gl.output;
    // A run that falls back still exits with 0, so only its output tells that GL was not used.
    // Checking here also spares the software run when there is nothing to compare it with.
    if (gl.output.find(kNoContext) != std::string::npos)
        GTEST_SKIP() << "nothing compared, the GL run fell back: " << gl.output;
    const ProgramRun software = runWith("software");
    ASSERT_EQ(software.exitCode, 0) << software.output;

    // The whole files are compared as text. A mismatch does not end the test, so the pictures are
    // still compared and can show where the runs parted.
    EXPECT_EQ(readText(dir_ / "gl" / "trace.jsonl"), readText(dir_ / "software" / "trace.jsonl"))
        << "the renderer changed the run";
    const std::vector<std::string> names = pictures(dir_ / "gl" / "shots");
    // This has to stop the test on a mismatch, because the loop below uses the GL names to open
    // files in both folders.
    ASSERT_EQ(names, pictures(dir_ / "software" / "shots"));
    // Matching lists could still come from two runs that never reached the scene. For "shop" at
    // least one file name must contain "shop"; an empty list fails here too.
    ASSERT_TRUE(std::any_of(names.begin(), names.end(), [](const std::string& n) {
        return n.find(GetParam().scene) != std::string::npos;
    })) << "no picture of the scene itself";
    for (const std::string& name : names) {
        engine::FrameBuffer a, b;
        ASSERT_TRUE(loadPicture(dir_ / "gl" / "shots" / name, a)) << name;
        ASSERT_TRUE(loadPicture(dir_ / "software" / "shots" / name, b)) << name;
        const engine::PictureDifference d = engine::PictureDifference::of(a, b, kTolerance);
        // Checked before the other figures, which mean something only for pictures of equal size.
        ASSERT_FALSE(d.sizesDiffer) << name;
        // With 100000 compared pixels, up to 1000 may be over the tolerance. The mean is limited
        // separately because a faint shift of the whole picture can stay under the tolerance at
        // each pixel.
        EXPECT_LE(d.overFraction(), kOverFraction)
            << name << ": " << d.over << " of " << d.compared << " pixels over " << kTolerance
            << " (largest " << d.largest << ", mean " << d.mean << ", " << d.edges << " edges)";
        EXPECT_LT(d.mean, kMean) << name;
    }
}

// Game scenes are reached through the home screen; the showcase scenes open on their own.
INSTANTIATE_TEST_SUITE_P(
    EveryScene, RendererComparison,
    ::testing::Values(SceneCase{"play0_spots", 12}, SceneCase{"play1_lips", 12},
                      SceneCase{"play2_eye_brows", 12}, SceneCase{"play3_nose_height", 12},
                      SceneCase{"play4_face_line", 12}, SceneCase{"play5_eye_lashes", 12},
                      SceneCase{"play6_breast", 12}, SceneCase{"play7_acne", 12},
                      SceneCase{"play8_unwanted_hair", 12}, SceneCase{"play9_teeth", 12},
                      SceneCase{"result", 12}, SceneCase{"reward_item", 12},
                      SceneCase{"reward_item_in_box", 12}, SceneCase{"shop", 12},
                      SceneCase{"photo", 12}, SceneCase{"demoA", 4}, SceneCase{"demoB", 4},
                      SceneCase{"demoC", 4}, SceneCase{"demoD", 4}),
    [](const ::testing::TestParamInfo<SceneCase>& testCase) {
        // GoogleTest appends this to the test's name, so scene names must be unique and hold only
        // letters, digits and underscores.
        return std::string(testCase.param.scene);
    });

}  // namespace

namespace {

// Without a driver for EGL the program says so in one line and the pictures still come.
TEST(RendererFallback, NoContextMeansOneLineAndSoftwarePictures) {
    char pattern[] = "/tmp/glowfix-fallback-XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    // Pointing Mesa's driver path at a folder that does not exist keeps it from loading a driver.
    // No renderer is named, so this covers the default choice.
    const ProgramRun run =
        runProgram("run --headless --seconds 2 --screenshots " + (dir / "shots").string() +
                       " --data-dir " + (dir / "data").string(),
                   "LIBGL_DRIVERS_PATH=/nonexistent");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::size_t lines = 0;
    // Restarting one character past the last match counts repeats as well, so a message printed
    // once per frame would fail the check below.
    for (std::size_t at = run.output.find(kNoContext); at != std::string::npos;
         at = run.output.find(kNoContext, at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << run.output;
    EXPECT_NE(run.output.find("drawing with the software renderer"), std::string::npos);
    EXPECT_FALSE(pictures(dir / "shots").empty());
    fs::remove_all(dir);
}

// The output must name the option at fault, since a nonzero exit code alone would also fit a
// crash.
TEST(RendererFallback, AnUnknownRendererIsRefused) {
    const ProgramRun run = runProgram("run --headless --renderer vulkan");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("--renderer"), std::string::npos) << run.output;
}

}  // namespace
