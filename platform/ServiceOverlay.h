#pragma once
// ServiceOverlay: a full-screen page that an outside service puts over the game (the desktop
// advert SDK's placeholder advert, the desktop games service's achievements and leaderboard
// screens), as whatever draws it sees it. The service keeps the page's state; a presenter draws
// page() every frame and passes the player's press of its close button on to pressClose().
//
//   OverlayPage      what is on the page
//   ServiceOverlay   page() / pressClose() / setPresented(); callable from any thread

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct OverlayPage {
    std::string title;
    std::vector<std::string> lines;
    bool closable = false; ///< the close button can be pressed
};

class ServiceOverlay {
public:
    virtual ~ServiceOverlay() = default;
    /// The page on screen now, or nothing.
    virtual std::optional<OverlayPage> page() const = 0;
    /// The player pressed the close button; ignored while the page is not closable.
    virtual void pressClose() = 0;
    /// Whether something draws the pages and passes on the player's presses. While nothing does
    /// (headless runs) a page counts as seen: it closes by itself as soon as it may.
    virtual void setPresented(bool presented) = 0;
};

} // namespace platform
