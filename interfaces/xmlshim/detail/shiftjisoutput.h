#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xmlshim::detail {

// UTF-16 text converted whole by the converter the formatter would use for the encoding (one of
// Shift_JIS' names). Nothing when the conversion meets a character the encoding lacks, or the
// encoding has no converter.
//
// Each character's bytes are asked of that converter once a process and kept in a table: the
// converter's own call costs twice a look-up for each character, and a management file is
// mostly the same few hundred characters. Text holding a surrogate goes to the converter whole.
std::optional<std::string> convertedShiftJis(const std::u16string& text, const std::string& encoding);

// The same text converted whole by the converter itself, as the table's bytes are checked against.
std::optional<std::string> convertedByConverter(const std::u16string& text, const std::string& encoding);

// Makes Xerces know a transcoder over the table for each spelling of Shift_JIS, under a name of
// its own (formatterEncoding), for its formatter to write with: once after each start of Xerces.
void registerTableTranscoders();
// The name Xerces' formatter writes `encoding` by: that of its transcoder over the table for a
// spelling of Shift_JIS whose converter Xerces has, else `encoding` itself.
std::string formatterEncoding(const std::string& encoding);

class CharacterTable;

// A tag written where the output stands, not on a line of its own.
inline constexpr std::size_t kSameLine = static_cast<std::size_t>(-1);

// Shift_JIS bytes written piece by piece through the same table, so that a writer need not make
// the whole text in UTF-16 first: the bytes are those convertedShiftJis gives for the pieces put
// together. A piece holding a surrogate or a character the encoding lacks fails the whole; the
// text then goes the way of convertedShiftJis. A name put again under the same key (the pooled
// text of the document's names) takes the bytes it was given the last time.
class ShiftJisBytes
{
public:
    // Failed from the start when the encoding has no converter.
    explicit ShiftJisBytes(const std::string& encoding);

    void put(char16_t unit)
    {
        char* out = room(2);
        m_used += write(unit, out);
    }
    void put(std::u16string_view text)
    {
        char* const start = room(2 * text.size());
        char* out = start;
        for (char16_t unit : text)
            out += write(unit, out);
        m_used += static_cast<std::size_t>(out - start);
    }
    void spaces(std::size_t count);
    // The text at key, unchanged while the writing lasts.
    void name(const char16_t* key);
    // "<" and the name at key; "</", that name and ">"; each after a line break and line spaces
    // unless line is kSameLine. A tag's bytes are made once a writing for the line it is on.
    void openTag(const char16_t* key, std::size_t line);
    void closeTag(const char16_t* key, std::size_t line);
    // A line break and count spaces, made once a writing for each count.
    void line(std::size_t count);
    bool failed() const { return m_failed; }
    // The bytes written; empty once failed.
    std::string take();

private:
    // The most bytes a unit takes. A form, as the table keeps it, holds the count above the low
    // 16 bits and the bytes below them.
    static constexpr std::uint32_t kMostBytes = 2;

    char* room(std::size_t count)
    {
        if (m_used + count > m_bytes.size())
            grow(count);
        return m_bytes.data() + m_used;
    }
    void grow(std::size_t count);
    // The bytes of unit at out, two written whatever the count; the count, 0 once failed.
    std::size_t write(char16_t unit, char* out)
    {
        std::uint32_t form = m_forms ? m_forms[unit].load(std::memory_order_relaxed) : 0;
        if (form == 0)
            form = ask(unit);
        const std::uint32_t count = form >> 16;
        if (count > kMostBytes) {
            m_failed = true;
            return 0;
        }
        out[0] = static_cast<char>(form & 0xFF);
        out[1] = static_cast<char>((form >> 8) & 0xFF);
        return count;
    }
    // The form of a unit not yet asked; one over kMostBytes bytes without a converter.
    std::uint32_t ask(char16_t unit);

    // Bytes kept in m_names; none yet while the length is 0. A tag's piece holds the line it
    // starts (kSameLine for none).
    struct Piece
    {
        std::size_t start = 0;
        std::size_t length = 0;
        std::size_t line = kSameLine;
    };
    // A name's bytes, under the key they were made for.
    struct NameSlot
    {
        const char16_t* key = nullptr;
        Piece bytes;
    };
    struct TagSlot
    {
        const char16_t* key = nullptr;
        Piece open;
        Piece openOnLine;
        Piece close;
        Piece closeOnLine;
    };

    void copy(const Piece& piece)
    {
        std::memcpy(room(piece.length), m_names.data() + piece.start, piece.length);
        m_used += piece.length;
    }
    // Writes what write puts and keeps its bytes in piece, unless the writing has failed.
    template <class Write>
    void keep(Piece& piece, std::size_t line, Write write)
    {
        const std::size_t before = m_used;
        write();
        if (m_failed)
            return;
        piece = Piece{m_names.size(), m_used - before, line};
        m_names.append(m_bytes, before, m_used - before);
    }
    // The slot of a key among a few by the key's address: a document has a few dozen names,
    // each written often.
    static std::size_t slotOf(const char16_t* key);
    TagSlot& tagSlot(const char16_t* key);
    // The tag's piece for line, made by write where it is not kept yet.
    template <class Write>
    void tag(Piece& piece, std::size_t line, Write write)
    {
        if (piece.length != 0 && piece.line == line) {
            copy(piece);
            return;
        }
        keep(piece, line, [&] {
            if (line != kSameLine)
                this->line(line);
            write();
        });
    }

    CharacterTable& m_table;
    const std::atomic<std::uint32_t>* m_forms;
    std::string m_bytes;
    std::size_t m_used = 0;
    bool m_failed = false;
    std::vector<NameSlot> m_slots;
    std::vector<TagSlot> m_tags;
    std::vector<Piece> m_lines;
    std::string m_names;
};

} // namespace xmlshim::detail
