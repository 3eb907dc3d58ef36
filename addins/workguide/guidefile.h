#pragma once
// The work guide's files in conf/GUIDE of the product's master folder: the guide list, which
// names a guide file per guideline setting and a common one, and the guide files, whose steps
// (Guide elements, nested to any depth) the guide window lists. Both are only read.

#include <list>
#include <memory>
#include <string>

#include "interfaces/xmlshim/xcsxmlnode.h"

class XcsXmlDOMDocument;

namespace workguide {

// The PelnaID of the common guide's entry.
constexpr int COMMON_GUIDE = 9999;

struct GuideFileEntry {
    int PelnaID = 0;
    std::string SpecTag;
    std::string GuideFile;
};

struct GuideParam {
    int ParamType = 0;
    std::string ParamName;
    std::string ParamValue;
};

struct GuideData {
    std::string GuideName;
    std::string GuidePage;
    int ID = 0;
    int CommandID = 0;
    std::list<GuideParam> Params;
};

// conf/GUIDE/ of the active product's master folder, with a closing separator.
std::string guideFolder();

class GuideListOperator {
public:
    GuideListOperator();
    ~GuideListOperator();
    GuideListOperator(const GuideListOperator&) = delete;
    GuideListOperator& operator=(const GuideListOperator&) = delete;

    bool loadGuideList(const char* path);
    int getEntryCount() const;
    bool readEntry(unsigned index, GuideFileEntry& entry) const;
    // The entries of the guideline settings in use, in their order, then the common guide's.
    // False (keeping what was found) when the settings cannot be read.
    bool selectGuideFiles(std::list<GuideFileEntry>& out) const;

private:
    std::unique_ptr<XcsXmlDOMDocument> m_document;
};

class GuideFileOperator {
public:
    GuideFileOperator();
    ~GuideFileOperator();
    GuideFileOperator(const GuideFileOperator&) = delete;
    GuideFileOperator& operator=(const GuideFileOperator&) = delete;

    // Loads the file and gives every step an "ID" element: base + its place in document order.
    bool loadGuideFile(const char* path, int base);
    XcsXmlNode getGuide(int id) const;
    XcsXmlNode getFirstGuide() const;
    // The following sibling step and the first sub-step of the node's step (the node or its
    // nearest ancestor named "Guide").
    XcsXmlNode getNextGuide(const XcsXmlNode& node) const;
    XcsXmlNode getFirstChildGuide(const XcsXmlNode& node) const;
    bool hasChildGuide(const XcsXmlNode& node) const;
    // Sets the fields the step's children give; the others keep what the caller put in.
    bool readGuideData(const XcsXmlNode& node, GuideData& data) const;

private:
    std::unique_ptr<XcsXmlDOMDocument> m_document;
    int m_base = 0;
};

}  // namespace workguide
