#pragma once
// The soil-test 1.20 project with the sheets' image flags in its guideline, and what a test of one
// undo step compares: the tree with its records, delivery names and flags, and the files on disk,
// before, after undo and after redo.

#include <string>
#include <vector>

#include "rules/rules_soiltest_120/fileregister.h"
#include "rules/rules_soiltest_120/tests/shippedfixture.h"

namespace soiltest120 {

class SoilTest120Undo : public SoilTest120Shipped {
protected:
    // The sheets' image flags, as the guideline's project file keeps them.
    void prepareUserMasters() override
    {
        // Off ("0") until a place-holder is made.
        std::string rows = recordRow("graph_image_virtual", "各種試験情報", "5019", "1130") +
                           recordRow("sketch_image_virtual", "各種試験情報", "5019", "1131");
        for (std::size_t at = rows.find("<デフォルト値/>"); at != std::string::npos; at = rows.find("<デフォルト値/>"))
            rows.replace(at, std::string("<デフォルト値/>").size(), "<デフォルト値>0</デフォルト値>");
        addSchemaRows(userSet, rows);
    }

    // The tree with the delivery names, every sheet's flags and name item and every exchange file's
    // name item.
    std::vector<std::string> state()
    {
        std::vector<std::string> rows = treeState();
        for (unsigned type : {DATASHEET_FILE, EXCHANGE_FILE, PHOTO_FILE})
            for (IPelna* object : all(type))
                rows.push_back("#" + std::to_string(object->getID()) + " delivered as " + object->getImageName());
        for (IPelna* sheet : all(DATASHEET_FILE))
            rows.push_back(sheet->getName() + " flags " + special(sheet, 1130) + "/" + special(sheet, 1131) + " " +
                           special(sheet, 1110));
        for (IPelna* exchange : all(EXCHANGE_FILE))
            rows.push_back(exchange->getName() + " named " + special(exchange, 1111));
        return rows;
    }

    // After the command that just ran: one undo step; undo brings back `before`, redo what it did.
    void expectOneUndoStep(const std::vector<std::string>& before, const std::vector<std::string>& files)
    {
        EXPECT_EQ(stack()->getUndoListCount(), 1u);
        const auto after = state();
        const auto filesAfter = filesOnDisk();
        ASSERT_TRUE(stack()->undo());
        EXPECT_SAME_TREE(before, state());
        EXPECT_EQ(filesOnDisk(), files);
        ASSERT_TRUE(stack()->redo());
        EXPECT_SAME_TREE(after, state());
        EXPECT_EQ(filesOnDisk(), filesAfter);
    }

    // The undo list holds only what comes next (it keeps a limited number of steps).
    void clearUndoList() { stack()->clear(); }

    // A site folder with full sheets of those stems.
    std::vector<IPelna*> sheets(const std::vector<std::string>& stems)
    {
        std::vector<IPelna*> made;
        IPelna* site = newFolder(36867);
        if (!site) {
            ADD_FAILURE() << "no site folder";
            return made;
        }
        for (const std::string& stem : stems)
            made.push_back(fullSheet(site, stem));
        settleNames(made);
        return made;
    }

    // Each sheet's name item and store folder, and its photos' name items, after their delivery
    // names, which its exchange file and its relations have changed since they were registered
    // (undo would otherwise bring back the up-to-date names in place of the ones compared).
    void settleNames(const std::vector<IPelna*>& sheets)
    {
        for (IPelna* sheet : sheets)
            if (sheet) {
                recordOf(sheet).setData(vanto::DesignCommonFunction::getXMLSpecialElement(sheet, 1110), sheet->getImageName());
                // Its photos' name items too, which a photo registered again by undo takes.
                PelnaRelate::RelateList photos;
                dynamic_cast<PelnaRelate&>(sheet->getRole(ROLE_RELATE)).getRelateByPelnaID(PHOTO_FILE, photos);
                for (IPelna* photo : photos)
                    recordOf(photo).setData(vanto::DesignCommonFunction::getXMLSpecialElement(photo, 1127), photo->getImageName());
            }
        if (!sheets.empty() && sheets.front())
            rules_soiltest_120::FileRegister::updateDataSheetFile(DATASHEET_FILE, sheets.front()->getID());
    }

    bool move(IPelna* moved, IPelna* before)
    {
        return run(32803, [&](veltro::CommandParameter& bag) {
            bag.setTarget(new unsigned(moved->getID()));
            if (before)
                bag.setParameter("ObjectID", new unsigned(before->getID()), nullptr);
        });
    }

    // Dropped on the folder: it goes last there.
    bool moveInto(IPelna* moved, IPelna* folder)
    {
        return run(32803, [&](veltro::CommandParameter& bag) {
            bag.setTarget(new unsigned(moved->getID()));
            bag.setParameter("ParentObjectID", new unsigned(folder->getID()), nullptr);
        });
    }
};

}  // namespace soiltest120
