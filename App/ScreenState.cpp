/*
 * Takes a JSON snapshot of the active scene and, under Emscripten, hands it to the page. The two
 * sides pass their data through window: the page's function stores the names there and calls the
 * exported C function, which reads them and leaves its JSON text for the page to parse.
 */
#include "ScreenState.h"

#include "Engine/Scene.h"
#include "Engine/Screen.h"
#include "Graphics/Camera.h"
#include "Physics/Collider.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/PointerRouter.h"
#include "Ui/TextInput.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#endif

namespace salita {

using nlohmann::json;

json ScreenState(const std::vector<std::string>& objectNames) {
    const Vec2 size = Screen::Current().Canvas().Size();
    // The canvas measures y upwards, so it is flipped: on a 1280 by 800 canvas, (320, 600) becomes
    // [0.25, 0.25].
    const auto place = [&](Vec2 point) { return json::array({point.x / size.x, 1 - point.y / size.y}); };

    // Typed from the start, so that an empty result is written as [] or {} and not as null.
    json controls = json::array(), texts = json::array(), points = json::object();
    for (const Widget* widget : FindAll<Widget>()) {
        const auto* button = widget->Get<Button>();
        const auto* input = widget->Get<TextInput>();
        const Rect bounds = widget->Bounds();
        if ((!button && !input) || (button && !button->interactable)) continue;
        // The router has the last word: if a widget lying over this one, even its own child, takes
        // the middle, this one is left out.
        if (!Screen::Current().Canvas().Contains(bounds.Centre()) ||
            PointerRouter::WidgetAt(bounds.Centre()) != widget) {
            continue;
        }
        json labels = json::array();
        for (const Label* label : widget->Owner().GetAllInChildren<Label>()) labels.push_back(label->text);
        controls.push_back({{"name", widget->Name()},
                            {"texts", labels},
                            {"centre", place(bounds.Centre())},
                            {"size", {bounds.Size().x / size.x, bounds.Size().y / size.y}}});
    }
    // Unlike the controls, texts are not filtered by reach, so a covered label is still listed.
    for (const Label* label : FindAll<Label>()) texts.push_back(label->text);
    for (const TextInput* input : FindAll<TextInput>()) texts.push_back(input->ShownText());
    for (const auto& name : objectNames) {
        const Object* object = FindByName(name);
        // A name that is not found gets no entry, and neither does a thing other than a label
        // while there is no main camera.
        if (!object) continue;
        if (const auto* label = object->Get<Label>()) {
            points[name] = {{"text", label->text}};
        } else if (Camera::Main()) {
            // A thing that can be touched is taken by the middle of its trigger.
            const auto* collider = object->Get<Collider>();
            const Vec2 middle = collider ? collider->Bounds().Centre() : object->Position();
            points[name] = {{"at", place(Camera::Main()->WorldToScreen(middle))}};
        }
    }
    return {{"scene", ActiveSceneName()}, {"controls", controls}, {"texts", texts}, {"points", points}};
}

#ifdef __EMSCRIPTEN__

// C linkage keeps the name plain, and KEEPALIVE keeps the linker from dropping a function that
// only the page calls, as Module._salita_screen_state.
extern "C" EMSCRIPTEN_KEEPALIVE void salita_screen_state() {
    // allocateUTF8 takes its memory from malloc, so it must go back through free.
    const std::unique_ptr<char, decltype(&std::free)> asked(
        reinterpret_cast<char*>(EM_ASM_INT({ return allocateUTF8(JSON.stringify(window.salitaScreenNames || [])); })),
        &std::free);
    const auto names = json::parse(asked.get());
    const std::string state = ScreenState(names.get<std::vector<std::string>>()).dump();
    // UTF8ToString copies the text into a JavaScript string before state is destroyed.
    EM_ASM({ window.salitaScreenText = UTF8ToString($0); }, state.c_str());
}

void ExposeScreenState() {
    EM_ASM({
        window.salitaScreen = function(names) {
            window.salitaScreenNames = names || [];
            // Runs to its end before returning, so the next line reads this call's text.
            Module["_salita_screen_state"]();
            return JSON.parse(window.salitaScreenText);
        };
    });
}

void NoteFirstPicture() {
    EM_ASM(Module.firstPicture = performance.now());
}

#else

void ExposeScreenState() {}
void NoteFirstPicture() {}

#endif

}  // namespace salita
