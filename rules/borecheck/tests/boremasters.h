#pragma once
// A product of its own for the boring checks and readers, shared by the tests and the fuzz
// targets: the shipped exchange-data schemas (BED type 7, ST 10, DS 20), a boring record schema
// (type 3) whose items carry the boring's special codes, managers registered by hand and a small
// tree: root, BORING folder, boring exchange data objects (5005) below it.

#include <filesystem>
#include <string>
#include "testreset/testshared.h"

namespace brisco {
class IPelna;
class TreeNode;
class ObjectManager;
class HierarchyManager;
class SchemaMasterManager;
}  // namespace brisco

namespace boretest {

using pelnatest::PRODUCT;
using pelnatest::T_ROOT;
inline constexpr unsigned T_BORING = 5000;
inline constexpr unsigned T_BED = 5005;
inline constexpr unsigned T_LIST = 5016;
inline constexpr unsigned T_TESTFOLDER = 5018;
inline constexpr unsigned T_TEST = 5019;
inline constexpr unsigned T_SHEETHOLDER = 5029;
inline constexpr unsigned T_SHEET = 5032;
inline constexpr unsigned T_TSFOLDER = 5033;
inline constexpr unsigned T_GRAPH = 5035;
inline constexpr unsigned T_SKETCH = 5037;

std::filesystem::path dataFolder();
// The exchange-data schemas of the shipped master set: BED, ST and DS with their DTDs.
std::filesystem::path shippedSchemas();
using pelnatest::readFile;
using pelnatest::writeFile;
// The clean fixture file of a BED version ("2.00", "2.01", "2.10") or of the soil-test list
// ("2.10"), as UTF-8 text.
std::string cleanBed(const std::string& version);
std::string cleanList(const std::string& version);
// The clean data sheet (TS001A01.XML, A1205_02.DTD, version data "02").
std::string cleanSheet();
// UTF-8 text in Shift-JIS, as the exchange files are written ("" when it cannot be).
std::string toShiftJis(const std::string& utf8);
// UTF-8 text as a UTF-16LE file with its byte-order mark.
std::string toUtf16File(const std::string& utf8);

// The master files of the product below folder.
void writeMasters(const std::filesystem::path& folder);

struct Product {
    brisco::ObjectManager* objects = nullptr;
    brisco::HierarchyManager* hierarchy = nullptr;
    brisco::SchemaMasterManager* schemas = nullptr;
    brisco::TreeNode* rootNode = nullptr;
    brisco::TreeNode* boringNode = nullptr;
};

// Registers the managers over the masters written by writeMasters; throws std::runtime_error when
// the schemas do not load.
Product startProduct(const std::filesystem::path& masters);
// A boring exchange data object below the BORING folder for the file at path.
brisco::IPelna* makeBed(Product& product, const std::filesystem::path& path, const std::string& name);
// Any object of the tree: type and roles as the object-type master gives them.
brisco::IPelna* makeObject(Product& product, unsigned type, unsigned roles, brisco::TreeNode* parent,
                           const std::filesystem::path& path, const std::string& name);

}  // namespace boretest
