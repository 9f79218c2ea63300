/*
 * Lays out the controls over a level and ties them to the scripts that they drive. A press goes
 * straight to a method of the movement, the hands or the puzzle manager, and the last two are also
 * given the objects that belong to their work. AddHud needs Dude and the manager to exist already,
 * and must come before anything that adds to its canvas.
 */
#include "Kits/Play/Hud.h"

#include "Effects/EachFrame.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Gameplay/Puzzle/WordInput.h"
#include "Kits/Play/PauseMenu.h"
#include "Ui/PointerRouter.h"

namespace salita {
namespace {

constexpr float RowHeight = 68;

// Rows go down in steps of 68 and count from -1, the coins' own row at -52: row 0 is at -120 and
// row 1 at -188.
float RowUnderCoins(int row) {
    return -52 - RowHeight * static_cast<float>(row + 1);
}

/// Returns the jump button.
Button& AddDirectionPad(Object& canvas, PlayerMovement& movement) {
    using Handler = void (PlayerMovement::*)();
    Object& pad = AddGroup(canvas, "Direction pad");
    // The group fades the four arrows together; jump hangs on the canvas itself and keeps its full
    // strength.
    pad.Add<CanvasGroup>().alpha = 0.85f;
    // An arrow needs both handlers, since a direction is held: without the release, the movement
    // would never hear that the finger is gone.
    const auto add = [&](const char* name, const char* icon, Vec2 at, Handler press, Handler release) {
        Button& button = AddRoundButton(pad, name, icon, {Anchor::BottomLeft, at});
        button.onPress.Add(movement, press);
        button.onRelease.Add(movement, release);
    };
    // The four stand in a diamond around {168, 110}, 100 to either side and 53 up and down.
    add("Left", "left", {68, 110}, &PlayerMovement::MoveLeftDown, &PlayerMovement::MoveLeftUp);
    add("Right", "right", {268, 110}, &PlayerMovement::MoveRightDown, &PlayerMovement::MoveRightUp);
    add("Up", "up", {168, 163}, &PlayerMovement::MoveUpDown, &PlayerMovement::MoveUpUp);
    add("Down", "down", {168, 57}, &PlayerMovement::MoveDownDown, &PlayerMovement::MoveDownUp);

    Button& jump = AddRoundButton(canvas, "Jump", "jump", {Anchor::BottomRight, {-88, 84}, {120, 120}}, Theme::Gold);
    jump.onPress.Add(movement, &PlayerMovement::JumpButtonPressed);
    return jump;
}

/// A panel that covers the controls takes the keyboard too, so that Dude neither walks off nor types behind it.
void YieldKeyboardToPanels(const Button& control, PlayerMovement& movement, PuzzleManager& manager) {
    control.Owner().Add<EachFrame>().update = [widget = control.Get<Widget>(), &movement, &manager] {
        // Asks which widget lies at the middle of the control. Anything but the control itself
        // means that it is covered there, while a panel that misses that point changes nothing.
        movement.readsKeyboard = PointerRouter::WidgetAt(widget->Bounds().Centre()) == widget;
        // Runs again in every covered frame and not only in the first, so closing has to bear
        // being repeated.
        if (!movement.readsKeyboard) manager.ClosePromptPanel();
    };
}

void AddHandButtons(Object& canvas, PlayerPickup& hands) {
    // Ties the click to the hands and gives back the button's object, which is what the hands'
    // fields are set to.
    const auto bound = [&](Button& button, void (PlayerPickup::*handler)()) -> Object& {
        button.onClick.Add(hands, handler);
        return button.Owner();
    };
    // This button and the next three share one place and start hidden; throw and drop have places
    // of their own and are not hidden here.
    hands.useToolButton = bound(AddActionButton(canvas, "Use", "axe"), &PlayerPickup::OnUseToolButtonPressed);
    hands.cutButton = bound(AddActionButton(canvas, "Cut", "cut"), &PlayerPickup::OnCutButtonPressed);
    hands.shootButton = bound(AddActionButton(canvas, "Shoot", "shoot"), &PlayerPickup::OnShootButtonPressed);
    hands.unlockButton = bound(AddActionButton(canvas, "Unlock", "unlock"), &PlayerPickup::OnUnlockButtonPressed);
    hands.throwGarlicButton =
        bound(AddRoundButton(canvas, "Throw", "throw", {Anchor::BottomRight, {-212, 196}, {100, 100}}, Theme::Green),
              &PlayerPickup::OnThrowGarlicButtonPressed);
    hands.dropToolButton = bound(AddRoundButton(canvas, "Drop", "drop", {Anchor::BottomRight, {-340, 66}}),
                                 &PlayerPickup::OnDropToolButtonPressed);
}

WordInput& AddWordBox(Object& canvas, PuzzleManager& manager) {
    Button& note = AddRoundButton(canvas, "Note", "note", {Anchor::BottomRight, {-84, 220}, {100, 100}});
    note.onClick.Add(manager, &PuzzleManager::OnNoteButtonPressed);
    manager.noteButton = note.Owner();

    Object& box = AddPanel(canvas, "Word box", {Anchor::Top, {60, -112}, {740, 184}});
    AddLabel(box, "Question", "Ano ang kailangan mo?", {Anchor::TopLeft, {240, -38}, {420, 44}},
             {Theme::Body, Anchor::Left});
    TextInput& input = AddTextInput(box, "Word", "", {Anchor::BottomLeft, {232, 74}, {416, 88}});
    // AddHint reads this panel to make its banner give way, so it has to be set before the first
    // hint is added.
    manager.promptPanel = box;
    manager.promptInputField = input;

    auto& wordInput = box.Add<WordInput>();
    wordInput.inputField = input;
    wordInput.puzzleManager = manager;
    // The field's own submit and the button below lead to the same method, so a word is handled
    // alike either way.
    input.onSubmit.Add(wordInput, &WordInput::SubmitWord);
    AddButton(box, "Gawin", {Anchor::BottomLeft, {534, 73}, {156, 92}}).onClick.Add(wordInput, &WordInput::SubmitWord);
    AddRoundButton(box, "Close word box", "close", {Anchor::BottomRight, {-68, 73}}, Theme::Sand)
        .onClick.Add(manager, &PuzzleManager::ClosePromptPanel);
    return wordInput;
}

Label& AddPill(Object& canvas, std::string name, const Place& place, Font font) {
    // Box and Label go on one object, which is why the plate comes and goes with its text.
    auto& label = AddBox(canvas, std::move(name), place, Theme::Pill).Add<Label>();
    label.font = font;
    label.color = Theme::Ink;
    label.padding = {22, 4};
    return label;
}

// The middle is worked out from the width, so that the coins' pill of 124 and the counter's of 290
// both begin at the margin.
Label& AddPillWithIcon(Object& canvas, std::string name, std::string_view icon, float y, float width, Font font) {
    Label& label =
        AddPill(canvas, std::move(name), {Anchor::TopLeft, {Theme::Margin + width / 2, y}, {width, 58}}, font);
    label.alignment = Anchor::Right;
    AddImage(label.Owner(), "Icons/" + std::string(icon), {Anchor::Left, {33, 0}, {42, 42}});
    return label;
}

HealthBar AddHealthBar(Object& canvas, std::string name, const Place& place, Color color) {
    Object& root = AddBox(canvas, std::move(name), place, Theme::Pill);
    // The 62 on the left clears the picture there: the heart, 42 wide around 33, ends at 54, and a
    // boss's portrait, 78 wide around 18, ends at 57.
    Object& track = AddBox(root, "Track", Inset(62, 12, 14, 12), {Theme::Sand, Theme::Ink, 2, 999});
    auto& slider = AddGroup(track, "Fill", Inset(2, 2, 2, 2)).Add<Slider>();
    slider.style = {.fill = color, .radius = 999};
    return {root, slider, AddLabel(track, "Numbers", "", Whole, {Theme::Small})};
}

}  // namespace

Hud AddHud(Scene& scene, const Dude& dude, PuzzleManager& manager) {
    Object& canvas = AddCanvas(scene, "HUD");
    Label& coins = AddPillWithIcon(canvas, "Coins", "coin", RowUnderCoins(-1), 124, Theme::Caption);
    manager.coinIndicatorText = coins;
    const Button& jump = AddDirectionPad(canvas, dude.movement);
    // Jump stands for all the controls here: the keyboard is given up once the middle of this one
    // button is covered.
    YieldKeyboardToPanels(jump, dude.movement, manager);
    AddHandButtons(canvas, dude.hands);
    AddPauseMenu(scene, canvas);
    return {canvas, coins, AddWordBox(AddCanvas(scene, "Typing"), manager)};
}

Button& AddActionButton(Object& hudCanvas, std::string name, std::string_view icon) {
    Button& button =
        AddRoundButton(hudCanvas, std::move(name), icon, {Anchor::BottomRight, {-222, 74}, {104, 104}}, Theme::Green);
    Hide(&button);
    return button;
}

Button& AddTaskButton(Object& hudCanvas, std::string caption, std::string icon) {
    Button& button =
        AddButton(hudCanvas, std::move(caption), {Anchor::Bottom, {0, 66}, {300, 96}}, {Theme::Gold, std::move(icon)});
    Hide(&button);
    return button;
}

Label& AddCounter(Object& hudCanvas, std::string name, std::string_view icon) {
    return AddPillWithIcon(hudCanvas, std::move(name), icon, RowUnderCoins(0), 290, Theme::Counter);
}

Label& AddBanner(Object& hudCanvas, std::string name) {
    // AddHint starts from this place when it lowers or narrows a hint, so its own numbers have to
    // change along with these.
    Label& banner = AddPill(hudCanvas, std::move(name), {Anchor::Top, {80, -72}, {760, 96}}, Theme::Banner);
    banner.padding.x = 40;
    Hide(&banner);
    return banner;
}

HealthBar AddDudesHealthBar(Object& hudCanvas, int row) {
    // 145 is half the width, which puts the left edge at the margin, in line with the coins. Row 0
    // is also where AddCounter puts its pill, so a level with both needs another row for the bar.
    const Place place{Anchor::TopLeft, {Theme::Margin + 145, RowUnderCoins(row)}, {290, 58}};
    const HealthBar bar = AddHealthBar(hudCanvas, "Dude's health", place, Theme::Green);
    AddImage(bar.root, "Icons/heart", {Anchor::Left, {33, 0}, {42, 42}});
    return bar;
}

HealthBar AddBossHealthBar(Object& hudCanvas, std::string_view portrait, int row) {
    // Rows are 84 apart, more than the portrait's height of 78, so two portraits don't touch: row
    // 0 is at -56 and row 1 at -140.
    const Place place{Anchor::Top, {60, -56 - 84 * static_cast<float>(row)}, {520, 58}};
    const HealthBar bar = AddHealthBar(hudCanvas, "Boss's health", place, Theme::Coral);
    AddImage(bar.root, portrait, {Anchor::Left, {18, 0}, {78, 78}});
    return bar;
}

}  // namespace salita
