#pragma once
// The main controller: lives for the whole run in "main" and holds the day's
// game state, the advert pacing timers, the saved progress (data_*) and the
// screen furniture every scene shares (icons, OK button, money, windows,
// fades, loading logo and gauge).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class DataCode;
class SoundCode;
class FixAspectFor2DCamera;
class UtilityCode;
class RemoteConfigCode;
class LangCode;

class MainCode : public engine::Component {
  public:
    MainCode();

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    // ---- flow -------------------------------------------------------------------
    [[nodiscard]] static std::string getPlaySceneName(int index);
    void nextPlay();
    void nextCheckForDay1();
    [[nodiscard]] static bool checkNowScene(std::string_view str);
    void addItemBox(int item_index);
    [[nodiscard]] bool checkItemBox(int item_index) const;
    void checkAndReview(int day_index);
    // Relies on Update to run vib_loop_timer down; without that, only the first call would
    // vibrate.
    void setLoopVib();

    // ---- shared buttons -----------------------------------------------------------
    void pushedCloseButton() { input_close_button = true; }
    void pushedInfoButton() { input_info_button = true; }
    void pushedSystemButton() { input_system_button = true; }
    void pushedErrorButton() { input_error_button = true; }
    void pushedOkButton() { input_ok_button = true; }
    // Lowers all five flags together, so a press not yet read is lost.
    void clearInputFlags();

    // ---- debug controls (hidden buttons) --------------------------------------------
    void pushedDebugIntroButton();
    void pushedDebugForwardButton();
    void pushedDebugBackButton();

    // ---- save data --------------------------------------------------------------------
    void saveData();
    void loadData();
    // A saved day row outside the day table (an edited or damaged save) plays row 0 again.
    void checkSavedDayIndex(int daysMax);
    // Shows the save notice while progress is not reaching the store, hides it once it does.
    void updateSaveNotice();

    // ---- screen furniture -----------------------------------------------------------
    void setPlayIcons(bool flag, int index);
    engine::Coroutine delayPlayIcons(int index);
    void updatePlayIcons(int index);
    void setPlayIconsOnCheck(int index);
    [[nodiscard]] float getPlayIconX(int index) const;
    void setOkButton(bool flag);
    [[nodiscard]] bool checkOkButton() const;
    void showMugen(bool flag);
    void showMoney(bool flag, int num);
    void showSettingsWindow(bool flag);
    void showSystemWindow(bool flag, const std::string& message);
    void showErrorWindow(bool flag, const std::string& message);
    void playFade(bool flag);
    void resetFade();
    void setLoading(int type);
    void setLoadingGauge(float param);
    void setDebugText(const std::string& str);
    engine::Coroutine delaySetActive(float delay, engine::ObjectHandle go, bool flag);

    // ---- sibling components (set in the scene) ----------------------------------------
    DataCode* dataCode = nullptr;
    SoundCode* soundCode = nullptr;
    FixAspectFor2DCamera* fixAspectFor2DCamera = nullptr;
    UtilityCode* utilityCode = nullptr;
    RemoteConfigCode* remoteConfigCode = nullptr;
    LangCode* langCode = nullptr;

    // ---- pictures (set in the scene; sizes 16, 16, 30) --------------------------------
    std::vector<engine::SpritePtr> spritePlayIconOn;
    // Indexed by play kind like spritePlayIconOn, and must be as long.
    std::vector<engine::SpritePtr> spritePlayIconOff;
    std::vector<engine::SpritePtr> spriteRewardItem;

    // ---- screen objects (set in the scene) ----------------------------------------------
    engine::ObjectHandle objectUISettingsWindow;
    engine::ObjectHandle objectUISystemWindow;
    engine::ObjectHandle objectUIErrorWindow;
    engine::ObjectHandle objectUIPlayIcons;
    engine::ObjectHandle objectUIOkButton;
    engine::ObjectHandle objectUIFade;
    engine::ObjectHandle objectUIDebugText;
    // One line on screen while the store cannot be written ("Window/Text" holds the text).
    engine::ObjectHandle objectUISaveNotice;
    engine::ObjectHandle objectUIButtonDebugIntro;
    engine::ObjectHandle objectUIButtonDebugForward;
    engine::ObjectHandle objectUIButtonDebugBack;
    engine::ObjectHandle objectUIMugen;
    engine::ObjectHandle objectUIMoney;
    engine::ObjectHandle objectUILoadingLogo;
    engine::ObjectHandle objectUILoadingGauge;
    engine::ObjectHandle objectUILoadingGaugeIn;

    // The goal picture: the photo scene writes it, home and result show it.
    engine::Texture2DPtr texture2DPhoto;

    // ---- game state of the day (given its values on the first frame) -------------------
    bool input_close_button = false;
    bool input_info_button = false;
    bool input_system_button = false;
    bool input_error_button = false;
    bool input_ok_button = false;
    float vib_loop_timer = 0.0f;
    std::vector<int> play_list;        // [8] play kind per step, -1 empty
    std::vector<int> play_score_list;  // [8] 1 success, 0 failure
    // Steps in use, where play_list keeps its full length. Icon positions exist for one to five;
    // for other counts getPlayIconX answers 0.
    int play_list_max = 0;
    int current_get_reward_item_index = 0;
    int current_day_index = 0;
    // Counts from 0; once it equals play_list_max, nextPlay goes to the result scene.
    int current_step_index = 0;
    // Run down to 0 by Update; nextCheckForDay1 refills or empties it on day 1.
    float interstitial_timer = 60.0f;
    // Set to 60 by clearGameState but, unlike interstitial_timer, not run down by Update.
    float idle_interstitial_timer = 60.0f;
    int lang = 0;

    // ---- treatment results that the customer model draws ---------------------------------
    bool param_spots = false;
    int param_spots_type = 0;
    float param_lips = 0.0f;
    int param_lips_type = 0;
    bool param_eye_brows = false;
    float param_nose_height = 0.0f;
    int param_nose_height_type = 0;
    float param_face_line_left = 0.0f;
    float param_face_line_right = 0.0f;
    int param_face_line_type = 0;
    std::vector<int> param_eye_lashes;  // [6]
    float param_breast_left = 0.0f;
    float param_breast_right = 0.0f;
    int param_breast_type = 0;
    std::vector<int> param_acne;         // [6]
    std::vector<float> param_acne_push;  // [6]
    std::vector<float> param_acne_out;   // [6]
    bool param_unwanted_hair = false;
    int param_unwanted_hair_type = 0;
    bool param_teeth = false;
    int param_teeth_type = 0;

    // ---- saved progress: one preference key per field or element --------------------------
    int data_active_count = 0;
    // Set from the app version on a reset, not on each start, so it can differ from the running
    // version.
    std::string data_dl_version;
    float data_volume = 1.0f;
    int data_vib = 1;
    int data_reward_show_count = 0;
    // The day kept in the store, which the debug buttons move; current_day_index is separate and
    // goes to 0 in Start.
    int data_current_day_index = 0;
    int data_money = 0;
    std::vector<int> data_box_items_on;           // [BOX_MAX]
    // Read together with data_box_items_on: an entry counts only where the flag at the same
    // position is 1.
    std::vector<int> data_box_items_index;        // [BOX_MAX]
    std::vector<int> data_day_start_count;        // [DAYS_MAX]
    std::vector<int> data_day_complete_count;     // [DAYS_MAX]
    std::vector<int> data_day_show_idle;          // [DAYS_MAX]
    std::vector<int> data_idle_floor_open_on;     // [FLOOR_MAX]
    std::vector<int> data_idle_floor_open_money;  // [FLOOR_MAX]
    std::vector<int> data_idle_bed_open_on;       // [BED_MAX]
    std::vector<int> data_idle_bed_open_money;    // [BED_MAX]
    std::vector<int> data_idle_bonus_status;      // [BONUS_MAX]
    int data_idle_office_open = 0;
    int data_idle_office_first = 0;
    int data_idle_doctor_max = 0;
    int data_idle_myself_speed = 0;
    int data_idle_doctor_speed = 0;
    int data_idle_ope_speed = 0;
    int data_idle_reward = 0;
    int data_idle_first_bed_open = 0;
    int data_idle_first_floor_all_bed_open = 0;
    int data_idle_show_fukidasi = 0;
    int data_idle_show_fukidasi_count = 0;
    float data_idle_play_time = 0.0f;
    std::vector<int> data_item_selected;  // [PLAY_TYPE_MAX]

  private:
    void clearGameState();
    void clearParams();
    void resetSavedFields();
    void hideScreenFurniture();
    void countStart();
    void applyVolume();
    void hideDebugControls();
    void stepDebugDay(int delta);
    // A null message means there is no text to change; a null window is ignored.
    void showWindow(engine::GameObject* window, std::string_view which, bool flag,
                    const std::string* message);

    bool checkPending_ = false;  // a reset save still has to write "check"
    int missingSceneListener_ = 0;
};

}  // namespace game
