/*
 * Runs the 1.00 image reader with a reading table of its own; section handling is inherited
 * unchanged.
 */
#include "rules/rules_boreother_101/imagereader.h"

#include "rules/rules_boreother_100/othrtypes.h"

namespace rules_boreother_101 {

namespace {

using namespace rules_boreother_100;

// Only the version "1.01" differs from the 1.00 table; the types and names are shared.
constexpr rules_boring_100::FolderReading OTHRS_101_READING = {
    "BORING/OTHRS", OTHRS_SCHEMA, "1.01", OTHRS_FOLDER, OTHRS_ROOT, OTHRS_RECORD, OTHRS_SCHEMA_FILE, OTHRS_FILE,
    OTHRS_RECORD_ELEMENT, 0};

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : rules_boreother_100::ImageReader(rule, OTHRS_101_READING) {}

}  // namespace rules_boreother_101
