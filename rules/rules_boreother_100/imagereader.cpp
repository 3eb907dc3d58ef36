/*
 * Gives the generic folder walk the names, types and schema version of this folder, and hands each
 * section it passes on to an AssistFileReader.
 */
#include "rules/rules_boreother_100/imagereader.h"

#include "rules/rules_boreother_100/assistfilereader.h"
#include "rules/rules_boreother_100/othrtypes.h"

namespace rules_boreother_100 {

namespace {

constexpr rules_boring_100::FolderReading OTHRS_100_READING = {
    "BORING/OTHRS", OTHRS_SCHEMA, "1.00", OTHRS_FOLDER, OTHRS_ROOT, OTHRS_RECORD, OTHRS_SCHEMA_FILE, OTHRS_FILE,
    OTHRS_RECORD_ELEMENT, 0};

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : FolderWalkReader(rule, OTHRS_100_READING) {}

ImageReader::ImageReader(brisco::IRule* rule, const rules_boring_100::FolderReading& reading)
    : FolderWalkReader(rule, reading)
{
}

bool ImageReader::readSection(XcsXmlNode& section, bool overwrite)
{
    // Each call uses a fresh reader and calls action directly, so no import mode is set here.
    // Editions that inherit this method read with the 1.00 reader.
    AssistFileReader reader(getIRule());
    return reader.action(section, overwrite);
}

}  // namespace rules_boreother_100
