#pragma once
// The text of a Shift-JIS management file, decoded only as far as a search
// needs it: what a reader looks for in its head mostly lies in its first
// bytes, while the file may be large. Every answer is the one the text
// decoded in full would give.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class HeadText {
public:
    // Null when the bytes do not convert as a whole (cp932::isDecodable).
    // The bytes must outlive the text; `chunk` is the least decoded at a time.
    static std::optional<HeadText> of(std::string_view bytes, std::size_t chunk = 4096);
    // As `of`, for bytes the caller has found to convert as a whole.
    static HeadText ofConvertible(std::string_view bytes, std::size_t chunk = 4096);
    // A text known in full.
    static HeadText whole(std::string text);

    // As std::string::find on the whole text.
    std::size_t find(std::string_view key, std::size_t from = 0);
    std::size_t find(char c, std::size_t from = 0);
    // As std::string::substr on the whole text (std::out_of_range past its end).
    std::string substr(std::size_t at, std::size_t count = std::string::npos);
    // Whether the whole text is at least `length` long.
    bool reaches(std::size_t length);

private:
    HeadText(std::string_view bytes, std::string text, std::size_t chunk);

    bool done() const;
    // Decodes at least up to byte `until` of the file, and at least one chunk more.
    void grow(std::size_t until);
    // Where in the bytes a match of the key not wholly decoded yet would end; npos when none can.
    std::size_t followingEnd(std::string_view key) const;

    std::string_view m_bytes;
    std::size_t m_decodedBytes;
    std::string m_text;
    std::size_t m_chunk;
};
