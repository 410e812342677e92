#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ember {

class Label;
class RichLabel;

/// Makes the text that a label was built with appear one character at a time.
class typewriterUI_v2 final : public Component {
public:
    enum class options { clear, complete };

    Ref<Label> text;               ///< Either label may be left unset.
    Ref<RichLabel> richTextLabel;  ///< With both set, this one's text is typed on both.
    std::string writer;
    float delayBeforeStart = 0;
    float timeBtwChars = 0.1f;
    std::string leadingChar;  ///< The cursor.
    bool leadingCharBeforeDelay = false;
    bool startOnEnable = false;
    bool clearAtStart = false;
    bool startOnCollision = false;
    options collisionExitOptions = options::clear;

    /// Always starts afresh.
    void StartTypewriter();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnContactBegin(SceneObject& other) override;
    void OnContactEnd(SceneObject& other) override;

    void SetLabels(std::string_view content);
    Routine TypeWriterText(Label& label);
};

}  // namespace ember
