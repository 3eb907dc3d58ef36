// The template file commands: a copied template is listed under the name
// behind the last "_" of its file and undone by deleting it again; a removed
// template's file goes at once and comes back on undo.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/masters/templatemaster.h"
#include "core/masters/templatemastermanager.h"
#include "core/runtime/coremain.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "registrationfixture.h"

namespace {

namespace fs = std::filesystem;
using namespace regtest;

constexpr unsigned TEMPLATE_MASTER = 4;

// Gives the template manager an empty folder in the test's own directory, so the list starts empty
// and every entry comes from a command.
class MasterFileReceiverTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // Without this check a failed base SetUp() would go on here with folders and managers that
        // may not exist.
        if (HasFatalFailure())
            return;
        folder = root / "templates";
        fs::create_directories(folder);
        templates = brisco::CoreMain::getTemplateMasterManager(PRODUCT);
        ASSERT_NE(templates, nullptr);
        // The folder has to be set before load(), which reads the templates from it.
        templates->setTemplateFolderPath(folder.string());
        ASSERT_TRUE(templates->load());
        source = fs::path(PELNA_SOURCE_DIR) / "master" / "CONF" / "DEFAULT.DTP";
    }

    // Succeeds when the message is answered with 1 and the list has grown beyond listedBefore,
    // since the answer alone does not show that a template was added. A test that copies more than
    // once must renew that count first.
    bool copy(const fs::path& target, unsigned masterId = TEMPLATE_MASTER)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32869, 1});
        bag->setParameter("MasterID", new unsigned(masterId), nullptr);
        bag->setParameter("OrgPath", new std::string(source.string()), nullptr);
        bag->setParameter("NewPath", new std::string(target.string()), nullptr);
        bag->setParameter("PelnaID", new unsigned(REPORT_FILE), nullptr);
        return ::SendMessage(frameHandle, WM_USER, 32869, reinterpret_cast<LPARAM>(bag)) == 1 &&
               templates->getMasterList()->size() > listedBefore;
    }

    // Gives the first template of that name, or null. The list keeps ownership.
    brisco::TemplateMaster* listed(const std::string& name)
    {
        for (brisco::TemplateMaster* master : *templates->getMasterList()) {
            if (master->getName() == name)
                return master;
        }
        return nullptr;
    }

    bool remove(brisco::TemplateMaster* master)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32870, 1});
        bag->setParameter("MasterID", new unsigned(TEMPLATE_MASTER), nullptr);
        // The bag keeps its values as untyped pointers, so the pointer goes in as the IMaster base
        // and not as a TemplateMaster.
        bag->setParameter("IMaster", static_cast<brisco::IMaster*>(master), nullptr);
        return ::SendMessage(frameHandle, WM_USER, 32870, reinterpret_cast<LPARAM>(bag)) == 1;
    }

    static bool undo() { return veltro::getManagerAs<veltro::CommandManager>()->undo(); }
    static bool redo() { return veltro::getManagerAs<veltro::CommandManager>()->redo(); }

    fs::path folder;
    fs::path source;
    brisco::TemplateMasterManager* templates = nullptr;
    // Zero fits the empty list after SetUp().
    std::size_t listedBefore = 0;
};

TEST_F(MasterFileReceiverTest, aCopyIsListedUnderTheNameAfterTheLastUnderscoreAndUndoDeletesIt)
{
    // The file name has three underscores; the listed name is "plan" and not "my_plan".
    const fs::path target = folder / "1009_2003_my_plan.DTP";
    // The target exists beforehand with 3 bytes. A size other than 3 below shows that the copy
    // replaced it.
    std::ofstream(target) << "old";
    ASSERT_TRUE(copy(target));
    brisco::TemplateMaster* made = listed("plan");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getPelnaID(), REPORT_FILE);
    EXPECT_EQ(made->getPath(), target.string());
    EXPECT_NE(fs::file_size(target), 3u);

    EXPECT_TRUE(undo());
    // Undo deletes the copy and does not bring back the 3 bytes that stood there before.
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(listed("plan"), nullptr);
}

TEST_F(MasterFileReceiverTest, aRemovedTemplatesFileGoesAtOnceAndUndoWritesItAgain)
{
    const fs::path target = folder / "1009_2003_keep.DTP";
    ASSERT_TRUE(copy(target));
    brisco::TemplateMaster* made = listed("keep");
    ASSERT_NE(made, nullptr);

    EXPECT_TRUE(remove(made));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(listed("keep"), nullptr);

    EXPECT_TRUE(undo());
    EXPECT_TRUE(fs::exists(target));
    // Undo puts the same object back into the list, not a new one with equal contents, so pointers
    // to it hold again.
    EXPECT_EQ(listed("keep"), made);
}

// A removed template belongs to the removal's undo record: dropping the
// history frees it once (the leak and double-free checks of the sanitizer
// build watch this), while one put back stays listed and usable.
TEST_F(MasterFileReceiverTest, droppingTheHistoryFreesARemovedTemplateOnceAndKeepsARestoredOne)
{
    // Each case removes a template and then goes back and forth: "gone" leaves it removed, "back"
    // restores it, "again" restores and removes it once more. The state at the moment the history
    // is dropped decides who owns it.
    struct Case {
        const char* name;
        unsigned undos;
        unsigned redos;
        bool listedAfter;
    };
    const Case cases[] = {
        {"gone", 0, 0, false},
        {"back", 1, 0, true},
        {"again", 1, 1, false},
    };
    for (const Case& c : cases) {
        const fs::path target = folder / ("1009_2003_" + std::string(c.name) + ".DTP");
        // The second case leaves its template listed, so the third starts at 1 and its copy has to
        // bring the list to 2; a count of 0 would pass without a copy.
        listedBefore = templates->getMasterList()->size();
        ASSERT_TRUE(copy(target)) << c.name;
        brisco::TemplateMaster* made = listed(c.name);
        ASSERT_NE(made, nullptr) << c.name;
        ASSERT_TRUE(remove(made)) << c.name;
        for (unsigned i = 0; i < c.undos; ++i)
            EXPECT_TRUE(undo()) << c.name;
        for (unsigned i = 0; i < c.redos; ++i)
            EXPECT_TRUE(redo()) << c.name;
        // After this the pointer in made may no longer be valid, so the checks below ask the list
        // by name again.
        ASSERT_TRUE(veltro::getManagerAs<veltro::CommandManager>()->clear()) << c.name;
        EXPECT_EQ(listed(c.name) != nullptr, c.listedAfter) << c.name;
        if (c.listedAfter) {
            EXPECT_EQ(listed(c.name)->getPath(), target.string()) << c.name;
        }
        // The file shares the fate of the entry: clearing the history neither deletes a restored
        // file nor brings back a removed one.
        EXPECT_EQ(fs::exists(target), c.listedAfter) << c.name;
    }
}

TEST_F(MasterFileReceiverTest, anotherMasterIdOrAMissingSourceChangesNothing)
{
    const fs::path target = folder / "1009_2003_no.DTP";
    // The id 2 differs from TEMPLATE_MASTER while all else is valid, so the id alone causes the
    // refusal.
    EXPECT_FALSE(copy(target, 2));
    // The next request has the right id again but names a source that was not created.
    source = folder / "missing.DTP";
    EXPECT_FALSE(copy(target));
    EXPECT_FALSE(fs::exists(target));
    // The empty list shows that neither request left an entry behind without a file.
    EXPECT_TRUE(templates->getMasterList()->empty());
}

}  // namespace
