// The customer's body as drawn: ears on the head, hands joined to the arms,
// necklines that follow their line instead of the grid's steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "assets/gen/BodyModelBuilder.h"
#include "assets/gen/CustomerPartsBuilder.h"
#include "assets/gen/FaceLayout.h"

namespace {

using assets::BodyModelBuilder;

TEST(CustomerBodyArt, AnEarStandsOutOnEachSideOfTheHead) {
    const auto mesh = BodyModelBuilder::bodyMesh(0);
    const glm::vec3 head = BodyModelBuilder::kHeadCentre;
    for (float side : {-1.0f, 1.0f}) {
        int ear = 0;
        for (const glm::vec3& v : mesh->vertices)
            ear += side * (v.x - head.x) > assets::FaceLayout::kHalfWidth + 0.004f &&
                           std::abs(v.y - head.y) < 0.03f && std::abs(v.z - head.z) < 0.03f
                       ? 1
                       : 0;
        EXPECT_GT(ear, 20) << "side " << side;
    }
}

// At every height from the fingertips up past the wrist some triangle of
// the hand or the arm spans it: no gap between hand and arm.
TEST(CustomerBodyArt, HandsJoinTheArms) {
    const auto mesh = BodyModelBuilder::bodyMesh(0);
    const std::vector<int> skin = mesh->GetTriangles(0);
    for (float side : {-1.0f, 1.0f})
        for (float y = 0.73f; y < 0.86f; y += 0.002f) {
            bool spanned = false;
            for (std::size_t t = 0; t + 2 < skin.size() && !spanned; t += 3) {
                float lo = 9.0f, hi = -9.0f;
                bool outside = true;
                for (std::size_t k = 0; k < 3; ++k) {
                    const glm::vec3 v = mesh->vertices[static_cast<std::size_t>(skin[t + k])];
                    lo = std::min(lo, v.y);
                    hi = std::max(hi, v.y);
                    outside = outside && side * v.x > 0.2f;
                }
                spanned = outside && lo <= y && y <= hi;
            }
            EXPECT_TRUE(spanned) << "side " << side << " gap at height " << y;
        }
}

// The blouse (outfit slot 2) dips 6 cm at the front centre from 1.33 m. No
// clothes reach above that line, and no bare skin of the front lies below
// it: a neckline in steps of the torso's rows would leave skin triangles
// a row under the line.
TEST(CustomerBodyArt, NecklineFollowsItsLine) {
    const auto mesh = BodyModelBuilder::bodyMesh(2);
    auto line = [](float x) { return 1.33f - 0.06f * std::max(0.0f, 1.0f - std::abs(x) / 0.08f); };
    auto onFront = [](glm::vec3 p) {
        return p.z < -0.03f && std::abs(p.x) < 0.11f && p.y > 1.15f && p.y < 1.36f;
    };
    for (int sub : {0, 1}) {
        const std::vector<int> t = mesh->GetTriangles(sub);
        int checked = 0;
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            glm::vec3 c(0.0f);
            for (std::size_t k = 0; k < 3; ++k)
                c += mesh->vertices[static_cast<std::size_t>(t[i + k])] / 3.0f;
            if (!onFront(c)) continue;
            ++checked;
            if (sub == 0)
                EXPECT_GT(c.y, line(c.x) - 0.006f) << "skin below the neckline at x = " << c.x;
            else
                EXPECT_LT(c.y, line(c.x) + 0.004f) << "clothes above the neckline at x = " << c.x;
        }
        EXPECT_GT(checked, 10) << "sub-mesh " << sub;
    }
}

}  // namespace

// The blouse is worn off the shoulder: towards the arms its neckline runs
// down onto the sleeves' tops, so neither the torso's clothes stand above
// the sleeves in a step nor bare skin opens a notch between the two.
TEST(CustomerBodyArt, OffShoulderNecklineRunsOntoTheSleeves) {
    const auto mesh = BodyModelBuilder::bodyMesh(2);
    const std::vector<int> clothes = mesh->GetTriangles(1);
    float highest = 0.0f;
    for (std::size_t i = 0; i + 2 < clothes.size(); i += 3) {
        glm::vec3 c(0.0f);
        for (std::size_t k = 0; k < 3; ++k)
            c += mesh->vertices[static_cast<std::size_t>(clothes[i + k])] / 3.0f;
        if (std::abs(c.x) < 0.15f || std::abs(c.x) > 0.19f || c.z > -0.02f || c.y < 1.2f) continue;
        highest = std::max(highest, c.y);
    }
    EXPECT_LT(highest, 1.31f) << "the clothes stand above the sleeves at the shoulder";
    EXPECT_GT(highest, 1.27f) << "bare skin between the neckline and the sleeves";
}

// What a camera in front sees of a hair style: the 5 mm cells its points
// cover, leaving out points hidden behind the head or the neck.
std::set<std::pair<int, int>> frontOutline(int style) {
    using assets::FaceLayout;
    std::set<std::pair<int, int>> cells;
    for (const glm::vec3& v : assets::CustomerPartsBuilder::hair(style)->vertices) {
        const float e = v.x * v.x / (FaceLayout::kHalfWidth * FaceLayout::kHalfWidth) +
                        v.y * v.y / (FaceLayout::kHalfHeight * FaceLayout::kHalfHeight);
        const bool behindHead = v.z > 0.0f && e < 1.0f;
        const bool behindNeck = v.z > 0.0f && std::abs(v.x) < 0.055f && v.y < 0.0f;
        if (behindHead || behindNeck) continue;
        cells.insert({static_cast<int>(std::floor(v.x / 0.005f)),
                      static_cast<int>(std::floor(v.y / 0.005f))});
    }
    return cells;
}

// Every style reads as its own from in front (the home screen's and the
// photo's view), not as the same cap: each pair of outlines differs in a
// good share of the cells either covers.
TEST(CustomerBodyArt, HairStylesHaveOutlinesOfTheirOwnFromTheFront) {
    const int styles = assets::CustomerPartsBuilder::kHairStyles;
    for (int a = 0; a < styles; ++a)
        for (int b = a + 1; b < styles; ++b) {
            const auto p = frontOutline(a), q = frontOutline(b);
            std::set<std::pair<int, int>> both;
            for (const auto& c : p)
                if (q.count(c)) both.insert(c);
            const std::size_t either = p.size() + q.size() - both.size();
            EXPECT_GT(static_cast<float>(either - both.size()), 0.25f * static_cast<float>(either))
                << "styles " << a << " and " << b;
        }
}
