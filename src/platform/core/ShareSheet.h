// The phone's share operation: a file and a text handed to the system's share sheet. The sheet
// is whatever the running platform presents; without one the request is only logged.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct ShareRequest {
    std::string text;
    std::filesystem::path file;
    bool showChooser = true;
    std::string chooserTitle;
};

class ShareSheet {
public:
    // Shows the sheet for the request and returns at once; false when it cannot be shown.
    using Presenter = std::function<bool(const ShareRequest& request)>;

    // Hands the request to the presenter. Returns whether the sheet is shown.
    static bool Share(const ShareRequest& request);
    // The sheet of the running platform; null for none.
    static void SetPresenter(Presenter presenter);
    // Every request handed over so far, and the latest one.
    static int RequestCount();
    static std::optional<ShareRequest> LastRequest();
    // Forgets the requests of a test.
    static void Reset();
};

}  // namespace platform
