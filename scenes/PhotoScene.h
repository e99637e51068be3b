#pragma once
// The photo scene "photo".
//   "PhotoCode"; "PhotoCamera" drawing into the photo target; the customer
//   (use type "PHOTO").
namespace scenes {

void registerPhotoScene();

}  // namespace scenes
