#include "game/data/ConnectionCode.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "game/data/DataCode.h"
#include "game/data/PackageDigest.h"
#include "game/data/PackageJson.h"
#include "game/data/PackageLayout.h"
#include "game/data/PackageLoader.h"
#include "game/data/PackageValidator.h"
#include "game/data/URLAddTimeStump.h"
#include "game/main/MainCode.h"

namespace game {

namespace {
// A wait of 0.01 s per day row: at least one frame, so the gauge moves.
constexpr float kRowWait = 0.01f;
}  // namespace

std::string ConnectionCode::apiOutData() {
    return engine::Settings::get(kUrlSetting, kDefaultUrl);
}

void ConnectionCode::Awake() {
    // The scene sets both; a scene built without them still finds its neighbours.
    if (!mainCode) mainCode = engine::GameObject::FindComponent<MainCode>("MainCode");
    if (!dataCode) dataCode = engine::GameObject::FindComponent<DataCode>("DataCode");
}

void ConnectionCode::Start() {
    connection_status = CONNECTION_NULL;
}

void ConnectionCode::OnCoroutineFailed(std::string_view name, std::string_view what) {
    if (name != "HttpAccess") return;
    engine::Debug::Log("### data download failed: " + std::string(what));
    connection_status = CONNECTION_ERROR;
}

void ConnectionCode::connectionDataTable() {
    StopCoroutine("HttpAccess");
    API_OUT_DATA = apiOutData();
    StartCoroutine("HttpAccess", HttpAccess(API_OUT_DATA));
}

engine::Coroutine ConnectionCode::CheckTimeOut(const engine::WebRequest& www, float timeout) {
    const double requestTime = engine::Time::timeAsDouble;
    while (!www.isDone()) {
        if (engine::Time::timeAsDouble - requestTime >= static_cast<double>(timeout)) {
            engine::Debug::Log("TimeOut");
            break;
        }
        co_await engine::NextFrame{};
    }
}

void ConnectionCode::reportFaults(const std::vector<PackageFault>& faults) {
    constexpr std::size_t kShown = 20;
    for (std::size_t i = 0; i < faults.size() && i < kShown; ++i)
        engine::Debug::LogError("### data refused: " + faults[i].toString());
    if (faults.size() > kShown)
        engine::Debug::LogError("### data refused: " + std::to_string(faults.size() - kShown) +
                                " more fault(s)");
}

void ConnectionCode::moveGauge() {
    if (!mainCode) return;
    mainCode->setLoadingGauge(max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 1.0f);
}

engine::Coroutine ConnectionCode::HttpAccess(std::string api) {
    connection_status = CONNECTION_START;
    count = 0;
    // Released when the sequence ends, however it ends (a running request is aborted).
    engine::WebRequest www = engine::WebRequest::Get(URLAddTimeStump::urlAddTimeStump(api));
    www.Send();
    co_await CheckTimeOut(www, timeoutsec);

    if (!www.isDone() || www.result() != engine::WebRequest::Result::Success) {
        if (www.isDone()) engine::Debug::Log("### data download failed: " + www.error());
        connection_status = CONNECTION_ERROR;
        co_return;
    }
    const std::string& body = www.text();
    if (body.size() > PackageJson::maxBytes()) {
        engine::Debug::Log("### data refused: " + std::to_string(body.size()) + " bytes");
        connection_status = CONNECTION_ERROR;
        co_return;
    }
    // The body itself would grow the log by the package's size at every start.
    engine::Debug::Log("data is:" + PackageDigest::describe(body));
    PackageJson::Result package = PackageJson::read(body);
    if (!package.ok() || !dataCode) {
        engine::Debug::Log("### data refused: " +
                           std::string(PackageJson::describe(package.refusal)));
        connection_status = CONNECTION_ERROR;
        co_return;
    }
    // The same rules as the validate command: a package it would refuse never reaches the tables.
    if (const std::vector<PackageFault> faults = PackageValidator::validateDocument(package.doc);
        !faults.empty()) {
        reportFaults(faults);
        connection_status = CONNECTION_ERROR;
        co_return;
    }
    dataCode->forgetBadCellReports();

    // Day sheets, one row per wait so the loading screen stays live.
    for (const PackageSheet& sheet : PackageLayout::daySheets()) {
        const nlohmann::json* sheetObject = PackageLoader::findSheet(package.doc, sheet);
        if (!sheetObject) {
            connection_status = CONNECTION_ERROR;
            co_return;
        }
        for (int row = 0; row < sheet.rows; ++row) {
            // A bad row is reported and the rest still load.
            if (!PackageLoader::copyRow(*sheetObject, sheet, row, *dataCode))
                connection_status = CONNECTION_ERROR;
            ++count;
            moveGauge();
            co_await engine::WaitForSeconds(kRowWait);
        }
    }

    // The other tables and the settings as one unit.
    if (!PackageLoader::copyUnitSheets(package.doc, *dataCode, count) ||
        !PackageLoader::readSettings(package.doc, *dataCode)) {
        connection_status = CONNECTION_ERROR;
        co_return;
    }
    engine::Debug::Log("max:" + std::to_string(max));
    connection_status = CONNECTION_SUCCESS;
}

}  // namespace game
