/*
 * Stores a label's text at creation, then retypes it from a routine that can be started on
 * enabling, on contact or by a call. Starting, disabling and the end of a contact all stop the
 * running routines.
 */
#include "game/interface/typewriter_ui_v2.h"

#include "engine/log.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"

namespace ember {

void typewriterUI_v2::OnCreate() {
    if (text) writer = text->Text();
    // Read second, so the rich label's text replaces the plain one's.
    if (richTextLabel) writer = richTextLabel->Text();
}

void typewriterUI_v2::OnStart() {
    if (clearAtStart) SetLabels("");
}

void typewriterUI_v2::OnEnable() {
    if (startOnEnable) StartTypewriter();
}

void typewriterUI_v2::OnContactBegin(SceneObject&) {
    LogDeveloper("Collision!");
    if (startOnCollision) StartTypewriter();
}

void typewriterUI_v2::OnContactEnd(SceneObject&) {
    SetLabels(collisionExitOptions == options::complete ? writer : "");
    StopAllRoutines();
}

void typewriterUI_v2::SetLabels(std::string_view content) {
    if (text) text->SetText(content);
    if (richTextLabel) richTextLabel->SetText(content);
}

void typewriterUI_v2::StartTypewriter() {
    // Without this, an earlier run would go on writing to the same label.
    StopAllRoutines();
    if (text) StartRoutine(TypeWriterText(*text));
    if (richTextLabel) StartRoutine(TypeWriterText(*richTextLabel));
}

Routine typewriterUI_v2::TypeWriterText(Label& label) {
    label.SetText(leadingCharBeforeDelay ? leadingChar : "");
    co_await WaitSeconds(delayBeforeStart);
    // Copied after the delay, so later changes to writer do not disturb this run.
    const std::string whole = writer;
    // Counts characters, not bytes, so a multi-byte character is never cut. "Hi" with the cursor
    // "_" shows "H_", then "Hi_", and last "Hi".
    for (std::size_t typed = 1; typed <= CharacterCount(whole); ++typed) {
        label.SetText(FirstCharacters(whole, typed) + leadingChar);
        co_await WaitSeconds(timeBtwChars);
    }
    label.SetText(whole);
}

}  // namespace ember
