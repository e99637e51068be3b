#pragma once
// Makes the shared generated assets of the customer model (erase pictures,
// face bases, irises, face and body meshes) ahead of their first use, one
// piece per call, so a loading scene spreads their cost over its frames and
// the first scene that shows a customer does not stall. Whatever is not made
// yet when first asked for is made then, as before.
namespace assets {

class AssetWarmUp {
  public:
    // Makes the next piece not made yet; false once everything is made.
    static bool step();
    [[nodiscard]] static bool done();

  private:
    static void makePiece(int piece);
};

}  // namespace assets
