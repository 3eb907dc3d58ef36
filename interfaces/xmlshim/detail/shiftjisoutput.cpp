#include "interfaces/xmlshim/detail/shiftjisoutput.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransENameMap.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/TranscodingException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "interfaces/xmlshim/detail/encodingnames.h"
#include "interfaces/xmlshim/detail/utf16.h"
#include "interfaces/xmlshim/detail/xercesruntime.h"
#include "platform/text/cp932.h"

namespace xmlshim::detail {

// The bytes of each character of one encoding, as its converter gives them.
class CharacterTable;

namespace {

// The block size the formatter asks of its converter (its private buffer's).
const XMLSize_t kConversionBlock = 16 * 1024;

std::unique_ptr<xercesc::XMLTranscoder> converterFor(const std::string& encoding)
{
    const std::u16string name = toXml(encoding);
    xercesc::XMLTransService::Codes code;
    return std::unique_ptr<xercesc::XMLTranscoder>(
        xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(xmlChars(name), code, kConversionBlock));
}

} // namespace

class CharacterTable
{
public:
    // A form holds the byte count above the low 16 bits and the bytes below them, the first in the
    // lowest byte; REFUSED there for a character the encoding lacks, UNTABLED for one the table
    // does not hold (a surrogate).
    static constexpr std::uint32_t NOT_ASKED = 0;
    static constexpr std::uint32_t ONE_BYTE = 1;
    static constexpr std::uint32_t TWO_BYTES = 2;
    static constexpr std::uint32_t REFUSED = 3;
    static constexpr std::uint32_t UNTABLED = 4;

    explicit CharacterTable(const std::string& encoding)
        : m_runtime(XercesRuntime::acquire()), m_converter(converterFor(encoding))
    {
        for (char32_t unit = 0xD800; unit <= 0xDFFF; ++unit)
            m_forms[unit].store(UNTABLED << 16, std::memory_order_relaxed);
        // The converter writes DEL, SUB and FS as one another's bytes, and no control code but tab
        // and the line ends belongs in a written text: the formatter writes a reference to it,
        // which the image's check refuses.
        for (char32_t unit = 0; unit <= 0x9F; ++unit) {
            if (cp932::isControlOutsideText(unit))
                m_forms[unit].store(REFUSED << 16, std::memory_order_relaxed);
        }
    }

    // Whether the encoding has a converter at all.
    bool available() const { return m_converter != nullptr; }
    // Each unit's form, NOT_ASKED until form() asked it.
    const std::atomic<std::uint32_t>* forms() const { return m_forms.data(); }

    std::uint32_t form(char16_t unit)
    {
        const std::uint32_t known = m_forms[unit].load(std::memory_order_relaxed);
        return known != NOT_ASKED ? known : ask(unit);
    }

private:
    std::uint32_t ask(char16_t unit)
    {
        std::lock_guard lock(m_mutex);
        std::uint32_t form = m_forms[unit].load(std::memory_order_relaxed);
        if (form != NOT_ASKED)
            return form;
        XMLByte out[8];
        XMLSize_t eaten = 0;
        XMLSize_t length = 0;
        try {
            length = m_converter->transcodeTo(reinterpret_cast<const XMLCh*>(&unit), 1, out, sizeof out, eaten,
                                              xercesc::XMLTranscoder::UnRep_Throw);
            if (eaten != 1 || length > 2)
                form = UNTABLED << 16;
            else if (length == 0)
                // The converter drops a character it deems invisible (a zero-width space, a soft
                // hyphen): it is no less a character plain Shift_JIS lacks.
                form = plainForm(unit);
            else if (length == 1)
                form = (ONE_BYTE << 16) | out[0];
            else
                form = (TWO_BYTES << 16) | (static_cast<std::uint32_t>(out[1]) << 8) | out[0];
        } catch (const xercesc::XMLException&) {
            // The converter stops at the character and takes the next call afresh. It knows JIS
            // X 0208's characters in their CP932 forms only: WAVE DASH (U+301C), as a Linux input
            // method types 〜, is FULLWIDTH TILDE's 0x8160 all the same.
            form = plainForm(unit);
        }
        m_forms[unit].store(form, std::memory_order_relaxed);
        return form;
    }

    // The double-byte code plain Shift_JIS has for the character; REFUSED where it has none.
    static std::uint32_t plainForm(char16_t unit)
    {
        const std::uint16_t code = cp932::plainShiftJisCode(unit);
        if (code <= 0xFF)
            return REFUSED << 16;
        return (TWO_BYTES << 16) | (static_cast<std::uint32_t>(code & 0xFF) << 8) | (code >> 8);
    }

    // Xerces lasts as long as its converter.
    const std::shared_ptr<XercesRuntime> m_runtime;
    std::array<std::atomic<std::uint32_t>, 0x10000> m_forms{};
    std::mutex m_mutex;
    // Asked under the mutex only; null when the encoding has none.
    const std::unique_ptr<xercesc::XMLTranscoder> m_converter;
};

namespace {

constexpr std::size_t kNameSlots = 256;
// Indents deeper than this are written space by space.
constexpr std::size_t kLineSlots = 64;
static_assert(CharacterTable::TWO_BYTES == 2, "the writer writes two bytes a unit at most");

// The table of an encoding name, in any case; the names are the few Shift_JIS goes by.
CharacterTable& tableFor(const std::string& encoding)
{
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<CharacterTable>> tables;
    std::string lower;
    for (char c : encoding)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    std::lock_guard lock(mutex);
    std::unique_ptr<CharacterTable>& table = tables[lower];
    if (!table)
        table = std::make_unique<CharacterTable>(encoding);
    return *table;
}

} // namespace

std::optional<std::string> convertedByConverter(const std::u16string& text, const std::string& encoding)
{
    std::unique_ptr<xercesc::XMLTranscoder> converter = converterFor(encoding);
    if (!converter)
        return std::nullopt;
    // Two bytes for each UTF-16 unit hold any double-byte encoding; a converter that needs more
    // stops short and is left to the formatter.
    std::string bytes(text.size() * 2, '\0');
    XMLSize_t eaten = 0;
    XMLSize_t length = 0;
    try {
        length = converter->transcodeTo(reinterpret_cast<const XMLCh*>(text.data()), text.size(),
                                        reinterpret_cast<XMLByte*>(bytes.data()), bytes.size(), eaten,
                                        xercesc::XMLTranscoder::UnRep_Throw);
    } catch (const xercesc::XMLException&) {
        return std::nullopt;
    }
    if (eaten != text.size())
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

std::optional<std::string> convertedShiftJis(const std::u16string& text, const std::string& encoding)
{
    CharacterTable& table = tableFor(encoding);
    if (!table.available())
        return std::nullopt;
    std::string bytes(text.size() * 2, '\0');
    char* out = bytes.data();
    for (char16_t unit : text) {
        const std::uint32_t form = table.form(unit);
        const std::uint32_t count = form >> 16;
        if (count == CharacterTable::REFUSED)
            return std::nullopt;
        if (count > CharacterTable::TWO_BYTES)
            return convertedByConverter(text, encoding);
        // Two bytes written whatever the count: the text has room for two a character.
        out[0] = static_cast<char>(form & 0xFF);
        out[1] = static_cast<char>((form >> 8) & 0xFF);
        out += count;
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

namespace {

// What the names of the formatter's transcoders start with; the rest is the encoding's name in
// upper case, as Xerces looks names up.
constexpr const char* kTableNamePrefix = "X-PELNA-TABLE-";

// Xerces' formatter writing Shift_JIS through the table, so that it writes each character as the
// bulk writers do: what the table refuses, the formatter writes as a character reference where one
// may stand and refuses elsewhere. Reading goes through the encoding's own converter.
class TableTranscoder : public xercesc::XMLTranscoder
{
public:
    TableTranscoder(CharacterTable& table, const std::string& encoding, const XMLCh* name, XMLSize_t blockSize,
                    xercesc::MemoryManager* manager)
        : XMLTranscoder(name, blockSize, manager), m_table(table), m_reader(converterFor(encoding))
    {
    }

    XMLSize_t transcodeFrom(const XMLByte* const source, const XMLSize_t count, XMLCh* const target,
                            const XMLSize_t most, XMLSize_t& eaten, unsigned char* const sizes) override
    {
        if (!m_reader)
            throwUnrepresentable();
        return m_reader->transcodeFrom(source, count, target, most, eaten, sizes);
    }

    XMLSize_t transcodeTo(const XMLCh* const source, const XMLSize_t count, XMLByte* const target,
                          const XMLSize_t most, XMLSize_t& eaten, const UnRepOpts options) override
    {
        XMLSize_t written = 0;
        XMLSize_t at = 0;
        for (; at < count; ++at) {
            std::uint32_t form = formOf(source[at]);
            if (form >> 16 == 0) {
                if (options == UnRep_Throw)
                    throwUnrepresentable();
                form = (CharacterTable::ONE_BYTE << 16) | '?';
            }
            const std::uint32_t length = form >> 16;
            if (written + length > most)
                break;
            target[written] = static_cast<XMLByte>(form & 0xFF);
            if (length == 2)
                target[written + 1] = static_cast<XMLByte>((form >> 8) & 0xFF);
            written += length;
        }
        eaten = at;
        return written;
    }

    bool canTranscodeTo(const unsigned int character) override
    {
        return character <= 0xFFFF && formOf(static_cast<char16_t>(character)) >> 16 != 0;
    }

private:
    // The table's form of a unit of one or two bytes; 0 for one the encoding has no bytes for
    // (a half of a pair included: Shift_JIS holds nothing beyond U+FFFF).
    std::uint32_t formOf(char16_t unit)
    {
        const std::uint32_t form = m_table.form(unit);
        const std::uint32_t length = form >> 16;
        return length == CharacterTable::ONE_BYTE || length == CharacterTable::TWO_BYTES ? form : 0;
    }

    [[noreturn]] void throwUnrepresentable() const
    {
        throw xercesc::TranscodingException(__FILE__, __LINE__, xercesc::XMLExcepts::Trans_Unrepresentable,
                                            getMemoryManager());
    }

    CharacterTable& m_table;
    const std::unique_ptr<xercesc::XMLTranscoder> m_reader;
};

// The formatter's name of one spelling, made into its transcoder over that spelling's table.
class TableNameMap : public xercesc::ENameMap
{
public:
    TableNameMap(const XMLCh* name, std::string encoding) : ENameMap(name), m_encoding(std::move(encoding)) {}

    xercesc::XMLTranscoder* makeNew(const XMLSize_t blockSize, xercesc::MemoryManager* const manager) const override
    {
        CharacterTable& table = tableFor(m_encoding);
        if (!table.available())
            return nullptr;
        return new (manager) TableTranscoder(table, m_encoding, getKey(), blockSize, manager);
    }

private:
    const std::string m_encoding;
};

} // namespace

void registerTableTranscoders()
{
    for (const char* spelling : SHIFT_JIS_NAMES) {
        const std::u16string name = toXml(std::string(kTableNamePrefix) + spelling);
        auto* map = new TableNameMap(xmlChars(name), spelling);
        // The table of mappings holds the map, and the key the map holds.
        xercesc::XMLTransService::addEncoding(map->getKey(), map);
    }
}

std::string formatterEncoding(const std::string& encoding)
{
    if (!isShiftJisName(encoding) || !tableFor(encoding).available())
        return encoding;
    return kTableNamePrefix + upperEncodingName(encoding);
}

ShiftJisBytes::ShiftJisBytes(const std::string& encoding)
    : m_table(tableFor(encoding)), m_forms(m_table.available() ? m_table.forms() : nullptr), m_slots(kNameSlots),
      m_tags(kNameSlots), m_lines(kLineSlots)
{
    m_failed = m_forms == nullptr;
}

void ShiftJisBytes::grow(std::size_t count)
{
    m_bytes.resize(std::max(2 * m_bytes.size(), m_used + count + 4096));
}

std::uint32_t ShiftJisBytes::ask(char16_t unit)
{
    return m_forms ? m_table.form(unit) : (kMostBytes + 1) << 16;
}

void ShiftJisBytes::spaces(std::size_t count)
{
    if (count == 0)
        return;
    char* const out = room(count + kMostBytes);
    if (write(u' ', out) == 1) {
        std::memset(out, out[0], count);
        m_used += count;
        return;
    }
    for (std::size_t i = 0; i < count && !m_failed; ++i)
        put(u' ');
}

std::size_t ShiftJisBytes::slotOf(const char16_t* key)
{
    return (reinterpret_cast<std::uintptr_t>(key) >> 4) % kNameSlots;
}

void ShiftJisBytes::name(const char16_t* key)
{
    NameSlot& slot = m_slots[slotOf(key)];
    if (slot.key == key) {
        copy(slot.bytes);
        return;
    }
    keep(slot.bytes, kSameLine, [&] { put(std::u16string_view(key)); });
    if (!m_failed)
        slot.key = key;
}

ShiftJisBytes::TagSlot& ShiftJisBytes::tagSlot(const char16_t* key)
{
    TagSlot& slot = m_tags[slotOf(key)];
    if (slot.key != key)
        slot = TagSlot{key, Piece(), Piece(), Piece(), Piece()};
    return slot;
}

void ShiftJisBytes::openTag(const char16_t* key, std::size_t line)
{
    TagSlot& slot = tagSlot(key);
    tag(line == kSameLine ? slot.open : slot.openOnLine, line, [&] {
        put(u'<');
        put(std::u16string_view(key));
    });
}

void ShiftJisBytes::closeTag(const char16_t* key, std::size_t line)
{
    TagSlot& slot = tagSlot(key);
    tag(line == kSameLine ? slot.close : slot.closeOnLine, line, [&] {
        put(std::u16string_view(u"</"));
        put(std::u16string_view(key));
        put(u'>');
    });
}

void ShiftJisBytes::line(std::size_t count)
{
    if (count >= kLineSlots) {
        put(u'\n');
        spaces(count);
        return;
    }
    Piece& piece = m_lines[count];
    if (piece.length != 0) {
        copy(piece);
        return;
    }
    keep(piece, count, [&] {
        put(u'\n');
        spaces(count);
    });
}

std::string ShiftJisBytes::take()
{
    if (m_failed)
        return std::string();
    m_bytes.resize(m_used);
    m_used = 0;
    return std::move(m_bytes);
}

} // namespace xmlshim::detail
