#pragma once

#include "Ui/ScrollView.h"

namespace salita {

/// Zooms the map with two fingers, about the point between them, and keeps it inside its viewport.
/// The content must be anchored and pivoted at the viewport's centre.
class MapPinchZoom : public Component {
public:
    Ref<Widget> viewport;
    Ref<Widget> content;
    Ref<ScrollView> scrollRect;  // pans with one finger; the one on this object unless set
    float minZoom = 1;           // also the scale at which the map opens
    float maxZoom = 2.5f;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ZoomAt(Vec2 canvasPoint, float factor) const;
    void ClampContent() const;

    bool wasPinching = false;
};

}  // namespace salita
