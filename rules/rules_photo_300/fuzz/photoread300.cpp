// A PHOTO.XML of PHOTO 3.00 or 3.10 read into a project of that edition: copied with its DTD into
// the read folder, validated, the paths of its photos and reference drawings added and the whole
// read by the section reader, which registers and relates the files beside it. The first byte of
// the input picks the edition, the rest is PHOTO.XML beside a PIC and a DRA folder with the files
// the seeds name. What the input changed is put back afterwards.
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
#include "fuzz/fuzzreached.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

struct Edition {
    const char* tag;
    const char* dtd;
    const char* folder;
};

const Edition EDITIONS[] = {{"DEF_2008_5", "PHOTO03.DTD", "V300"}, {"DEF_2010_9", "PHOTO05.DTD", "V310"}};

TreeNode* firstOfType(unsigned pelnaId)
{
    TreeNode* top = CoreMain::getHierarchyManager(FuzzHome::PRODUCT)->getRoot();
    if (!top || top->getReference()->getType().pelnaID == pelnaId)
        return top;
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator walk(top, true, &filter);
    return walk.getNext();
}

// The tree of a new project of INDEX 3.00 and the photo edition.
bool newProject(const Edition& edition)
{
    PelnaTypeMasterInitializer initializer(FuzzHome::PRODUCT);
    const std::vector<SpecDefItem> guidelines = {{0, "DEFAULT"}, {1001, "DEF_2008_5"}, {4000, edition.tag}};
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
    const Edition& edition = EDITIONS[data[0] % std::size(EDITIONS)];
    const fs::path folder = home.files() / "DISK01" / "PHOTO";
    const fs::path schema = fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/PHOTO" / edition.folder / edition.dtd;
    FuzzFolder::copy(schema.string(), (folder / edition.dtd).string());
    const auto* content = reinterpret_cast<const uint8_t*>("\xff\xd8\xff\xd9");
    for (const char* file : {"PIC/P0000001.JPG", "PIC/P0000002.JPG", "PIC/P0000003.JPG", "PIC/P0000004.JPG",
                             "DRA/D0000001.JPG"})
        FuzzFolder::writeFile((folder / file).string(), content, 4);
    FuzzFolder::writeFile((folder / "PHOTO.XML").string(), data + 1, size - 1);

    pelna::ScriptedMessageBox boxes;
    try {
        if (newProject(edition)) {
            fuzzReaderRan();
            READIMAGE_INFO info;
            info.files = {{4000, (folder / "PHOTO.XML").string()}};
            info.flag = true;
            ImageOperator(FuzzHome::PRODUCT).readPartImage(4000, &info, edition.tag);
        }
    } catch (const PelnaCoreException&) {
        // A file that cannot be read says why; the project stays as it was.
    }
    home.reset();
    return 0;
}
