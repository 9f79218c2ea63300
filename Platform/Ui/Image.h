#pragma once

#include "Graphics/Sprite.h"
#include "Ui/Widget.h"

namespace salita {

/// Shows a picture in its widget, or plain colour when it has none.
class Image : public Graphic, public SpriteUser {
public:
    Sprite sprite;
    Color color;
    bool keepAspect = true;  // the whole picture, as large as fits; or else stretched
    bool covers = false;     // fills the widget and spills over it, never drawn below its own size

    void Paint(Painter& painter, const Widget::Brush& brush) const override;
    void ListSprites(std::vector<Sprite>& sprites) const override { sprites.push_back(sprite); }
};

/// Skips a missing image.
void SetSprite(Image* image, Sprite sprite);

}  // namespace salita
