#include "game/main/LangCode.h"

namespace game {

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
                       "進行状況を保存できません：端末のストレージに書き込めません。"} {}

const std::string& LangCode::pick(const Texts& texts, int lang) {
    static const std::string empty;
    if (texts.empty()) return empty;
    const bool known = lang >= 0 && lang < static_cast<int>(texts.size());
    return texts[known ? static_cast<std::size_t>(lang) : 0];
}

}  // namespace game
