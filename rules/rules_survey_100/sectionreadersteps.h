#pragma once
// The lookups every survey section reader makes while it reads a project file's section back:
// the folder it reads into, the n-th object of a type below a node, a result folder by the names
// of its path, the text of an element, whether a listed path names a file.

#include <string>

#include "core/rules/iassistfilereader.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_survey_100/resultfiletexts.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace rules_survey_100 {

class SectionReaderSteps : public brisco::IAssistFileReader, public ResultFileTexts {
protected:
    explicit SectionReaderSteps(brisco::IRule* rule);
    SectionReaderSteps(const SectionReaderSteps&) = default;
    SectionReaderSteps& operator=(const SectionReaderSteps&) = default;
    ~SectionReaderSteps() override;

    // The type of the folder the section is read into: SURVEY, or the kind's folder.
    virtual unsigned baseFolderType() = 0;
    // Whether the project file's result entry holds its subdivision information, and that empty:
    // the user left the result related to no subdivision entry (a medium's entry without one
    // stands related to the subdivision of its folder). `infoElement` is the element of the kind
    // that names the subdivision entry.
    bool namesNoSubdivision(const XcsXmlNode& entry) const;
    bool namesNoSubdivision(const XcsXmlNode& entry, const std::string& infoElement) const;
    // That folder's node, looked up once; null when the tree has none.
    brisco::TreeNode* getBaseNode();
    // The n-th (from 0) object of the type in pre-order from `start` on, main nodes only.
    brisco::IPelna* findIPelna(brisco::TreeNode* start, unsigned typeId, int n);
    brisco::PelnaXmlData* findPelnaXmlData(brisco::TreeNode* start, unsigned typeId, int n);
    brisco::IPelna* objectOf(brisco::PelnaXmlData* record);
    // The folder "/SURVEY/<kind>/<category>[/<subdivision>]" below the base folder; null when none.
    brisco::IPelna* findDetailFolderId(const std::string& kind, const std::string& category,
                                       const std::string& subdivision);
    // The text of the first element of the name below the node; empty without one.
    std::string getElementTextByTagName(const XcsXmlNode& node, const std::string& tag, bool report);
    // False for an empty path or one that ends in a separator.
    static bool isFileName(const std::string& path);

private:
    brisco::TreeNode* m_baseNode = nullptr;
};

}  // namespace rules_survey_100
