#include "addins/officeprops/propertyset.h"

#include <algorithm>
#include <cstring>

namespace officeprops {

namespace {

constexpr std::uint64_t kBudgetFactor = 8;
constexpr std::uint64_t kBudgetSlack = 4096;
// The format allows two sections; a few more are tolerated, a flood is refused.
constexpr std::uint32_t kMaxSections = 8;
constexpr std::size_t kMaxNameBytes = 255;

bool isCountedByteType(std::uint32_t base)
{
    return base == VT_BSTR || base == VT_LPSTR || (base >= 65 && base <= 71) || (base >= 73 && base <= 75);
}

bool isByteTextType(std::uint32_t base)
{
    return base == VT_BSTR || base == VT_LPSTR || (base >= 66 && base <= 69);
}

// Size of one element of a fixed-size type; nullopt for counted, variant or unknown types.
std::optional<std::uint64_t> fixedSize(std::uint32_t base)
{
    switch (base) {
    case VT_EMPTY: return 0;
    case VT_I2: case VT_BOOL: return 2;
    case VT_I4: case VT_R4: return 4;
    case VT_R8: case VT_CY: case VT_DATE: case VT_I8: case VT_FILETIME: return 8;
    case VT_CLSID: return 16;
    default: return std::nullopt;
    }
}

enum class Extent { fits, unsupported, broken };

// Past the zero bytes that bring an element begun at `start` to a multiple of four. Writers
// differ: some pad a vector's texts and variants as the format describes, others (Office, libgsf)
// pack them, and then the next element begins there, with a byte other than zero but in rare
// cases, which measureValue reads packed.
void passPadding(PropertyStream& cursor, std::uint64_t start, bool padded)
{
    const std::size_t padding = static_cast<std::size_t>((4 - (cursor.position() - start) % 4) % 4);
    if (padded && padding && cursor.zerosAhead(padding))
        cursor.seek(cursor.position() + padding);
}

Extent passValue(PropertyStream& cursor, std::uint32_t type, bool padded);

// Moves the cursor past one element of the type (a vector's element when `inVector`).
Extent passElement(PropertyStream& cursor, std::uint32_t base, bool inVector, bool padded)
{
    const std::uint64_t start = cursor.position();
    if (base == VT_VARIANT) {
        // The element's own type, then its value: never a variant again.
        std::uint32_t type = 0;
        if (!cursor.readU32(type))
            return Extent::broken;
        if ((type & ~VT_VECTOR) == VT_VARIANT || !isSupportedType(type))
            return Extent::unsupported;
        const Extent inner = passValue(cursor, type, padded);
        if (inner == Extent::fits && inVector)
            passPadding(cursor, start, padded);
        return inner;
    }
    if (auto size = fixedSize(base)) {
        if (cursor.position() + *size > cursor.size())
            return Extent::broken;
        cursor.seek(cursor.position() + *size);
        return Extent::fits;
    }
    std::uint32_t count = 0;
    if (!cursor.readU32(count))
        return Extent::broken;
    const std::uint64_t bytes = base == VT_LPWSTR ? std::uint64_t{count} * 2 : count;
    if (cursor.position() + bytes > cursor.size())
        return Extent::broken;
    cursor.seek(cursor.position() + bytes);
    if (inVector)
        passPadding(cursor, start, padded);
    return Extent::fits;
}

// Moves the cursor past a stored value of the type, as its type lays it out.
Extent passValue(PropertyStream& cursor, std::uint32_t type, bool padded)
{
    const std::uint32_t base = type & ~VT_VECTOR;
    if (!(type & VT_VECTOR))
        return passElement(cursor, base, false, padded);
    std::uint32_t count = 0;
    if (!cursor.readU32(count))
        return Extent::broken;
    if (auto size = fixedSize(base)) {
        const std::uint64_t total = std::uint64_t{count} * *size;
        if (cursor.position() + total > cursor.size())
            return Extent::broken;
        cursor.seek(cursor.position() + total);
        return Extent::fits;
    }
    // Every element takes four bytes at least: a count beyond that cannot be true.
    if (std::uint64_t{count} * 4 > cursor.size() - cursor.position())
        return Extent::broken;
    for (std::uint32_t i = 0; i < count; ++i)
        if (const Extent element = passElement(cursor, base, true, padded); element != Extent::fits)
            return element;
    return Extent::fits;
}

// The size of the stored value at the cursor. A vector is read with its elements' padding and,
// where that does not fit, packed.
Extent measureValue(const PropertyStream& at, std::uint32_t type, std::uint64_t& size)
{
    Extent extent = Extent::broken;
    for (bool padded : {true, false}) {
        PropertyStream cursor = at.clone();
        extent = passValue(cursor, type, padded);
        if (extent == Extent::fits) {
            size = cursor.position() - at.position();
            return extent;
        }
        if (extent == Extent::unsupported || !(type & VT_VECTOR))
            return extent;
    }
    return extent;
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

bool isSupportedType(std::uint32_t type)
{
    const std::uint32_t base = type & ~VT_VECTOR;
    if ((base & 0xFFFF0000u) != 0)
        return false;
    return fixedSize(base).has_value() || isCountedByteType(base) || base == VT_LPWSTR || base == VT_VARIANT;
}

PropertyStream::PropertyStream() : shared_(std::make_shared<Shared>()) {}

PropertyStream::PropertyStream(std::vector<std::uint8_t> bytes) : shared_(std::make_shared<Shared>())
{
    shared_->budget = bytes.size() * kBudgetFactor + kBudgetSlack;
    shared_->bytes = std::move(bytes);
}

bool PropertyStream::read(void* out, std::size_t count)
{
    const auto& bytes = shared_->bytes;
    if (position_ > bytes.size() || bytes.size() - position_ < count || shared_->budget < count)
        return false;
    shared_->budget -= count;
    if (count)
        std::memcpy(out, bytes.data() + position_, count);
    position_ += count;
    return true;
}

bool PropertyStream::zerosAhead(std::size_t count) const
{
    const auto& bytes = shared_->bytes;
    if (position_ > bytes.size() || bytes.size() - position_ < count)
        return false;
    const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(position_);
    return std::all_of(from, from + static_cast<std::ptrdiff_t>(count), [](std::uint8_t b) { return b == 0; });
}

bool PropertyStream::readU16(std::uint16_t& value)
{
    std::uint8_t b[2];
    if (!read(b, 2))
        return false;
    value = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool PropertyStream::readU32(std::uint32_t& value)
{
    std::uint8_t b[4];
    if (!read(b, 4))
        return false;
    value = std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[3]} << 24);
    return true;
}

void PropertyStream::write(const void* data, std::size_t count)
{
    auto& bytes = shared_->bytes;
    if (bytes.size() < position_ + count)
        bytes.resize(position_ + count);
    if (count)
        std::memcpy(bytes.data() + position_, data, count);
    position_ += count;
}

void PropertyStream::writeU16(std::uint16_t value)
{
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
    write(b, 2);
}

void PropertyStream::writeU32(std::uint32_t value)
{
    std::vector<std::uint8_t> b;
    putU32(b, value);
    write(b.data(), b.size());
}

bool CProperty::set(std::uint32_t id, std::string_view text, std::uint32_t type)
{
    if (!isByteTextType(type) || text.size() + 1 > UINT32_MAX)
        return false;
    std::vector<std::uint8_t> value;
    value.reserve(4 + text.size() + 1);
    putU32(value, static_cast<std::uint32_t>(text.size() + 1));
    value.insert(value.end(), text.begin(), text.end());
    value.push_back(0);
    id_ = id;
    type_ = type;
    value_ = std::move(value);
    padding_.clear();
    return true;
}

bool CProperty::set(std::uint32_t id, std::u16string_view text, std::uint32_t type)
{
    if ((type != VT_LPWSTR && type != VT_LPSTR) || text.size() + 1 > UINT32_MAX / 2)
        return false;
    std::vector<std::uint8_t> value;
    value.reserve(4 + 2 * (text.size() + 1));
    // A wide text counts its characters, a text of a UTF-16 section its bytes.
    const std::uint32_t characters = static_cast<std::uint32_t>(text.size() + 1);
    putU32(value, type == VT_LPWSTR ? characters : characters * 2);
    for (char16_t c : text) {
        value.push_back(static_cast<std::uint8_t>(c));
        value.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    value.push_back(0);
    value.push_back(0);
    id_ = id;
    type_ = type;
    value_ = std::move(value);
    padding_.clear();
    return true;
}

bool CProperty::set(std::uint32_t id, std::span<const std::uint8_t> stored, std::uint32_t type)
{
    if (!isSupportedType(type))
        return false;
    std::uint64_t size = 0;
    if (measureValue(PropertyStream({stored.begin(), stored.end()}), type, size) != Extent::fits || size != stored.size())
        return false;
    id_ = id;
    type_ = type;
    value_ = std::vector<std::uint8_t>(stored.begin(), stored.end());
    padding_.clear();
    return true;
}

const std::uint8_t* CProperty::get(std::size_t& size) const
{
    size = 0;
    if (!value_)
        return nullptr;
    const std::uint32_t base = type_ & ~VT_VECTOR;
    const bool text = !(type_ & VT_VECTOR) && (isByteTextType(base) || base == VT_LPWSTR);
    const std::size_t skip = text ? 4 : 0;
    size = value_->size() - skip;
    return value_->data() + skip;
}

bool CProperty::writeToStream(PropertyStream& stream) const
{
    if (!value_)
        return false;
    stream.writeU32(type_);
    stream.write(value_->data(), value_->size());
    static const std::uint8_t zeros[4] = {};
    const std::size_t padding = (4 - value_->size() % 4) % 4;
    stream.write(padding_.size() == padding ? padding_.data() : zeros, padding);
    return true;
}

bool CProperty::readFromStream(PropertyStream& stream, std::uint64_t end)
{
    value_.reset();
    padding_.clear();
    if (!stream.readU32(type_))
        return false;
    if (!isSupportedType(type_))
        return true;
    std::uint64_t size = 0;
    const Extent extent = measureValue(stream, type_, size);
    if (extent == Extent::unsupported)
        return true;
    if (extent != Extent::fits)
        return false;
    std::vector<std::uint8_t> value(size);
    if (!stream.read(value.data(), value.size()))
        return false;
    std::vector<std::uint8_t> padding((4 - size % 4) % 4);
    if (stream.position() + padding.size() <= end && stream.read(padding.data(), padding.size()))
        padding_ = std::move(padding);
    value_ = std::move(value);
    return true;
}

CProperty* CPropertySection::find(std::uint32_t id)
{
    auto it = std::find_if(properties_.begin(), properties_.end(), [id](const CProperty& p) { return p.id() == id; });
    return it == properties_.end() ? nullptr : &*it;
}

const CProperty* CPropertySection::get(std::uint32_t id) const
{
    return const_cast<CPropertySection*>(this)->find(id);
}

template <typename Value>
bool CPropertySection::setValue(std::uint32_t id, Value value, std::uint32_t type)
{
    CProperty property(id, type);
    if (!property.set(id, value, type))
        return false;
    if (CProperty* existing = find(id))
        *existing = std::move(property);
    else
        properties_.push_back(std::move(property));
    return true;
}

bool CPropertySection::set(std::uint32_t id, std::string_view text, std::uint32_t type)
{
    return setValue(id, text, type);
}

bool CPropertySection::set(std::uint32_t id, std::u16string_view text, std::uint32_t type)
{
    return setValue(id, text, type);
}

bool CPropertySection::set(std::uint32_t id, std::span<const std::uint8_t> stored, std::uint32_t type)
{
    return setValue(id, stored, type);
}

void CPropertySection::removeAll()
{
    properties_.clear();
    name_.clear();
    dictionary_.clear();
    dictionaryPlace_.reset();
}

bool CPropertySection::holdsUtf16() const
{
    const CProperty* codePage = get(1);
    std::size_t size = 0;
    const std::uint8_t* value = codePage && codePage->type() == VT_I2 ? codePage->get(size) : nullptr;
    return value && size >= 2 && (value[0] | value[1] << 8) == CP_WINUNICODE;
}

void CPropertySection::writeDictionary(PropertyStream& stream) const
{
    if (!dictionaryPlace_) {
        // A section without one gains the entry of its (empty) name: one character, the
        // terminator, which in UTF-16 takes two bytes and is padded to four.
        const std::uint8_t empty[4] = {0, 0, 0, 0};
        stream.writeU32(1);
        stream.writeU32(0);
        stream.writeU32(1);
        stream.write(empty, holdsUtf16() ? 4 : 1);
        return;
    }
    stream.writeU32(static_cast<std::uint32_t>(dictionary_.size()));
    for (const DictionaryEntry& entry : dictionary_) {
        stream.writeU32(entry.id);
        stream.writeU32(entry.length);
        stream.write(entry.stored.data(), entry.stored.size());
    }
}

bool CPropertySection::writeToStream(PropertyStream& stream) const
{
    for (const CProperty& property : properties_)
        if (!property.hasValue())
            return false;
    const std::size_t place = std::min(dictionaryPlace_.value_or(properties_.size()), properties_.size());
    const std::uint64_t start = stream.position();
    const std::size_t count = properties_.size() + 1;
    stream.writeU32(0);
    stream.writeU32(static_cast<std::uint32_t>(count));
    PropertyStream table = stream.clone();
    stream.seek(start + 8 + 8 * std::uint64_t{count});
    static const std::uint8_t zeros[4] = {};
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t offset = stream.position() - start;
        const bool dictionary = i == place;
        const CProperty* property = dictionary ? nullptr : &properties_[i < place ? i : i - 1];
        if (dictionary) {
            writeDictionary(stream);
            // The values after it start at a multiple of four; none follows the last.
            if (i + 1 < count)
                stream.write(zeros, (4 - (stream.position() - start) % 4) % 4);
        } else {
            property->writeToStream(stream);
        }
        table.writeU32(dictionary ? 0 : property->id());
        table.writeU32(static_cast<std::uint32_t>(offset));
    }
    const std::uint64_t end = stream.position();
    stream.seek(start);
    stream.writeU32(static_cast<std::uint32_t>(end - start));
    stream.seek(end);
    return true;
}

bool CPropertySection::readDictionary(PropertyStream& stream, bool wide)
{
    std::uint32_t entries = 0;
    if (!stream.readU32(entries))
        return false;
    // Each entry takes eight bytes at least.
    if (std::uint64_t{entries} * 8 > stream.size() - std::min(stream.size(), stream.position()))
        return false;
    for (std::uint32_t i = 0; i < entries; ++i) {
        DictionaryEntry entry;
        if (!stream.readU32(entry.id) || !stream.readU32(entry.length))
            return false;
        // A UTF-16 name counts its characters and is padded to four bytes; a name of the code
        // page counts its bytes and is packed.
        std::uint64_t bytes = wide ? std::uint64_t{entry.length} * 2 : entry.length;
        if (wide)
            bytes += (4 - (8 + bytes) % 4) % 4;
        if (bytes > stream.size() - std::min(stream.size(), stream.position()))
            return false;
        entry.stored.resize(static_cast<std::size_t>(bytes));
        if (!stream.read(entry.stored.data(), entry.stored.size()))
            return false;
        if (i == 0 && entry.id == 0 && !wide) {
            const auto end = std::find(entry.stored.begin(), entry.stored.end(), std::uint8_t{0});
            name_.assign(entry.stored.begin(), entry.stored.begin() + std::min<std::ptrdiff_t>(end - entry.stored.begin(), kMaxNameBytes - 1));
        }
        dictionary_.push_back(std::move(entry));
    }
    return true;
}

bool CPropertySection::readFromStream(PropertyStream& stream, std::uint64_t sectionStart)
{
    removeAll();
    stream.seek(sectionStart);
    std::uint32_t size = 0, count = 0;
    if (!stream.readU32(size) || !stream.readU32(count))
        return false;
    // Each property takes at least its table entry: a larger count cannot be true.
    if (std::uint64_t{count} * 8 > stream.size() - stream.position())
        return false;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> table(count);
    for (auto& [id, offset] : table)
        if (!stream.readU32(id) || !stream.readU32(offset))
            return false;
    // The dictionary's names are UTF-16 where the section's code page says so.
    bool wide = false;
    for (const auto& [id, offset] : table) {
        std::uint32_t type = 0;
        std::uint16_t codePage = 0;
        if (id != 1)
            continue;
        stream.seek(sectionStart + offset);
        if (stream.readU32(type) && type == VT_I2 && stream.readU16(codePage))
            wide = codePage == CP_WINUNICODE;
    }
    // A value ends, at the latest, where the next one begins or the section ends.
    std::vector<std::uint64_t> starts = {std::min<std::uint64_t>(sectionStart + size, stream.size())};
    for (const auto& [id, offset] : table)
        starts.push_back(sectionStart + offset);
    std::sort(starts.begin(), starts.end());
    for (const auto& [id, offset] : table) {
        stream.seek(sectionStart + offset);
        const auto next = std::upper_bound(starts.begin(), starts.end(), sectionStart + offset);
        if (id == 0) {
            // One dictionary a section.
            if (dictionaryPlace_ || !readDictionary(stream, wide))
                return false;
            dictionaryPlace_ = properties_.size();
            continue;
        }
        CProperty property(id, VT_EMPTY);
        if (!property.readFromStream(stream, next == starts.end() ? stream.size() : *next))
            return false;
        properties_.push_back(std::move(property));
    }
    return true;
}

CPropertySection& CPropertySet::addSection(const FormatId& formatId)
{
    if (CPropertySection* section = getSection(formatId))
        return *section;
    sections_.push_back(std::make_unique<CPropertySection>(formatId));
    return *sections_.back();
}

CPropertySection* CPropertySet::getSection(const FormatId& formatId)
{
    for (auto& section : sections_)
        if (section->formatId() == formatId)
            return section.get();
    return nullptr;
}

bool CPropertySet::writeToStream(PropertyStream& stream) const
{
    stream.writeU16(byteOrder_);
    stream.writeU16(formatVersion_);
    stream.writeU32(systemId_);
    stream.write(classId_.data(), classId_.size());
    stream.writeU32(static_cast<std::uint32_t>(sections_.size()));
    if (sections_.empty())
        return true;
    PropertyStream table = stream.clone();
    stream.seek(stream.position() + 20 * std::uint64_t{sections_.size()});
    for (const auto& section : sections_) {
        const std::uint64_t position = stream.position();
        if (!section->writeToStream(stream))
            return false;
        table.write(section->formatId().data(), 16);
        table.writeU32(static_cast<std::uint32_t>(position));
    }
    return true;
}

bool CPropertySet::readFromStream(PropertyStream& stream)
{
    removeAll();
    const std::uint64_t start = stream.position();
    std::uint32_t count = 0;
    if (!stream.readU16(byteOrder_) || !stream.readU16(formatVersion_) || !stream.readU32(systemId_)
        || !stream.read(classId_.data(), classId_.size()) || !stream.readU32(count))
        return false;
    if (count > kMaxSections)
        return false;
    PropertyStream table = stream.clone();
    for (std::uint32_t i = 0; i < count; ++i) {
        FormatId formatId{};
        std::uint32_t offset = 0;
        if (!table.read(formatId.data(), formatId.size()) || !table.readU32(offset))
            return false;
        auto section = std::make_unique<CPropertySection>(formatId);
        if (!section->readFromStream(stream, start + offset))
            return false;
        sections_.push_back(std::move(section));
    }
    return true;
}

}  // namespace officeprops
