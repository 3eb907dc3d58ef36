#pragma once
// The levelling reader of guideline 1.10: SUIJUN.XML with "測量成果情報" entries and their
// "成果ファイル情報" records below "SURV_DATA", the OTHRS subdivisions by name, no manual files;
// an older medium's section documents put together into this version's document and read.

#include "rules/rules_level_100/imagereader.h"

namespace rules_level_110 {

class ImageReader : public rules_level_100::ImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ~ImageReader() override;

    bool createConvertList(std::string path, ConvertList& list) override;
    bool readConvertFile(ConvertList& list, std::string path, bool flag) override;
    brisco::SchemaMaster* getSchemaMaster() override;

protected:
    const char* entryElement() const override;
    const char* fileElement() const override;
    // The subdivision record named by the WORK class and the character at the "?" of the first
    // file's name; an entry that has its subdivision information keeps it.
    void addSaikubunTag(brisco::TreeNode* entry) override;
    // 1.10 media keep no manual files.
    void registManualFiles(const std::string& mediumFolder) override;

    // Writes the text-bearing elements from `start` on (with `deep` those below them first)
    // into the section; answers the first "成果ファイル情報" met, else what the last inner walk found.
    XcsXmlNode SetChildData(XcsXmlNode& start, XcsXmlDOMDocument* section, bool deep);
};

}  // namespace rules_level_110
