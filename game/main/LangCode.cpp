/*
 * Holds the game's on-screen texts in English and Japanese and finds a table of them by the name
 * of its field. The constructor fills the tables, and one fixed list pairs each field name with a
 * pointer to its member; texts() and fieldNames() both walk that list. A caller such as
 * LangTextCode passes a name to texts(), then hands the table it gets and the language number to
 * pick(), which chooses the string. A text therefore has to be present in both the constructor and
 * the list to be found by name.
 */
#include "game/main/LangCode.h"

namespace game {

// The position inside the braces is the language index, so English has to stay first and Japanese
// second. Neighbouring literals with no comma between them join into one string: the Japanese
// LANG_CONNECTION_ERROR spans two literals but is one entry. A comma lost between the languages
// would likewise merge them into a single entry, and pick() would show that for both. "<day>" is
// kept as it stands here and has to be replaced before the text is shown.
LangCode::LangCode()
    : LANG_CONNECTION_ERROR{"Could not connect.\nPlease check your connection and try again.",
                            "通信に失敗しました。\n通信環境をご確認のうえ、もう一度お試しください"
                            "。"},
      LANG_CONNECTION_ERROR_RESTART{
          "You are offline.\nPlease connect to the internet and restart the app.",
          "インターネットに接続されていません。\n接続を確認して、アプリを再起動してください。"},
      LANG_IDLE_LOCK{"Clear day <day> to open your clinic!",
                     "<day>日目をクリアすると\nクリニックがオープンします！"},
      LANG_IDLE_LOCK_COMING_SOON{"Your clinic is coming soon!",
                                 "クリニックは近日オープン予定です！"},
      LANG_IDLE_ADD_ASSISTANT{"Hire a doctor", "ドクターを雇う"},
      LANG_IDLE_MOVE_SPEED{"Your walking speed", "自分の移動スピード"},
      LANG_IDLE_ASSISTANT_MOVE_SPEED{"Doctors' walking speed", "ドクターの移動スピード"},
      LANG_IDLE_SURGERY_SPEED{"Treatment speed", "施術スピード"},
      LANG_IDLE_REWARD{"Treatment fee", "施術料金"},
      LANG_IDLE_BACK_NOME_MESSAGE{"Go home to treat your next customer!",
                                  "ホームに戻って\n次のお客様を施術しよう！"},
      LANG_SAVE_FAILED{"Progress is not being saved: the device storage cannot be written.",
                       "進行状況を保存できません：端末のストレージに書き込めません。"},
      LANG_UI_DRAG_TOOL{"Drag the tool over the face!", "道具を顔の上でドラッグしよう！"},
      LANG_UI_HINT_PLAY0{"Drag the laser over the spots to clear them!",
                         "レーザーでシミをなぞって消そう！"},
      LANG_UI_HINT_PLAY1{"Hold to inject! Stop while the guide is green.",
                         "長押しで注入！ガイドが緑のうちに止めよう。"},
      LANG_UI_HINT_PLAY2{"Shave outside the guide, one brow at a time!",
                         "ガイドの外の眉毛を片方ずつ剃ろう！"},
      LANG_UI_HINT_PLAY3{"Hold the pliers and drag up to lift the nose!",
                         "ペンチでつまんで上にドラッグ、鼻を高くしよう！"},
      LANG_UI_HINT_PLAY4{"Drill each jaw until its guide turns green!",
                         "ガイドが緑になるまで左右のあごを削ろう！"},
      LANG_UI_HINT_PLAY5{"Pick a lash from the tray and put it on the eye!",
                         "トレイのまつげをつまんで目に付けよう！"},
      LANG_UI_HINT_PLAY6{"Hold to fill! Stop while the guide is green.",
                         "長押しで注入！ガイドが緑のうちに止めよう。"},
      LANG_UI_HINT_PLAY7{"Drag the pusher onto each pimple and hold!",
                         "プッシャーをニキビに当てて長押ししよう！"},
      LANG_UI_HINT_PLAY8{"Shave the hair off the face!", "顔のムダ毛を剃ろう！"},
      LANG_UI_HINT_PLAY9{"Scrub the teeth until they shine!", "歯がピカピカになるまで磨こう！"},
      LANG_UI_OK{"OK", "OK"},
      LANG_UI_SETTINGS{"Settings", "設定"},
      LANG_UI_SOUND_ON{"Sound: ON", "サウンド：オン"},
      LANG_UI_SOUND_OFF{"Sound: OFF", "サウンド：オフ"},
      LANG_UI_VIB_ON{"Vibration: ON", "バイブ：オン"},
      LANG_UI_VIB_OFF{"Vibration: OFF", "バイブ：オフ"},
      LANG_UI_PRIVACY_POLICY{"Privacy Policy", "プライバシーポリシー"},
      LANG_UI_NO_THANKS{"No thanks", "いいえ"},
      LANG_UI_CLINIC{"Clinic", "クリニック"},
      LANG_UI_SHOP{"Shop", "ショップ"},
      LANG_UI_BACK{"Back", "戻る"},
      LANG_UI_AD{"AD", "広告"},
      LANG_UI_TOOL0{"Laser", "レーザー"},
      LANG_UI_TOOL1{"Filler", "ヒアルロン酸"},
      LANG_UI_TOOL2{"Shaver", "まゆそり"},
      LANG_UI_TOOL3{"Pliers", "ペンチ"},
      LANG_UI_TOOL4{"Drill", "ドリル"},
      LANG_UI_TOOL5{"Tweezers", "ピンセット"},
      LANG_UI_TOOL6{"Big syringe", "大きな注射器"},
      LANG_UI_TOOL7{"Pusher", "ニキビ押し"},
      LANG_UI_TOOL8{"Face shaver", "フェイスシェーバー"},
      LANG_UI_TOOL9{"Toothbrush", "歯ブラシ"},
      LANG_UI_RESULT{"Result", "結果"},
      LANG_UI_TRIPLE_WATCH_AD{"x3 (watch ad)", "3倍（広告を見る）"},
      LANG_UI_GET_MONEY{"Get money!", "お金をゲット！"},
      LANG_UI_NEW_ITEM{"New item!", "新しいアイテム！"},
      LANG_UI_GET_IT_WATCH_AD{"Get it (watch ad)", "もらう（広告を見る）"},
      LANG_UI_GET_IT{"Get it!", "もらう！"} {}

namespace {

using Field = LangCode::Texts LangCode::*;

// The list is a local static, so it is built on the first call and is ready even if that call
// comes while other files' globals are still being set up. It holds pointers to members, not to
// strings, so one list serves any LangCode object.
const std::vector<std::pair<std::string_view, Field>>& fields() {
    // Nothing checks that a name and its member belong together: a mismatched pair compiles and
    // shows the wrong text. A table left out here still works through its member, but texts()
    // cannot find it and LangTextCode logs an error in its place.
    static const std::vector<std::pair<std::string_view, Field>> all = {
        {"LANG_CONNECTION_ERROR", &LangCode::LANG_CONNECTION_ERROR},
        {"LANG_CONNECTION_ERROR_RESTART", &LangCode::LANG_CONNECTION_ERROR_RESTART},
        {"LANG_IDLE_LOCK", &LangCode::LANG_IDLE_LOCK},
        {"LANG_IDLE_LOCK_COMING_SOON", &LangCode::LANG_IDLE_LOCK_COMING_SOON},
        {"LANG_IDLE_ADD_ASSISTANT", &LangCode::LANG_IDLE_ADD_ASSISTANT},
        {"LANG_IDLE_MOVE_SPEED", &LangCode::LANG_IDLE_MOVE_SPEED},
        {"LANG_IDLE_ASSISTANT_MOVE_SPEED", &LangCode::LANG_IDLE_ASSISTANT_MOVE_SPEED},
        {"LANG_IDLE_SURGERY_SPEED", &LangCode::LANG_IDLE_SURGERY_SPEED},
        {"LANG_IDLE_REWARD", &LangCode::LANG_IDLE_REWARD},
        {"LANG_IDLE_BACK_NOME_MESSAGE", &LangCode::LANG_IDLE_BACK_NOME_MESSAGE},
        {"LANG_SAVE_FAILED", &LangCode::LANG_SAVE_FAILED},
        {"LANG_UI_DRAG_TOOL", &LangCode::LANG_UI_DRAG_TOOL},
        {"LANG_UI_HINT_PLAY0", &LangCode::LANG_UI_HINT_PLAY0},
        {"LANG_UI_HINT_PLAY1", &LangCode::LANG_UI_HINT_PLAY1},
        {"LANG_UI_HINT_PLAY2", &LangCode::LANG_UI_HINT_PLAY2},
        {"LANG_UI_HINT_PLAY3", &LangCode::LANG_UI_HINT_PLAY3},
        {"LANG_UI_HINT_PLAY4", &LangCode::LANG_UI_HINT_PLAY4},
        {"LANG_UI_HINT_PLAY5", &LangCode::LANG_UI_HINT_PLAY5},
        {"LANG_UI_HINT_PLAY6", &LangCode::LANG_UI_HINT_PLAY6},
        {"LANG_UI_HINT_PLAY7", &LangCode::LANG_UI_HINT_PLAY7},
        {"LANG_UI_HINT_PLAY8", &LangCode::LANG_UI_HINT_PLAY8},
        {"LANG_UI_HINT_PLAY9", &LangCode::LANG_UI_HINT_PLAY9},
        {"LANG_UI_OK", &LangCode::LANG_UI_OK},
        {"LANG_UI_SETTINGS", &LangCode::LANG_UI_SETTINGS},
        {"LANG_UI_SOUND_ON", &LangCode::LANG_UI_SOUND_ON},
        {"LANG_UI_SOUND_OFF", &LangCode::LANG_UI_SOUND_OFF},
        {"LANG_UI_VIB_ON", &LangCode::LANG_UI_VIB_ON},
        {"LANG_UI_VIB_OFF", &LangCode::LANG_UI_VIB_OFF},
        {"LANG_UI_PRIVACY_POLICY", &LangCode::LANG_UI_PRIVACY_POLICY},
        {"LANG_UI_NO_THANKS", &LangCode::LANG_UI_NO_THANKS},
        {"LANG_UI_CLINIC", &LangCode::LANG_UI_CLINIC},
        {"LANG_UI_SHOP", &LangCode::LANG_UI_SHOP},
        {"LANG_UI_BACK", &LangCode::LANG_UI_BACK},
        {"LANG_UI_AD", &LangCode::LANG_UI_AD},
        {"LANG_UI_TOOL0", &LangCode::LANG_UI_TOOL0},
        {"LANG_UI_TOOL1", &LangCode::LANG_UI_TOOL1},
        {"LANG_UI_TOOL2", &LangCode::LANG_UI_TOOL2},
        {"LANG_UI_TOOL3", &LangCode::LANG_UI_TOOL3},
        {"LANG_UI_TOOL4", &LangCode::LANG_UI_TOOL4},
        {"LANG_UI_TOOL5", &LangCode::LANG_UI_TOOL5},
        {"LANG_UI_TOOL6", &LangCode::LANG_UI_TOOL6},
        {"LANG_UI_TOOL7", &LangCode::LANG_UI_TOOL7},
        {"LANG_UI_TOOL8", &LangCode::LANG_UI_TOOL8},
        {"LANG_UI_TOOL9", &LangCode::LANG_UI_TOOL9},
        {"LANG_UI_RESULT", &LangCode::LANG_UI_RESULT},
        {"LANG_UI_TRIPLE_WATCH_AD", &LangCode::LANG_UI_TRIPLE_WATCH_AD},
        {"LANG_UI_GET_MONEY", &LangCode::LANG_UI_GET_MONEY},
        {"LANG_UI_NEW_ITEM", &LangCode::LANG_UI_NEW_ITEM},
        {"LANG_UI_GET_IT_WATCH_AD", &LangCode::LANG_UI_GET_IT_WATCH_AD},
        {"LANG_UI_GET_IT", &LangCode::LANG_UI_GET_IT},
    };
    return all;
}

}  // namespace

// Compares the names one after another, exactly and with case, then applies the member pointer to
// this object: "LANG_UI_HINT_PLAY5" gives the address of this component's LANG_UI_HINT_PLAY5. The
// pointer leads into the component, so it must not be kept beyond the component's life.
const LangCode::Texts* LangCode::texts(std::string_view field) const {
    for (const auto& [name, member] : fields())
        if (name == field) return &(this->*member);
    // An empty or misspelt name ends here. LangTextCode tests for the null and leaves its Text
    // unchanged.
    return nullptr;
}

// The views point at string literals, so they stay valid after the returned vector is gone. The
// names come in the order of the list.
std::vector<std::string_view> LangCode::fieldNames() {
    std::vector<std::string_view> names;
    for (const auto& entry : fields()) names.push_back(entry.first);
    return names;
}

// With two entries, lang 1 gives the Japanese one, while lang 2 or -1 falls back to entry 0. The
// result is a reference into the table, so the table has to outlive it; a temporary table would
// leave it dangling.
const std::string& LangCode::pick(const Texts& table, int lang) {
    // Static, because a reference to it is returned and has to stay valid after the call.
    static const std::string none;
    if (lang >= 0 && static_cast<std::size_t>(lang) < table.size())
        return table[static_cast<std::size_t>(lang)];
    // front() on an empty vector is undefined, so an empty table yields the empty string instead.
    return table.empty() ? none : table.front();
}

}  // namespace game
