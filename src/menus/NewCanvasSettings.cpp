#include "menus/NewCanvasSettings.h"

namespace BrannicTools::Menus {

void NewCanvasSettings::ApplyTo(engine::Canvas& canvas, engine::CanvasScaler& scaler) const {
    canvas.setRenderMode(RenderMode);
    scaler.setUiScaleMode(ScaleMode);
    scaler.setScaleFactor(ScaleFactor);
    scaler.setReferenceResolution(ReferenceResolution);
    scaler.setScreenMatchMode(ScreenMatchMode);
    scaler.setMatchWidthOrHeight(Match);
    scaler.setFallbackScreenDpi(FallbackScreenDPI);
    // Sprite density, physical units and pixels per unit have no say in this renderer: art is rasterised at
    // the size it is drawn.
}

}  // namespace BrannicTools::Menus
