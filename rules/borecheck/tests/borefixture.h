#pragma once
// A product of its own for the boring checks: the BED schemas of the fixture data (types 7), a
// boring record schema (type 3) whose items carry the special codes of the boring, managers
// registered by hand and a small tree: root, BORING folder, boring exchange data objects (5005).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/rules/irule.h"
#include "core/tests/checkfixture.h"
#include "rules/borecheck/tests/boremasters.h"

namespace boretest {

using checktest::NullRule;

// The caller's checker: only its result list and current object are used.
class RecordingChecker : public brisco::IDataChecker {
public:
    explicit RecordingChecker(brisco::IRule* rule) : brisco::IDataChecker(rule) {}
    bool checkData() override { return false; }
    bool checkNextData() override { return false; }
    KeyMap& getSerialMap(unsigned) override { return m_keys; }
    KeyMap& getFileMap(unsigned) override { return m_keys; }
    KeyMap& getFileNameMap(unsigned) override { return m_keys; }
    void setCurrent(brisco::IPelna* object) { m_currentObject = object; }

private:
    KeyMap m_keys;
};

class BoreProduct : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A boring exchange data object whose file holds `bytes`.
    brisco::IPelna* bedObject(const std::string& fileName, const std::string& bytes);
    // Its boring record values (BORING.XML items).
    void setBoring(brisco::IPelna* object, const std::map<std::string, std::string>& values);
    std::string boringValue(brisco::IPelna* object, const std::string& item);
    // Runs checkBoringOrgFile and answers its findings as "check content|result|evaluation"; their
    // notes go to `notes` when given.
    std::vector<std::string> check(brisco::IPelna* object, const std::string& version, unsigned schemaId = 7,
                                   bool* answer = nullptr, std::vector<std::string>* notes = nullptr);
    // Runs checkSTListFile the same way.
    std::vector<std::string> checkList(brisco::IPelna* object, const std::string& version, bool* answer = nullptr);
    // Runs checkDataSheetFile the same way (schema 20).
    std::vector<std::string> checkSheet(brisco::IPelna* object, const std::string& version, bool* answer = nullptr);
    // Whatever the temporary folder holds now.
    std::vector<std::string> temporaryEntries() const;

    std::filesystem::path root;
    std::filesystem::path masters;
    std::filesystem::path files;
    brisco::ObjectManager* objects = nullptr;
    brisco::HierarchyManager* hierarchy = nullptr;
    brisco::SchemaMasterManager* schemas = nullptr;
    brisco::TreeNode* rootNode = nullptr;
    brisco::TreeNode* boringNode = nullptr;
    NullRule rule;
};

}  // namespace boretest
