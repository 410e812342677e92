#pragma once

#include <string>

namespace ember {

/// The system's web browser.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void Open(const std::string& url) = 0;
};

/// Shows a page in the browser. Only http and https addresses are opened: any other could start a program.
void OpenWebPage(const std::string& url);

}  // namespace ember
