/*
 * Loads the language table, looks up translations in it and refreshes the labels when the language
 * changes. Fetch adopts the cached table first and the downloaded one after it, so texts can be
 * there before the download ends, or even if it fails. OnUpdateLocalization picks the language and
 * starts RefreshLabels, which runs the registered callbacks. dataStatus tells whether a table has
 * been adopted, and isUpdatingTexts keeps a second refresh from starting during the first.
 */
#include "game/localization/localization_manager.h"

#include <algorithm>
#include <utility>

#include "engine/net/http_client.h"
#include "engine/text/utf8.h"
#include "game/core/game_manager.h"
#include "game/core/serialization/serialization_manager.h"
#include "game/core/singleton.h"

namespace ember {
namespace {

using Status = LocalizationManager::LocalizationDataStatus;

constexpr const char* kCacheName = "Localization";
constexpr int kLabelsPerFrame = 20;

}  // namespace

void LocalizationManager::OnCreate() {
    ClaimInstanceForRun(*this);
}

void LocalizationManager::InitializeLocalization() {
    // A call during a fetch or after a table was adopted does nothing, while a failed fetch can be
    // tried again.
    if (dataStatus == Status::waiting || dataStatus == Status::failed) StartRoutine(Fetch());
}

Routine LocalizationManager::Fetch() {
    dataStatus = Status::fetching;
    if (const auto cached = SerializationManager::Load<std::string>(kCacheName)) Adopt(*cached);

    const std::unique_ptr<HttpRequest> request = HttpGet(localizationDataUrl, downloadTimeOut);
    std::optional<HttpResponse> response;
    while (!(response = request->Poll())) co_await NextFrame();
    if (response->Succeeded()) Adopt(response->body);

    // Also holds if only the cached table was adopted, so a download that fails after it does not
    // count as a failure.
    if (dataStatus == Status::fetched) co_return;
    dataStatus = Status::failed;
    if (fetchingFailedAction) fetchingFailedAction();
}

void LocalizationManager::Adopt(const std::string& text) {
    std::optional<LanguageTable> table = ParseLanguageTable(text);
    // Leaves before anything is changed or saved, so a text that is not a table does not replace
    // the cached one.
    if (!table) return;
    languages = std::move(table->languages);
    arabicStyleLanguages.insert(arabicStyleLanguages.end(), table->rightToLeft.begin(), table->rightToLeft.end());
    // The first row of a key wins, so a changed translation shows from the next launch on.
    for (LocalizedTexts& row : table->rows) localizedTexts.try_emplace(ToLower(row.texts.front()), std::move(row));

    // The exchange returns the old status. For the first table that is fetching, and
    // uiUpdateAction runs; for a second it is fetched already, and the action does not run again.
    const bool isFirstTable = std::exchange(dataStatus, Status::fetched) != Status::fetched;
    SerializationManager::Save(text, kCacheName);
    if (isFirstTable && uiUpdateAction) uiUpdateAction();
}

const std::vector<std::string>* LocalizationManager::GetLanguagesList() const {
    return dataStatus == Status::fetched ? &languages : nullptr;
}

std::string_view LocalizationManager::LocalizeText(std::string_view textToUpdate) const {
    const auto row = localizedTexts.find(ToLower(textToUpdate));
    // A row with two texts has none for language 3 and gives an empty view, just as an unknown key
    // does.
    if (row == localizedTexts.end() || curSelectedLanguage >= std::ssize(row->second.texts)) return {};
    return row->second.texts[curSelectedLanguage];
}

std::string_view LocalizationManager::TranslationOr(std::string_view source) const {
    const std::string_view translation = LocalizeText(source);
    return translation.empty() ? source : translation;
}

bool LocalizationManager::IsArabicStyleLanguage() const {
    // Each adopted table adds its names to the list, so a name can be in it twice.
    return std::ranges::count(arabicStyleLanguages, selectedLanguage) > 0;
}

void LocalizationManager::OnUpdateLocalization(int language, bool sceneUpdated) {
    if (isUpdatingTexts || languages.empty()) return;
    if (language == curSelectedLanguage && !sceneUpdated) return;
    // An index outside the list keeps the current language, but the labels are still refreshed.
    if (language >= 0 && language < std::ssize(languages)) curSelectedLanguage = language;
    // A download may have fewer columns than the cached table from which the current one was picked.
    if (curSelectedLanguage < std::ssize(languages)) selectedLanguage = languages[curSelectedLanguage];
    StartRoutine(RefreshLabels());
}

Routine LocalizationManager::RefreshLabels() {
    isUpdatingTexts = true;
    GameManager::instance->EnableLoadingScreen(true, Loading::labels);
    // Labels come and go between batches, so the place is kept as an id.
    std::int64_t lastId = 0;
    for (int count = 1;; ++count) {
        // Finds the first id above the last one, even if that last label is gone by now. With 45
        // labels the routine pauses after the 20th and the 40th.
        const auto next = textUpdateCallbacks.upper_bound(lastId);
        if (next == textUpdateCallbacks.end()) break;
        lastId = next->first;
        if (next->second) next->second();
        if (count % kLabelsPerFrame == 0) co_await NextFrame();
    }
    GameManager::instance->EnableLoadingScreen(false, Loading::labels);
    isUpdatingTexts = false;
}

std::int64_t LocalizationManager::RegisterCallback(Action callback) {
    // Ids only grow, so a label that registers while a refresh is under way is still reached by
    // it.
    textUpdateCallbacks[++updateCallbackCounter] = std::move(callback);
    return updateCallbackCounter;
}

}  // namespace ember
