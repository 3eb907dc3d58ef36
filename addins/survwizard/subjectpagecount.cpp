// The wizard model's estimate of the pages a run will take, shown as "position/count" on every
// working page.

#include <algorithm>
#include <set>

#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace SurveyOp01 {

namespace {

using namespace rules_survey_100;

// For these types getMaxPage tells records apart by type alone; their names play no part.
bool countedPerKind(unsigned type)
{
    return type == KITEN_INFO || type == SUIJUN_INFO;
}

// For these types a record belongs to a group made of its type and its name without the last
// character.
bool countedPerSubClass(unsigned type)
{
    return type == CHIKEI_INFO || type == ROSEN_INFO || type == KASEN_INFO || type == YOUCHI_INFO;
}

}  // namespace

// Looks for a name and type pair at the same index of two parallel lists. getMaxPage empties both
// for an area before walking its records, so a match means an earlier record of the same area.
bool SurveyOptionSheetSubject::findStockSaikubun(const std::string& name, unsigned type)
{
    for (std::size_t i = 0; i < m_stockSaikubunNames.size(); ++i) {
        if (m_stockSaikubunNames[i] == name && m_stockSaikubunTypes[i] == static_cast<int>(type))
            return true;
    }
    return false;
}

int SurveyOptionSheetSubject::getMaxPage()
{
    // -1 means that no count is held. This function does not store its result in m_maxPage, so
    // until that is set, another call counts afresh and pushes another entry on m_maxPageStack.
    if (m_maxPage != -1)
        return m_maxPage;
    int total = 2;
    for (brisco::IPelna* area : areaRecords()) {
        const bool current = area == m_kuikiTarget;
        const int classes = static_cast<int>(m_kubunMasterList.size());
        int currentClass = -1;
        // In the current area the ticked classes are counted from their flags, since their records
        // may not exist yet.
        if (current) {
            bool first = true;
            bool kindCounted = false;
            if (classes > 0) {
                const int before = total;
                for (std::size_t i = 0; i < m_kubunMasterList.size(); ++i) {
                    if (m_kubunFlagList[i] == 0)
                        continue;
                    const unsigned type =
                        static_cast<unsigned>(numberOf(m_kubunMasterList[i], SurveyClassMasterOperator::SVY_PELNAID));
                    // Ticking KITEN_INFO and then SUIJUN_INFO adds 4 + 3 = 7; SUIJUN_INFO alone
                    // adds 4.
                    total += type == SUIJUN_INFO && !first ? 3 : 4;
                    first = false;
                    if (countedPerKind(type))
                        kindCounted = true;
                }
                // With nothing ticked a flat 4 is assumed. With only sub-class types ticked one
                // more is added: a single CHIKEI_INFO gives 4 + 1 = 5, the same as the first such
                // record of a fresh area below.
                if (total == before)
                    total += 4;
                else if (!kindCounted)
                    total += 1;
            }
            if (m_currentKubun != -1) {
                currentClass = numberOf(getCurrentKubunMasterData(), SurveyClassMasterOperator::SVY_PELNAID);
                if (!m_saiKubunMasterList.empty() && countedPerSubClass(static_cast<unsigned>(currentClass))) {
                    bool firstChosen = true;
                    // The first ticked sub-class is already covered by its class, so three ticked
                    // ones add 6.
                    for (int flag : m_saiKubunFlagList) {
                        if (flag == 0)
                            continue;
                        if (!firstChosen)
                            total += 3;
                        firstChosen = false;
                    }
                }
            }
        } else if (childNodesOf(mainNodeOf(area)).empty()) {
            total += 4;
            continue;
        }
        std::set<unsigned> seen;
        m_stockSaikubunNames.clear();
        m_stockSaikubunTypes.clear();
        bool first = true;
        // When the current area has a class list, the first record of a type adds nothing below,
        // as the flags have paid for it; only repeats add pages.
        const bool fresh = !current || classes == 0;
        for (brisco::TreeNode* child : childNodesOf(mainNodeOf(area))) {
            brisco::IPelna* object = child->getReference();
            const unsigned type = typeOf(object);
            if (countedPerKind(type)) {
                // Three KITEN_INFO records in a fresh area add 4 + 2 + 2 = 8.
                if (seen.count(type))
                    total += 2;
                else if (fresh)
                    total += first ? 4 : 3;
                first = false;
                seen.insert(type);
            } else if (countedPerSubClass(type)) {
                std::string name = object->getName();
                // Drops the one-character suffix, so records of one sub-class compare equal.
                if (!name.empty())
                    name.pop_back();
                if (seen.count(type)) {
                    if (findStockSaikubun(name, type))
                        total += 2;
                    else if (!(current && static_cast<int>(type) == currentClass))
                        total += 3;
                } else if (fresh) {
                    if (first) {
                        total += 5;
                        first = false;
                    } else {
                        total += 4;
                    }
                }
                m_stockSaikubunNames.push_back(name);
                m_stockSaikubunTypes.push_back(static_cast<int>(type));
                seen.insert(type);
            }
        }
    }
    // With no area at all the sum is 2 and the result is 6.
    total = std::max(total, 6);
    m_maxPageStack.push_back(total);
    return total;
}

}  // namespace SurveyOp01
