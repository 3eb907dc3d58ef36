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

// Size of one element of a fixed-size type; nullopt for counted or unknown types.
std::optional<std::uint64_t> fixedSize(std::uint32_t base)
{
    switch (base) {
    case VT_EMPTY: case VT_VARIANT: return 0;
    case VT_I2: case VT_BOOL: return 2;
    case VT_I4: case VT_R4: return 4;
    case VT_R8: case VT_CY: case VT_DATE: case VT_I8: case VT_FILETIME: return 8;
    case VT_CLSID: return 16;
    default: return std::nullopt;
    }
}

// Measures one element at the cursor (which it moves past it); nullopt when short.
std::optional<std::uint64_t> measureElement(PropertyStream& cursor, std::uint32_t base)
{
    if (auto size = fixedSize(base)) {
        if (cursor.position() + *size > cursor.size())
            return std::nullopt;
        cursor.seek(cursor.position() + *size);
        return size;
    }
    std::uint32_t count = 0;
    if (!cursor.readU32(count))
        return std::nullopt;
    const std::uint64_t bytes = base == VT_LPWSTR ? std::uint64_t{count} * 2 : count;
    if (cursor.position() + bytes > cursor.size())
        return std::nullopt;
    cursor.seek(cursor.position() + bytes);
    return bytes + 4;
}

// Size of the stored value at the cursor, as its type lays it out.
std::optional<std::uint64_t> measureValue(PropertyStream cursor, std::uint32_t type)
{
    const std::uint32_t base = type & ~VT_VECTOR;
    if (!(type & VT_VECTOR))
        return measureElement(cursor, base);
    std::uint32_t count = 0;
    if (!cursor.readU32(count))
        return std::nullopt;
    if (base == VT_VARIANT)
        return 4;
    std::uint64_t total = 4;
    if (auto size = fixedSize(base)) {
        total += std::uint64_t{count} * *size;
        return cursor.position() - 4 + total <= cursor.size() ? std::optional(total) : std::nullopt;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        auto element = measureElement(cursor, base);
        if (!element)
            return std::nullopt;
        total += *element;
    }
    return total;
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
    if ((type & ~VT_VECTOR & 0xFFFF0000u) != 0)
        return false;
    return fixedSize(base).has_value() || isCountedByteType(base) || base == VT_LPWSTR;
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
    return true;
}

bool CProperty::set(std::uint32_t id, std::u16string_view text, std::uint32_t type)
{
    if (type != VT_LPWSTR || text.size() + 1 > UINT32_MAX / 2)
        return false;
    std::vector<std::uint8_t> value;
    value.reserve(4 + text.size() + 1);
    putU32(value, static_cast<std::uint32_t>(text.size() + 1));
    for (char16_t c : text) {
        value.push_back(static_cast<std::uint8_t>(c));
        value.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    value.push_back(0);
    value.push_back(0);
    id_ = id;
    type_ = type;
    value_ = std::move(value);
    return true;
}

bool CProperty::set(std::uint32_t id, std::span<const std::uint8_t> stored, std::uint32_t type)
{
    if (!isSupportedType(type))
        return false;
    const auto size = measureValue(PropertyStream({stored.begin(), stored.end()}), type);
    if (!size || *size != stored.size())
        return false;
    id_ = id;
    type_ = type;
    value_ = std::vector<std::uint8_t>(stored.begin(), stored.end());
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
    stream.write(zeros, (4 - value_->size() % 4) % 4);
    return true;
}

bool CProperty::readFromStream(PropertyStream& stream)
{
    value_.reset();
    if (!stream.readU32(type_))
        return false;
    if (!isSupportedType(type_))
        return true;
    const auto size = measureValue(stream.clone(), type_);
    if (!size)
        return false;
    std::vector<std::uint8_t> value(*size);
    if (!stream.read(value.data(), value.size()))
        return false;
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

bool CPropertySection::set(std::uint32_t id, std::string_view text, std::uint32_t type)
{
    CProperty value(id, type);
    if (!value.set(id, text, type))
        return false;
    if (CProperty* existing = find(id))
        *existing = std::move(value);
    else
        properties_.push_back(std::move(value));
    return true;
}

bool CPropertySection::set(std::uint32_t id, std::span<const std::uint8_t> stored, std::uint32_t type)
{
    CProperty value(id, type);
    if (!value.set(id, stored, type))
        return false;
    if (CProperty* existing = find(id))
        *existing = std::move(value);
    else
        properties_.push_back(std::move(value));
    return true;
}

void CPropertySection::removeAll()
{
    properties_.clear();
    names_.clear();
    name_.clear();
}

void CPropertySection::addName(std::string_view name, std::uint32_t id)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    names_.emplace(std::move(lower), id);
}

bool CPropertySection::writeToStream(PropertyStream& stream)
{
    if (!find(0))
        properties_.emplace_back(0, VT_EMPTY);
    const std::uint64_t start = stream.position();
    stream.writeU32(0);
    stream.writeU32(static_cast<std::uint32_t>(properties_.size()));
    PropertyStream table = stream.clone();
    stream.seek(start + 8 + 8 * std::uint64_t{properties_.size()});
    for (const CProperty& property : properties_) {
        const std::uint64_t offset = stream.position() - start;
        if (property.id() == 0) {
            stream.writeU32(static_cast<std::uint32_t>(names_.size() + 1));
            auto entry = [&stream](std::uint32_t id, const std::string& name) {
                const std::size_t length = std::min(name.size(), kMaxNameBytes - 1);
                stream.writeU32(id);
                stream.writeU32(static_cast<std::uint32_t>(length + 1));
                stream.write(name.data(), length);
                const char zero = 0;
                stream.write(&zero, 1);
            };
            entry(0, name_);
            for (const auto& [name, id] : names_)
                entry(id, name);
        } else if (!property.writeToStream(stream)) {
            return false;
        }
        table.writeU32(property.id());
        table.writeU32(static_cast<std::uint32_t>(offset));
    }
    const std::uint64_t end = stream.position();
    stream.seek(start);
    stream.writeU32(static_cast<std::uint32_t>(end - start));
    stream.seek(end);
    return true;
}

bool CPropertySection::readDictionary(PropertyStream& stream)
{
    std::uint32_t entries = 0;
    if (!stream.readU32(entries))
        return false;
    for (std::uint32_t i = 0; i < entries; ++i) {
        std::uint32_t id = 0, length = 0;
        if (!stream.readU32(id) || !stream.readU32(length) || length > stream.size() - std::min(stream.size(), stream.position()))
            return false;
        std::string name(length, '\0');
        if (!stream.read(name.data(), length))
            return false;
        name.resize(std::min<std::size_t>(std::strlen(name.c_str()), kMaxNameBytes - 1));
        if (i == 0 && id == 0)
            name_ = name;
        else
            addName(name, id);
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
    PropertyStream table = stream.clone();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t id = 0, offset = 0;
        if (!table.readU32(id) || !table.readU32(offset))
            return false;
        stream.seek(sectionStart + offset);
        if (id == 0) {
            if (!readDictionary(stream))
                return false;
            continue;
        }
        CProperty property(id, VT_EMPTY);
        if (!property.readFromStream(stream))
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

bool CPropertySet::writeToStream(PropertyStream& stream)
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
    for (auto& section : sections_) {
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
