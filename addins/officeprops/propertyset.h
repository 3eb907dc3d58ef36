#pragma once
// Property set streams of structured-storage documents: sets, sections and properties,
// read and written in their stored layout so that untouched values go back as read.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace officeprops {

using FormatId = std::array<std::uint8_t, 16>;

// A byte stream with a cursor; clones share the bytes and move on their own. Reads are
// charged against a budget of a few times the stream's size, so that a stream whose tables
// point many times at the same large value cannot make the reader copy without end.
class PropertyStream {
public:
    PropertyStream();
    explicit PropertyStream(std::vector<std::uint8_t> bytes);

    PropertyStream clone() const { return *this; }
    std::uint64_t position() const { return position_; }
    std::uint64_t size() const { return shared_->bytes.size(); }
    void seek(std::uint64_t position) { position_ = position; }
    bool read(void* out, std::size_t count);
    // Whether the next `count` bytes are there and all zero; the cursor stays.
    bool zerosAhead(std::size_t count) const;
    bool readU16(std::uint16_t& value);
    bool readU32(std::uint32_t& value);
    void write(const void* data, std::size_t count);
    void writeU16(std::uint16_t value);
    void writeU32(std::uint32_t value);
    const std::vector<std::uint8_t>& bytes() const { return shared_->bytes; }

private:
    struct Shared {
        std::vector<std::uint8_t> bytes;
        std::uint64_t budget = 0;
    };
    std::shared_ptr<Shared> shared_;
    std::uint64_t position_ = 0;
};

// Type codes the property set format uses here.
enum PropertyType : std::uint32_t {
    VT_EMPTY = 0, VT_I2 = 2, VT_I4 = 3, VT_R4 = 4, VT_R8 = 5, VT_CY = 6, VT_DATE = 7, VT_BSTR = 8,
    VT_BOOL = 11, VT_VARIANT = 12, VT_I8 = 20, VT_LPSTR = 30, VT_LPWSTR = 31, VT_FILETIME = 64,
    VT_BLOB = 65, VT_CF = 71, VT_CLSID = 72, VT_VECTOR = 0x1000
};

// Whether a type code (with or without the vector bit) has a layout the reader knows. A vector
// of variants is known as a whole only once each of its elements' types is (when read).
bool isSupportedType(std::uint32_t type);

// The code page property's value for text held as UTF-16.
constexpr std::uint16_t CP_WINUNICODE = 1200;

class CProperty {
public:
    CProperty(std::uint32_t id, std::uint32_t type) : id_(id), type_(type) {}

    // Byte texts (types 8, 30, 66 to 69), given without their terminator.
    bool set(std::uint32_t id, std::string_view text, std::uint32_t type);
    // A wide text (type 31), or a text (type 30) of a section whose code page is UTF-16, given
    // without its terminator.
    bool set(std::uint32_t id, std::u16string_view text, std::uint32_t type);
    // Every other type: the bytes in their stored layout (a vector: count, then elements).
    bool set(std::uint32_t id, std::span<const std::uint8_t> stored, std::uint32_t type);

    // The value (for a text type: the text past its count) and its size; null without a value.
    const std::uint8_t* get(std::size_t& size) const;
    std::uint32_t id() const { return id_; }
    std::uint32_t type() const { return type_; }
    bool hasValue() const { return value_.has_value(); }

    bool writeToStream(PropertyStream& stream) const;
    // The bytes that pad the value to four bytes are kept as read where they lie before `end`,
    // where the next value or the section ends.
    bool readFromStream(PropertyStream& stream, std::uint64_t end);

private:
    std::uint32_t id_;
    std::uint32_t type_;
    std::optional<std::vector<std::uint8_t>> value_;
    std::vector<std::uint8_t> padding_;
};

// One entry of a section's dictionary as it is stored: the length field and the name's bytes
// it counts (its terminator, and in a UTF-16 section the padding, included), kept as read.
struct DictionaryEntry {
    std::uint32_t id = 0;
    std::uint32_t length = 0;
    std::vector<std::uint8_t> stored;
};

class CPropertySection {
public:
    CPropertySection() = default;
    explicit CPropertySection(const FormatId& formatId) : formatId_(formatId) {}

    const FormatId& formatId() const { return formatId_; }
    bool set(std::uint32_t id, std::string_view text, std::uint32_t type);
    bool set(std::uint32_t id, std::u16string_view text, std::uint32_t type);
    bool set(std::uint32_t id, std::span<const std::uint8_t> stored, std::uint32_t type);
    // The property with that id, null when absent.
    const CProperty* get(std::uint32_t id) const;
    // The properties but the dictionary, in the order read; those set later are appended.
    const std::vector<CProperty>& properties() const { return properties_; }
    void removeAll();
    // Whether the section's code page (property 1) says that its texts and names are UTF-16.
    bool holdsUtf16() const;
    // The section's name: the dictionary's entry of id 0, when it has one.
    const std::string& name() const { return name_; }
    // The dictionary's entries as read, in their order, case and code page; none when the section
    // has no dictionary. A section written without one gains the empty entry of id 0.
    const std::vector<DictionaryEntry>& dictionary() const { return dictionary_; }

    bool writeToStream(PropertyStream& stream) const;
    bool readFromStream(PropertyStream& stream, std::uint64_t sectionStart);

private:
    CProperty* find(std::uint32_t id);
    // Sets the property with that id, or appends it.
    template <typename Value>
    bool setValue(std::uint32_t id, Value value, std::uint32_t type);
    bool readDictionary(PropertyStream& stream, bool wide);
    void writeDictionary(PropertyStream& stream) const;

    FormatId formatId_{};
    std::vector<CProperty> properties_;
    std::string name_;
    std::vector<DictionaryEntry> dictionary_;
    // Where the dictionary stands among the properties; none read: after the last.
    std::optional<std::size_t> dictionaryPlace_;
};

class CPropertySet {
public:
    // The section with that format id, a new empty one appended when absent.
    CPropertySection& addSection(const FormatId& formatId);
    CPropertySection* getSection(const FormatId& formatId);
    void removeAll() { sections_.clear(); }
    std::size_t sectionCount() const { return sections_.size(); }

    bool writeToStream(PropertyStream& stream) const;
    bool readFromStream(PropertyStream& stream);

private:
    std::uint16_t byteOrder_ = 0xFFFE;
    std::uint16_t formatVersion_ = 0;
    // A set made here: written on a 32-bit Windows platform, version 6.
    std::uint32_t systemId_ = 0x00020006;
    FormatId classId_{};
    std::vector<std::unique_ptr<CPropertySection>> sections_;
};

}  // namespace officeprops
