#pragma once
// InAppReview: asks the player to review the game where they got it.
//
//   InAppReview                    the interface the game calls (callers expect no answer)
//   DesktopInAppReview             what runs here: a desktop has no review dialog, so the game's
//                                  store page (links.storePage of the services settings) opens
//                                  through the URL opener; nothing when the settings are off
//   RecordingInAppReview           counts the requests, for tests
//   inAppReview() / setInAppReview()  the review request of this run

namespace platform {

class InAppReview {
public:
    virtual ~InAppReview() = default;
    virtual void requestReview() = 0;
};

class DesktopInAppReview final : public InAppReview {
public:
    void requestReview() override;
};

class RecordingInAppReview final : public InAppReview {
public:
    void requestReview() override { ++requests; }
    int requests = 0;
};

/// The review request of this run (DesktopInAppReview until set).
InAppReview& inAppReview();
/// Replaces it (tests pass a RecordingInAppReview); null restores the desktop one.
void setInAppReview(InAppReview* review);

} // namespace platform
