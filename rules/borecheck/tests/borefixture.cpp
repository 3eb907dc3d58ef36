/*
 * Gives each test a product of its own in a new folder under /tmp. SetUp() points the environment
 * there, writes the masters and keeps the pointers of the started product; the helpers use these
 * to make objects and to run a check with a RecordingChecker, whose findings come back as plain
 * strings. TearDown() empties the managers before it deletes the files.
 */
#include "borefixture.h"

#include <cstdlib>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnainfofactory.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "platform/text/cp932.h"
#include "platform/win/registry.h"
#include "rules/borecheck/borecheck.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace boretest {

void BoreProduct::SetUp()
{
    char pattern[] = "/tmp/borefixture-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    // Set before the environment variables, because their folders are all built from it.
    root = pattern;
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    fs::create_directories(root / "config");
    fs::create_directories(root / "tmp");
    // Reloaded after the variables point to the new folder and before the master path is asked
    // for.
    pelna::reloadRegistry();
    masters = CoreMain::getMasterPath(PRODUCT);
    files = root / "files";
    writeMasters(masters);
    rule.setProductID(PRODUCT);

    Product product = startProduct(masters);
    objects = product.objects;
    hierarchy = product.hierarchy;
    schemas = product.schemas;
    rootNode = product.rootNode;
    boringNode = product.boringNode;
}

void BoreProduct::TearDown()
{
    // The tree is emptied first, then the object manager, and the files go last.
    hierarchy->removeAll();
    objects->removeAll();
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

IPelna* BoreProduct::bedObject(const std::string& fileName, const std::string& bytes)
{
    const fs::path path = files / fileName;
    // The file is written before the object that points to it is made.
    writeFile(path, bytes);
    Product product{objects, hierarchy, schemas, rootNode, boringNode};
    IPelna* object = makeBed(product, path, fileName);
    // A fatal assertion needs a void function, so this one only records the failure and the null
    // still reaches the caller.
    EXPECT_NE(object, nullptr);
    return object;
}

void BoreProduct::setBoring(IPelna* object, const std::map<std::string, std::string>& values)
{
    // A cast to a reference throws std::bad_cast when the role is of another type, so there is no
    // null to test.
    auto& data = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
    // The first refused item ends this function but not the calling test; values set before it
    // stay.
    for (const auto& [item, value] : values)
        ASSERT_TRUE(data.setData(item, value)) << item;
}

std::string BoreProduct::boringValue(IPelna* object, const std::string& item)
{
    return dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)).getData(item);
}

std::vector<std::string> BoreProduct::check(IPelna* object, const std::string& version, unsigned schemaId,
                                            bool* answer, std::vector<std::string>* notes)
{
    RecordingChecker checker(&rule);
    checker.setCurrent(object);
    const bool result = checkBoringOrgFile(object, &checker, version, schemaId);
    if (answer)
        *answer = result;
    std::vector<std::string> out;
    // Findings keep the checker's order. An empty message still keeps its place, as in "a||c".
    // Notes are appended, so notes[i] belongs to out[i] only when the caller passes an empty
    // vector.
    for (const CheckResult& finding : checker.getCheckResults()) {
        out.push_back(finding.kind + "|" + finding.message + "|" + finding.mark);
        if (notes)
            notes->push_back(finding.note);
    }
    return out;
}

std::vector<std::string> BoreProduct::checkList(IPelna* object, const std::string& version, bool* answer)
{
    RecordingChecker checker(&rule);
    checker.setCurrent(object);
    // The schema is fixed to 10, the ST folder of the test masters; the version is the caller's.
    const bool result = checkSTListFile(object, &checker, version, 10);
    if (answer)
        *answer = result;
    std::vector<std::string> out;
    for (const CheckResult& finding : checker.getCheckResults())
        out.push_back(finding.kind + "|" + finding.message + "|" + finding.mark);
    return out;
}

std::vector<std::string> BoreProduct::checkSheet(IPelna* object, const std::string& version, bool* answer)
{
    RecordingChecker checker(&rule);
    checker.setCurrent(object);
    const bool result = checkDataSheetFile(object, &checker, version, 20);
    if (answer)
        *answer = result;
    std::vector<std::string> out;
    for (const CheckResult& finding : checker.getCheckResults())
        out.push_back(finding.kind + "|" + finding.message + "|" + finding.mark);
    return out;
}

std::vector<std::string> BoreProduct::temporaryEntries() const
{
    // The walk is recursive, so a left-over folder and the files in it are separate entries. Names
    // that begin with the mutex prefix are skipped; the prefix further inside a name does not
    // count.
    std::vector<std::string> out;
    // the named-mutex files of the program's own guards live there too
    for (const auto& entry : fs::recursive_directory_iterator(root / "tmp"))
        if (entry.path().filename().string().rfind("pelna-mutex-", 0) != 0)
            out.push_back(entry.path().string());
    return out;
}

}  // namespace boretest
