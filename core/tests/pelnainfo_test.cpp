// File-system view of tree objects: file information and folder sums.

#include "core/runtime/pelnainfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnainfofactory.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treenode.h"
#include "deliveryfixture.h"

using namespace brisco;
using namespace deliverytest;

namespace {

class PelnaInfoTest : public DeliveryFixture {
protected:
    void SetUp() override
    {
        DeliveryFixture::SetUp();
        selectGuidelines(REPORT_200);
        buildProject({100, 250});
        factory = CoreMain::getPelnaInfoFactory(PRODUCT);
        ASSERT_NE(factory, nullptr);
    }
    IPelna* add(unsigned pelnaId, unsigned roles, TreeNode* parent)
    {
        IPelna* object = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, pelnaId, roles}, 0);
        CoreMain::getHierarchyManager(PRODUCT)->appendChild(object, parent);
        return object;
    }
    PelnaInfoFactory* factory = nullptr;
};

TEST_F(PelnaInfoTest, FolderSumsItsFilesFlatAndDeep)
{
    TreeNode* folder = reportFolderNode();
    // An ORG folder with a file of 40 bytes below the report folder, and a missing file.
    IPelna* org = add(2004, 4480, folder);
    IPelna* original = add(2005, 97, org->getTreeMainRef());
    writeFile(root / "source/org.doc", std::string(40, 'o'));
    dynamic_cast<PelnaRealFile&>(original->getRole(ROLE_REALFILE)).setPath((root / "source/org.doc").string());
    IPelna* missing = add(2003, 97, folder);
    dynamic_cast<PelnaRealFile&>(missing->getRole(ROLE_REALFILE)).setPath((root / "absent.pdf").string());

    std::unique_ptr<FolderInfo> info(factory->createFolderInfo(folder->getReference()));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getSize(false), 350);
    EXPECT_EQ(info->getSize(true), 390);
    EXPECT_EQ(info->getFileCount(false), 3);
    EXPECT_EQ(info->getFileCount(true), 4);

    std::unique_ptr<FolderInfo> empty(factory->createFolderInfo(org));
    EXPECT_EQ(empty->getFileCount(false), 1);
    IPelna* bare = add(2004, 4480, folder);
    std::unique_ptr<FolderInfo> none(factory->createFolderInfo(bare));
    EXPECT_EQ(none->getSize(true), 0);
    EXPECT_EQ(none->getFileCount(true), 0);
}

// Files of 2 GiB and more count their whole size: a DVD image's folder sum decides whether the
// chosen place has room for it.
TEST_F(PelnaInfoTest, FolderSumsCountFilesOfTwoGibibytesAndMoreWhole)
{
    TreeNode* folder = reportFolderNode();
    struct Case {
        std::uintmax_t bytes;
    };
    std::int64_t expected = 350;
    for (const Case& c : {Case{std::uintmax_t{1} << 31}, Case{(std::uintmax_t{3} << 30) + 7},
                          Case{std::uintmax_t{5} << 32}}) {
        const std::filesystem::path big = root / "source" / ("big" + std::to_string(c.bytes) + ".pdf");
        writeFile(big, "%PDF");
        std::filesystem::resize_file(big, c.bytes);
        IPelna* file = add(2003, 97, folder);
        dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).setPath(big.string());
        expected += static_cast<std::int64_t>(c.bytes);
        std::unique_ptr<FolderInfo> info(factory->createFolderInfo(folder->getReference()));
        EXPECT_EQ(info->getSize(false), expected) << c.bytes;
        EXPECT_EQ(info->getSize(true), expected) << c.bytes;
    }
}

TEST_F(PelnaInfoTest, FactoryMakesTheViewOfTheRole)
{
    std::unique_ptr<IPelnaInfo> file(factory->create(files[0]));
    auto* local = dynamic_cast<LocalFileInfo*>(file.get());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->getFileSize(), 100);
    EXPECT_EQ(local->getFileName(), "report0.pdf");
    std::unique_ptr<IPelnaInfo> folder(factory->create(reportFolderNode()->getReference()));
    EXPECT_NE(dynamic_cast<FolderInfo*>(folder.get()), nullptr);
    EXPECT_EQ(factory->create(nullptr), nullptr);
    EXPECT_EQ(factory->createFileInfo(reportFolderNode()->getReference()), nullptr);
    EXPECT_EQ(factory->createFolderInfo(files[0]), nullptr);

    // A file and folder at once is seen as a file.
    IPelna* both = add(2003, 0x81 | 0x20, reportFolderNode());
    std::unique_ptr<IPelnaInfo> either(factory->create(both));
    EXPECT_NE(dynamic_cast<LocalFileInfo*>(either.get()), nullptr);
}

}  // namespace
