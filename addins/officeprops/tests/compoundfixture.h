#pragma once
// Compound-file documents for the tests, their property sets laid out as Office lays them out
// or as libgsf's writer does, and what libgsf and a plain walk of the bytes read from them.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "addins/officeprops/propertyset.h"

namespace officeprops::test {

using Bytes = std::vector<std::uint8_t>;

struct FixtureStream {
    std::string path;  // "ObjectPool/_1/\001Ole" for a stream inside storages
    Bytes data;
};

// The two property set streams and the format ids of their sections, the user-defined section of
// the document summary among them, as the format names them (the program's road tests, which do
// not link the editor, make documents with these too).
extern const char* const SUMMARY_STREAM;
extern const char* const DOCUMENT_SUMMARY_STREAM;
extern const FormatId SUMMARY_SECTION;
extern const FormatId DOCUMENT_SUMMARY_SECTION;
extern const FormatId USER_DEFINED_SECTION;

// A property as stored: its type code and value bytes (padded to four bytes when set out).
struct StoredProperty {
    std::uint32_t id;
    Bytes value;
};

struct StoredSection {
    FormatId formatId;
    std::vector<StoredProperty> properties;
};

Bytes le32(std::uint32_t value);
// Values in their stored form, type code first. Texts are given in UTF-8 and stored in CP932.
Bytes i2Value(std::uint16_t value);
Bytes i4Value(std::uint32_t value);
Bytes boolValue(bool value);
Bytes fileTimeValue(std::uint64_t time);
Bytes textValue(const std::string& utf8);
// A text of a section whose code page is 1200: UTF-16, its byte count with the terminator.
Bytes utf16TextValue(const std::string& utf8);
// A vector of variants: texts and 32-bit numbers in turn, as the heading pairs hold them.
// `padded` puts each text's zero padding up to four bytes after it, as the format describes;
// Office's files, and libgsf, pack them.
Bytes headingPairsValue(const std::vector<std::pair<std::string, std::uint32_t>>& pairs, bool padded = false);
Bytes textsValue(const std::vector<std::string>& texts);
// A dictionary (id 0) of names in CP932, packed, in the order given.
Bytes dictionaryValue(const std::vector<std::pair<std::uint32_t, std::string>>& names);

// A property set stream of the sections, their values in table order at multiples of four.
Bytes propertySetBytes(const std::vector<StoredSection>& sections);

enum class Layout { office, libgsf };

// The summary and document summary streams of a document of the kind ("doc", "xls", "ppt") as
// Office writes them: code page 932, every summary property Office sets for the kind, heading
// pairs and document parts, and a user-defined section whose dictionary holds Japanese and
// mixed-case names. `libgsf` gives the same properties as libgsf's writer lays them out.
std::map<std::string, Bytes> officePropertyStreams(const std::string& kind, Layout layout = Layout::office);

// A document of the kind with its content streams, a nested storage, and the property set
// streams given (by name, as they stand; a stream left out is not there).
std::vector<FixtureStream> writeDocument(const std::string& path, const std::string& kind,
                                         const std::map<std::string, Bytes>& propertyStreams);
// A document with the property set streams as Office writes them.
std::vector<FixtureStream> writeDocument(const std::string& path, const std::string& kind, Layout layout = Layout::office);

// Every stream of a compound file by path; empty when libgsf cannot read it.
std::map<std::string, Bytes> readAllStreams(const std::string& path);

// What libgsf's metadata reader gives of a property set stream of a file: every property by its
// libgsf name (texts, numbers, vectors, times, clipboard data), and the warnings it gave.
struct LibgsfReading {
    std::map<std::string, std::string> properties;
    std::vector<std::string> warnings;
};
LibgsfReading libgsfReading(const Bytes& stream);
LibgsfReading libgsfReading(const std::string& path, const char* streamName);
// The text and time properties only: texts by libgsf name, times as seconds since 1970.
std::map<std::string, std::string> libgsfMetadata(const std::string& path, const char* streamName = SUMMARY_STREAM);

// Each property's stored bytes in hex (type, value, padding up to four bytes), by its section's
// name ("summary", "document", "user") and id ("document 12"), the dictionary under id 0, read
// from the tables of a property set stream.
std::map<std::string, std::string> storedProperties(const Bytes& stream);

// Where two readings differ: "name: before -> after" for each name, "(none)" where one lacks it.
std::vector<std::string> differences(const std::map<std::string, std::string>& before,
                                     const std::map<std::string, std::string>& after);

Bytes fileBytes(const std::string& path);

// The 24 bytes that open a property set stream: byte order, version 0, system 2.1, no class.
Bytes propertySetHead();

}  // namespace officeprops::test
