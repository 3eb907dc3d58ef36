#include "core/masters/schemamastercache.h"

#include <map>
#include <memory>
#include <mutex>

#include "core/masters/masterfilecache.h"
#include "core/masters/schemamaster.h"

namespace brisco {

namespace {

// A few master sets' schema versions; more paths are tests' folders gone by.
constexpr std::size_t KEPT_SCHEMA_FILES = 256;

MasterFileCache& schemaFiles()
{
    static MasterFileCache files(KEPT_SCHEMA_FILES);
    return files;
}

// The header values of each kept reading, by its number.
std::mutex schemaHeadersMutex;
std::map<unsigned long long, std::shared_ptr<const SchemaMaster::Headers>> schemaHeaders;

std::shared_ptr<const SchemaMaster::Headers> headersOfReading(const MasterFileCache::Reading& reading)
{
    {
        std::lock_guard lock(schemaHeadersMutex);
        auto found = schemaHeaders.find(reading.reading);
        if (found != schemaHeaders.end())
            return found->second;
    }
    // Read from a copy: the kept document is never touched.
    MasterDocument copy(*reading.document);
    auto headers = std::make_shared<const SchemaMaster::Headers>(SchemaMaster::headersOf(copy));
    std::lock_guard lock(schemaHeadersMutex);
    // Readings only grow: the oldest go first.
    while (schemaHeaders.size() >= KEPT_SCHEMA_FILES)
        schemaHeaders.erase(schemaHeaders.begin());
    return schemaHeaders.emplace(reading.reading, std::move(headers)).first->second;
}

} // namespace

bool SchemaMasterCache::load(SchemaMaster& master, const std::string& path)
{
    const MasterFileCache::Reading found = schemaFiles().read(path);
    if (!found.document)
        return false;
    if (found.reading == 0)
        master.take(std::make_unique<MasterDocument>(*found.document), path);
    else
        master.shareReading(found.document, headersOfReading(found), path);
    return true;
}

unsigned long long SchemaMasterCache::reads()
{
    return schemaFiles().reads();
}

} // namespace brisco
