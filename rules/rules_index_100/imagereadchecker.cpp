/*
 * Copies a medium's index file under its own name into the given folder. copyRegulationFile passes
 * an existing source to copyXMLFile and drops the answer, while the schema and style sheet methods
 * copy nothing and return false.
 */
#include "rules/rules_index_100/imagereadchecker.h"

#include "platform/win/path.h"
#include "rules/rules_index_100/filecopy.h"

namespace rules_index_100 {

ImageReadChecker::ImageReadChecker(brisco::IRule* rule) : brisco::IImageReadChecker(rule) {}

ImageReadChecker::~ImageReadChecker() = default;

bool ImageReadChecker::copyRegulationFile(std::string source, std::string folder)
{
    if (fileExists(source))
        copyXMLFile(source, folder);
    return false;
}

bool ImageReadChecker::copyXMLFile(std::string source, std::string folder)
{
    // An exception while the target path is built counts as a failed copy.
    try {
        return copyWritable(source, pelna::path::join(folder, pelna::path::fileName(source)));
    } catch (...) {
        return false;
    }
}

bool ImageReadChecker::copySchemaFile(std::string, std::string)
{
    return false;
}

bool ImageReadChecker::copyStyleSheet(std::string, std::string)
{
    return false;
}

}  // namespace rules_index_100
