/*
 * Builds a project under the DRAWING 3.00 guideline and fills it for the tests. SetUp declares
 * work type 001 in the common information, and fill300 gives each drawing the same value, so a
 * filled drawing agrees with the project. A drawing from registerInto still needs fill300 before
 * its record is complete.
 */
#include "drawing300fixture.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"

using namespace brisco;
using drawingtest::PRODUCT;
using drawingtest::recordOf;

namespace drawing300test {

void Drawing300Fixture::SetUp()
{
    // Assigned ahead of the base SetUp, so that call already works with the 3.00 choice.
    drawingTag = "DEF_2008_5";
    DrawingFixture::SetUp();
    recordOf(first(drawingtest::DRAWING_XML)).setData("対象工種-数値", "001");
}

IPelna* Drawing300Fixture::addSubfolder(const std::string& name)
{
    IPelna* folder = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, SUBFOLDER, 0x1080}, 0);
    folder->getName() = name;
    CoreMain::getHierarchyManager(PRODUCT)->appendChild(folder, first(drawingtest::DRAWING_FOLDER)->getTreeMainRef());
    return folder;
}

IPelna* Drawing300Fixture::registerInto(IPelna* folder, const std::string& name, const std::string& content)
{
    const std::filesystem::path file = root / "source" / name;
    std::ofstream(file, std::ios::binary) << content;
    // The command hands back no drawing. The new one is found as the first that was not there
    // before; a failed command, or one that adds nothing, gives null.
    const std::vector<IPelna*> before = all(drawingtest::DRAWING_FILE);
    auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
    bag->setParameter("Path", new std::string(file.string()), nullptr);
    bag->setTarget(new unsigned(folder->getID()));
    if (!veltro::processCommandWithParameter(24682, bag))
        return nullptr;
    for (IPelna* drawing : all(drawingtest::DRAWING_FILE))
        if (std::find(before.begin(), before.end(), drawing) == before.end())
            return drawing;
    return nullptr;
}

void Drawing300Fixture::fill300(IPelna* drawing, const std::string& type, const std::string& serial,
                                const std::string& subfolder)
{
    fill(drawing, "D", "0", type, serial, "Z");
    PelnaXmlData& record = recordOf(drawing);
    record.setData("対象工種-数値", "001");
    record.setData("格納サブフォルダ", subfolder);
    record.setData("図面ファイル名", drawing->getImageName());
}

}  // namespace drawing300test
