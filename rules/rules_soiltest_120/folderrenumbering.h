#pragma once
// The names data-sheet folders read from a medium or imported from a project file get beside the
// project's own: a boring's folder follows the number the boring-log read gave its BED file, the
// others are numbered after the project's folders of their kind. Each rename is logged.

#include <string>
#include <vector>

#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {
class IRule;
class TreeNode;
}  // namespace brisco

namespace rules_soiltest_120 {

class FolderRenumbering {
public:
    // The BED files the boring-log read registered under another name, from the project-file
    // master ("name as read?name given" each); what was loaded before stays when it holds none.
    void loadBedNames();
    // Counts the folders of each kind in the soil-test folder's subtree (none without one).
    void countFolders(brisco::TreeNode* soilTestFolder, brisco::IRule* rule);

    // The name in the project of a folder of that kind (NamingRule::getFolderType) named `name`
    // on the medium; a boring's BED element takes the BED file's name in the project.
    std::string renumber(int kind, const std::string& name, XcsXmlNode bedElement);

    // Logs that the folder was taken in under another name.
    static void logRename(const std::string& name, const std::string& renamed);

    const std::vector<std::string>& bedNames() const { return m_bedNames; }
    unsigned boringFolders() const { return m_boringFolders; }
    unsigned existingHoleFolders() const { return m_existingHoleFolders; }
    unsigned siteFolders() const { return m_siteFolders; }

private:
    std::vector<std::string> m_bedNames;
    unsigned m_boringFolders = 0;
    unsigned m_existingHoleFolders = 0;
    unsigned m_siteFolders = 0;
};

}  // namespace rules_soiltest_120
