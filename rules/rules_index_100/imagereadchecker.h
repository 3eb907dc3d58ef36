#pragma once
#include <string>

#include "core/rules/iimagereader.h"

namespace rules_index_100 {

// Copies the index file of a medium into a folder the caller names.
class ImageReadChecker : public brisco::IImageReadChecker {
public:
    explicit ImageReadChecker(brisco::IRule* rule);
    ~ImageReadChecker() override;

    // Copies an existing source; the answer is false in every case.
    bool copyRegulationFile(std::string source, std::string folder) override;
    virtual bool copyXMLFile(std::string source, std::string folder);
    virtual bool copySchemaFile(std::string source, std::string folder);
    virtual bool copyStyleSheet(std::string source, std::string folder);
};

}  // namespace rules_index_100
