/*
 * Extends the 3.00 photo reader by binding it to schema version "3.1" and also accepting files
 * that carry that schema's own version.
 */
#include "rules/rules_photo_310/imagereader.h"

#include "core/masters/schemamaster.h"
#include "core/rules/imagereadfiles.h"
#include "platform/text/cp932.h"
#include "rules/rules_photo_300/phototypes.h"

namespace rules_photo_310 {

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return brisco::imagereadfiles::schemaVersion(rules_photo_300::PHOTO_SCHEMA, "3.1");
}

bool ImageReader::readsVersion(const std::string& version)
{
    if (rules_photo_300::ImageReader::readsVersion(version))
        return true;
    brisco::SchemaMaster* schema = getSchemaMaster();
    if (!schema)
        return false;
    const std::string own = schema->getVerData();
    // The lengths must match too, so an own version "05" refuses "5" and "055".
    return !own.empty() && version.size() == own.size() && cp932::equalsNoCase(version, own);
}

}  // namespace rules_photo_310
