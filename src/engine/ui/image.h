#pragma once

#include <memory>

#include "engine/ui/widget.h"

namespace ember {

class Texture;

/// A picture for the interface, from LoadTexture.
using Sprite = std::shared_ptr<Texture>;

enum class SpriteFit {
    contain,    ///< As large as fits, keeping its aspect.
    cover,      ///< An opaque picture that fills the widget, keeping its aspect and losing its edges.
    stretch,    ///< Fills the widget whatever its aspect.
    nineSlice,  ///< Its outer thirds keep the size `cornerRadius` and the middle stretches.
};

enum class FillMode {
    horizontal,  ///< From the left.
    radial,      ///< Clockwise from the top. Without a sprite the shape is a disc.
};

/// Shows a sprite or, without one, a rounded rectangle. Lengths are in dp.
class Image final : public WidgetPart {
public:
    /// As a corner radius: as round as the size allows.
    static constexpr float kRound = 1000;

    struct Edge {
        Color color{0};
        float width = 0;
    };
    struct Shadow {
        Color color{0};
        float blur = 0;
        float drop = 0;
    };

    explicit Image(Sprite picture = nullptr, Color tint = Color(1)) : sprite(std::move(picture)), color(tint) {}

    Sprite sprite;
    Color color;
    SpriteFit fit = SpriteFit::contain;
    /// How much of it is shown, from 0 to 1.
    float fillAmount = 1;
    FillMode fillMode = FillMode::horizontal;
    float cornerRadius = 0;

    // The trimmings of a rounded rectangle.

    /// How far its top is lightened, from 0 to 1.
    float sheen = 0;
    Edge border;
    /// A band below it that makes it look thick.
    Edge lip;
    /// For opaque shapes only: the middle of the shadow is never drawn.
    Shadow shadow;

private:
    void Paint(Painter& painter, const Rect& frame) override;
    void PaintShape(Painter& painter, Rect frame) const;
    void PaintSprite(Painter& painter, const Rect& frame, float fill) const;
};

}  // namespace ember
