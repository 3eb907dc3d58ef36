// Pointing a registered file at another file on disk (24785), alone or as part
// of a folder-wide change that writes a log line, each one undo step.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;
using brisco::IPelna;

// Sends the change as a command and reads its two effects, the path and the Japanese file name,
// from separate roles of the file.
class LinkReferenceTest : public RegistrationFixture {
protected:
    veltro::CommandManager* stack()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    // The two extra values mark the change as part of a folder-wide one, which is what makes it
    // write a log line. Without them the same command changes the file silently.
    bool relink(IPelna* file, const std::string& path, bool bulk)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 24785, 1});
        bag->setTarget(new unsigned(file->getID()));
        bag->setParameter("Path", new std::string(path), nullptr);
        if (bulk) {
            bag->setParameter("GeneralBool", new bool(true), nullptr);
            bag->setParameter("GeneralInt", new int(0), nullptr);
        }
        return veltro::processCommandWithParameter(24785, bag);
    }

    // Fails with std::bad_cast if the role is of another class, so a wrong object cannot pass for
    // an empty path.
    static std::string pathOf(IPelna* file)
    {
        return dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath();
    }

    static std::string japaneseName(IPelna* file)
    {
        return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA)).getData("報告書ファイル日本語名");
    }
};

TEST_F(LinkReferenceTest, aSingleChangeSetsPathAndNameWithoutALogLineAndUndoesBoth)
{
    const std::string before = makeFile("第1章.pdf");
    ASSERT_TRUE(registerFile(before, report->getID()));
    IPelna* file = lastRegistered(REPORT_FILE);
    const std::string after = makeFile("moved/第1章改.pdf");
    // Registration may have reported items of its own; from here on the list holds what the change
    // reports.
    seenItems.clear();
    ASSERT_TRUE(relink(file, after, false));
    EXPECT_EQ(pathOf(file), after);
    // The name follows the last part of the new path, so the folder "moved" does not show in it.
    EXPECT_EQ(japaneseName(file), "第1章改.pdf");
    EXPECT_TRUE(seenItems.empty());

    // One undo has to bring back both values, so they must belong to the same step.
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(pathOf(file), before);
    EXPECT_EQ(japaneseName(file), "第1章.pdf");
}

TEST_F(LinkReferenceTest, aBulkChangeLogsTheFileAndBothFoldersAsOneUndoStepPerFile)
{
    const std::string before = makeFile("第1章.pdf");
    ASSERT_TRUE(registerFile(before, report->getID()));
    IPelna* file = lastRegistered(REPORT_FILE);
    const std::string after = makeFile("moved/第1章.pdf");
    // Counted after the registration, so that the difference below is due to the change alone.
    const unsigned steps = stack()->getUndoListCount();
    seenItems.clear();
    ASSERT_TRUE(relink(file, after, true));
    ASSERT_EQ(seenItems.size(), 1u);
    EXPECT_EQ(seenItems[0].kind, 2u);
    EXPECT_EQ(seenItems[0].title, "【リンク先の一括変換】第1章.pdf");
    // The line names the two folders without the file name, which is the same in both paths and
    // already stands in the title.
    EXPECT_EQ(seenItems[0].content, "[" + std::filesystem::path(before).parent_path().string() + "]から[" +
                                        std::filesystem::path(after).parent_path().string() + "]に変更しました。");
    EXPECT_EQ(stack()->getUndoListCount(), steps + 1);
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(pathOf(file), before);
}

TEST_F(LinkReferenceTest, aTargetThatIsNoRegisteredFileChangesNothing)
{
    // org is a folder object, so it has an id to target but no linked file.
    EXPECT_FALSE(relink(org, makeFile("x.pdf"), false));
    // The type list shows that the refused request did not add the file to the report instead.
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, ORG_FOLDER}));
}

}  // namespace
