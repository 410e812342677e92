#pragma once

#include <string>

#include "engine/ui/button.h"

namespace ember {

class Label;

struct ModalOptions {
    /// In English.
    std::string title;
    /// Beside the title; optional.
    std::string icon;
    /// In dp. A 4:3 window has room for a width of 490, and any window for a height of 360.
    Vec2 size{340, kFit};
    /// If set, there is a close button, which the escape key presses too.
    Button::Listener onClose;
};

struct Modal {
    SceneObject& root;  ///< What the game shows and hides. It starts hidden.
    SceneObject& body;  ///< A column for the contents.
    Label& title;
    Button* close;  ///< Null without ModalOptions::onClose.
};

/// A card under a striped awning that pops up over a dimmed window and takes all touches and keys.
Modal AddModal(SceneObject& parent, std::string name, ModalOptions options);

/// The striped awning of a modal, along the top of any widget that is `cardWidth` dp wide.
void AddAwning(SceneObject& card, float cardWidth);

/// A coloured sheet over the whole window that takes all touches and keys; its children stay in the safe area.
SceneObject& AddScrim(SceneObject& parent, std::string name, Color color);

}  // namespace ember
