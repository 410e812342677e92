/*
 * Hands web addresses to the browser device and logs others; the prefix test is case-sensitive,
 * and without a device nothing opens.
 */
#include "engine/net/browser.h"

#include "engine/application.h"
#include "engine/log.h"

namespace ember {

void OpenWebPage(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) return LogWarning("Not a web page: {}", url);
    if (Browser* browser = App().GetDevices().browser) browser->Open(url);
}

}  // namespace ember
