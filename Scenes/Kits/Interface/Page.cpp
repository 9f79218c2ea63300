/*
 * Builds the parts that screens share out of simpler controls: AddPage makes the canvas, and what
 * the other functions add hangs on it or on an object under it. The notice and the idler go on
 * changing after they are built, through a motion given to Animate that holds references to their
 * components.
 */
#include "Kits/Interface/Page.h"

#include "Kits/Motion.h"
#include "Kits/SoundPlayers.h"
#include "Ui/Box.h"

namespace salita {

Object& AddPage(Scene& scene, std::string_view backdrop) {
    AddSoundPlayers(scene);
    Object& page = AddCanvas(scene, "Page");
    AddCoverImage(page, backdrop);
    return page;
}

void AddPageTitle(Object& page, std::string title) {
    Object& ribbon = AddBox(page, "Ribbon", {Anchor::Top, {0, -71}, {620, 94}}, Theme::ButtonFace(Theme::Cream, 47));
    AddLabel(ribbon, "Title", std::move(title), Inset(30, 0, 30, 6), {Theme::Title});
}

Button& AddBackButton(Object& page, std::string name, std::string_view icon) {
    return AddRoundButton(page, std::move(name), icon, {Anchor::TopLeft, {68, -71}});
}

Button& AddTile(Object& parent, std::string caption, std::string_view picture, const Place& place, Color color) {
    // The caption also names the tile, so it may be moved from only at its last use, in the label
    // below.
    Object& tile = AddBox(parent, caption, place, Theme::ButtonFace(color, 28));
    if (!picture.empty()) AddImage(tile, picture, Inset(20, 20, 20, 70));
    AddLabel(tile, "Caption", std::move(caption), {Anchor::Bottom, {0, 42}, {-20, 54}, {1, 0}}, {Theme::Body});
    return tile.Add<Button>();
}

Label& AddNotice(Object& parent, const Place& place) {
    Object& plate = AddBox(parent, "Notice", place, Theme::Notice);
    Label& label = AddLabel(plate, "Message", "", Inset(16, 2, 16, 2), {.color = Theme::Cream});
    // Switches the plate's Box and not the plate itself, which carries the animator that has to
    // notice the next text.
    Animate(plate, [&box = *plate.Get<Box>(), &label](float) { box.SetEnabled(!label.text.empty()); });
    return label;
}

Object& AddFigure(Object& parent, std::string_view picture, Vec2 feet, float scale, bool facesLeft) {
    Object& figure = AddImage(parent, "Characters/" + std::string(picture), {.at = feet}).Owner();
    figure.Get<Widget>()->pivot = Anchor::Bottom;
    // A negative width mirrors the picture about its pivot, so the feet stay where they are.
    figure.local.scale = {facesLeft ? -scale : scale, scale};
    return figure;
}

Object& AddIdler(Object& parent, const std::string& character, Vec2 feet, float scale, bool facesLeft) {
    Object& figure = AddFigure(parent, character + "-1", feet, scale, facesLeft);
    // Each picture lasts half a second: at 0.7 seconds 1.4 becomes 1, the second picture, and at
    // 1.2 seconds 2.4 becomes 2, the first again.
    Animate(figure, [&image = *figure.Get<Image>(), frames = Sprite::Frames("Characters/" + character, 2)](
                        float seconds) { image.sprite = frames[static_cast<int>(seconds * 2) % 2]; });
    return figure;
}

}  // namespace salita
