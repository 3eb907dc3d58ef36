#pragma once
// The levelling reader of guideline 1.10: schema "1.1", SUIJUN.XML with "測量成果情報" entries and
// their "成果ファイル情報" records below "SURV_DATA" (the levelling model of 1.10), the OTHRS
// subdivisions by name, no manual files; an older medium's section documents put together into
// this version's document and read as the survey kinds do.

#include "rules/rules_level_100/imagereader.h"

namespace rules_level_110 {

class ImageReader : public rules_level_100::ImageReader {
public:
    using rules_level_100::ImageReader::ImageReader;

    bool createConvertList(std::string path, ConvertList& list) override;
    bool readConvertFile(ConvertList& list, std::string path, bool flag) override;

protected:
    std::string schemaVersion() const override;
    // The subdivision record named by the WORK class and the character at the "?" of the first
    // file's name; an entry that has its subdivision information keeps it.
    void addSaikubunTag(brisco::TreeNode* entry) override;
    // 1.10 media keep no manual files.
    void registManualFiles(const std::string& mediumFolder) override;
};

}  // namespace rules_level_110
