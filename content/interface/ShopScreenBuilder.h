#pragma once

class ShopScreen;

namespace engine {
class Transform;
}

namespace content {

// The pawn shop's screen on a 1920x1080 canvas, closed until the shop opens it: a grid of twelve item cells
// ("Cell 0" … "Cell 11", each a button with its item's picture in "Icon"), the detail panel "CellDetail"
// (texts "title", "price", "quality" and the button "SellButton") and the button "CloseButton".
ShopScreen& BuildShopScreen(engine::Transform& canvasRoot);

}  // namespace content
