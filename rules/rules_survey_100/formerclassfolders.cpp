/*
 * Rewrites former class folder names, whether they stand alone, inside a path or in the text nodes
 * of an XML section, and leaves all other text unchanged.
 */
#include "rules/rules_survey_100/formerclassfolders.h"

#include "interfaces/xmlshim/xcsxmlnode.h"

namespace rules_survey_100 {

namespace {

// Each former stem lost its seventh letter.
constexpr const char* FORMER_STEMS[] = {"FUKUGEN_", "SATSUEI_", "SANKAKU_", "KYOSOKU_", "MENSEKI_", "SOKURYO_"};

// Matches only a stem with exactly one character behind it. FUKUGEN_A gives its first 6 characters
// plus the rest from index 7, so FUKUGE_A; FUKUGEN_AB stays as it is.
std::string currentPart(const std::string& part)
{
    for (const std::string stem : FORMER_STEMS) {
        if (part.size() == stem.size() + 1 && part.compare(0, stem.size(), stem) == 0)
            return stem.substr(0, 6) + part.substr(stem.size() - 1);
    }
    return part;
}

}  // namespace

std::string currentClassFolderName(const std::string& name)
{
    std::string current;
    std::size_t at = 0;
    for (std::size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', at)) {
        current += currentPart(name.substr(at, slash - at)) + "/";
        at = slash + 1;
    }
    // The part behind the last slash, or the whole name when there is no slash; it may be empty.
    return current + currentPart(name.substr(at));
}

void renameFormerClassFolders(XcsXmlNode& section)
{
    for (XcsXmlNode child = section.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == XcsXmlNode::TEXT_NODE) {
            const std::string text = child.getValue();
            const std::string current = currentClassFolderName(text);
            if (current != text)
                child.setValue(current);
        } else if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE) {
            renameFormerClassFolders(child);
        }
    }
}

}  // namespace rules_survey_100
