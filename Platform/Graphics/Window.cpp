/*
 * Opens a window with a renderer and a Painter, and turns SDL's events into the game's input. Poll
 * measures the window first, because the positions in the events are converted with that size and
 * canvas; it then reports the typing area, and last posts the events. What is drawn through
 * GetPainter appears with Present. Each window's State holds a Display of its own, which keeps
 * SDL's video running for as long as the window lives.
 */
#include "Graphics/Window.h"

#include <map>

#include "Engine/Screen.h"
#include "Graphics/Painter.h"
#include "Graphics/Png.h"
#include "Graphics/Sdl.h"
#include "Graphics/WindowSystem.h"
#include "Input/Input.h"

namespace salita {
namespace {

using Phase = Input::PointerEvent::Phase;

// Takes the place of a touch's fingerId in pointer events from the mouse.
constexpr std::int64_t MouseId = -1;

// Scancodes name a key's place, not its letter, so W, A, S and D keep their positions on any
// keyboard layout. Keys outside the table give nothing, and Translate drops them.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    static const std::map<SDL_Scancode, Key> Keys{
        {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_D, Key::D},
        {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_S, Key::S},
        {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_HOME, Key::Home},     {SDL_SCANCODE_END, Key::End},
        {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    };
    // Checked before the table, which knows Tab only without Shift.
    if (key.scancode == SDL_SCANCODE_TAB && (key.mod & KMOD_SHIFT)) return Key::BackTab;
    const auto found = Keys.find(key.scancode);
    return found == Keys.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

Window::Display::Display() {
    // SDL would otherwise repeat touches as mouse events and the reverse, and one tap would be
    // posted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL picks its video driver while it initialises, so the choice has to come first.
    WindowSystem::ChooseDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no display to open a window on: ") + SDL_GetError());
    }
}

Window::Display::~Display() {
    // SDL counts these calls, so a Display made early and those inside windows can overlap: video
    // shuts down with the last of them.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The order of the members matters. They are destroyed from last to first, so the painter goes
// before its renderer, the renderer before its window, and the display after them all.
struct Window::State {
    Display display;
    Owned<SDL_Window> window;
    Owned<SDL_Renderer> renderer;
    std::unique_ptr<Painter> painter;
    Vec2 size;    // as the system counts it, which may be less than the pixels
    Rect canvas;  // what that size stands for
    // Starts as true so that the first frame without a typing area calls StopTyping, as SDL may
    // begin with text input switched on.
    bool isTyping = true;

    /// Takes shares of the window, from its top left.
    Vec2 ToCanvas(float across, float down) const { return canvas.At({across, 1 - down}); }
    // The mouse comes in window units, while touches are already shares. In a window of 1280 by
    // 720, the mouse at (320, 180) is a quarter across and a quarter down, which is (0.25, 0.75)
    // of the canvas, counted from the bottom.
    Vec2 MouseToCanvas(int x, int y) const {
        return ToCanvas(static_cast<float>(x) / size.x, static_cast<float>(y) / size.y);
    }

    void Measure(Screen& screen);
    void ShowTypingArea(const std::optional<Rect>& area, bool isSecret);
    void Translate(const SDL_Event& event, Input& input) const;
};

void Window::State::Measure(Screen& screen) {
    const auto measured = [](int width, int height) {
        // At least 1, since MouseToCanvas divides by the size.
        return Vec2{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    };
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    size = measured(width, height);
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    screen.pixels = measured(width, height);
    canvas = screen.Canvas();
}

void Window::State::ShowTypingArea(const std::optional<Rect>& area, bool isSecret) {
    if (area) {
        // One scale serves both axes. With a canvas of 640 by 360 in a window of 1280 by 720, an
        // area from (100, 50) to (300, 80) becomes x 200, y 560, width 400 and height 60; y is
        // measured from the top.
        const auto toSystem = [&](float length) { return static_cast<int>(length * size.x / canvas.max.x); };
        WindowSystem::StartTyping({toSystem(area->min.x), toSystem(canvas.max.y - area->max.y),
                                   toSystem(area->Size().x), toSystem(area->Size().y)},
                                  isSecret);
    } else if (std::exchange(isTyping, false)) {
        // The exchange has cleared the flag, so this runs once when typing ends, whereas
        // StartTyping is called on each Poll that has an area.
        WindowSystem::StopTyping();
    }
    isTyping = area.has_value();
}

void Window::State::Translate(const SDL_Event& event, Input& input) const {
    const auto finger = [&](Phase phase) {
        input.Post(Input::PointerEvent{phase, event.tfinger.fingerId, ToCanvas(event.tfinger.x, event.tfinger.y)});
    };
    const auto mouseButton = [&](Phase phase) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        input.Post(Input::PointerEvent{phase, MouseId, MouseToCanvas(event.button.x, event.button.y), false});
    };
    switch (event.type) {
        case SDL_FINGERDOWN: return finger(Phase::Down);
        case SDL_FINGERMOTION: return finger(Phase::Move);
        case SDL_FINGERUP: return finger(Phase::Up);
        case SDL_MOUSEBUTTONDOWN: return mouseButton(Phase::Down);
        case SDL_MOUSEBUTTONUP: return mouseButton(Phase::Up);
        case SDL_MOUSEMOTION:
            return input.Post(
                Input::PointerEvent{Phase::Move, MouseId, MouseToCanvas(event.motion.x, event.motion.y), false});
        case SDL_MOUSEWHEEL:
            return input.Post(Input::WheelEvent{MouseToCanvas(event.wheel.mouseX, event.wheel.mouseY),
                                                {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym)) {
                input.Post(Input::KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
            }
            return;
        case SDL_TEXTINPUT: return input.Post(Input::TextEvent{event.text.text});
        // The flag marks text that an input method is still composing.
        case SDL_TEXTEDITING: return input.Post(Input::TextEvent{event.edit.text, true});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Post(Input::FocusLost{});
            return;
        default: return;
    }
}

// Making the State sets up its Display, so SDL's video is ready before the window is created.
Window::Window(const Options& options) : state(std::make_unique<State>()) {
    // The window stays hidden until its renderer and painter exist, and is shown at the end.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    state->window = Own(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         static_cast<int>(options.size.x), static_cast<int>(options.size.y), flags),
                        "cannot open a window");
    SDL_SetWindowMinimumSize(state->window.get(), 480, 270);
    state->renderer =
        Own(SDL_CreateRenderer(state->window.get(), -1, options.waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0),
            "cannot draw in the window");
    state->painter = std::make_unique<Painter>(*state->renderer);
    SDL_ShowWindow(state->window.get());
}

// Defined here because deleting the State needs its full type, which the header only declares.
Window::~Window() = default;

void Window::SetIcon(Sprite icon) {
    // SDL makes its own copy of the icon, so the surface may be freed at the end of this
    // statement.
    SDL_SetWindowIcon(state->window.get(), Png::Read(icon.File(1)).get());
}

bool Window::Poll(Screen& screen, Input& input) {
    state->Measure(screen);
    state->ShowTypingArea(input.typingArea, input.isTypingSecret);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Closing ends the call at once: later events stay in the queue, and PostTyping is not
        // reached.
        if (event.type == SDL_QUIT) return false;
        state->Translate(event, input);
    }
    WindowSystem::PostTyping(input);
    return true;
}

Painter& Window::GetPainter() {
    return *state->painter;
}

void Window::Present() {
    // With waitsForDisplay set, this is where a frame waits for the display.
    SDL_RenderPresent(state->renderer.get());
}

void Window::OpenInBrowser(const std::string& address) {
    WindowSystem::OpenInBrowser(address);
}

}  // namespace salita
