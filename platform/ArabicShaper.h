#pragma once
// ArabicShaper: readies an Arabic text for our labels — diacritics kept or dropped, digits written
// as Eastern Arabic digits or left as they are.
//
//   ArabicShaper                    the interface the game calls
//   DesktopArabicShaper             what runs here
//   arabicShaper()                  the shaper of this run
//
// The result stays in logical order with base letters: our labels join the letters (HarfBuzz)
// and lay out the right-to-left runs (fribidi) themselves, so a shaper that reversed the text or
// wrote presentation forms would have it turned round a second time. Shaping is idempotent:
// shaping a shaped text changes nothing. Markup tags (<b>, <color=#ff0000>, <size=40>, ...) are
// copied untouched, so their numbers stay Western.

#include <string>
#include <string_view>

namespace platform {

class ArabicShaper {
public:
    virtual ~ArabicShaper() = default;
    /// `text` in UTF-8, logical order.
    virtual std::string shape(std::string_view text, bool keepDiacritics, bool hinduDigits) = 0;
};

class DesktopArabicShaper final : public ArabicShaper {
public:
    std::string shape(std::string_view text, bool keepDiacritics, bool hinduDigits) override;

    /// The Arabic diacritics (tashkeel) that `keepDiacritics` false drops.
    static bool isDiacritic(char32_t c);
};

/// The shaper of this run.
ArabicShaper& arabicShaper();

} // namespace platform
