#pragma once

namespace ember {

class Analytics;
class Attribution;
class ConsentPlatform;
class FirstAdNetwork;
class SecondAdNetwork;

/// The outside services that the game talks to. Their owner keeps them for as long as the application runs.
struct Services {
    FirstAdNetwork* firstNetwork = nullptr;
    SecondAdNetwork* secondNetwork = nullptr;
    ConsentPlatform* consent = nullptr;
    Attribution* attribution = nullptr;
    Analytics* analytics = nullptr;
};

}  // namespace ember
