/*
 * Spreads the making of shared assets over many calls, with progress kept in two static counters.
 * Steps make item pictures until they run out, then erase pictures until none is left to prepare,
 * then the numbered pieces.
 */
#include "assets/gen/AssetWarmUp.h"

#include "assets/gen/BodyModelBuilder.h"
#include "assets/gen/CanvasPictures.h"
#include "assets/gen/CustomerTextures.h"
#include "assets/gen/FaceModelBuilder.h"
#include "assets/gen/ItemPictures.h"

namespace assets {

namespace {

// First the reward items' pictures, which the main scene shows; after the erase
// pictures: face bases, irises, the face mesh, the outfits.
constexpr int kItems = ItemPictures::kTools * ItemPictures::kSkins;
constexpr int kFaceBases = CustomerTextures::kSkinTones;
constexpr int kIrises = CustomerTextures::kEyeVariants;
constexpr int kPieces = kFaceBases + kIrises + 1 + BodyModelBuilder::kOutfits;

int& nextPiece() {
    static int next = 0;
    return next;
}

int& nextItem() {
    static int next = 0;
    return next;
}

}  // namespace

bool AssetWarmUp::step() {
    if (nextItem() < kItems) {
        (void)ItemPictures::picture(nextItem()++);
        return true;
    }
    if (CanvasPictures::prepareShared()) return true;
    if (done()) return false;
    makePiece(nextPiece()++);
    return true;
}

// The pieces come last, so their counter alone tells the end.
bool AssetWarmUp::done() {
    return nextPiece() >= kPieces;
}

// Piece numbers run through the groups end to end. With 3 face bases and 2 irises, 0 to 2 are
// bases, 3 and 4 irises, 5 the face mesh and 6 outfit 0.
void AssetWarmUp::makePiece(int piece) {
    if (piece < kFaceBases) {
        (void)CustomerTextures::faceBase(piece);
    } else if (piece < kFaceBases + kIrises) {
        (void)CustomerTextures::iris(piece - kFaceBases);
    } else if (piece == kFaceBases + kIrises) {
        (void)FaceModelBuilder::faceMesh();
    } else {
        (void)BodyModelBuilder::bodyMesh(piece - kFaceBases - kIrises - 1);
    }
}

}  // namespace assets
