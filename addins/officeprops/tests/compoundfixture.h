#pragma once
// Compound-file documents made with libgsf for the tests, and libgsf's own reading of them.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace officeprops::test {

struct FixtureStream {
    std::string path;  // "ObjectPool/_1/\001Ole" for a stream inside storages
    std::vector<std::uint8_t> data;
};

// A document of the kind ("doc", "xls" or "ppt") with its content streams, a nested storage and
// summary and document summary information written by libgsf (code page 932).
// `summary`, when not empty, stands as the summary information stream instead.
std::vector<FixtureStream> writeDocument(const std::string& path, const std::string& kind,
                                         const std::vector<std::uint8_t>& summary = {});

// Every stream of a compound file by path; empty when libgsf cannot read it.
std::map<std::string, std::vector<std::uint8_t>> readAllStreams(const std::string& path);

// The summary information (or the property set stream named) of a file as libgsf's metadata
// reader gives it: text properties by libgsf name, times as seconds since 1970 under their names.
std::map<std::string, std::string> libgsfMetadata(const std::string& path, const char* streamName = "\005SummaryInformation");

std::vector<std::uint8_t> fileBytes(const std::string& path);

// The 24 bytes that open a property set stream: byte order, version 0, system 2.1, no class.
std::vector<std::uint8_t> propertySetHead();

}  // namespace officeprops::test
