/*
 * Asks write for the text late in each frame; an empty answer hides the label.
 */
#include "Effects/LiveText.h"

#include "Ui/Label.h"

namespace salita {

void LiveText::OnLateFrame() {
    if (!label || !write) return;
    label->text = write();
    SetShown(label, !label->text.empty());
}

}  // namespace salita
