#pragma once

#include "Engine/Component.h"

namespace salita {

class Label;

/// A sign that shows its warning when tapped.
class WarningSignInteract : public Component {
public:
    Ref<Object> warningPanel;
    Ref<Label> warningText;
    std::string message = "Warning! Deep river ahead. Think of an object to cross safely.";

    void OpenWarning();
    void CloseWarning();

private:
    void OnTap() override { OpenWarning(); }
};

}  // namespace salita
