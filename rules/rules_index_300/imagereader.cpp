#include "rules/rules_index_300/imagereader.h"

namespace rules_index_300 {

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("3.0");
}

}  // namespace rules_index_300
