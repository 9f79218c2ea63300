#include "Support/LayoutAudit.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/Scene.h"
#include "Engine/Screen.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Level1/CoinCollectible.h"
#include "Gameplay/Level1/NPCInteract.h"
#include "Gameplay/Level1/PlantIngredient.h"
#include "Gameplay/Level1/SinampayCollectible.h"
#include "Gameplay/Level2/BreakableRock.h"
#include "Gameplay/Level2/TrashBin.h"
#include "Gameplay/Level2/TrashItem.h"
#include "Gameplay/Level2/TreePlantingSpot.h"
#include "Gameplay/Level3/Level2Lock.h"
#include "Gameplay/Puzzle/BridgeSnapZone.h"
#include "Graphics/Animator.h"
#include "Graphics/Camera.h"
#include "Graphics/SpriteRenderer.h"
#include "Kits/Theme.h"
#include "Physics/Collider.h"
#include "Ui/Box.h"
#include "Ui/Canvas.h"
#include "Ui/Image.h"
#include "Ui/Label.h"
#include "Ui/PointerRouter.h"
#include "Ui/TextInput.h"

namespace salita {
namespace {

constexpr float LeastGap = 12;
constexpr float Rounding = 0.5f;
constexpr float LeastContrast = 4.5f;

bool IsControl(const Widget& widget) {
    return widget.Get<Button>() || widget.Get<TextInput>();
}

bool IsRound(const Rect& bounds) {
    return std::abs(bounds.Size().x - bounds.Size().y) < 8;
}

bool AreTooClose(const Rect& a, const Rect& b) {
    if (!a.Grown(LeastGap - Rounding).Overlaps(b)) return false;
    const bool areRoundAndDiagonal = IsRound(a) && IsRound(b) && !a.Overlaps(b);
    return !areRoundAndDiagonal ||
           Distance(a.Centre(), b.Centre()) < (a.Size().x + b.Size().x) / 2 + LeastGap - Rounding;
}

/// A widget in a scroll view may lie anywhere.
bool LeavesTheScreen(const Widget& widget) {
    const Rect screen = Screen::Current().Canvas().Grown(Rounding), bounds = widget.Bounds();
    return widget.GetInParents<Canvas>() && !widget.GetInParents<ScrollView>() &&
           !(screen.Contains(bounds.min) && screen.Contains(bounds.max));
}

/// What a control is laid out on: a panel, a scroll view, another control or the canvas. A panel may cover the controls
/// of what lies under it, but two on one layer must not cover each other.
const Widget* LayerOf(const Widget& control) {
    for (const Widget* above = control.Parent(); above; above = above->Parent()) {
        if (above->blocksTouches || IsControl(*above) || above->Get<ScrollView>() || above->Get<Canvas>()) return above;
    }
    return nullptr;
}

/// The control that a touch in the middle of this one would reach instead, on the same layer.
const Widget* CoveringControl(const Widget& control) {
    if (!control.GetInParents<Canvas>() || !IsOnScreen(control)) return nullptr;
    const Widget* over = PointerRouter::WidgetAt(control.Bounds().Centre());
    const bool covers = over && over != &control && IsControl(*over) && LayerOf(*over) == LayerOf(control);
    return covers ? over : nullptr;
}

void AuditControls(std::vector<std::string>& flaws) {
    for (const Widget* widget : FindAll<Widget>()) {
        if (!IsControl(*widget)) continue;
        if (LeavesTheScreen(*widget)) flaws.push_back(fmt::format("'{}' leaves the screen", widget->Name()));
        if (const Widget* over = CoveringControl(*widget))
            flaws.push_back(fmt::format("'{}' is covered by '{}'", widget->Name(), over->Name()));
    }
    const auto controls = ReachableControls();
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        const Vec2 size = (*control)->LocalRect().Size();
        if (std::min(size.x, size.y) < Theme::TouchSize - Rounding) {
            flaws.push_back(fmt::format("'{}' is only {}×{}", (*control)->Name(), size.x, size.y));
        }
        for (auto other = controls.begin(); other != control; ++other) {
            const bool scrollsPast = (*control)->GetInParents<ScrollView>() != (*other)->GetInParents<ScrollView>();
            if (!scrollsPast && AreTooClose((*control)->Bounds(), (*other)->Bounds())) {
                flaws.push_back(fmt::format("'{}' is too close to '{}'", (*control)->Name(), (*other)->Name()));
            }
        }
    }
}

float Luminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// Against the solid box that the label lies on, if any: over a picture the eye has to judge.
std::optional<float> Contrast(const Label& label) {
    for (const Object* above = &label.Owner(); above; above = above->Parent()) {
        if (above->Get<Image>()) return std::nullopt;
        const auto* box = above->Get<Box>();
        if (!box) continue;
        if (box->style.fill.a < 1) return std::nullopt;
        const float a = Luminance(label.color), b = Luminance(box->style.fill);
        return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
    }
    return std::nullopt;
}

void AuditLabels(std::vector<std::string>& flaws, const std::vector<std::string>& typed) {
    for (const Label* label : FindAll<Label>()) {
        if (label->text.empty()) continue;
        const auto& layout = label->Layout();
        // What people type can be as long as a name or a quiz may be, and shrinks as far as it must; our own texts
        // are far shorter.
        const bool isTyped = label->text.size() >= 190 || std::ranges::any_of(typed, [&](const std::string& text) {
                                 return text.find(label->text) != text.npos;
                             });
        const bool isTooSmall = layout.font.size < Theme::Small.size && !isTyped;
        if (!layout.fits || isTooSmall || LeavesTheScreen(*label->Get<Widget>())) {
            flaws.push_back(fmt::format("the text '{}' has no room (size {})", label->text, layout.font.size));
        }
        const auto contrast = Contrast(*label);
        if (contrast && *contrast < LeastContrast && IsOnScreen(*label->Get<Widget>()))
            flaws.push_back(fmt::format("the text '{}' stands out only {:.1f}:1", label->text, *contrast));
    }
}

template <class... Kinds>
std::vector<Object*> ObjectsWith() {
    std::vector<Object*> objects;
    const auto add = [&](const auto& found) {
        for (Component* component : found) objects.push_back(&component->Owner());
    };
    (add(FindAll<Kinds>()), ...);
    return objects;
}

/// What the child sees of it, in the world: its pictures, or its shapes where it has none.
std::optional<Rect> WorldBounds(const Object& object) {
    std::optional<Rect> bounds;
    const auto enclose = [&](const Rect& part) {
        if (!bounds) return bounds.emplace(part), void();
        bounds = Rect{{std::fmin(bounds->min.x, part.min.x), std::fmin(bounds->min.y, part.min.y)},
                      {std::fmax(bounds->max.x, part.max.x), std::fmax(bounds->max.y, part.max.y)}};
    };
    for (const SpriteRenderer* picture : object.GetAllInChildren<SpriteRenderer>()) {
        if (picture->IsEnabled() && picture->sprite) enclose(picture->Bounds());
    }
    if (bounds) return bounds;
    for (const Collider* shape : object.GetAllInChildren<Collider>()) enclose(shape->Bounds());
    return bounds;
}

/// The buttons and counters on the HUD itself, not those of its panels, nor the hints that come and go over the play.
std::vector<const Widget*> HudCovers() {
    std::vector<const Widget*> covers;
    for (const Widget* widget : FindAll<Widget>()) {
        const Widget* layer = LayerOf(*widget);
        if (!layer || !layer->Get<Canvas>() || layer->Name() != "HUD" || !IsOnScreen(*widget)) continue;
        const auto* label = widget->Get<Label>();
        const bool isBanner = label && label->font.size == Theme::Banner.size;
        const bool isCounter = widget->Parent() == layer && widget->Get<Box>() && !isBanner;
        if (widget->Get<Button>() || isCounter) covers.push_back(widget);
    }
    return covers;
}

float Area(const Rect& rect) {
    const Vec2 size = rect.Size();
    return std::fmax(size.x, 0.0f) * std::fmax(size.y, 0.0f);
}

constexpr float JumpLength = 3.4f;  // world units

struct Seen {
    std::string name;
    Rect bounds;  // on the screen
    float share;  // of it that a cover may hide
    Vec2 foot;    // where it stands in the world
};

Rect OnScreen(const Camera& camera, const Rect& world) {
    return {camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
}

/// The people whom Dude meets and the creatures, who all move a little while they wait.
bool IsSomeone(const Object& object) {
    const auto* picture = object.Get<SpriteRenderer>();
    return object.Get<Animator>() && picture && picture->sprite && picture->sprite.Name().starts_with("Characters/") &&
           object.tag != PlayerTag;
}

void AddThingsToReach(const Camera& camera, std::vector<Seen>& seen) {
    Object* dude = FindByTag(PlayerTag);
    std::vector<Object*> things =
        ObjectsWith<CoinCollectible, PlantIngredient, Level2Lock, BreakableRock, TrashBin, TrashItem,
                    SinampayCollectible, TreePlantingSpot, BridgeSnapZone, NPCInteract>();
    std::vector<Object*> people;
    for (SpriteRenderer* picture : FindAll<SpriteRenderer>()) {
        if (IsSomeone(picture->Owner())) people.push_back(&picture->Owner());
    }
    const std::size_t small = things.size();
    things.insert(things.end(), people.begin(), people.end());
    for (std::size_t index = 0; index < things.size(); ++index) {
        Object* thing = things[index];
        const auto* spot = thing->Get<TreePlantingSpot>();
        if ((spot && spot->IsCompleted()) || !thing->IsActive()) continue;
        if (dude && &thing->Root() == &dude->Root()) continue;  // done, or carried
        if (const auto bounds = WorldBounds(*thing))
            // A small thing half hidden is easily missed; someone tall shows above a button.
            seen.push_back({thing->name, OnScreen(camera, *bounds), index < small ? 1 / 6.0f : 1 / 3.0f,
                            Vec2{bounds->Centre().x, bounds->min.y}});
    }
}

/// A sign's words, a speech bubble, a placard: a word half hidden is a word unread.
void AddWordsToRead(const Camera& camera, std::vector<Seen>& seen) {
    Object* dude = FindByTag(PlayerTag);
    for (Label* label : FindAll<Label>()) {
        const auto* canvas = label->GetInParents<WorldCanvas>();
        if (!canvas || label->text.empty() || !label->Owner().IsActive()) continue;
        if (dude && &label->Owner().Root() == &dude->Root()) continue;  // over his own head
        // Laid out as if on the screen, and drawn as if the canvas' own point were the screen's anchor.
        const Widget* top = label->Get<Widget>();
        while (top->Parent()) top = top->Parent();
        const Rect local = label->Get<Widget>()->Bounds().Moved(-Screen::Current().Canvas().At(top->anchor));
        const Pose pose = canvas->Owner().DrawnPose();
        const Vec2 origin = camera.WorldToScreen(pose.position), scale = pose.scale.Abs();
        const Rect bounds{origin + Vec2{local.min.x * scale.x, local.min.y * scale.y},
                          origin + Vec2{local.max.x * scale.x, local.max.y * scale.y}};
        std::string words = label->text;
        std::ranges::replace(words, '\n', ' ');
        const Object& stand = canvas->Owner().Parent() ? *canvas->Owner().Parent() : canvas->Owner();
        seen.push_back({fmt::format("the words '{}'", words), bounds, 1 / 4.0f, stand.Position()});
    }
}

}  // namespace

std::vector<std::string> TargetsUnderTheHud(Vec2 feet, bool facesLeft, float reach) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    std::vector<Seen> seen;
    AddThingsToReach(*camera, seen);
    AddWordsToRead(*camera, seen);

    const std::vector<const Widget*> covers = HudCovers();
    const Rect screen = Screen::Current().Canvas();
    std::vector<std::string> flaws;
    for (const Seen& target : seen) {
        const float ahead = facesLeft ? feet.x - target.foot.x : target.foot.x - feet.x;
        if (ahead < -JumpLength || Distance(target.foot, feet) > reach) continue;
        const Rect shown = target.bounds.ClippedTo(screen);
        if (Area(shown) <= 0) continue;
        for (const Widget* cover : covers) {
            if (Area(cover->Bounds().ClippedTo(shown)) > Area(shown) * target.share)
                flaws.push_back(fmt::format("{} lies under '{}'", target.name, cover->Name()));
        }
    }
    return flaws;
}

bool IsOnScreen(const Widget& widget) {
    if (!widget.Owner().IsActive()) return false;
    Rect seen = Screen::Current().Canvas();
    if (const auto* inWorld = widget.GetInParents<WorldCanvas>()) {
        return Camera::Main() && seen.Contains(Camera::Main()->WorldToScreen(inWorld->Position()));
    }
    for (const Widget* above = &widget; above; above = above->Parent()) {
        if (const auto* group = above->Get<CanvasGroup>(); group && group->alpha <= 0) return false;
        if (above->clipsChildren) seen = above->Bounds().ClippedTo(seen);
    }
    return widget.Bounds().Overlaps(seen);
}

std::vector<Widget*> ReachableControls() {
    auto controls = FindAll<Widget>();
    std::erase_if(controls, [](const Widget* widget) {
        if (!IsControl(*widget)) return true;
        const Vec2 middle = widget->Bounds().Centre();
        return !Screen::Current().Canvas().Contains(middle) || PointerRouter::WidgetAt(middle) != widget;
    });
    return controls;
}

std::vector<std::string> LayoutFlaws(const std::vector<std::string>& typed) {
    std::vector<std::string> flaws;
    AuditControls(flaws);
    AuditLabels(flaws, typed);
    return flaws;
}

}  // namespace salita
