// The loops of the wizard model: survey areas, classes, sub-classes and information records, and
// the backups that let Back restore an earlier turn.

#include <algorithm>

#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace SurveyOp01 {

namespace {

using rules_survey_100::SurveyClassMasterOperator;
namespace special = rules_survey_100;

// The one-character suffixes of the records of a sub-class: A to Z, then 1 to 9.
const char* const RECORD_SUFFIXES = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";

// Matches anywhere in the text, and an empty part is found in any text.
bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Forward search over flags: from the start, the first chosen index.
bool searchForward(const std::vector<int>& flags, int& current, int from)
{
    // The parameter from is not an index: -1 starts at the first entry, any other value goes on
    // after current. With flags 0, 2, 0, 1 and current = 1, a call with from = 0 looks from index
    // 2 and stops at 3.
    const int start = from == -1 ? 0 : current + 1;
    for (int i = std::max(start, 0); i < static_cast<int>(flags.size()); ++i) {
        // Any non-zero flag counts as chosen, whether 1 or 2.
        if (flags[static_cast<std::size_t>(i)] != 0) {
            current = i;
            return true;
        }
    }
    // current is left as it was, so a failed search does not lose the position.
    return false;
}

// Here -1 stands for a place past the end. With flags 0, 2, 0, 1 repeated calls from -1 give 3,
// then 1, then false with current still 1.
bool searchBackward(const std::vector<int>& flags, int& current)
{
    if (current == 0)
        return false;
    const int start = current == -1 ? static_cast<int>(flags.size()) - 1 : current - 1;
    // The bound keeps the index valid if current was left over from a longer list.
    for (int i = std::min(start, static_cast<int>(flags.size()) - 1); i >= 0; --i) {
        if (flags[static_cast<std::size_t>(i)] != 0) {
            current = i;
            return true;
        }
    }
    return false;
}

// Returns the old value so that a caller can tell or undo the change. An index out of range
// changes nothing and also gives 0, the same as an entry that was not ticked.
int setCheck(std::vector<int>& flags, int index, int value)
{
    if (index < 0 || index >= static_cast<int>(flags.size()))
        return 0;
    const int old = flags[static_cast<std::size_t>(index)];
    flags[static_cast<std::size_t>(index)] = value;
    return old;
}

int getCheck(const std::vector<int>& flags, int index)
{
    return index < 0 || index >= static_cast<int>(flags.size()) ? 0 : flags[static_cast<std::size_t>(index)];
}

}  // namespace

// Walks the tree on each call instead of keeping a list, so areas added or removed since the last
// call are seen. The result follows the order of the tree.
std::vector<brisco::IPelna*> SurveyOptionSheetSubject::areaRecords()
{
    std::vector<brisco::IPelna*> areas;
    brisco::TreeNode* root = m_surveyRoot ? m_surveyRoot : getSurveyRoot();
    for (brisco::TreeNode* child : childNodesOf(root)) {
        if (typeOf(child->getReference()) == AREA_RECORD_TYPE)
            areas.push_back(child->getReference());
    }
    return areas;
}

bool SurveyOptionSheetSubject::IsNoneKuiki()
{
    return areaRecords().empty();
}

// The lower limit is the number of areas already there, so a count kept within the range cannot
// ask for fewer than exist.
int SurveyOptionSheetSubject::getKuikiRangeMin()
{
    return static_cast<int>(areaRecords().size());
}

int SurveyOptionSheetSubject::getKuikiRangeMax()
{
    return 99;
}

// Appends to out without clearing it, and the returned size includes what was there before. As a
// side effect it makes the first area the target when there is none.
int SurveyOptionSheetSubject::getKuikiList(std::vector<brisco::IPelna*>& out)
{
    for (brisco::IPelna* area : areaRecords())
        out.push_back(area);
    if (!m_kuikiTarget && !out.empty())
        m_kuikiTarget = out.front();
    return static_cast<int>(out.size());
}

bool SurveyOptionSheetSubject::reloadKuiki()
{
    // Must be cleared first because getKuikiList appends; otherwise the areas would be listed
    // twice.
    m_kuikiList.clear();
    getKuikiList(m_kuikiList);
    // The target goes back to the first area, even if a later one was selected.
    m_kuikiTarget = m_kuikiList.empty() ? nullptr : m_kuikiList.front();
    return true;
}

// False means only that the target is the last area. An empty list or a target not in the list
// gives true without moving, so true does not prove that the target changed.
bool SurveyOptionSheetSubject::nextKuiki()
{
    if (m_kuikiList.empty())
        return true;
    auto found = std::find(m_kuikiList.begin(), m_kuikiList.end(), m_kuikiTarget);
    if (found == m_kuikiList.end())
        return true;
    if (std::next(found) == m_kuikiList.end())
        return false;
    m_kuikiTarget = *std::next(found);
    return true;
}

bool SurveyOptionSheetSubject::backKuiki()
{
    if (m_kuikiList.size() < 2)
        return true;
    // Stops at 1, since the first area has none before it; with the size test above, the unsigned
    // index cannot wrap. The result is true even when the target stays put.
    for (std::size_t i = m_kuikiList.size() - 1; i >= 1; --i) {
        if (m_kuikiList[i] == m_kuikiTarget) {
            m_kuikiTarget = m_kuikiList[i - 1];
            break;
        }
    }
    return true;
}

unsigned SurveyOptionSheetSubject::getKuikiTargetPelnaID()
{
    return typeOf(m_kuikiTarget);
}

brisco::IPelna* SurveyOptionSheetSubject::getKuikiTargetPelna()
{
    return m_kuikiTarget;
}

// Hands back the former target, so a caller can switch areas for a while and then restore it.
brisco::IPelna* SurveyOptionSheetSubject::setKuikiTargetPelna(brisco::IPelna* area)
{
    brisco::IPelna* previous = m_kuikiTarget;
    m_kuikiTarget = area;
    return previous;
}

int SurveyOptionSheetSubject::getKuikiCurrentIndex()
{
    return 0;
}

// The current index is not reset here; initKubun does that.
bool SurveyOptionSheetSubject::resetKubun()
{
    m_kubunMasterList.clear();
    m_kubunFlagList.clear();
    return true;
}

// The one class named here is left out, so positions in this list can differ from those in the
// caller's. If it stood at index 2, the caller's entry 3 is found here at 2. Entries and flags are
// added in pairs, which keeps both lists the same length, as the flag searches and initKubun rely
// on.
int SurveyOptionSheetSubject::setKubunMasterList(std::vector<brisco::MasterData>& list)
{
    resetKubun();
    for (const brisco::MasterData& entry : list) {
        if (paramOf(entry, SurveyClassMasterOperator::SVY_CLASSNAME) == "ドキュメント")
            continue;
        m_kubunMasterList.push_back(entry);
        m_kubunFlagList.push_back(0);
    }
    return static_cast<int>(m_kubunMasterList.size());
}

int SurveyOptionSheetSubject::getKubunMasterList(std::vector<brisco::MasterData>& out)
{
    out = m_kubunMasterList;
    return static_cast<int>(out.size());
}

int SurveyOptionSheetSubject::setKubunFlagList(std::vector<int>&)
{
    return 0;
}

int SurveyOptionSheetSubject::getKubunFlagList(std::vector<int>& out)
{
    out = m_kubunFlagList;
    return static_cast<int>(out.size());
}

int SurveyOptionSheetSubject::setKubunCheck(int index, int value)
{
    return setCheck(m_kubunFlagList, index, value);
}

int SurveyOptionSheetSubject::getKubunCheck(int index)
{
    return getCheck(m_kubunFlagList, index);
}

int SurveyOptionSheetSubject::getCurrentKubun()
{
    return m_currentKubun;
}

// Gives an empty entry while no class is current (-1) or the index is past the end, so callers
// must expect one without parameters.
brisco::MasterData SurveyOptionSheetSubject::getCurrentKubunMasterData()
{
    if (m_currentKubun < 0 || m_currentKubun >= static_cast<int>(m_kubunMasterList.size()))
        return {};
    return m_kubunMasterList[static_cast<std::size_t>(m_currentKubun)];
}

// On success this moves m_currentKubun; pass -1 to start over, anything else to go on from the
// present class.
bool SurveyOptionSheetSubject::seachNextKubunIndex(int from)
{
    return searchForward(m_kubunFlagList, m_currentKubun, from);
}

bool SurveyOptionSheetSubject::seachBackKubunIndex()
{
    return searchBackward(m_kubunFlagList, m_currentKubun);
}

bool SurveyOptionSheetSubject::resetSaiKubun()
{
    m_saiKubunMasterList.clear();
    m_saiKubunFlagList.clear();
    return true;
}

// Unlike the class list, this one is taken over whole, so its indexes equal the caller's. The
// flags are set to zero at the same length.
int SurveyOptionSheetSubject::setSaiKubunMasterList(std::vector<brisco::MasterData>& list)
{
    resetSaiKubun();
    m_saiKubunMasterList = list;
    m_saiKubunFlagList.assign(list.size(), 0);
    return static_cast<int>(m_saiKubunMasterList.size());
}

int SurveyOptionSheetSubject::getSaiKubunMasterList(std::vector<brisco::MasterData>& out)
{
    out = m_saiKubunMasterList;
    return static_cast<int>(out.size());
}

int SurveyOptionSheetSubject::setSaiKubunFlagList(std::vector<int>&)
{
    return 0;
}

int SurveyOptionSheetSubject::getSaiKubunFlagList(std::vector<int>& out)
{
    out = m_saiKubunFlagList;
    return static_cast<int>(out.size());
}

int SurveyOptionSheetSubject::setSaiKubunCheck(int index, int value)
{
    return setCheck(m_saiKubunFlagList, index, value);
}

int SurveyOptionSheetSubject::getSaiKubunCheck(int index)
{
    return getCheck(m_saiKubunFlagList, index);
}

int SurveyOptionSheetSubject::getSaiKubunFlagListCount()
{
    return static_cast<int>(m_saiKubunMasterList.size());
}

int SurveyOptionSheetSubject::getCurrentSaiKubun()
{
    return m_currentSaiKubun;
}

brisco::MasterData SurveyOptionSheetSubject::getCurrentSaiKubunMasterData()
{
    if (m_currentSaiKubun < 0 || m_currentSaiKubun >= static_cast<int>(m_saiKubunMasterList.size()))
        return {};
    return m_saiKubunMasterList[static_cast<std::size_t>(m_currentSaiKubun)];
}

bool SurveyOptionSheetSubject::seachNextSaiKubunIndex(int from)
{
    return searchForward(m_saiKubunFlagList, m_currentSaiKubun, from);
}

bool SurveyOptionSheetSubject::seachBackSaiKubunIndex()
{
    return searchBackward(m_saiKubunFlagList, m_currentSaiKubun);
}

std::string SurveyOptionSheetSubject::getCurrentSaiKubunName()
{
    if (m_currentSaiKubun < 0 || m_currentSaiKubun >= static_cast<int>(m_saiKubunMasterList.size()))
        return {};
    return paramOf(m_saiKubunMasterList[static_cast<std::size_t>(m_currentSaiKubun)],
                   SurveyClassMasterOperator::SVY_CLASSNAME);
}

// Makes the name for the next record of the current sub-class by counting the records in the
// regulation folder whose name, less its last character, equals the sub-class name. With two such
// records the count is 2 and the new name ends in C; with 26 it ends in 1.
std::string SurveyOptionSheetSubject::getCurrentSaiKubunNameNumber()
{
    const std::string name = getCurrentSaiKubunName();
    std::size_t count = 0;
    for (brisco::TreeNode* child : childNodesOf(mainNodeOf(getRegulationFolderPelna()))) {
        brisco::IPelna* object = child->getReference();
        if (!object || !object->hasRole(brisco::ROLE_VIRTUALFILE))
            continue;
        std::string own = object->getName();
        // The suffixes are single-byte characters, so dropping one byte removes exactly the suffix
        // even when the name before it is multibyte text.
        if (!own.empty())
            own.pop_back();
        if (own == name)
            ++count;
    }
    // There are 26 + 9 = 35 suffixes, at indexes 0 to 34. From 35 records on the plain name is
    // returned, which keeps the index inside the string.
    if (count >= 35)
        return name;
    return name + RECORD_SUFFIXES[count];
}

// Ticks the classes that already have a record in the target area. A record counts when its class
// equals the name, its folder path is not empty and its area reference is the area's number.
bool SurveyOptionSheetSubject::initKubun()
{
    const std::string area = getXMLSpecialData(m_kuikiTarget, special::AREA_NUMBER);
    const std::vector<brisco::TreeNode*> children = childNodesOf(mainNodeOf(m_kuikiTarget));
    for (std::size_t i = 0; i < m_kubunMasterList.size(); ++i) {
        const std::string name = paramOf(m_kubunMasterList[i], SurveyClassMasterOperator::SVY_CLASSNAME);
        bool registered = false;
        for (brisco::TreeNode* child : children) {
            brisco::IPelna* object = child->getReference();
            if (getXMLSpecialData(object, special::SURVEY_CLASS) == name &&
                !getXMLSpecialData(object, special::FOLDER_PATH).empty() &&
                getXMLSpecialData(object, special::AREA_REFERENCE) == area) {
                registered = true;
                break;
            }
        }
        // 2 marks what was found in the tree. Both flags and position are overwritten, so ticks
        // made before this call are lost.
        m_kubunFlagList[i] = registered ? 2 : 0;
    }
    // -1 puts the next search at the start of the list.
    m_currentKubun = -1;
    return true;
}

bool SurveyOptionSheetSubject::initSaikubun()
{
    // With a single sub-class there is nothing to choose, so it is ticked without looking at the
    // tree. It gets 1, not 2, even if a record of it exists.
    if (m_saiKubunMasterList.size() == 1) {
        m_saiKubunFlagList[0] = 1;
        m_currentSaiKubun = -1;
        return true;
    }
    const std::string regulation =
        paramOf(getCurrentKubunMasterData(), SurveyClassMasterOperator::SVY_REGULATION);
    const std::string area = getXMLSpecialData(m_kuikiTarget, special::AREA_NUMBER);
    const std::vector<brisco::TreeNode*> children = childNodesOf(mainNodeOf(m_kuikiTarget));
    for (std::size_t i = 0; i < m_saiKubunMasterList.size(); ++i) {
        const std::string name = paramOf(m_saiKubunMasterList[i], SurveyClassMasterOperator::SVY_CLASSNAME);
        bool registered = false;
        for (brisco::TreeNode* child : children) {
            brisco::IPelna* object = child->getReference();
            // Sub-class and regulation are matched by containment, as the stored text may hold
            // more than the name, while the area must be equal. The regulation comes from the
            // current class, so m_currentKubun has to be set before this call.
            if (contains(getXMLSpecialData(object, special::SUBDIVISION), name) &&
                contains(getXMLSpecialData(object, special::FOLDER_PATH), regulation) &&
                getXMLSpecialData(object, special::AREA_REFERENCE) == area) {
                registered = true;
                break;
            }
        }
        m_saiKubunFlagList[i] = registered ? 2 : 0;
    }
    m_currentSaiKubun = -1;
    return true;
}

// Rebuilds the list from the tree, for the current area and sub-class, so both must be set first.
// Records found are flagged 2; those that appendInfoListVirtualFile adds later get 1.
bool SurveyOptionSheetSubject::reloadInfo()
{
    m_infoList.clear();
    m_infoFlagList.clear();
    brisco::IPelna* folder = getRegulationFolderPelna();
    const std::string area = getXMLSpecialData(m_kuikiTarget, special::AREA_NUMBER);
    const std::string name = getCurrentSaiKubunName();
    for (brisco::TreeNode* child : childNodesOf(mainNodeOf(folder))) {
        brisco::IPelna* object = child->getReference();
        if (object && object->hasRole(brisco::ROLE_VIRTUALFILE) &&
            contains(getXMLSpecialData(object, special::SUBDIVISION), name) &&
            getXMLSpecialData(object, special::AREA_REFERENCE) == area) {
            m_infoList.push_back(object);
            m_infoFlagList.push_back(2);
        }
    }
    m_currentInfo = -1;
    return true;
}

bool SurveyOptionSheetSubject::initInfo()
{
    m_infoList.clear();
    m_infoFlagList.clear();
    m_currentInfo = -1;
    return true;
}

// Takes off the records added in this turn and keeps the registered ones. It removes from the end
// once for each flag of 1, which is right because added records stand behind the others: 2, 2, 1,
// 1 becomes 2, 2. Only the list entries go; the records themselves are not touched.
bool SurveyOptionSheetSubject::resetInfo()
{
    for (std::size_t i = m_infoFlagList.size(); i-- > 0;) {
        if (m_infoFlagList[i] == 1 && !m_infoList.empty()) {
            m_infoList.pop_back();
            m_infoFlagList.pop_back();
        }
    }
    m_currentInfo = -1;
    return true;
}

// Appends to the list, where the setters for classes and sub-classes replace theirs.
int SurveyOptionSheetSubject::setInfoList(std::vector<brisco::IPelna*>& list)
{
    m_infoList.insert(m_infoList.end(), list.begin(), list.end());
    return static_cast<int>(m_infoList.size());
}

int SurveyOptionSheetSubject::getInfoList(std::vector<brisco::IPelna*>& out)
{
    out = m_infoList;
    return static_cast<int>(out.size());
}

// List and flags grow together, and the new record goes to the end, where resetInfo and
// getInfoListFixedMax expect it.
int SurveyOptionSheetSubject::appendInfoListVirtualFile(brisco::IPelna* record)
{
    m_infoList.push_back(record);
    m_infoFlagList.push_back(1);
    return static_cast<int>(m_infoList.size());
}

// Drops the last entry whatever its flag. A caller that wants to keep the registered records has
// to stop when the size reaches getInfoListFixedMax.
int SurveyOptionSheetSubject::removeInfoListVirtualFile()
{
    if (!m_infoList.empty())
        m_infoList.pop_back();
    if (!m_infoFlagList.empty())
        m_infoFlagList.pop_back();
    return static_cast<int>(m_infoList.size());
}

int SurveyOptionSheetSubject::getInfoListMax()
{
    return static_cast<int>(m_infoList.size());
}

// Counts the leading run of registered records: flags 2, 2, 1 give 2. Entries behind the first
// other flag are not looked at.
int SurveyOptionSheetSubject::getInfoListFixedMax()
{
    int count = 0;
    while (count < static_cast<int>(m_infoFlagList.size()) && m_infoFlagList[static_cast<std::size_t>(count)] == 2)
        ++count;
    return count;
}

int SurveyOptionSheetSubject::setInfoStart()
{
    const int previous = m_currentInfo;
    // Set to 0 even when the list is empty; getCurrentInfoPelna then returns null.
    m_currentInfo = 0;
    return previous;
}

int SurveyOptionSheetSubject::getCurrentInfo()
{
    return m_currentInfo;
}

brisco::IPelna* SurveyOptionSheetSubject::getCurrentInfoPelna()
{
    if (m_currentInfo < 0 || m_currentInfo >= static_cast<int>(m_infoList.size()))
        return nullptr;
    return m_infoList[static_cast<std::size_t>(m_currentInfo)];
}

// Steps by one without looking at flags, unlike the class searches. From -1 it lands on the first
// record, and at the last it returns false and stays there.
bool SurveyOptionSheetSubject::seachNextInfoIndex()
{
    if (m_currentInfo + 1 < static_cast<int>(m_infoList.size())) {
        ++m_currentInfo;
        return true;
    }
    return false;
}

// From 0 or -1 the index ends at 0 and the result is false, so after a failed step back the
// position is the first record and not "none".
bool SurveyOptionSheetSubject::seachBackInfoIndex()
{
    if (m_currentInfo - 1 < 0) {
        m_currentInfo = 0;
        return false;
    }
    --m_currentInfo;
    return true;
}

// Saves copies of entries and flags, but not the current index; backupSetKubun works that out
// again. The two stacks are pushed and popped together, so testing one for empty is enough for
// both.
void SurveyOptionSheetSubject::backupPushKubun()
{
    m_kubunMasterStack.push_back(m_kubunMasterList);
    m_kubunFlagStack.push_back(m_kubunFlagList);
}

void SurveyOptionSheetSubject::backupPushSaiKubun()
{
    m_saiKubunMasterStack.push_back(m_saiKubunMasterList);
    m_saiKubunFlagStack.push_back(m_saiKubunFlagList);
}

// The copies hold pointers, so a restored list refers to the same records, with any changes made
// to them since.
void SurveyOptionSheetSubject::backupPushInfo()
{
    m_infoStack.push_back(m_infoList);
    m_infoFlagStack.push_back(m_infoFlagList);
}

// Throws the newest backup away without restoring it. To go back a turn, call backupSetKubun first
// and this afterwards. The sub-class and information pairs work in the same way.
void SurveyOptionSheetSubject::backupPopKubun()
{
    if (m_kubunMasterStack.empty())
        return;
    m_kubunMasterStack.pop_back();
    m_kubunFlagStack.pop_back();
}

void SurveyOptionSheetSubject::backupPopSaiKubun()
{
    if (m_saiKubunMasterStack.empty())
        return;
    m_saiKubunMasterStack.pop_back();
    m_saiKubunFlagStack.pop_back();
}

void SurveyOptionSheetSubject::backupPopInfo()
{
    if (m_infoStack.empty())
        return;
    m_infoStack.pop_back();
    m_infoFlagStack.pop_back();
}

// Restores from the newest backup and leaves it on the stack, so it can be used again until it is
// popped. With no backup the present lists stay as they are.
void SurveyOptionSheetSubject::backupSetKubun()
{
    if (m_kubunMasterStack.empty())
        return;
    m_kubunMasterList = m_kubunMasterStack.back();
    m_kubunFlagList = m_kubunFlagStack.back();
    // Searching back from -1 finds the last ticked class, so the user returns to the end of the
    // earlier turn: flags 1, 0, 2, 0 give index 2. If none is ticked the index remains -1.
    m_currentKubun = -1;
    seachBackKubunIndex();
}

void SurveyOptionSheetSubject::backupSetSaiKubun()
{
    if (m_saiKubunMasterStack.empty())
        return;
    m_saiKubunMasterList = m_saiKubunMasterStack.back();
    m_saiKubunFlagList = m_saiKubunFlagStack.back();
    // As for the classes, this selects the last ticked sub-class of the restored list.
    m_currentSaiKubun = -1;
    seachBackSaiKubunIndex();
}

void SurveyOptionSheetSubject::backupSetInfo()
{
    if (m_infoStack.empty())
        return;
    m_infoList = m_infoStack.back();
    m_infoFlagList = m_infoFlagStack.back();
    // The last record becomes current whatever its flag; an empty list gives -1, meaning none.
    m_currentInfo = static_cast<int>(m_infoList.size()) - 1;
}

}  // namespace SurveyOp01
