/*
 * The inherited reader learns from this override which schema version applies.
 */
#include "rules/rules_drawing_110/imagereader.h"

namespace rules_drawing_110 {

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("1.1");
}

}  // namespace rules_drawing_110
