/*
 * Moves the controller's saved fields to and from the preferences through one shared walk,
 * forEachField, that calls a visitor with a name, an index and a reference to the field. Lister
 * runs that walk once over a scratch controller to build the cached key list; Writer and Reader
 * run it again and take keys from the list by position. The three stay in step because the walk's
 * order and length depend only on the DataCode limits, not on the values held. The arrays must
 * have been sized, as allocate does, before a walk indexes them.
 */
#include "game/main/SaveData.h"

#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// A negative index marks a scalar and gives the bare name; otherwise the index goes in brackets,
// so ("data_box_items_on", 2) becomes "data_box_items_on[2]".
std::string keyName(std::string_view name, int index) {
    std::string key(name);
    if (index < 0) return key;
    key += '[';
    key += std::to_string(index);
    key += ']';
    return key;
}

// Walks every saved field in save order. f is called as f(name, index, field)
// with index -1 for a scalar and field an int&, float& or std::string&.
template <typename F>
void forEachField(MainCode& m, F& f) {
    // The visitor's overloads take non-const references, which bind only to the exact type. A
    // saved field that is not an int, float or std::string therefore fails to compile instead of
    // being converted.
    f("data_active_count", -1, m.data_active_count);
    f("data_dl_version", -1, m.data_dl_version);
    f("data_volume", -1, m.data_volume);
    f("data_vib", -1, m.data_vib);
    f("data_reward_show_count", -1, m.data_reward_show_count);
    f("data_current_day_index", -1, m.data_current_day_index);
    f("data_money", -1, m.data_money);
    // Parallel arrays are interleaved by index: on[0], index[0], on[1], index[1] and so on. Writer
    // and Reader rely on position alone, so a field added here is picked up by the key list, the
    // save and the load together.
    for (int i = 0; i < DataCode::BOX_MAX; ++i) {
        f("data_box_items_on", i, m.data_box_items_on[i]);
        f("data_box_items_index", i, m.data_box_items_index[i]);
    }
    for (int i = 0; i < DataCode::DAYS_MAX; ++i) {
        f("data_day_start_count", i, m.data_day_start_count[i]);
        f("data_day_complete_count", i, m.data_day_complete_count[i]);
        f("data_day_show_idle", i, m.data_day_show_idle[i]);
    }
    for (int i = 0; i < DataCode::FLOOR_MAX; ++i) {
        f("data_idle_floor_open_on", i, m.data_idle_floor_open_on[i]);
        f("data_idle_floor_open_money", i, m.data_idle_floor_open_money[i]);
    }
    for (int i = 0; i < DataCode::BED_MAX; ++i) {
        f("data_idle_bed_open_on", i, m.data_idle_bed_open_on[i]);
        f("data_idle_bed_open_money", i, m.data_idle_bed_open_money[i]);
    }
    for (int i = 0; i < DataCode::BONUS_MAX; ++i)
        f("data_idle_bonus_status", i, m.data_idle_bonus_status[i]);
    f("data_idle_office_open", -1, m.data_idle_office_open);
    f("data_idle_office_first", -1, m.data_idle_office_first);
    f("data_idle_doctor_max", -1, m.data_idle_doctor_max);
    f("data_idle_myself_speed", -1, m.data_idle_myself_speed);
    f("data_idle_doctor_speed", -1, m.data_idle_doctor_speed);
    f("data_idle_ope_speed", -1, m.data_idle_ope_speed);
    f("data_idle_reward", -1, m.data_idle_reward);
    f("data_idle_first_bed_open", -1, m.data_idle_first_bed_open);
    f("data_idle_first_floor_all_bed_open", -1, m.data_idle_first_floor_all_bed_open);
    f("data_idle_show_fukidasi", -1, m.data_idle_show_fukidasi);
    f("data_idle_show_fukidasi_count", -1, m.data_idle_show_fukidasi_count);
    f("data_idle_play_time", -1, m.data_idle_play_time);
    for (int i = 0; i < DataCode::PLAY_TYPE_MAX; ++i)
        f("data_item_selected", i, m.data_item_selected[i]);
}

// Writer and Reader walk the cached key list alongside the fields, so a save
// builds no key strings.
struct Writer {
    // Refers to the static list inside keys(), which outlives the visitor.
    const std::vector<SaveData::Key>& keys;
    std::size_t next = 0;
    // Hands out the next key and steps on, without a bounds check. It must be called exactly once
    // per visited field; one call more or less would pair the fields after it with the wrong keys.
    const std::string& key() { return keys[next++].name; }
    void operator()(const char*, int, int& v) { PlayerPrefs::SetInt(key(), v); }
    void operator()(const char*, int, float& v) { PlayerPrefs::SetFloat(key(), v); }
    void operator()(const char*, int, std::string& v) { PlayerPrefs::SetString(key(), v); }
};

struct Reader {
    const std::vector<SaveData::Key>& keys;
    std::size_t next = 0;
    const std::string& key() { return keys[next++].name; }
    // The fallback is written into the field too, so an absent key replaces whatever the field
    // held before the load.
    void operator()(const char*, int, int& v) { v = PlayerPrefs::GetInt(key(), 0); }
    void operator()(const char*, int, float& v) { v = PlayerPrefs::GetFloat(key(), 0.0f); }
    void operator()(const char*, int, std::string& v) { v = PlayerPrefs::GetString(key(), ""); }
};

// Uses the field reference only to choose the overload, and so the type recorded with the key; the
// value is never read.
struct Lister {
    std::vector<SaveData::Key>& out;
    void operator()(const char* name, int index, int&) const {
        add(name, index, SaveData::Type::Int);
    }
    void operator()(const char* name, int index, float&) const {
        add(name, index, SaveData::Type::Float);
    }
    void operator()(const char* name, int index, std::string&) const {
        add(name, index, SaveData::Type::Text);
    }
    void add(const char* name, int index, SaveData::Type type) const {
        out.push_back({keyName(name, index), type});
    }
};

}  // namespace

const std::vector<SaveData::Key>& SaveData::keys() {
    // Built on the first call and kept for the rest of the run. The scratch controller exists only
    // to give the walk real fields to refer to, and it has to be allocated first because the walk
    // indexes its arrays up to the DataCode limits.
    static const std::vector<Key> list = [] {
        std::vector<Key> out;
        MainCode scratch;
        allocate(scratch);
        Lister lister{out};
        forEachField(scratch, lister);
        return out;
    }();
    return list;
}

void SaveData::writeAll(MainCode& main) {
    // The visitor is a named variable because forEachField takes it by non-const reference, and
    // its position has to advance through the walk. A fresh one starts at key 0.
    Writer w{keys()};
    forEachField(main, w);
}

void SaveData::readAll(MainCode& main) {
    // Fields with a non-zero reset value do not keep it when their key is absent: data_volume
    // reads as 0.0, not 1.0, and data_vib as 0, not 1.
    Reader r{keys()};
    forEachField(main, r);
}

void SaveData::allocate(MainCode& m) {
    m.data_active_count = 0;
    m.data_dl_version.clear();
    m.data_volume = 1.0f;
    m.data_vib = 1;
    m.data_reward_show_count = 0;
    m.data_current_day_index = 0;
    m.data_money = 0;
    // assign both resizes and overwrites, so earlier contents are lost and the length ends up
    // equal to the limit that forEachField loops to. The two must use the same constant for an
    // array, or the walk would run past its end or skip elements.
    m.data_box_items_on.assign(DataCode::BOX_MAX, 0);
    m.data_box_items_index.assign(DataCode::BOX_MAX, 0);
    m.data_day_start_count.assign(DataCode::DAYS_MAX, 0);
    m.data_day_complete_count.assign(DataCode::DAYS_MAX, 0);
    m.data_day_show_idle.assign(DataCode::DAYS_MAX, 0);
    m.data_idle_floor_open_on.assign(DataCode::FLOOR_MAX, 0);
    m.data_idle_floor_open_money.assign(DataCode::FLOOR_MAX, 0);
    m.data_idle_bed_open_on.assign(DataCode::BED_MAX, 0);
    m.data_idle_bed_open_money.assign(DataCode::BED_MAX, 0);
    m.data_idle_bonus_status.assign(DataCode::BONUS_MAX, 0);
    m.data_idle_office_open = 0;
    m.data_idle_office_first = 0;
    m.data_idle_doctor_max = 0;
    m.data_idle_myself_speed = 0;
    m.data_idle_doctor_speed = 0;
    m.data_idle_ope_speed = 0;
    m.data_idle_reward = 0;
    m.data_idle_first_bed_open = 0;
    m.data_idle_first_floor_all_bed_open = 0;
    m.data_idle_show_fukidasi = 0;
    m.data_idle_show_fukidasi_count = 0;
    m.data_idle_play_time = 0.0f;
    m.data_item_selected.assign(DataCode::PLAY_TYPE_MAX, 0);
}

}  // namespace game
