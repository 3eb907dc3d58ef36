/*
 * Sets the 2.00 schema version, takes the framework's own base node and leaves the convert list
 * untouched.
 */
#include "rules/rules_level_200/imagereader.h"

namespace rules_level_200 {

std::string ImageReader::schemaVersion() const
{
    return "2.0";
}

brisco::TreeNode* ImageReader::getBaseNode()
{
    return brisco::IImageReader::getBaseNode();
}

bool ImageReader::createConvertList(std::string, ConvertList&)
{
    return true;
}

}  // namespace rules_level_200
