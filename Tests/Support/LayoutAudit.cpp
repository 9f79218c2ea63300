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

/// The buttons on the HUD itself, not those of its panels.
std::vector<const Widget*> HudButtons() {
    std::vector<const Widget*> buttons;
    for (const Button* button : FindAll<Button>()) {
        const auto* widget = button->Get<Widget>();
        const Widget* layer = widget ? LayerOf(*widget) : nullptr;
        if (layer && layer->Get<Canvas>() && layer->Name() == "HUD") buttons.push_back(widget);
    }
    return buttons;
}

float Area(const Rect& rect) {
    const Vec2 size = rect.Size();
    return std::fmax(size.x, 0.0f) * std::fmax(size.y, 0.0f);
}

}  // namespace

std::vector<std::string> TargetsUnderTheHud(Vec2 near, float reach) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    std::vector<const Widget*> buttons = HudButtons();
    std::erase_if(buttons, [](const Widget* button) { return !IsOnScreen(*button); });

    Object* dude = FindByTag(PlayerTag);
    std::vector<std::string> flaws;
    for (Object* target : ObjectsWith<CoinCollectible, PlantIngredient, Level2Lock, BreakableRock, TrashBin, TrashItem,
                                      SinampayCollectible, TreePlantingSpot, BridgeSnapZone, NPCInteract>()) {
        const auto* spot = target->Get<TreePlantingSpot>();
        if ((spot && spot->IsCompleted()) || (dude && &target->Root() == &dude->Root())) continue;  // done, or carried
        const auto bounds = WorldBounds(*target);
        if (!bounds || Distance(bounds->Nearest(near), near) > reach) continue;
        const Rect seen = Rect{camera->WorldToScreen(bounds->min), camera->WorldToScreen(bounds->max)}.ClippedTo(
            Screen::Current().Canvas());
        for (const Widget* button : buttons) {
            if (Area(seen) > 0 && Area(button->Bounds().ClippedTo(seen)) > Area(seen) / 3) {
                flaws.push_back(fmt::format("'{}' at ({:.1f}, {:.1f}) lies under '{}'", target->name,
                                            target->Position().x, target->Position().y, button->Name()));
            }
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
