#pragma once
// JsonFile: JSON from content and saved files, read so that no file can crash its reader.
//
//   kMaxJsonDepth   arrays and objects nested deeper than this are refused (the library copies,
//                   compares and prints values recursively)
//   parseJson       text -> value, or the reason it cannot be used: bad syntax, too deep, a number
//                   that does not fit (the reason quotes a short excerpt only)
//   readJsonFile    the same for a file: a regular file of bounded size (AtomicFile.h)
//   excerpt         text or a value cut short and made printable, for an error line
//   readPlainJson   the quick way parseJson reads most texts (below)

#include "engine/core/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

inline constexpr int kMaxJsonDepth = 128;

/// About `max` bytes of `text`; control bytes and bytes that are not UTF-8 are written as \xNN.
std::string excerpt(std::string_view text, std::size_t max = 80);

template <class J>
    requires nlohmann::detail::is_basic_json<J>::value
std::string excerpt(const J& value, std::size_t max = 80) {
    // A shallow look is enough: a long list is cut anyway.
    return excerpt(value.dump(-1, ' ', false, J::error_handler_t::replace), max);
}

/// Whether `text` opens a list or an object inside `kMaxJsonDepth` others, read as JSON's own
/// lexer reads it (brackets inside strings do not count) up to where it stops making sense.
bool mayNestTooDeep(std::string_view text);

/// `text` read several times faster than the library's parser reads it, to the very same value;
/// nothing where the text is not valid JSON, or holds what this reader leaves to the library (a
/// \u escape, a byte order mark, a whole number past 64 bits, a number past a double's range,
/// lists or objects nested more than `kMaxJsonDepth` deep).
std::optional<nlohmann::json> readPlainJson(std::string_view text);

template <class J = nlohmann::json>
std::optional<J> parseJson(std::string_view text, std::string* error) {
    // Content files are read this way at every scene load; what it leaves, the library reads as
    // before, so that every value, error and message stays the library's own.
    if constexpr (std::is_same_v<J, nlohmann::json>)
        if (std::optional<J> plain = readPlainJson(text)) return plain;
    // The library's parser with a callback (the depth check below) takes twice as long as
    // without one; most texts are shallow, and one look at the brackets shows it.
    if (!mayNestTooDeep(text)) {
        try {
            return J::parse(text);
        } catch (const typename J::exception& e) { // a syntax error, or a number too large for a double
            if (error) *error = "not valid JSON (" + excerpt(e.what(), 160) + ")";
            return std::nullopt;
        }
    }
    struct TooDeep {};
    auto bounded = [](int depth, typename J::parse_event_t event, J&) {
        // `depth` counts the containers around this one, before it is entered.
        if ((event == J::parse_event_t::object_start || event == J::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth)
            throw TooDeep{};
        return true;
    };
    try {
        return J::parse(text, bounded);
    } catch (const TooDeep&) {
        if (error) *error = "nested more than " + std::to_string(kMaxJsonDepth) + " lists or objects deep";
    } catch (const typename J::exception& e) { // a syntax error, or a number too large for a double
        if (error) *error = "not valid JSON (" + excerpt(e.what(), 160) + ")";
    }
    return std::nullopt;
}

template <class J = nlohmann::json>
std::optional<J> readJsonFile(const std::filesystem::path& file, std::string* error) {
    std::optional<std::string> text = readFile(file, error);
    if (!text) return std::nullopt;
    std::string why;
    std::optional<J> doc = parseJson<J>(*text, &why);
    if (!doc && error) *error = file.string() + ": " + why;
    return doc;
}

} // namespace engine
