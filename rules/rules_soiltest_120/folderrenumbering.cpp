/*
 * Gives incoming data-sheet folders their names in the project. loadBedNames and countFolders
 * prepare the state that renumber works from: the list of BED file pairs and one running count for
 * each folder kind. Both have to run before the first renumber call, and renumber then advances
 * the counts itself, so successive calls give successive numbers. logRename stands apart and uses
 * none of that state.
 */
#include "rules/rules_soiltest_120/folderrenumbering.h"

#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/rules_soiltest_120/brgfoldercounter.h"
#include "rules/rules_soiltest_120/namingrule.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

namespace {

constexpr const char* BED_NAMES_KEY = "AFMST_TEMP_BED150_NAME_KEY";

// Reads only the first child, and only when it is a text node; a null or empty element gives "".
std::string textOf(const XcsXmlNode& element)
{
    if (element.isNull() || element.getFirstChild().isNull() ||
        element.getFirstChild().getNodeType() != XcsXmlNode::TEXT_NODE)
        return std::string();
    return element.getFirstChild().getValue();
}

}  // namespace

void FolderRenumbering::loadBedNames()
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::IMaster* master = masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_ASSISTFILE});
    if (!master)
        return;
    brisco::CommonMasterOperator entries(master, false);
    if (!entries.initData())
        return;
    std::vector<brisco::MasterData> found;
    entries.getData(found, BED_NAMES_KEY, "");
    if (found.empty())
        return;
    // Neither TAB nor "?" is ever the second byte of a double-byte character.
    const std::string text = found.front().getParam(brisco::CommonMasterOperator::PRT_DATA).toString();
    m_bedNames.clear();
    // Splits at each TAB: "a?b TAB c?d" gives "a?b" and "c?d". Text without a TAB gives one entry,
    // and a trailing TAB gives an empty last one.
    for (std::size_t start = 0;;) {
        const std::size_t tab = text.find('\t', start);
        m_bedNames.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
}

void FolderRenumbering::countFolders(brisco::TreeNode* soilTestFolder, brisco::IRule* rule)
{
    m_boringFolders = m_existingHoleFolders = m_siteFolders = 0;
    if (!soilTestFolder)
        return;
    NamingRule naming(rule);
    BRGFolderCounter counter(&naming);
    brisco::NodeIterator walk(soilTestFolder, true, &counter);
    // The body is empty because the counter, handed to the iterator, does its counting during the
    // walk; its totals are read only afterwards.
    while (walk.getNext()) {
    }
    m_boringFolders = static_cast<unsigned>(counter.m_boring);
    m_existingHoleFolders = static_cast<unsigned>(counter.m_existingHole);
    m_siteFolders = static_cast<unsigned>(counter.m_site);
}

std::string FolderRenumbering::renumber(int kind, const std::string& name, XcsXmlNode bedElement)
{
    switch (kind) {
    case RuleSchemaDefsType::BORING: {
        const std::string bed = textOf(bedElement);
        // Without a BED name the folder takes the next free number: with 4 boring folders counted
        // it becomes "BRG0005".
        if (bed.empty())
            return veltro::formatString("%s%04d", "BRG", ++m_boringFolders);
        for (const std::string& entry : m_bedNames) {
            // An entry matches when it begins with the BED name, which stands before the "?".
            if (entry.compare(0, bed.size(), bed) != 0)
                continue;
            // The first entry of the file decides, whether it is a pair or not.
            const std::size_t mark = entry.find('?');
            if (mark == std::string::npos || entry.find('?', mark + 1) != std::string::npos)
                break;
            const std::string before = entry.substr(0, mark);
            const std::string after = entry.substr(mark + 1);
            if (before != after)
                bedElement.getFirstChild().setValue(after);
            // The four characters after the first three carry the number: for
            // "BED0001.XML?BED0007.XML" the element now reads "BED0007.XML" and the folder becomes
            // "BRG0007". The count does not move here.
            return "BRG" + (after.size() > 3 ? after.substr(3, 4) : std::string());
        }
        // Reached when no entry matches or the matching one is not a pair; the folder keeps its
        // name but still counts as a boring folder.
        ++m_boringFolders;
        return name;
    }
    case RuleSchemaDefsType::EXISTING_HOLE:
        // The trailing "A" sets these apart from boring folders of the same number: after 2 of
        // them comes "BRG0003A".
        return veltro::formatString("%s%04dA", "BRG", ++m_existingHoleFolders);
    case RuleSchemaDefsType::SITE:
        return veltro::formatString("%s%04d", "SIT", ++m_siteFolders);
    default:
        return name;
    }
}

void FolderRenumbering::logRename(const std::string& name, const std::string& renamed)
{
    veltro::sendLogOutputItem(LogOutputItem{
        2, "更新",
        veltro::formatString("データシートフォルダ\"%s\"は\"%s\"として取込みました。", name.c_str(), renamed.c_str()), {}, {}, {}});
}

}  // namespace rules_soiltest_120
