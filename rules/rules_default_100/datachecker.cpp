/*
 * Gathers the user files below the top user folders into m_targets, then checks them one after
 * another, pausing at each finding. checkData fills the list and makes the first check;
 * checkNextData goes on from there. The position between calls is m_currentObject, so checkData
 * has to come first.
 */
#include "rules/rules_default_100/datachecker.h"

#include <algorithm>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "rules/rules_default_100/defaulttypes.h"

namespace rules_default_100 {

using brisco::IPelna;
using brisco::TreeNode;

DataChecker::DataChecker(brisco::IRule* rule) : IDataChecker(rule) {}

DataChecker::~DataChecker() = default;

bool DataChecker::checkData()
{
    TreeNode* root = hierarchy().getRoot();
    bool any = false;
    for (TreeNode* node = root ? root->getFirstChild() : nullptr; node; node = node->getNextSibling()) {
        IPelna* object = node->getReference();
        // setUserFile stands on the left of `||` so that it runs for every folder; the other way
        // round, folders after the first hit would not be collected.
        if (object && object->getType().pelnaID == USER_FOLDER && node->getFirstChild())
            any = setUserFile(node) || any;
    }
    if (any)
        check();
    // Tells whether there were files to check, not whether one of them failed.
    return any;
}

bool DataChecker::checkNextData()
{
    return check();
}

bool DataChecker::setUserFile(TreeNode* node)
{
    if (!node)
        return false;
    bool any = false;
    walkSubtree(node, [&](TreeNode* below) {
        IPelna* object = below->getReference();
        if (object && object->getType().pelnaID == USER_FILE) {
            m_targets.push_back(object);
            any = true;
        }
        return true;
    });
    return any;
}

bool DataChecker::check()
{
    // Results of the previous call are dropped, so they are not mistaken for a finding of this
    // one.
    m_results.clear();
    auto it = m_targets.begin();
    // Resumes behind the object checked last, or at the start when there is none or it is not in
    // the list. With A, B, C and a finding on B, the first call stops at B and the next begins at
    // C. Once the end is reached, a further call has nothing left and answers false.
    if (m_currentObject) {
        auto at = std::find(m_targets.begin(), m_targets.end(), m_currentObject);
        if (at != m_targets.end())
            it = std::next(at);
    }
    for (; it != m_targets.end(); ++it) {
        m_currentObject = *it;
        if (m_currentObject && m_currentObject->getType().pelnaID == USER_FILE) {
            checkFileExist(m_currentObject);
            if (isResultFalse())
                return true;
        }
    }
    return false;
}

// The map is handed out for writing and shared by all three getters, so it is emptied on each
// call.
brisco::IDataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    m_none.clear();
    return m_none;
}

brisco::IDataChecker::KeyMap& DataChecker::getFileMap(unsigned)
{
    m_none.clear();
    return m_none;
}

brisco::IDataChecker::KeyMap& DataChecker::getFileNameMap(unsigned)
{
    m_none.clear();
    return m_none;
}

}  // namespace rules_default_100
