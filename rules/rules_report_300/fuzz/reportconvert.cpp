// A REPORT.XML of an older guideline read into a project of INDEX 3.00 and REPORT 3.00: cut into
// sections by the module of its version, converted, put together and read by the 3.00 module.
// The first byte of the input picks the version (1.00 or 2.00), the rest is REPORT.XML beside the
// report and original files of the shipped example. What the input changed is put back afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <vector>

#include "core/fuzz/fuzzhome.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/specdefitem.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "platform/win/scriptedmessagebox.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

struct Older {
    const char* tag;
    const char* dtd;
    const char* folder;
};

const Older OLDER[] = {{"DEF_2001_8", "REP01.DTD", "V100"}, {"DEF_2004_6", "REP03.DTD", "V200"}};

TreeNode* firstOfType(unsigned pelnaId)
{
    TreeNode* top = CoreMain::getHierarchyManager(FuzzHome::PRODUCT)->getRoot();
    if (!top || top->getReference()->getType().pelnaID == pelnaId)
        return top;
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator walk(top, true, &filter);
    return walk.getNext();
}

// The tree of a new project of the 3.00 editions: every type the object-type master creates.
bool newProject()
{
    PelnaTypeMasterInitializer initializer(FuzzHome::PRODUCT);
    const std::vector<SpecDefItem> guidelines = {{0, "DEFAULT"}, {1001, "DEF_2008_5"}, {2000, "DEF_2008_5"}};
    if (!initializer.initData(guidelines) || !initializer.makePelnaTypeMaster())
        return false;
    PelnaTypeMasterOperator types(
        CoreMain::getCommonMasterManager(FuzzHome::PRODUCT)->getMaster({FuzzHome::PRODUCT, MT_PELNATYPE}), false);
    if (!types.initData())
        return false;
    auto* objects = CoreMain::getObjectManager(FuzzHome::PRODUCT);
    auto* hierarchy = CoreMain::getHierarchyManager(FuzzHome::PRODUCT);
    for (unsigned i = 1; i <= types.getCount(); ++i) {
        const unsigned id = types.indexOf(i).getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
        if (types.getCreateType(id) != 1)
            continue;
        TreeNode* parent = id == 0 ? nullptr : firstOfType(types.getParentID(id));
        if (id != 0 && !parent)
            return false;
        IPelna* object = objects->create({FuzzHome::PRODUCT, id, types.getRoleType(id)}, 0);
        if (!object)
            return false;
        hierarchy->appendChild(object, parent);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::instance();
    const Older& older = OLDER[data[0] % std::size(OLDER)];
    const fs::path folder = home.files() / "DISK01" / "REPORT";
    const fs::path schema = fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/REPORT" / older.folder / older.dtd;
    FuzzFolder::copy(schema.string(), (folder / older.dtd).string());
    const auto* content = reinterpret_cast<const uint8_t*>("content");
    for (const char* file : {"REPORT01.PDF", "REPORT02.PDF", "ORG/REP01_01.DOC"})
        FuzzFolder::writeFile((folder / file).string(), content, 7);
    FuzzFolder::writeFile((folder / "REPORT.XML").string(), data + 1, size - 1);

    pelna::ScriptedMessageBox boxes;
    try {
        if (newProject()) {
            READIMAGE_INFO info;
            info.files = {{2000, (folder / "REPORT.XML").string()}};
            info.flag = true;
            ImageOperator(FuzzHome::PRODUCT).readPartImage(2000, &info, older.tag);
        }
    } catch (const PelnaCoreException&) {
        // A file that cannot be read says why; the project stays as it was.
    }
    home.reset();
    return 0;
}
