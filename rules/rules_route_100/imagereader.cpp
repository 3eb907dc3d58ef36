/*
 * Bypasses the topographic override and hands converted section documents to the core reader's own
 * implementation.
 */
#include "rules/rules_route_100/imagereader.h"

namespace rules_route_100 {

bool ImageReader::readConvertFile(ConvertList& sections, std::string path, bool flag)
{
    return brisco::IImageReader::readConvertFile(sections, path, flag);
}

}  // namespace rules_route_100
