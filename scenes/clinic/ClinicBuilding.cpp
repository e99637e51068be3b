/*
 * Builds the clinic as a tree of named objects and fills in the IdleCode's references to them as
 * it goes. Floors are laid one behind another along z, each with beds, a bonus spot and a blocked
 * way to the next; the office and the front door are added after them. Trigger components get the
 * IdleCode and their index here, so they report to the same game object that holds the references.
 * Clips and states are set up here but played from elsewhere.
 */
#include "scenes/clinic/ClinicBuilding.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/clinic/BedTriggerCode.h"
#include "game/clinic/BillboardCode.h"
#include "game/clinic/BonusTriggerCode.h"
#include "game/clinic/FloorOpenTriggerCode.h"
#include "game/clinic/HeadTriggerCode.h"
#include "game/clinic/IdleCode.h"
#include "game/clinic/OfficeTriggerCode.h"
#include "scenes/clinic/ClinicProps.h"
#include "scenes/clinic/OpeGaugeView.h"
#include "scenes/dayloop/DayLoopUi.h"

namespace scenes::clinic {

using engine::Color;
using engine::GameObject;
using game::IdleCode;

namespace {

// A floor's origin is the middle of its ground, so walls stand at plus and minus these halves.
constexpr float kHalfW = kFloorWidth / 2.0f;
constexpr float kHalfD = kFloorDepth / 2.0f;
constexpr float kWall = 0.3f;
constexpr float kBedX = 3.8f;  // beds stand along the side walls, heads to the aisle
// Indexed by p % 2: the two beds of a side stand in these two rows.
constexpr float kBedZ[2] = {-1.5f, 2.5f};
constexpr glm::vec3 kBedSize{2.0f, 0.5f, 1.0f};

const Color kWallColor{0.93f, 0.93f, 0.97f, 1.0f};
const Color kFloorColors[2] = {{0.72f, 0.86f, 0.95f, 1.0f}, {0.80f, 0.92f, 0.86f, 1.0f}};
const Color kStopColor{0.90f, 0.30f, 0.32f, 1.0f};
const Color kSignColor{0.20f, 0.45f, 0.80f, 1.0f};
const Color kCoinColor{1.0f, 0.80f, 0.15f, 1.0f};

glm::vec3 floorOrigin(int f) {
    // Floors lie behind each other at the same height, not stacked. The back edge of floor f, at
    // +kHalfD, is the front edge of floor f + 1.
    return {0.0f, 0.0f, kFloorDepth * static_cast<float>(f)};
}

// A wall along x at depth z with an opening of kDoorway in the middle.
void wallWithOpening(GameObject* parent, const std::string& name, float z) {
    const float part = (kFloorWidth - kDoorway) / 2.0f;
    // The centre of a side piece: half the opening plus half the piece. With a floor 10 wide and
    // an opening of 2, each piece is 4 wide, centred at 3, and covers 1 to 5.
    const float x = kDoorway / 2.0f + part / 2.0f;
    for (int side : {-1, 1})
        block(name + (side < 0 ? "L" : "R"), parent,
              {static_cast<float>(side) * x, kWallHeight / 2.0f, z}, {part, kWallHeight, kWall},
              kWallColor, true);
}

void addMoneyUp(GameObject* parent, glm::vec3 at) {
    GameObject* up = point("MoneyUp", parent, at);
    GameObject* anim = point("anim", up, {0.0f, 0.0f, 0.0f});
    // Rises 1.2 over one second and drops to scale 0 from 0.95 s on, so the text is gone when the
    // clip ends. The clip moves "anim", so "MoneyUp" itself stays in place.
    clips(anim).AddClip("anim_money_num_up", 1.0f, [](GameObject& g, float t) {
        g.transform().localPosition = {0.0f, t * 1.2f, 0.0f};
        g.transform().localScale = glm::vec3(t < 0.95f ? 1.0f : 0.0f);
    });
    // Hidden by scale until the clip is played, the same state in which the clip leaves it.
    anim->transform().localScale = glm::vec3(0.0f);
    GameObject* base = point("base", anim, {0.0f, 0.0f, 0.0f});
    point("TMP", base, {0.0f, 0.0f, 0.0f})->AddComponent<engine::Text>();
}

void addGauge(GameObject* bed, float headX) {
    // headX is -1 or 1, so the gauge hangs half a unit from the bed's middle towards the aisle.
    GameObject* ope = point("Ope", bed, {headX * 0.5f, 1.5f, 0.0f});
    ope->AddComponent<game::BillboardCode>();
    const engine::MeshPtr bar = quadMesh({OpeGaugeView::WIDTH, 0.18f});
    GameObject* gauge =
        prop("icon_ope_gage", ope, bar, {0.0f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.25f, 1.0f});
    // Its own material: the fill is per bed.
    auto* r = gauge->GetComponent<engine::MeshRenderer>();
    r->setSharedMaterial(engine::Material::Create("icon_ope_gage", {0.2f, 0.2f, 0.25f, 1.0f}));
    r->sharedMaterial()->SetFloat("_FillAmount", 0.0f);
    // Set slightly off the bar's plane, as two quads at the same depth would flicker.
    prop("Fill", gauge, bar, {0.0f, 0.0f, -0.01f}, {0.3f, 0.9f, 0.4f, 1.0f});
    gauge->AddComponent<OpeGaugeView>();
    GameObject* finish = prop("icon_ope_gage_finish", ope, sphereMesh(0.2f), {0.0f, 0.35f, 0.0f},
                              {1.0f, 0.9f, 0.2f, 1.0f});
    // Starts at scale 0; the clip below grows it to full size in 0.4 s, reaching a quarter at 0.1
    // s.
    finish->transform().localScale = glm::vec3(0.0f);
    // The clip sits on "Ope" and finds the mark by its name, so renaming the mark would silently
    // stop it from appearing.
    clips(ope).AddClip("anim_icon_ope_gage_finish", 0.4f, [](GameObject& g, float t) {
        if (GameObject* f = g.FindChild("icon_ope_gage_finish"))
            f->transform().localScale = glm::vec3(std::min(1.0f, t / 0.4f));
    });
}

void addStock(GameObject* bed) {
    GameObject* stock = point("Stock", bed, {0.0f, 0.55f, 0.0f});
    for (int q = 0; q < IdleCode::COIN_MAX; ++q) {
        // Five coins to a row. Each row lies 0.06 higher than the last, and its depth cycles
        // through three places. Coin 17 is the third in row 3: x 0, y 0.18, z -0.25.
        const glm::vec3 at{-0.6f + 0.3f * static_cast<float>(q % 5),
                           0.06f * static_cast<float>(q / 5),
                           -0.25f + 0.25f * static_cast<float>((q / 5) % 3)};
        prop("money" + std::to_string(q), stock, coinMesh(), at, kCoinColor);
    }
    // The coins are all made up front and hidden together through their parent.
    stock->SetActive(false);
}

GameObject* buildBed(GameObject* floor, int f, int p, IdleCode& idle) {
    // Beds 0 and 1 stand on the left side, later ones on the right. `head` is the opposite sign,
    // so offsets multiplied by it point to the aisle on both sides.
    const float side = p < 2 ? -1.0f : 1.0f;
    const float head = -side;  // towards the aisle
    // A number that runs across the floors, used for the triggers and the objectBed slot. With
    // four beds to a floor, bed 2 of floor 1 gets 6.
    const int index = f * IdleCode::BEDS_PER_FLOOR + p;
    GameObject* bed = point("Bed" + std::to_string(p), floor, {side * kBedX, 0.0f, kBedZ[p % 2]});
    GameObject* body = block("Body", bed, {0.0f, kBedSize.y / 2.0f, 0.0f}, kBedSize,
                             {0.98f, 0.98f, 1.0f, 1.0f}, false);
    block("Pillow", body, {head * 0.7f, 0.3f, 0.0f}, {0.45f, 0.12f, 0.7f}, {0.6f, 0.8f, 1.0f, 1.0f},
          false);
    block("Legs", body, {0.0f, -0.2f, 0.0f}, {1.8f, 0.1f, 0.8f}, {0.5f, 0.55f, 0.6f, 1.0f}, false);
    // The clip is on the body, so pillow and legs go along as its children. "Under" hangs on the
    // bed itself and is not part of it.
    dayloop::addPopClip(clips(body), "anim_bed_body_in", 0.5f);
    block("Under", bed, {0.0f, 0.03f, 0.0f}, {kBedSize.x, 0.06f, kBedSize.z},
          {0.6f, 0.62f, 0.66f, 1.0f}, false);
    GameObject* money = sign("Money", bed, {0.0f, 1.2f, 0.0f}, "TMP", kSignColor);
    dayloop::addPopClip(clips(money), "anim_money_up", 0.2f);
    arrow("Arrow", bed, {0.0f, 1.9f, 0.0f});
    addGauge(bed, head);
    prop("Angry", bed, sphereMesh(0.15f), {head * 0.8f, 1.1f, 0.0f}, {0.95f, 0.2f, 0.2f, 1.0f});
    addStock(bed);
    addMoneyUp(bed, {0.0f, 1.0f, 0.0f});
    point("CamPos", bed, kCamOffset);
    point("CustomerTarget", bed, {0.0f, 0.0f, 0.0f});
    // Target and look points come in pairs. The customer's look point lies 2 units towards the
    // aisle, while the doctor stands 1.7 out on that side and looks back at the bed's middle.
    point("CustomerLook", bed, {head * 2.0f, 0.0f, 0.0f});
    point("DoctorTarget", bed, {head * 1.7f, 0.0f, 0.0f});
    point("DoctorLook", bed, {0.0f, 0.0f, 0.0f});
    point("Look", bed, {0.0f, 0.0f, 0.0f});
    loopingEffect("prefabShampoo", bed, {head * 0.7f, 0.8f, 0.0f}, {0.8f, 0.95f, 1.0f, 1.0f});
    dayloop::addEffect("prefabEffectOpenSmoke", bed, {0.0f, 0.4f, 0.0f}, Color::white());
    auto* bedZone = point("Zone", bed, {0.0f, 0.0f, 0.0f})->AddComponent<game::BedTriggerCode>();
    bedZone->idleCode = &idle;
    bedZone->index = index;
    zone(&bedZone->gameObject(), {0.0f, 0.5f, 0.0f}, {kBedSize.x, 1.0f, kBedSize.z});
    // Centred on the same spot as DoctorTarget. Bed and head zones share one index, so both refer
    // to the same bed.
    auto* headZone =
        point("Head", bed, {head * 1.7f, 0.0f, 0.0f})->AddComponent<game::HeadTriggerCode>();
    headZone->idleCode = &idle;
    headZone->index = index;
    zone(&headZone->gameObject(), {0.0f, 0.5f, 0.0f}, {0.9f, 1.0f, 0.9f});
    // The slot is written directly, so objectBed must have room for each index up to the last bed
    // of the top floor.
    idle.objectBed[static_cast<std::size_t>(index)] = bed;
    return bed;
}

void buildBonus(GameObject* floor, int f, IdleCode& idle) {
    GameObject* spot = point("Bonus", floor, {0.0f, 0.0f, 0.5f});
    GameObject* moneys = point("moneys", spot, {0.0f, 0.0f, 0.0f});
    // A single pile: the coins are 0.06 apart, from 0.05 up to 0.29.
    for (int q = 0; q < 5; ++q)
        prop("coin" + std::to_string(q), moneys, coinMesh(),
             {0.0f, 0.05f + 0.06f * static_cast<float>(q), 0.0f}, kCoinColor);
    addMoneyUp(spot, {0.0f, 1.0f, 0.0f});
    dayloop::addEffect("prefabMoneyUpper", spot, {0.0f, 0.3f, 0.0f}, kCoinColor);
    auto* code = spot->AddComponent<game::BonusTriggerCode>();
    code->idleCode = &idle;
    // There is one bonus spot to a floor, so its index and its floor are the same number.
    code->index = f;
    code->floor = f;
    zone(spot, {0.0f, 0.5f, 0.0f}, {0.8f, 1.0f, 0.8f});
    idle.objectBonus[static_cast<std::size_t>(f)] = spot;
}

// The way up: stopper in the doorway, the purchase point and its sign before it.
void buildWayUp(GameObject* floor, int f, IdleCode& idle) {
    wallWithOpening(floor, "WallBack", kHalfD);
    // As wide as the opening that wallWithOpening() leaves at this depth, so it closes the wall
    // completely. Both rely on kDoorway.
    block("Stoper", floor, {0.0f, kWallHeight / 2.0f, kHalfD}, {kDoorway, kWallHeight, kWall},
          kStopColor, true);
    GameObject* pt = point("Point", floor, {0.0f, 0.0f, kHalfD - 1.1f});
    block("Pad", pt, {0.0f, 0.02f, 0.0f}, {1.6f, 0.04f, 1.0f}, {1.0f, 0.85f, 0.3f, 1.0f}, false);
    // The point stands 1.1 before the back wall, so an offset of 1.1 puts the smoke in the doorway
    // where the stopper is.
    dayloop::addEffect("prefabEffectOpenSmoke", pt, {0.0f, 0.4f, 1.1f}, Color::white());
    auto* code = pt->AddComponent<game::FloorOpenTriggerCode>();
    code->idleCode = &idle;
    code->index = f;
    zone(pt, {0.0f, 0.5f, 0.0f}, {1.6f, 1.0f, 1.0f});
    // Sign and arrow hang on the floor, not on the point, so hiding the point alone leaves them
    // visible.
    GameObject* money = sign("Money", floor, {0.0f, 1.6f, kHalfD - 0.6f}, "FLOOR_TMP", kSignColor);
    dayloop::addPopClip(clips(money), "anim_money_up", 0.2f);
    arrow("Arrow", floor, {0.0f, 1.5f, kHalfD - 1.1f});
    // Two views of the floor: a raised one from near its middle, and a normal one set around the
    // purchase point.
    point("CamPos", floor, glm::vec3(0.0f, 0.0f, 0.5f) + kRaisedCamOffset);
    point("CamPos2", floor, glm::vec3(0.0f, 0.0f, kHalfD - 1.1f) + kCamOffset);
}

GameObject* buildFloor(GameObject* building, int f, IdleCode& idle) {
    GameObject* floor = point("prefabFloors" + std::to_string(f), building, floorOrigin(f));
    // Half a unit thick and centred at -0.25, so its top is at y 0, the level from which the other
    // heights on the floor are measured.
    block("Ground", floor, {0.0f, -0.25f, 0.0f}, {kFloorWidth, 0.5f, kFloorDepth},
          kFloorColors[f % 2], true);
    for (int side : {-1, 1})
        block(side < 0 ? "WallL" : "WallR", floor,
              {static_cast<float>(side) * kHalfW, kWallHeight / 2.0f, 0.0f},
              {kWall, kWallHeight, kFloorDepth}, kWallColor, true);
    for (int p = 0; p < IdleCode::BEDS_PER_FLOOR; ++p) buildBed(floor, f, p, idle);
    buildBonus(floor, f, idle);
    buildWayUp(floor, f, idle);
    // buildOffice() is later given floor 0 from this list, so the floors have to be built first.
    idle.objectFloor[static_cast<std::size_t>(f)] = floor;
    return floor;
}

void buildOffice(GameObject* floor0, IdleCode& idle) {
    GameObject* office = point("Office", floor0, {kBedX, 0.0f, -kHalfD + 1.0f});
    GameObject* body = block("Body", office, {0.0f, 0.45f, 0.0f}, {2.2f, 0.9f, 0.6f},
                             {0.95f, 0.75f, 0.55f, 1.0f}, false);
    block("Screen", body, {0.5f, 0.7f, 0.1f}, {0.6f, 0.4f, 0.06f}, {0.2f, 0.2f, 0.25f, 1.0f},
          false);
    block("Sign", body, {0.0f, 1.2f, 0.0f}, {1.2f, 0.3f, 0.06f}, {0.3f, 0.7f, 0.5f, 1.0f}, false);
    dayloop::addPopClip(clips(body), "anim_office_body_in", 0.5f);
    point("CamPos", office, kRaisedCamOffset);
    dayloop::addEffect("prefabEffectOpenSmoke", office, {0.0f, 0.5f, 0.0f}, Color::white());
    // The zone lies 1.1 further into the room than the desk and is a child of the floor, so it can
    // be shown or hidden apart from the office.
    GameObject* zoneObject = point("OfficeZone", floor0, {kBedX, 0.0f, -kHalfD + 2.1f});
    block("Mat", zoneObject, {0.0f, 0.02f, 0.0f}, {1.6f, 0.04f, 0.8f}, {0.3f, 0.7f, 0.5f, 1.0f},
          false);
    zoneObject->AddComponent<game::OfficeTriggerCode>()->idleCode = &idle;
    zone(zoneObject, {0.0f, 0.5f, 0.0f}, {1.6f, 1.0f, 0.8f});
    idle.objectOffice = office;
    idle.objectOfficeZone = zoneObject;
}

// Two panels that slide apart; the controller sets the state's normalised time.
void buildDoor(GameObject* building, IdleCode& idle) {
    // A front wall is needed just once, as further floors begin at the back wall of the one
    // before. The building and floor 0 share an origin, so floor offsets also hold here.
    wallWithOpening(building, "WallFront", -kHalfD);
    GameObject* door = point("WallDoor", building, {0.0f, 0.0f, -kHalfD});
    // Each panel is half the opening wide and centred a quarter from the middle, so the closed
    // panels meet at x 0.
    for (int side : {-1, 1})
        block(side < 0 ? "DoorL" : "DoorR", door,
              {static_cast<float>(side) * kDoorway / 4.0f, kWallHeight / 2.0f, 0.0f},
              {kDoorway / 2.0f, kWallHeight, 0.1f}, {0.55f, 0.8f, 0.95f, 1.0f}, false);
    auto* animator = door->AddComponent<engine::Animator>();
    animator->addState("door_open", 1.0f, false, [](GameObject& g, float t) {
        // Each panel slides by its own width. With an opening of 2 its centre goes from 0.5 to
        // 1.5, and its inner edge ends at 1, level with the wall's edge, so the way is clear.
        const float x = kDoorway / 4.0f + t * kDoorway / 2.0f;
        if (GameObject* l = g.FindChild("DoorL")) l->transform().localPosition.x = -x;
        if (GameObject* r = g.FindChild("DoorR")) r->transform().localPosition.x = x;
    });
    animator->speed = 0.0f;  // driven by the controller, not by time
    idle.objectWallDoor = door;
    idle.objectWallDoorCenter = point("WallDoorCenter", building, {0.0f, 0.0f, -kHalfD});
    // Five deep and centred 2.5 before the front, so it meets floor 0's ground edge to edge at the
    // same height. OutTarget, 3.5 out, lies on it.
    block("Entrance", building, {0.0f, -0.25f, -kHalfD - 2.5f}, {kDoorway * 3.0f, 0.5f, 5.0f},
          {0.85f, 0.82f, 0.78f, 1.0f}, true);
    point("OutTarget", building, {0.0f, 0.0f, -kHalfD - 3.5f});
    point("StayTarget", building, {-kBedX, 0.0f, -kHalfD + 1.2f});
}

}  // namespace

GameObject* buildClinicBuilding(IdleCode& idle) {
    GameObject* building = GameObject::Create("Building");
    // The surface sits on the root that holds floors, office and door. It is only created and
    // stored here, not built.
    idle.navMeshSurface = building->AddComponent<engine::NavMeshSurface>();
    // FLOOR_TOP is the last index, not a count, so FLOOR_TOP + 1 floors are made.
    for (int f = 0; f <= IdleCode::FLOOR_TOP; ++f) buildFloor(building, f, idle);
    buildOffice(idle.objectFloor[0], idle);
    buildDoor(building, idle);
    return building;
}

}  // namespace scenes::clinic
