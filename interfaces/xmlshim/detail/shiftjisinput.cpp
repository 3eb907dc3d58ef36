#include "interfaces/xmlshim/detail/shiftjisinput.h"

#include <cstring>

#include "platform/text/cp932.h"

namespace xmlshim::detail {

namespace {

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads the XML declaration at the start of a file the way the parser must:
// "<?xml", version 1.0, the encoding and perhaps standalone, all in ASCII and
// nothing else.
class Declaration
{
public:
    explicit Declaration(std::string_view bytes)
    {
        const std::size_t end = bytes.find("?>");
        if (end == std::string_view::npos)
            return;
        m_text = bytes.substr(0, end);
        for (char c : m_text) {
            if (static_cast<unsigned char>(c) >= 0x80)
                return;
        }
        if (!take("<?xml") || !space() || !take("version") || !equals() || quotedValue() != "1.0" || !space() ||
            !take("encoding") || !equals())
            return;
        const std::string_view encoding = quotedValue();
        // Anything past it that the parser could refuse leaves the file to Xerces.
        const bool spaced = space();
        if (spaced && take("standalone")) {
            if (!equals())
                return;
            const std::string_view standalone = quotedValue();
            if (standalone != "yes" && standalone != "no")
                return;
            space();
        }
        if (m_at == m_text.size())
            m_encoding = encoding;
    }

    // The encoding named, empty when the declaration is not of that form.
    std::string_view encoding() const { return m_encoding; }

private:
    bool take(std::string_view word)
    {
        if (m_text.substr(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }
    bool space()
    {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && isXmlSpace(m_text[m_at]))
            ++m_at;
        return m_at > start;
    }
    bool equals()
    {
        space();
        if (!take("="))
            return false;
        space();
        return true;
    }
    // The value between quotes; empty when there is none.
    std::string_view quotedValue()
    {
        if (m_at >= m_text.size() || (m_text[m_at] != '"' && m_text[m_at] != '\''))
            return {};
        const std::size_t close = m_text.find(m_text[m_at], m_at + 1);
        if (close == std::string_view::npos)
            return {};
        const std::string_view value = m_text.substr(m_at + 1, close - m_at - 1);
        m_at = close + 1;
        return value;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::string_view m_encoding;
};

bool namesShiftJis(std::string_view encoding)
{
    return cp932::equalsNoCase(encoding, "shift_jis");
}

} // namespace

bool declaresShiftJis(std::string_view bytes)
{
    return namesShiftJis(Declaration(bytes).encoding());
}

std::optional<std::u16string> decodedShiftJis(std::string_view bytes)
{
    if (!declaresShiftJis(bytes))
        return std::nullopt;
    // Xerces' converter reads these three control codes as one another (0x1A as U+001C, 0x1C as
    // U+007F, 0x7F as U+001A); no other character of the two converters differs.
    for (const char control : {'\x1A', '\x1C', '\x7F'}) {
        if (std::memchr(bytes.data(), control, bytes.size()))
            return std::nullopt;
    }
    return cp932::toUtf16(bytes);
}

} // namespace xmlshim::detail
