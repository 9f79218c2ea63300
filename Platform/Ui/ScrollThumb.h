#pragma once

#include "Ui/ScrollView.h"

namespace salita {

/// Sizes and moves its widget within its parent, to show which part of a vertical list is in view. The parent, its
/// track, needs a CanvasGroup: it fades out while the whole list is in view.
class ScrollThumb : public Component {
public:
    Ref<ScrollView> view;
    float leastLength = 48;  // canvas pixels

private:
    void OnLateFrame() override;
};

}  // namespace salita
