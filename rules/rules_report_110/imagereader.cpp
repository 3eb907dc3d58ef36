/*
 * Ties the inherited reader to the schema registered as version "1.1".
 */
#include "rules/rules_report_110/imagereader.h"

namespace rules_report_110 {

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("1.1");
}

}  // namespace rules_report_110
