#include "core/rules/headtext.h"

#include <algorithm>
#include <utility>

#include "platform/text/cp932.h"

HeadText::HeadText(std::string_view bytes, std::string text, std::size_t chunk)
    : m_bytes(bytes), m_decodedBytes(0), m_text(std::move(text)), m_chunk(std::max<std::size_t>(chunk, 1))
{
}

std::optional<HeadText> HeadText::of(std::string_view bytes, std::size_t chunk)
{
    if (!cp932::isDecodable(bytes))
        return std::nullopt;
    return ofConvertible(bytes, chunk);
}

HeadText HeadText::ofConvertible(std::string_view bytes, std::size_t chunk)
{
    return HeadText(bytes, std::string(), chunk);
}

HeadText HeadText::whole(std::string text)
{
    return HeadText(std::string_view(), std::move(text), 1);
}

bool HeadText::done() const
{
    return m_decodedBytes >= m_bytes.size();
}

void HeadText::grow(std::size_t until)
{
    // Doubling keeps a text searched again after each step linear in its size.
    std::size_t end = std::max(until, m_decodedBytes + std::max(m_chunk, m_decodedBytes));
    end = std::min(end, m_bytes.size());
    // Characters decode one by one, so a piece that starts on a character
    // decodes to the next part of the text; one that ends inside a
    // two-byte character does not decode and takes its second byte too.
    std::optional<std::string> piece = cp932::toUtf8(m_bytes.substr(m_decodedBytes, end - m_decodedBytes));
    if (!piece && end < m_bytes.size()) {
        ++end;
        piece = cp932::toUtf8(m_bytes.substr(m_decodedBytes, end - m_decodedBytes));
    }
    if (!piece) {
        // Cannot happen for bytes that convert as a whole; the rest then goes in one piece.
        end = m_bytes.size();
        piece = cp932::toUtf8(m_bytes.substr(m_decodedBytes));
    }
    m_text += piece.value_or(std::string());
    m_decodedBytes = end;
}

std::size_t HeadText::followingEnd(std::string_view key) const
{
    // A character of the key comes from the one code that converts to it
    // (see the tests), so a match in the text comes from the key's own bytes.
    const std::optional<std::string> bytes = cp932::fromUtf8(key);
    if (!bytes || bytes->empty())
        return m_bytes.size();
    // A match not wholly decoded yet ends past what is.
    const std::size_t from = m_decodedBytes >= bytes->size() ? m_decodedBytes - bytes->size() + 1 : 0;
    const std::size_t at = m_bytes.find(*bytes, from);
    return at == std::string_view::npos ? at : at + bytes->size();
}

std::size_t HeadText::find(std::string_view key, std::size_t from)
{
    if (key.empty()) {
        reaches(from);
        return m_text.find(key, from);
    }
    for (;;) {
        // A match in a start of the text is the first in all of it.
        const std::size_t at = m_text.find(key, from);
        if (at != std::string::npos || done())
            return at;
        const std::size_t end = followingEnd(key);
        if (end == std::string_view::npos)
            return std::string::npos;
        grow(end);
    }
}

std::size_t HeadText::find(char c, std::size_t from)
{
    return find(std::string_view(&c, 1), from);
}

std::string HeadText::substr(std::size_t at, std::size_t count)
{
    const std::size_t needed = count > std::string::npos - at ? std::string::npos : at + count;
    reaches(needed);
    return m_text.substr(at, count);
}

bool HeadText::reaches(std::size_t length)
{
    while (m_text.size() < length && !done())
        grow(0);
    return m_text.size() >= length;
}
