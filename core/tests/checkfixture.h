#pragma once
// A product of its own for the checks, automatic file information and the
// default operators: masters written into a temporary user folder, managers
// registered by hand, a small tree of records.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/rules/irule.h"
#include "testreset/testshared.h"

namespace brisco {
class IPelna;
class TreeNode;
class ObjectManager;
class HierarchyManager;
class SchemaMasterManager;
}  // namespace brisco

namespace checktest {

using pelnatest::PRODUCT;
using pelnatest::T_ROOT;
using pelnatest::T_FOLDER;
// Real file with a record of section 2 (schema 1), relation role.
inline constexpr unsigned T_REPORT = 300;
// The same record under a second type.
inline constexpr unsigned T_OTHER = 310;
// A folder type without record.
inline constexpr unsigned T_PLAIN = 320;

void writeText(const std::filesystem::path& path, const std::string& text);
std::string readText(const std::filesystem::path& path);

// A rule that makes no operators; checkers and operators only ask it for the product.
class NullRule : public brisco::IRule {
public:
    HINSTANCE getModuleHandle() override { return nullptr; }
    brisco::INamingRule* createNamingRule() override { return nullptr; }
    brisco::IRelate* createRelater(brisco::IPelna*) override { return nullptr; }
    brisco::IImageCreater* createImageCreater() override { return nullptr; }
    brisco::IImageReader* createImageReader() override { return nullptr; }
    brisco::IDataChecker* createDataChecker() override { return nullptr; }
    brisco::IAssistFileCreater* createAssistFileCreater() override { return nullptr; }
    brisco::IAssistFileReader* createAssistFileReader() override { return nullptr; }
    brisco::IComboSelectDataCreater* createComboSelectDataCreater() override { return nullptr; }
    brisco::IPelnaSequenceOperator* createPelnaSequenceOperator() override { return nullptr; }
    brisco::IFileRegister* createFileRegister() override { return nullptr; }
    brisco::IFileRemover* createFileRemover() override { return nullptr; }
    brisco::IFileMover* createFileMover() override { return nullptr; }
    brisco::IDataEditValidatation* createDataEditValidation() override { return nullptr; }
};

class CheckProduct : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    brisco::IPelna* make(unsigned pelnaId, brisco::TreeNode* parent);
    // A report record with a real file below the folder.
    brisco::IPelna* report(const std::string& file, brisco::TreeNode* parent, unsigned type = T_REPORT);
    void freshSchemas();
    void set(brisco::IPelna* object, const std::string& element, const std::string& value);

    std::filesystem::path root;
    std::filesystem::path masters;
    std::filesystem::path files;
    brisco::ObjectManager* objects = nullptr;
    brisco::HierarchyManager* hierarchy = nullptr;
    brisco::SchemaMasterManager* schemas = nullptr;
    brisco::TreeNode* rootNode = nullptr;
    brisco::TreeNode* folderNode = nullptr;
    NullRule rule;
};

}  // namespace checktest
