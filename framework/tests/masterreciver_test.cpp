// The master edit commands over the shipped extension master: a field update and an extension
// added to an object type are undone from the command stack; a removal is done at once; a master
// id a command does not serve changes nothing.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "core/masters/commonmastermanager.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/tests/testids.h"
#include "registrationfixture.h"

namespace {

using frameworktest::EXTENSION_MASTER;
using frameworktest::PDF_ENTRY;

class MasterReciverTest : public regtest::RegistrationFixture {
protected:
    struct Edit {
        unsigned command;
        unsigned masterId;
        unsigned index;
        const char* name;
        const char* data;
        unsigned pelnaId;
    };

    static bool run(const Edit& edit)
    {
        auto* bag = new veltro::CommandParameter({regtest::PRODUCT, edit.command, 0});
        bag->setParameter("MasterID", new unsigned(edit.masterId), nullptr);
        bag->setParameter("MasterIndex", new unsigned(edit.index), nullptr);
        bag->setParameter("ElementName", new std::string(edit.name), nullptr);
        bag->setParameter("ElementData", new std::string(edit.data), nullptr);
        bag->setParameter("PelnaID", new unsigned(edit.pelnaId), nullptr);
        return veltro::processCommandWithParameter(edit.command, bag);
    }

    static std::unique_ptr<brisco::ExtMasterOperator> extensions()
    {
        auto op = std::make_unique<brisco::ExtMasterOperator>(
            brisco::CoreMain::getCommonMasterManager(regtest::PRODUCT)->getMaster({regtest::PRODUCT, brisco::MT_EXTENSION}),
            false);
        EXPECT_TRUE(op->initData());
        return op;
    }

    static std::string extensionsOf(unsigned pelnaId)
    {
        std::list<brisco::MasterItem> items;
        extensions()->getExtList(pelnaId, items);
        std::string joined;
        for (const auto& item : items)
            joined += item.toString() + ";";
        return joined;
    }

    static std::string pdfEntryField() { return extensions()->indexOf(PDF_ENTRY).getParam("EX").toString(); }

    static bool undo() { return veltro::getManagerAs<veltro::CommandManager>()->undo(); }
};

TEST_F(MasterReciverTest, AnUpdateIsUndoneToTheFieldsOldValue)
{
    ASSERT_EQ(pdfEntryField(), "PDF");
    EXPECT_TRUE(run({32827, EXTENSION_MASTER, PDF_ENTRY, "EX", "DOC", 0}));
    EXPECT_EQ(pdfEntryField(), "DOC");
    EXPECT_TRUE(undo());
    EXPECT_EQ(pdfEntryField(), "PDF");
}

TEST_F(MasterReciverTest, AnAddedExtensionIsTakenOutAgainOnUndo)
{
    EXPECT_TRUE(run({32830, EXTENSION_MASTER, 0, "", "TXT", regtest::ORG_FOLDER}));
    EXPECT_EQ(extensionsOf(regtest::ORG_FOLDER), "TXT;");
    EXPECT_TRUE(undo());
    EXPECT_EQ(extensionsOf(regtest::ORG_FOLDER), "");
    EXPECT_TRUE(run({32831, EXTENSION_MASTER, 0, "", "PDF", regtest::REPORT_FOLDER}));
    EXPECT_EQ(extensionsOf(regtest::REPORT_FOLDER), "");
    EXPECT_TRUE(undo());
    EXPECT_EQ(extensionsOf(regtest::REPORT_FOLDER), "PDF;");
}

TEST_F(MasterReciverTest, ARemovalTakesTheEntryAtOnce)
{
    EXPECT_EQ(extensions()->getCount(), 19u);
    EXPECT_TRUE(run({32829, EXTENSION_MASTER, 1, "", "", 0}));
    EXPECT_EQ(extensions()->getCount(), 18u);
    EXPECT_EQ(pdfEntryField(), "");
    EXPECT_EQ(extensions()->indexOf(1).getParam("EX").toString(), "PDF");
}

TEST_F(MasterReciverTest, AMasterACommandDoesNotServeIsLeftAlone)
{
    // The last edit names the entry after the last one.
    const unsigned pastTheEnd = extensions()->getCount() + 1;
    for (const Edit& edit : {Edit{32827, 9, PDF_ENTRY, "EX", "DOC", 0}, Edit{32829, 4, 1, "", "", 0},
                             Edit{32830, 2, 0, "", "TXT", regtest::REPORT_FOLDER},
                             Edit{32827, EXTENSION_MASTER, pastTheEnd, "EX", "DOC", 0}}) {
        EXPECT_FALSE(run(edit)) << edit.command << " " << edit.masterId;
        EXPECT_EQ(extensions()->getCount(), 19u);
        EXPECT_EQ(pdfEntryField(), "PDF");
        EXPECT_EQ(extensionsOf(regtest::REPORT_FOLDER), "PDF;");
    }
}

}  // namespace
