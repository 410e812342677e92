#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "game/localization/language_table.h"

namespace ember {

struct Language {
    std::string languageName;
};

/// Keeps the game's texts in every language for the whole run, and refreshes the labels when the language changes.
class LocalizationManager final : public Component {
public:
    enum class LocalizationDataStatus { waiting, fetching, fetched, failed };
    using Action = std::function<void()>;

    static inline Ref<LocalizationManager> instance;

    std::string localizationDataUrl;
    float downloadTimeOut = 60;  ///< Real seconds.
    std::vector<std::string> languages;
    std::vector<std::string> arabicStyleLanguages;
    std::unordered_map<std::string, LocalizedTexts> localizedTexts;  ///< By lower-cased source text.
    Action uiUpdateAction;                                           ///< Runs when the first table of the run is in.
    Action fetchingFailedAction;                                     ///< Runs when there is no table to be had.
    int curSelectedLanguage = 0;
    std::string selectedLanguage;
    LocalizationDataStatus dataStatus = LocalizationDataStatus::waiting;
    bool isUpdatingTexts = false;

    /// Reads the cached table, then downloads a fresh one; unless that is under way or done.
    void InitializeLocalization();
    /// Null until there is a table.
    const std::vector<std::string>* GetLanguagesList() const;
    /// Selects a column and refreshes the labels. `sceneUpdated` forces the refresh even if the column is the same.
    void OnUpdateLocalization(int language, bool sceneUpdated);
    /// The translation, or an empty text if there is none.
    std::string_view LocalizeText(std::string_view textToUpdate) const;
    /// The translation, or else the source text itself.
    std::string_view TranslationOr(std::string_view source) const;
    bool IsArabicStyleLanguage() const;

    /// Adds an action to those that run when the language changes, and returns its id.
    std::int64_t RegisterCallback(Action callback);
    void UnRegisterCallback(std::int64_t counter) { textUpdateCallbacks.erase(counter); }
    void RegisterUIUpdateCallback(Action action) { uiUpdateAction = std::move(action); }
    void RegisterFailedCallback(Action action) { fetchingFailedAction = std::move(action); }
    void UnRegisterUIUpdateCallback() { uiUpdateAction = nullptr; }
    void UnRegisterFailedAction() { fetchingFailedAction = nullptr; }

private:
    void OnCreate() override;

    Routine Fetch();
    /// Takes the text in and caches it, if it is a table.
    void Adopt(const std::string& text);
    Routine RefreshLabels();

    std::map<std::int64_t, Action> textUpdateCallbacks;
    std::int64_t updateCallbackCounter = 0;
};

}  // namespace ember
