// The tutorial hint names what each play asks for, in the player's language:
// inside a play it is that play's own text, never the one line for them all.
// (The hint is shown by hand where the day's step is no tutorial.)
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/main/LangCode.h"
#include "game/main/MainCode.h"
#include "tests/game_pictures/SceneVisit.h"

namespace pictures_test {
namespace {

struct HintCase {
    int kind;
    const char* language;
    int entry;  // of the text tables
};

void PrintTo(const HintCase& c, std::ostream* out) {
    *out << "play " << c.kind << " (" << c.language << ")";
}

std::string hintName(const ::testing::TestParamInfo<HintCase>& info) {
    return "play" + std::to_string(info.param.kind) + "_" + info.param.language;
}

class PlayHint : public ::testing::TestWithParam<HintCase> {};

TEST_P(PlayHint, InsideAPlayTheHintIsThatPlaysOwn) {
    const HintCase& c = GetParam();
    SceneVisit visit(game::MainCode::getPlaySceneName(c.kind), c.language);
    ASSERT_TRUE(visit.reach(5));
    // On a day whose step is no tutorial the hint stays hidden; shown, it must still fit.
    auto* main = engine::GameObject::FindComponent<game::MainCode>("MainCode");
    ASSERT_NE(main, nullptr);
    main->showMugen(true);
    visit.game().step(1);
    const auto* lang = engine::GameObject::FindComponent<game::LangCode>("LangCode");
    const auto* hint =
        engine::GameObject::FindComponent<engine::Text>("MainCanvas/SafeArea/Mugen/Text");
    ASSERT_TRUE(lang && hint);
    const auto* own = lang->texts("LANG_UI_HINT_PLAY" + std::to_string(c.kind));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(hint->text, (*own)[static_cast<std::size_t>(c.entry)]);
    EXPECT_NE(hint->text, lang->LANG_UI_DRAG_TOOL[static_cast<std::size_t>(c.entry)]);
}

const HintCase kHints[] = {
    {0, "en", 0}, {1, "en", 0}, {2, "en", 0}, {3, "en", 0}, {4, "en", 0},
    {5, "en", 0}, {6, "en", 0}, {7, "en", 0}, {8, "en", 0}, {9, "en", 0},
    {2, "ja", 1}, {5, "ja", 1}, {9, "ja", 1},
};

INSTANTIATE_TEST_SUITE_P(EveryPlay, PlayHint, ::testing::ValuesIn(kHints), hintName);

TEST(PlayHints, EveryPlayHasItsOwnWordsInBothLanguages) {
    game::LangCode lang;
    for (int entry = 0; entry < 2; ++entry) {
        std::set<std::string> seen;
        for (int kind = 0; kind < 10; ++kind) {
            const auto* t = lang.texts("LANG_UI_HINT_PLAY" + std::to_string(kind));
            ASSERT_NE(t, nullptr) << kind;
            ASSERT_EQ(t->size(), 2u);
            EXPECT_FALSE((*t)[static_cast<std::size_t>(entry)].empty());
            seen.insert((*t)[static_cast<std::size_t>(entry)]);
        }
        // The two syringe plays share their words; every other play has its own.
        EXPECT_GE(seen.size(), 9u) << "entry " << entry;
    }
}

}  // namespace
}  // namespace pictures_test
