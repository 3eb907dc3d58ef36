#pragma once
// Checks that the real files of the user files below the project's top user folders
// still exist, one finding at a time.

#include "core/rules/idatachecker.h"

namespace brisco {
class TreeNode;
}

namespace rules_default_100 {

class DataChecker : public brisco::IDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    bool checkData() override;
    bool checkNextData() override;
    // No serial, file or file-name maps are kept: every type answers one empty map.
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    // Checks the next user file; true when it produced a finding.
    virtual bool check();
    // Appends the user files below `node`; true when it appended any.
    virtual bool setUserFile(brisco::TreeNode* node);

private:
    KeyMap m_none;
};

}  // namespace rules_default_100
