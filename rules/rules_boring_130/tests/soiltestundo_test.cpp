// The soil-test module 1.00 beside the boring logs 1.30: every command of the soil-test folder
// is one undo step (registering a BED file with its data-sheet folder, a data sheet, the result
// list; making and removing data-sheet folders; removing and moving BED files and sheets), which
// undo and redo restore on tree, records and files exactly; and the input grid offers, for a
// sheet's sample number, the sample numbers of the BED file its folder is related to.

#include "rules/rules_boring_130/tests/datasheetfixture.h"

#include "framework/kernel/mement.h"
#include "framework/xmlinput/inputrulereceiver.h"

namespace {

using namespace boringtest;

class SoilTest100Commands : public DataSheetFolders {
protected:
    // The sample number is chosen from a list or typed, as the guideline's schema has it.
    void prepareUserMasters() override
    {
        DataSheetFolders::prepareUserMasters();
        const fs::path schema = userSet / "schema" / "GTST" / "V100" / "SCHEMAMST.XML";
        std::string text = readFile(schema);
        const std::string row = soilRow("試料番号", "各種試験情報", 1, "1081", "5019");
        const std::size_t at = text.find(row);
        ASSERT_NE(at, std::string::npos);
        std::string choice = row;
        choice.replace(choice.find("<入力方式>0"), std::string("<入力方式>0").size(), "<入力方式>3");
        text.replace(at, row.size(), choice);
        writeFile(schema, text);
    }

    // A boring's folder (BED file data1.xml) with sheets s1 and s2, a site folder with s3, an
    // existing-hole folder.
    void buildBase()
    {
        bed = registerBoring("data1.xml");
        ASSERT_NE(bed, nullptr);
        ASSERT_TRUE(registerFolder(36867));
        ASSERT_TRUE(registerFolder(36865));
        boringFolder = folderOfKind("1");
        site = folderOfKind("3");
        hole = folderOfKind("2");
        ASSERT_NE(hole, nullptr);
        ASSERT_NE(site, nullptr);
        ASSERT_NE(boringFolder, nullptr);
        for (const auto& [folder, name] : {std::pair{boringFolder, "s1.pdf"}, {boringFolder, "s2.pdf"}, {site, "s3.pdf"}}) {
            writeFile(root / "source" / name, std::string("%PDF-1.4\n") + name + "\n%%EOF\n");
            ASSERT_TRUE(registerPath(folder, name));
        }
    }

    IPelna* folderOfKind(const std::string& kind)
    {
        for (IPelna* folder : all(DATASHEET_FOLDER))
            if (special(folder, 1078) == kind)
                return folder;
        return nullptr;
    }

    bool registerPath(IPelna* target, const std::string& name)
    {
        return run(24682, [&](veltro::CommandParameter& bag) {
            bag.setParameter("Path", new std::string((root / "source" / name).string()), nullptr);
            bag.setTarget(new unsigned(target->getID()));
        });
    }

    bool onTarget(unsigned command, IPelna* target, IPelna* before = nullptr)
    {
        return run(command, [&](veltro::CommandParameter& bag) {
            bag.setTarget(new unsigned(target->getID()));
            if (before)
                bag.setParameter("ObjectID", new unsigned(before->getID()), nullptr);
        });
    }

    IPelna* sheet(const std::string& name)
    {
        for (IPelna* object : all(DATASHEET_FILE))
            if (object->getName() == name)
                return object;
        return nullptr;
    }

    // The tree with the folders' records, the delivery names and the sheets' sample numbers.
    std::vector<std::string> state()
    {
        std::vector<std::string> rows = treeState();
        for (unsigned type : {BED_FILE, DATASHEET_FILE, STLIST_FILE})
            for (IPelna* object : all(type))
                rows.push_back("#" + std::to_string(object->getID()) + " delivered as " + object->getImageName() + " " +
                               (type == DATASHEET_FILE ? recordOf(object).getData("試料番号") : std::string()));
        return rows;
    }

    // A step that writes the user's file before the command is measured.
    std::function<bool()> stage(const std::string& name, const std::string& content)
    {
        return [this, name, content] {
            writeFile(root / "source" / name, content);
            return true;
        };
    }

    std::string bedContent() { return readFile(fs::path(PELNA_SOURCE_DIR) / "rules/borecheck/tests/data/BED" / bedFixture()); }

    IPelna* bed = nullptr;
    IPelna* boringFolder = nullptr;
    IPelna* site = nullptr;
    IPelna* hole = nullptr;
};

TEST_F(SoilTest100Commands, EveryCommandIsOneStepThatUndoAndRedoRestoreExactly)
{
    const struct {
        const char* name;
        std::function<bool()> prepare;  // may be empty
        std::function<bool()> command;
    } cases[] = {
        {"register a BED file with its folder", stage("data2.xml", bedContent()),
         [&] { return registerPath(first(DATA_FOLDER), "data2.xml"); }},
        {"register a data sheet into a boring's folder", stage("s4.pdf", "%PDF-1.4\ns4\n%%EOF\n"),
         [&] { return registerPath(boringFolder, "s4.pdf"); }},
        {"register a data sheet into a site folder", stage("s4.pdf", "%PDF-1.4\ns4\n%%EOF\n"),
         [&] { return registerPath(site, "s4.pdf"); }},
        {"register the result list", stage("STLIST.XML", "<?xml version=\"1.0\"?><l/>"),
         [&] { return registerPath(first(TEST_FOLDER), "STLIST.XML"); }},
        {"make an existing-hole folder", {}, [&] { return registerFolder(36865); }},
        {"make a site folder", {}, [&] { return registerFolder(36867); }},
        {"remove an existing-hole folder", {}, [&] { return onTarget(36866, hole); }},
        {"remove a site folder with its sheet", {}, [&] { return onTarget(36868, site); }},
        {"remove a BED file with its folder and sheets", {}, [&] { return removeFile(bed); }},
        {"remove a data sheet", {}, [&] { return removeFile(sheet("s1.pdf")); }},
        {"remove the result list",
         [&] {
             writeFile(root / "source" / "STLIST.XML", "<?xml version=\"1.0\"?><l/>");
             return registerPath(first(TEST_FOLDER), "STLIST.XML");
         },
         [&] { return removeFile(first(STLIST_FILE)); }},
        {"move a data sheet before another", {}, [&] { return onTarget(32803, sheet("s2.pdf"), sheet("s1.pdf")); }},
        {"move a BED file before another", [&] { return registerBoring("data2.xml") != nullptr; },
         [&] { return onTarget(32803, all(BED_FILE).back(), bed); }},
        // Its folder stays ahead of the existing-hole and site folders.
        {"move a BED file to the end", [&] { return registerBoring("data2.xml") != nullptr; },
         [&] { return onTarget(32803, bed); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        removeProject();
        buildProject();
        buildBase();
        if (c.prepare) {
            ASSERT_TRUE(c.prepare());
        }
        const auto before = state();
        const auto files = filesOnDisk();
        stack()->clear();
        ASSERT_TRUE(c.command());
        EXPECT_EQ(stack()->getUndoListCount(), 1u);
        const auto after = state();
        const auto filesAfter = filesOnDisk();
        EXPECT_NE(after, before) << "the command changed nothing";
        ASSERT_TRUE(stack()->undo());
        EXPECT_SAME_TREE(before, state());
        EXPECT_EQ(filesOnDisk(), files);
        ASSERT_TRUE(stack()->redo());
        EXPECT_SAME_TREE(after, state());
        EXPECT_EQ(filesOnDisk(), filesAfter);
    }
}

TEST_F(SoilTest100Commands, ABedFileMovedToTheEndTakesItsFolderAfterTheOtherBoringsFoldersOnly)
{
    buildBase();
    IPelna* second = registerBoring("data2.xml");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(onTarget(32803, bed));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0002", "BRG0001A", "SIT0001"}));
    // Each boring's folder follows its file: the moved file's folder is now the second.
    EXPECT_EQ(special(all(DATASHEET_FOLDER)[1], 1080), bed->getImageName());
    EXPECT_EQ(all(DATASHEET_FOLDER)[1]->getID(), boringFolder->getID());
}

// What the input grid asks for an element of a record: its input form and its choices.
std::pair<int, std::vector<std::string>> gridChoices(IPelna* record, const std::string& element)
{
    veltro::CommandParameter bag({pelnatest::PRODUCT, 32788, 0});
    bag.setTarget(new unsigned(record->getID()));
    bag.setParameter("ElementName", new std::string(element), nullptr);
    veltro::MacroMement records;
    veltro::InputRuleReceiver receiver(&records, &bag);
    EXPECT_TRUE(receiver.action());
    const int* form = veltro::getFirstParameter<int>(&bag, "InputRuleForm");
    std::vector<std::string> found;
    std::list<void*>* data = bag.getParameter("InputRule");
    std::list<void*>* texts = bag.getParameter("InputRuleDisp");
    if (data && texts)
        for (auto d = data->begin(), t = texts->begin(); d != data->end() && t != texts->end(); ++d, ++t)
            found.push_back(*static_cast<std::string*>(*d) + "/" + *static_cast<std::string*>(*t));
    return {form ? *form : -1, found};
}

TEST_F(SoilTest100Commands, TheInputGridOffersASheetTheSampleNumbersOfItsFoldersBedFile)
{
    buildBase();
    const struct {
        const char* sheet;
        std::vector<std::string> choices;
    } cases[] = {
        // The boring's folder is related to data1.xml, whose samples are T-1.
        {"s1.pdf", {"T-1/T-1"}},
        {"s2.pdf", {"T-1/T-1"}},
        // A site folder has no BED file: the number is typed.
        {"s3.pdf", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        IPelna* record = sheet(c.sheet);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(gridChoices(record, "試料番号"), std::make_pair(3, c.choices));
    }
    // Another element of the sheet offers no sample numbers.
    EXPECT_EQ(gridChoices(sheet("s1.pdf"), "試験上端深度").second, std::vector<std::string>{});
}

}  // namespace
