// Rich text: the text is kept as given, drawn without its tags, and its links
// can be found by id and under the pointer.
#include "UiFixture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

const char* kLinks =
    "<line-height=110%><b>Dev</b><size=80%>\n<link=https://t.example/terms><#0000FF><u>Terms of "
    "Service</u></link>\n<link=\"https://t.example/pp\"><#0000FF><u>Privacy "
    "Policy</u></link><#000>";

TEST(RichTextStrip, RemovesTagsAndKeepsEverythingElse) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"plain", "plain"},
                 {"<b>Day</b> 3", "Day 3"},
                 {"a<br>b", "a\nb"},
                 {"<color=#FF000080>red</color>", "red"},
                 {"1 < 2 > 0", "1 < 2 > 0"},    // not tags
                 {"<unknown>x", "<unknown>x"},  // not a tag this text knows
                 {"<noparse><b></noparse>", "<b>"},
                 {"同意<b>する</b>", "同意する"}};
    for (const auto& c : cases) EXPECT_EQ(RichText::Strip(c.in), c.out) << c.in;
    EXPECT_EQ(RichText::Strip(kLinks), "Dev\nTerms of Service\nPrivacy Policy");
}

TEST(RichTextLinks, IdsInOrderQuotedOrNot) {
    const std::vector<std::string> ids{"https://t.example/terms", "https://t.example/pp"};
    EXPECT_EQ(RichText::LinkIds(kLinks), ids);
    const RichText::Parsed p = RichText::Parse(kLinks);
    EXPECT_EQ(p.links[1].text, "Privacy Policy");
    const RichText::Char& blueT = p.chars[static_cast<std::size_t>(p.links[0].firstChar)];
    EXPECT_TRUE(blueT.underline);
    EXPECT_FLOAT_EQ(blueT.sizeScale, 0.8f);
    ASSERT_TRUE(blueT.color.has_value());
    EXPECT_EQ(*blueT.color, (Color{0, 0, 1, 1}));
}

using TextLinks = UiFixture;

TEST_F(TextLinks, TapPositionFindsTheLinkUnderIt) {
    GameObject* o = GameObject::Create("Developer", canvasObject);
    rect(o, {0, 0}, {600, 200});
    Text* t = o->AddComponent<Text>();
    t->text = kLinks;
    t->fontSize = 30;
    EXPECT_EQ(t->text, kLinks);  // kept exactly as given
    ASSERT_EQ(t->linkCount(), 2);

    for (int i = 0; i < 2; ++i) {
        const Rect area = t->linkScreenRect(i);
        ASSERT_GT(area.width, 0.0f);
        EXPECT_EQ(t->FindIntersectingLink(area.center()), i);
    }
    const Rect first = t->linkScreenRect(0);
    EXPECT_EQ(t->FindIntersectingLink({first.xMax() + 40, first.center().y}), -1);  // beside it
    EXPECT_EQ(t->FindIntersectingLink({320, 568 + 95}), -1);  // the name line above
}

}  // namespace
}  // namespace engine::testing
