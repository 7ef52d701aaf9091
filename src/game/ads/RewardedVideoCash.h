// The cash a watched rewarded video pays: added to the profile, or announced in a notice that
// pays when the player presses OK.
#pragma once

namespace game {

class RewardedVideoCash {
public:
    RewardedVideoCash() = delete;

    static constexpr int kAmount = 250;
    // The notice's text after the localised "CONGRATULATIONS".
    static constexpr const char* kNoticeAmount = " +$250.00";

    // Adds the amount to the profile's cash and saves the profile.
    static void AddToProfile();
    // The notice; its OK pays, and redraws the truck store when it is open.
    static void ShowNotice();
};

}  // namespace game
