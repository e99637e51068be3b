// The customer's body as drawn: ears on the head, hands joined to the arms,
// necklines that follow their line instead of the grid's steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/gen/BodyModelBuilder.h"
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
