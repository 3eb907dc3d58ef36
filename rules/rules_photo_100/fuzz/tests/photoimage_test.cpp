// The photo image target's read, on the fuzz home: a good medium is read through to the end
// (photos, drawing and their relation registered, no folder of the guideline taken for a user
// folder), and the hostile seeds end in a message or register nothing outside the medium.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/fuzz/fuzzhome.h"
#include "framework/fuzz/readproject.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "fuzz/fuzzfolder.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_photo_100/fuzz/photomedium.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

constexpr unsigned PHOTO_FILE = 4004;
constexpr unsigned DRAWING_FILE = 4006;

struct Read {
    bool read = false;
    std::string message;  // what the exception said, when the read ended in one
    std::vector<std::string> photos;
    std::vector<std::string> drawings;
    // Drawings found below a photo: its relations.
    std::vector<std::string> related;
    std::vector<std::string> userFolders;
    std::vector<std::string> files;  // every registered file's path
};

// Reads the photo 1.00 medium with PHOTO.XML replaced by `photoXml` (the shipped one when empty),
// as the target does, and lists what the project holds afterwards.
Read readMedium(const std::string& photoXml)
{
    FuzzHome& home = FuzzHome::instance();
    const fs::path medium = photomedium::lay(home.files(), photomedium::V100);
    if (!photoXml.empty()) {
        fs::permissions(medium / "PHOTO/PHOTO.XML", fs::perms::owner_write, fs::perm_options::add);
        FuzzFolder::writeFile((medium / "PHOTO/PHOTO.XML").string(), reinterpret_cast<const uint8_t*>(photoXml.data()),
                              photoXml.size());
    }
    Read result;
    pelna::ScriptedMessageBox boxes;
    try {
        ReadProject read;
        ImageReadDataCreater preparation(FuzzHome::PRODUCT);
        preparation.setDiskNum(1);
        EXPECT_TRUE(read.prepare(preparation, (medium / "INDEX_D.XML").string()));
        result.read = ImageOperator(FuzzHome::PRODUCT)
                          .readAllImage(medium.string(), preparation.getTemporaryPath(), preparation.getReadFiles(), 1, 1);
    } catch (const PelnaCoreException& e) {
        result.message = e.what();
    }
    NodeIterator walk(CoreMain::getHierarchyManager(FuzzHome::PRODUCT)->getRoot(), true, nullptr);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        const unsigned type = object->getType().pelnaID;
        const unsigned parentType = node->getParentNode() && node->getParentNode()->getReference()
                                        ? node->getParentNode()->getReference()->getType().pelnaID
                                        : 0;
        if (object->hasRole(ROLE_USERFOLDER))
            result.userFolders.push_back(object->getName());
        if (object->hasRole(ROLE_REALFILE))
            result.files.push_back(dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath());
        if (type == PHOTO_FILE)
            result.photos.push_back(object->getName());
        else if (type == DRAWING_FILE && parentType == PHOTO_FILE)
            result.related.push_back(object->getName());
        else if (type == DRAWING_FILE)
            result.drawings.push_back(object->getName());
    }
    home.reset();
    return result;
}

std::string seed(const char* name)
{
    const fs::path file = fs::path(PELNA_SOURCE_DIR) / "rules/rules_photo_100/fuzz/corpus/photoimage" / name;
    const std::string bytes = FuzzFolder::readFile(file.string());
    // The first byte picks PHOTO.XML.
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0] % 3, 0) << name;
    return bytes.substr(1);
}

// One case: the fuzz home starts the core once for the process, and the core ends with each case.
TEST(PhotoImageRead, aGoodMediumIsReadToTheEndAHostileOneEndsInAMessage)
{
    for (const char* name : {"example.bin", ""}) {
        SCOPED_TRACE(*name ? name : "shipped PHOTO.XML");
        const Read read = readMedium(*name ? seed(name) : std::string());
        EXPECT_TRUE(read.read);
        EXPECT_EQ(read.message, "");
        EXPECT_EQ(read.userFolders, std::vector<std::string>{});
        EXPECT_EQ(read.photos, (std::vector<std::string>{"P0000001.JPG", "P0000002.JPG"}));
        EXPECT_EQ(read.drawings, std::vector<std::string>{"D0000001.JPG"});
        EXPECT_EQ(read.related, std::vector<std::string>{"D0000001.JPG"});
    }
    {
        SCOPED_TRACE("truncated.bin");
        const Read read = readMedium(seed("truncated.bin"));
        EXPECT_FALSE(read.read);
        EXPECT_NE(read.message.find("PHOTO.XML"), std::string::npos) << read.message;
        EXPECT_EQ(read.photos, std::vector<std::string>{});
    }
    // A name leading out of its folder registers nothing; the rest of the medium is read.
    const fs::path medium = FuzzHome::instance().files() / "DISK01";
    for (const char* name : {"escape.bin", "drawing-escape.bin"}) {
        SCOPED_TRACE(name);
        const Read read = readMedium(seed(name));
        EXPECT_TRUE(read.read);
        EXPECT_EQ(read.userFolders, std::vector<std::string>{});
        for (const std::string& file : read.files)
            EXPECT_EQ(fs::path(file).lexically_normal().string().rfind(medium.string() + "/", 0), 0u) << file;
        const bool photoEscapes = std::string(name) == "escape.bin";
        EXPECT_EQ(read.photos, photoEscapes ? std::vector<std::string>{"P0000001.JPG"}
                                            : (std::vector<std::string>{"P0000001.JPG", "P0000002.JPG"}));
        EXPECT_EQ(read.related, photoEscapes ? std::vector<std::string>{"D0000001.JPG"} : std::vector<std::string>{});
    }
}

}  // namespace
