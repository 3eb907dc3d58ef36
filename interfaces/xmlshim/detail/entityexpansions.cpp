#include "interfaces/xmlshim/detail/entityexpansions.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace xmlshim::detail {

namespace {

using Count = std::uint64_t;

// Any character beyond ASCII is taken as a name's: a document that the parser reads has only
// names it allows, and for one it does not read the count need not be right.
bool isNameStart(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_' || c == U':' || c >= 0x80;
}

bool isNameChar(char32_t c)
{
    return isNameStart(c) || (c >= U'0' && c <= U'9') || c == U'.' || c == U'-';
}

bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n';
}

template <typename Char>
class ExpansionCounter
{
public:
    using View = std::basic_string_view<Char>;
    using Text = std::basic_string<Char>;

    ExpansionCounter(View text, std::size_t limit) : m_text(text), m_cap(static_cast<Count>(limit) + 1) {}

    std::optional<ExpansionOverrun> overrun()
    {
        std::size_t i = bomLength();
        if (!skipProlog(i) || !readSubset(i))
            return std::nullopt;
        // Without an entity of its own the document makes no expansion that is counted.
        if (std::none_of(m_entities.begin(), m_entities.end(), [](const auto& entry) { return entry.second.known; }))
            return std::nullopt;
        std::optional<std::size_t> past;
        Count total = 0;
        forEachReference(m_text, i, false, [&](const Text& name, std::size_t end) {
            const Tally tally = resolve(name);
            total = add(total, tally.count);
            if (total >= m_cap) {
                past = end;
                return false;
            }
            return !tally.stops;
        });
        if (!past)
            return std::nullopt;
        return position(*past);
    }

private:
    // A general entity of the internal subset; one declared outside it, or with what the
    // count cannot follow, is not known.
    struct Entity
    {
        bool known = false;
        bool external = false;
        Text replacement;
        enum class State { unvisited, counting, counted } state = State::unvisited;
        // The entities its replacement text refers to, in order; null for one not declared.
        std::vector<Entity*> references;
        // Whether the text holds, after those, something that is no reference.
        bool brokenAfter = false;
        // The expansions it makes, itself among them, up to where it stops; none for one that
        // leads into a cycle, where the parse stops at a place the count does not follow.
        Count count = 0;
        bool stops = false;
        bool cyclic = false;
    };
    struct Tally
    {
        Count count = 0;
        bool stops = false;
    };

    Count add(Count a, Count b) const { return a + b >= m_cap ? m_cap : a + b; }

    static char32_t at(View s, std::size_t i)
    {
        return i < s.size() ? static_cast<char32_t>(static_cast<std::make_unsigned_t<Char>>(s[i])) : U'\0';
    }

    static bool startsWith(View s, std::size_t i, std::string_view ascii)
    {
        if (s.size() - std::min(i, s.size()) < ascii.size())
            return false;
        for (std::size_t k = 0; k < ascii.size(); ++k) {
            if (at(s, i + k) != static_cast<char32_t>(static_cast<unsigned char>(ascii[k])))
                return false;
        }
        return true;
    }

    static std::size_t find(View s, std::size_t from, std::string_view ascii)
    {
        for (std::size_t i = from; i < s.size(); ++i) {
            if (startsWith(s, i, ascii))
                return i;
        }
        return View::npos;
    }

    static void skipSpace(View s, std::size_t& i)
    {
        while (i < s.size() && isSpace(at(s, i)))
            ++i;
    }

    // Moves i past the end mark found after it; false when there is none.
    static bool skipPast(View s, std::size_t& i, std::string_view mark)
    {
        const std::size_t found = find(s, i, mark);
        if (found == View::npos)
            return false;
        i = found + mark.size();
        return true;
    }

    static bool readName(View s, std::size_t& i, Text& name)
    {
        if (!isNameStart(at(s, i)))
            return false;
        const std::size_t start = i;
        while (i < s.size() && isNameChar(at(s, i)))
            ++i;
        name.assign(s.substr(start, i - start));
        return true;
    }

    // Moves i past a character reference that starts there ("&#...;").
    static bool readCharacterReference(View s, std::size_t& i, char32_t& code)
    {
        std::size_t k = i + 2;
        const bool hex = at(s, k) == U'x';
        if (hex)
            ++k;
        code = 0;
        const std::size_t digits = k;
        for (;; ++k) {
            const char32_t c = at(s, k);
            unsigned digit = 0;
            if (c >= U'0' && c <= U'9')
                digit = static_cast<unsigned>(c - U'0');
            else if (hex && c >= U'a' && c <= U'f')
                digit = static_cast<unsigned>(c - U'a') + 10;
            else if (hex && c >= U'A' && c <= U'F')
                digit = static_cast<unsigned>(c - U'A') + 10;
            else
                break;
            code = code * (hex ? 16 : 10) + digit;
            if (code > 0x10FFFF)
                return false;
        }
        if (k == digits || at(s, k) != U';' || code == 0)
            return false;
        i = k + 1;
        return true;
    }

    std::size_t bomLength() const
    {
        if constexpr (sizeof(Char) == 1)
            return startsWith(m_text, 0, "\xEF\xBB\xBF") ? 3 : 0;
        else
            return at(m_text, 0) == 0xFEFF ? 1 : 0;
    }

    // Whether the XML declaration that starts at i says standalone="yes".
    static bool saysStandalone(View s, std::size_t i, std::size_t end)
    {
        const std::size_t found = find(s.substr(0, end), i, "standalone");
        if (found == View::npos)
            return false;
        std::size_t k = found + 10;
        skipSpace(s, k);
        if (at(s, k) != U'=')
            return false;
        ++k;
        skipSpace(s, k);
        const char32_t quote = at(s, k);
        return (quote == U'"' || quote == U'\'') && startsWith(s, k + 1, "yes");
    }

    // Moves i into the internal subset; false for a document without one.
    bool skipProlog(std::size_t& i)
    {
        const View s = m_text;
        bool standalone = false;
        for (bool first = true;; first = false) {
            skipSpace(s, i);
            if (startsWith(s, i, "<?")) {
                const std::size_t start = i;
                if (!skipPast(s, i, "?>"))
                    return false;
                if (first && startsWith(s, start, "<?xml") && isSpace(at(s, start + 5)))
                    standalone = saysStandalone(s, start, i);
            } else if (startsWith(s, i, "<!--")) {
                if (!skipPast(s, i, "-->"))
                    return false;
            } else if (startsWith(s, i, "<!DOCTYPE")) {
                break;
            } else {
                return false;
            }
        }
        bool externalSubset = false;
        for (i += 9; i < s.size(); ++i) {
            const char32_t c = at(s, i);
            if (c == U'"' || c == U'\'') {
                if (!skipLiteral(s, i))
                    return false;
            } else if (c == U'>') {
                return false;
            } else if (c == U'[') {
                ++i;
                // Beside an external subset that a document does not say it can do without, the
                // parser passes over a reference to an entity it finds declared nowhere.
                m_passesUndeclared = externalSubset && !standalone;
                return true;
            } else if (startsWith(s, i, "SYSTEM") || startsWith(s, i, "PUBLIC")) {
                externalSubset = true;
            }
        }
        return false;
    }

    // Moves i from a literal's opening quote to its closing one; false when it has none.
    static bool skipLiteral(View s, std::size_t& i)
    {
        const std::size_t end = find(s, i + 1, at(s, i) == U'"' ? "\"" : "'");
        if (end == View::npos)
            return false;
        i = end;
        return true;
    }

    // Moves i past the '>' that ends a declaration, outside its literals.
    static bool skipDeclaration(View s, std::size_t& i)
    {
        for (; i < s.size(); ++i) {
            const char32_t c = at(s, i);
            if (c == U'"' || c == U'\'') {
                if (!skipLiteral(s, i))
                    return false;
            } else if (c == U'>') {
                ++i;
                return true;
            }
        }
        return false;
    }

    // Reads the declarations of the internal subset and moves i past its end. False for
    // anything the count cannot follow, such as a parameter entity reference, whose text may
    // declare entities before the ones written after it.
    bool readSubset(std::size_t& i)
    {
        const View s = m_text;
        for (;;) {
            skipSpace(s, i);
            if (at(s, i) == U']') {
                ++i;
                skipSpace(s, i);
                if (at(s, i) != U'>')
                    return false;
                ++i;
                return true;
            }
            bool read = false;
            if (startsWith(s, i, "<!--")) {
                read = skipPast(s, i, "-->");
            } else if (startsWith(s, i, "<?")) {
                read = skipPast(s, i, "?>");
            } else if (startsWith(s, i, "<!ENTITY")) {
                i += 8;
                read = readEntity(i);
            } else if (startsWith(s, i, "<!ELEMENT") || startsWith(s, i, "<!ATTLIST") || startsWith(s, i, "<!NOTATION")) {
                read = skipDeclaration(s, i);
            }
            if (!read)
                return false;
        }
    }

    bool readEntity(std::size_t& i)
    {
        const View s = m_text;
        if (!isSpace(at(s, i)))
            return false;
        skipSpace(s, i);
        if (at(s, i) == U'%')
            return skipDeclaration(s, i);
        Text name;
        if (!readName(s, i, name) || !isSpace(at(s, i)))
            return false;
        skipSpace(s, i);
        // The first declaration of a name is the one that holds.
        const auto [entry, added] = m_entities.try_emplace(name);
        const char32_t quote = at(s, i);
        if (quote != U'"' && quote != U'\'') {
            // An external entity: its text is another file's, and not counted.
            if (added)
                entry->second.external = true;
            return skipDeclaration(s, i);
        }
        const std::size_t end = find(s, i + 1, quote == U'"' ? "\"" : "'");
        if (end == View::npos)
            return false;
        const View value = s.substr(i + 1, end - i - 1);
        i = end + 1;
        skipSpace(s, i);
        if (at(s, i) != U'>')
            return false;
        ++i;
        if (added)
            entry->second.known = replacementText(value, entry->second.replacement);
        return true;
    }

    // The text an entity's literal value stands for: its character references replaced, its
    // entity references left as they are. False for a value the count does not follow.
    static bool replacementText(View value, Text& text)
    {
        for (std::size_t i = 0; i < value.size();) {
            const char32_t c = at(value, i);
            if (c == U'%')
                return false;
            if (c == U'&' && at(value, i + 1) == U'#') {
                char32_t code = 0;
                if (!readCharacterReference(value, i, code))
                    return false;
                // Only ASCII matters to the count; any other character stands for itself.
                if (code < 0x80 || (sizeof(Char) == 2 && code <= 0xFFFF))
                    text += static_cast<Char>(code);
                else
                    text += static_cast<Char>(sizeof(Char) == 1 ? 0x80 : 0xFFFD);
                continue;
            }
            text += value[i];
            ++i;
        }
        return true;
    }

    // Calls take(name, end) for each general entity reference of the text from i on, outside
    // comments, CDATA sections and processing instructions, until take says no. In a document
    // (!inEntity) a reference before the root element is none. Stops at a reference that is
    // not one and says so.
    template <typename Take>
    static bool forEachReference(View s, std::size_t i, bool inEntity, Take&& take)
    {
        bool inElement = inEntity;
        Text name;
        for (i = nextMark(s, i); i < s.size(); i = nextMark(s, i)) {
            const char32_t c = at(s, i);
            if (c == U'<') {
                if (startsWith(s, i, "<!--")) {
                    if (!skipPast(s, i, "-->"))
                        return true;
                } else if (startsWith(s, i, "<![CDATA[")) {
                    if (!skipPast(s, i, "]]>"))
                        return true;
                } else if (startsWith(s, i, "<?")) {
                    if (!skipPast(s, i, "?>"))
                        return true;
                } else {
                    inElement = inElement || isNameStart(at(s, i + 1)) || at(s, i + 1) >= 0x80;
                    ++i;
                }
            } else if (c == U'&') {
                if (!inElement)
                    return false;
                if (at(s, i + 1) == U'#') {
                    char32_t code = 0;
                    if (!readCharacterReference(s, i, code))
                        return false;
                    continue;
                }
                ++i;
                if (!readName(s, i, name) || at(s, i) != U';')
                    return false;
                ++i;
                if (!take(name, i))
                    return true;
            }
        }
        return true;
    }

    // Where the next '<' or '&' stands from i on; the text's size when there is none. Most of a
    // document is text and markup between them.
    static std::size_t nextMark(View s, std::size_t i)
    {
        if (i >= s.size())
            return s.size();
        if constexpr (sizeof(Char) == 1) {
            const char* from = s.data() + i;
            const auto* open = static_cast<const char*>(std::memchr(from, '<', s.size() - i));
            const std::size_t before = open ? static_cast<std::size_t>(open - from) : s.size() - i;
            const auto* amp = static_cast<const char*>(std::memchr(from, '&', before));
            return i + (amp ? static_cast<std::size_t>(amp - from) : before);
        } else {
            const Char* text = s.data();
            const std::size_t size = s.size();
            while (i < size && text[i] != u'<' && text[i] != u'&')
                ++i;
            return i;
        }
    }

    static bool predefined(const Text& name)
    {
        for (const std::string_view language : {"lt", "gt", "amp", "apos", "quot"}) {
            if (name.size() == language.size() && startsWith(name, 0, language))
                return true;
        }
        return false;
    }

    void prepare(Entity& entity)
    {
        entity.brokenAfter = !forEachReference(entity.replacement, 0, true, [&](const Text& name, std::size_t) {
            if (!predefined(name)) {
                const auto found = m_entities.find(name);
                entity.references.push_back(found == m_entities.end() ? nullptr : &found->second);
            }
            return true;
        });
    }

    // The expansions that one reference to the entity makes, walked without recursion: a chain
    // of entities may be as long as the file allows.
    Tally resolve(const Text& name)
    {
        if (predefined(name))
            return {};
        const auto found = m_entities.find(name);
        if (found == m_entities.end())
            return {0, !m_passesUndeclared};
        if (found->second.external)
            return {};
        if (!found->second.known)
            return {0, true};
        Entity& root = found->second;
        if (root.state == Entity::State::counted)
            return {root.count, root.stops};

        struct Frame
        {
            Entity* entity;
            std::size_t next = 0;
            Count count = 1;
            bool stops = false;
            bool cyclic = false;
        };
        std::vector<Frame> stack;
        const auto enter = [&](Entity& entity) {
            entity.state = Entity::State::counting;
            prepare(entity);
            stack.push_back(Frame{&entity});
        };
        enter(root);
        while (!stack.empty()) {
            Frame& frame = stack.back();
            Entity& entity = *frame.entity;
            if (!frame.stops && frame.next < entity.references.size()) {
                Entity* child = entity.references[frame.next++];
                if (!child) {
                    frame.stops = !m_passesUndeclared;
                } else if (child->external) {
                    // Another file's text, not counted.
                } else if (!child->known) {
                    frame.stops = true;
                } else if (child->state == Entity::State::counting) {
                    frame.stops = frame.cyclic = true;
                } else if (child->state == Entity::State::counted) {
                    frame.count = add(frame.count, child->count);
                    frame.stops = child->stops;
                    frame.cyclic = child->cyclic;
                } else {
                    enter(*child);
                }
                continue;
            }
            entity.state = Entity::State::counted;
            entity.stops = frame.stops || entity.brokenAfter;
            entity.cyclic = frame.cyclic;
            entity.count = frame.cyclic ? 0 : frame.count;
            stack.pop_back();
            if (!stack.empty()) {
                Frame& parent = stack.back();
                parent.count = add(parent.count, entity.count);
                parent.stops = entity.stops;
                parent.cyclic = entity.cyclic;
            }
        }
        return {root.count, root.stops};
    }

    // The line and column of the parser's report at an offset of the text.
    ExpansionOverrun position(std::size_t offset) const
    {
        ExpansionOverrun place{1, 1};
        for (std::size_t i = bomLength(); i < offset; ++i) {
            const char32_t c = at(m_text, i);
            if (c == U'\n' || c == U'\r') {
                if (c == U'\r' && at(m_text, i + 1) == U'\n' && i + 1 < offset)
                    ++i;
                ++place.line;
                place.column = 1;
            } else if (sizeof(Char) == 2 || (c & 0xC0) != 0x80) {
                ++place.column;
            }
        }
        return place;
    }

    View m_text;
    Count m_cap;
    bool m_passesUndeclared = false;
    std::unordered_map<Text, Entity> m_entities;
};

} // namespace

std::optional<ExpansionOverrun> entityExpansionOverrun(std::string_view text, std::size_t limit, bool shiftJis)
{
    if (!shiftJis)
        return ExpansionCounter<char>(text, limit).overrun();
    // One unit a character, a double-byte one beyond ASCII and its own: the count needs no more.
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto first = static_cast<unsigned char>(text[i]);
        const auto second = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        const bool lead = (first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xFC);
        const bool trail = (second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0xFC);
        if (lead && trail) {
            units += static_cast<char16_t>(first << 8 | second);
            ++i;
        } else {
            units += static_cast<char16_t>(first);
        }
    }
    return ExpansionCounter<char16_t>(units, limit).overrun();
}

std::optional<ExpansionOverrun> entityExpansionOverrun(std::u16string_view text, std::size_t limit)
{
    return ExpansionCounter<char16_t>(text, limit).overrun();
}

} // namespace xmlshim::detail
