// The shared screen furniture: play-progress icons and their timing, windows
// with their clips and trace lines, loading overlay, money, fades.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/main/LangCode.h"

namespace {

using engine::GameObject;
using game::MainCode;

// Null reads as hidden, so an object that was not found fails an expectation of being shown
// instead of crashing the test.
bool shown(GameObject* go) {
    return go && go->activeSelf();
}

// The object itself must exist; one without an Animation component reads as not playing.
bool playing(GameObject* go, const char* clip) {
    auto* anim = go->GetComponent<engine::Animation>();
    return anim && anim->IsPlaying(clip);
}

class HudTest : public MainSceneFixture {
  protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        boot(1);
    }
    // Fills the eight slots of the play list and puts -1 in the unused ones: {0, 1, 7} becomes 0,
    // 1, 7, -1, -1, -1, -1, -1 with a play_list_max of 3. More than eight kinds would make the
    // copy run past the list.
    void day(std::vector<int> kinds) {
        MainCode& m = main();
        m.play_list.assign(8, -1);
        std::copy(kinds.begin(), kinds.end(), m.play_list.begin());
        m.play_list_max = static_cast<int>(kinds.size());
    }
    // Without a part this is the icon's root object; iconPart(2, "Off") looks up "Set2/Off" below
    // the icon bar.
    static GameObject* iconPart(int set, const char* part = nullptr) {
        std::string path = "Set" + std::to_string(set);
        if (part) path += std::string("/") + part;
        return main().objectUIPlayIcons->FindChild(path);
    }
};

TEST_F(HudTest, IconPositionsFollowTheNumberOfPlays) {
    // A row's length is the number of plays and its entries are the expected x of each icon. Icons
    // stand 140 apart and centred on 0, so four plays start at -1.5 * 140 = -210. Six plays have
    // no layout of their own and give 0 for each icon.
    const std::vector<std::vector<float>> table = {{0},
                                                   {-70, 70},
                                                   {-140, 0, 140},
                                                   {-210, -70, 70, 210},
                                                   {-280, -140, 0, 140, 280},
                                                   {0, 0, 0, 0, 0, 0}};
    for (const auto& xs : table) {
        main().play_list_max = static_cast<int>(xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_FLOAT_EQ(main().getPlayIconX(static_cast<int>(i)), xs[i])
                << xs.size() << " plays, icon " << i;
    }
}

TEST_F(HudTest, IconsPopInOneByOne) {
    day({0, 1, 7});
    main().setPlayIcons(true, 0);
    EXPECT_TRUE(main().objectUIPlayIcons->activeSelf());
    const float xs[] = {-140.0f, 0.0f, 140.0f};
    for (int i = 0; i < 3; ++i) {
        GameObject* set = iconPart(i);
        EXPECT_TRUE(shown(set));
        EXPECT_FLOAT_EQ(set->GetComponent<engine::RectTransform>()->anchoredPosition().x, xs[i]);
        // The icons are active from the start but scaled to nothing, so what pops in later is the
        // scale and the On or Off part.
        EXPECT_EQ(set->transform().localScale.x, 0.0f);
        EXPECT_FALSE(shown(iconPart(i, "On")));
        EXPECT_FALSE(shown(iconPart(i, "Off")));
    }
    // Sprites are picked by the kind of play and not by the slot: slot 2 holds kind 7 here, so it
    // takes entry 7 of the Off sprites.
    EXPECT_EQ(iconPart(0, "On")->GetComponent<engine::Image>()->sprite, main().spritePlayIconOn[0]);
    EXPECT_EQ(iconPart(2, "Off")->GetComponent<engine::Image>()->sprite,
              main().spritePlayIconOff[7]);
    EXPECT_FALSE(shown(iconPart(3)));

    step(8);  // 0.133 s: nothing yet
    EXPECT_FALSE(shown(iconPart(0, "On")));
    // Ten frames have now run in all, so these two checks hold the first pop between frame 8 and
    // frame 10.
    step(2);  // 0.167 s: the first icon
    EXPECT_TRUE(shown(iconPart(0, "On")));
    EXPECT_TRUE(shown(iconPart(0, "Mark")));
    EXPECT_FALSE(shown(iconPart(0, "Check")));
    EXPECT_TRUE(playing(iconPart(0), "anim_play_icon"));
    EXPECT_TRUE(playing(main().objectUIPlayIcons->FindChild("Bar_3icons"), "anim_bar_3icons"));
    EXPECT_FALSE(shown(iconPart(1, "Off")));

    // 21 more frames, about 0.52 s in all, by which time the other two icons have appeared. They
    // come after the current play, so they show Off and carry no mark.
    stepSeconds(0.35f);
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(shown(iconPart(i, "Off"))) << i;
        EXPECT_FALSE(shown(iconPart(i, "On"))) << i;
        EXPECT_FALSE(shown(iconPart(i, "Mark"))) << i;
    }
    // Another 30 frames bring the total to 61, just over a second, enough for the last icon to
    // reach full scale and for the bar to fill.
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(iconPart(2)->transform().localScale.x, 1.0f);
    auto* bar =
        main().objectUIPlayIcons->FindChild("Bar_3icons/Bar")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    // The bar made for five icons must stay empty while three are shown, since only the one
    // matching the count is filled.
    EXPECT_FLOAT_EQ(main()
                        .objectUIPlayIcons->FindChild("Bar_5icons/Bar")
                        ->GetComponent<engine::Image>()
                        ->fillAmount(),
                    0.0f);
}

TEST_F(HudTest, LaterPlaysMarkEarlierStepsDone) {
    day({0, 1, 7, 2, 3});
    main().setPlayIcons(true, 3);
    stepSeconds(0.8f);  // five icons are complete after 0.75 s
    // With play 3 as the current one, icons 0 to 3 are On, 0 to 2 are checked as done, 3 alone
    // carries the mark and 4 is still Off.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shown(iconPart(i, "On")), i <= 3) << i;
        EXPECT_EQ(shown(iconPart(i, "Check")), i < 3) << i;
        EXPECT_EQ(shown(iconPart(i, "Mark")), i == 3) << i;
    }
    // The current play gets its check only through this call, and it shows at once, without a
    // frame in between.
    main().setPlayIconsOnCheck(3);
    EXPECT_TRUE(shown(iconPart(3, "Check")));
}

TEST_F(HudTest, UpdatePlayIconsMovesTheMark) {
    day({0, 1, 7, 2});
    main().setPlayIcons(true, 0);
    stepSeconds(0.7f);
    // The mark jumps from play 0 to play 2 and the icons passed on the way turn On. No frame is
    // stepped afterwards, so the change has to happen inside the call.
    main().updatePlayIcons(2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shown(iconPart(i, "On")), i <= 2) << i;
        EXPECT_EQ(shown(iconPart(i, "Off")), i == 3) << i;
        EXPECT_EQ(shown(iconPart(i, "Mark")), i == 2) << i;
    }
}

TEST_F(HudTest, WindowsOpenAndCloseWithTheirClips) {
    MainCode& m = main();
    GameObject* window = m.objectUISystemWindow;
    auto* text = window->FindChild("Window/Text")->GetComponent<engine::Text>();

    m.showSystemWindow(true, "first");
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(text->text, "first");
    EXPECT_TRUE(playing(window, "anim_window_in"));
    stepSeconds(0.5f);
    EXPECT_FALSE(playing(window, "anim_window_in"));

    // Open again: only the text changes.
    m.showSystemWindow(true, "second");
    EXPECT_EQ(text->text, "second");
    EXPECT_FALSE(playing(window, "anim_window_in"));

    m.showSystemWindow(false, "");
    EXPECT_TRUE(playing(window, "anim_window_out"));
    // Closing only starts the out clip; the window has to stay active while it plays. The checks
    // below put the hiding between 27 and 33 frames after the call, that is between 0.45 and 0.55
    // s.
    EXPECT_TRUE(window->activeSelf());
    stepSeconds(0.45f);
    EXPECT_TRUE(window->activeSelf());
    stepSeconds(0.1f);
    EXPECT_FALSE(window->activeSelf());

    // Three calls leave three lines: the second one is traced although the window was already
    // open.
    const auto lines = traced("window");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["which"], "system");
    EXPECT_EQ(lines[0]["open"], true);
    EXPECT_EQ(lines[0]["text"], "first");
    EXPECT_EQ(lines[1]["text"], "second");
    EXPECT_EQ(lines[2]["open"], false);

    m.showSystemWindow(false, "");  // hidden stays hidden
    EXPECT_EQ(traced("window").size(), 3u);
}

TEST_F(HudTest, WindowReopenedWhileClosingStaysOpen) {
    MainCode& m = main();
    m.showErrorWindow(true, "offline");
    stepSeconds(0.3f);
    m.showErrorWindow(false, "");
    // Only 12 frames into closing, so the pending hide has not happened yet when the window is
    // opened again.
    stepSeconds(0.2f);
    m.showErrorWindow(true, "still offline");
    EXPECT_TRUE(playing(m.objectUIErrorWindow, "anim_window_in"));
    // A full second is well beyond the time a closing window needs to hide, so a hide left over
    // from the earlier close would show up here.
    stepSeconds(1.0f);
    EXPECT_TRUE(m.objectUIErrorWindow->activeSelf());
    EXPECT_EQ(m.objectUIErrorWindow->FindChild("Window/Text")->GetComponent<engine::Text>()->text,
              "still offline");
}

TEST_F(HudTest, SettingsWindowHasNoText) {
    main().showSettingsWindow(true);
    EXPECT_TRUE(main().objectUISettingsWindow->activeSelf());
    const auto lines = traced("window");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["which"], "settings");
    EXPECT_EQ(lines[0]["text"], "");
}

TEST_F(HudTest, LoadingOverlayTypes) {
    MainCode& m = main();
    struct Case {
        int type;
        bool logo, gauge;
    };
    const Case cases[] = {{1, true, true}, {0, true, false}, {-1, false, false}};
    // Each type is followed by the unknown type 2, so that ignoring it is proved from all three
    // states and not just from one.
    for (const auto& c : cases) {
        m.setLoading(c.type);
        EXPECT_EQ(m.objectUILoadingLogo->activeSelf(), c.logo) << c.type;
        EXPECT_EQ(m.objectUILoadingGauge->activeSelf(), c.gauge) << c.type;
        m.setLoading(2);  // any other value changes nothing
        EXPECT_EQ(m.objectUILoadingLogo->activeSelf(), c.logo) << c.type;
        EXPECT_EQ(m.objectUILoadingGauge->activeSelf(), c.gauge) << c.type;
    }
    auto* fill = m.objectUILoadingGaugeIn->GetComponent<engine::Image>();
    // The gauge is clamped to the range 0 to 1: 1.7 fills it completely and -0.5 empties it.
    for (auto [param, expected] : {std::pair{0.25f, 0.25f}, {1.7f, 1.0f}, {-0.5f, 0.0f}}) {
        m.setLoadingGauge(param);
        EXPECT_FLOAT_EQ(fill->fillAmount(), expected) << param;
    }
}

TEST_F(HudTest, MoneyHintOkButtonAndDebugLine) {
    MainCode& m = main();
    m.showMoney(true, 1500);
    EXPECT_TRUE(m.objectUIMoney->activeSelf());
    // Amounts in the thousands are shortened to two decimals and a K, so 1500 reads 1.50K.
    EXPECT_EQ(m.objectUIMoney->FindChild("TMP")->GetComponent<engine::Text>()->text, "1.50K");
    m.showMoney(false, 7);
    EXPECT_FALSE(m.objectUIMoney->activeSelf());
    m.setOkButton(true);
    EXPECT_TRUE(m.checkOkButton());
    m.showMugen(true);
    EXPECT_TRUE(m.objectUIMugen->activeSelf());
    m.setDebugText("day 3");
    EXPECT_EQ(m.objectUIDebugText->GetComponent<engine::Text>()->text, "day 3");
}

TEST_F(HudTest, FadeCoversAndUncovers) {
    MainCode& m = main();
    // Reads the colour anew on each call, as the fade changes it from frame to frame.
    auto alpha = [&] { return m.objectUIFade->GetComponent<engine::Image>()->color.a; };
    m.playFade(true);
    EXPECT_TRUE(playing(m.objectUIFade, "anim_fade_in"));
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    m.playFade(false);
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    // The screen is covered again first, so that the zero alpha below can only come from
    // resetFade. The three frames after it show that no clip still running writes the cover back.
    m.playFade(true);
    stepSeconds(0.4f);
    m.resetFade();
    step(3);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST_F(HudTest, DelayedShowAndHideSurvivesADestroyedTarget) {
    MainCode& m = main();
    GameObject* hint = m.objectUIMugen;
    m.StartCoroutine(m.delaySetActive(0.2f, hint, true));
    // The delay of 0.2 s is 12 frames: after 6 the hint is still hidden, and after 14 it must be
    // shown.
    step(6);
    EXPECT_FALSE(hint->activeSelf());
    step(8);
    EXPECT_TRUE(hint->activeSelf());

    GameObject* sceneObject = GameObject::Create("Temporary");
    // The coroutine belongs to MainCode, which lives on through the scene load, so it wakes up
    // after its target is gone and must cope with that.
    m.StartCoroutine(m.delaySetActive(0.2f, sceneObject, false));
    engine::SceneManager::LoadScene("photo");  // destroys it before the delay ends
    stepSeconds(0.5f);
    EXPECT_EQ(GameObject::Find("Temporary"), nullptr);
}

}  // namespace

namespace {

// A store that cannot be written is said on screen once, for as long as it lasts,
// and the line goes when saves land again.
TEST_F(HudTest, ALineSaysSoWhileProgressIsNotBeingSaved) {
    GameObject* notice = main().objectUISaveNotice;
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(shown(notice));

    // The store's place is taken by a directory: it cannot be opened yet.
    const std::string blocked = dir.file("blocked");
    std::filesystem::create_directory(blocked);
    // The save that follows the directory's removal must get through at once, with no frames
    // stepped to wait out a retry delay.
    engine::Settings::set("prefs.retry_seconds", "0");
    engine::PlayerPrefs::open(blocked);
    main().data_money = 70;
    for (int i = 0; i < 3; ++i) main().saveData();
    ASSERT_TRUE(shown(notice));
    EXPECT_EQ(notice->FindChild("Window/Text")->GetComponent<engine::Text>()->text,
              main().langCode->LANG_SAVE_FAILED[0]);
    // Counts the trace lines that open the save notice. The defaults let window lines without
    // these keys count as zero.
    auto opened = [this] {
        int n = 0;
        for (const auto& line : traced("window"))
            n += line.value("which", "") == "save_notice" && line.value("open", false);
        return n;
    };
    EXPECT_EQ(opened(), 1) << "said once, not once per save";

    std::filesystem::remove(blocked);
    main().saveData();
    EXPECT_FALSE(shown(notice));
    // Closing and opening the store again makes the value come from the file and not from what was
    // held in memory.
    engine::PlayerPrefs::close();
    engine::PlayerPrefs::open(blocked);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_money"), 70) << "the progress reached the file";
}

}  // namespace
