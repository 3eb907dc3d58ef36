// The file questions of the image creater that rule modules build on: the size asked right after a
// file was found comes from that look-up, any other size from the file as it is then. What a
// failed copy leaves of the target. And the working elements taken out of a management file.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/iimagecreater.h"
#include "core/rules/imagefiles.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlelementwalk.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

// The smallest creater that can be instantiated: the overrides answer false or 0, so whatever a
// test observes comes from the base class. The using declarations in the public part let the tests
// call the base's own functions directly.
class PlainCreater : public IImageCreater {
public:
    // There is no rule behind this creater, so only functions that manage without one can be
    // tested through it.
    PlainCreater() : IImageCreater(nullptr) {}
    bool action(std::string&) override { return false; }
    bool createXMLData(XcsXmlDOMDocument*) override { return false; }
    bool setImageData(ImageList&, std::int64_t, std::int64_t&, IMAGE_INFO*) override { return false; }
    unsigned getXMLID() override { return 0; }
    bool remakeXML() override { return false; }
    bool remakeXMLFile(XcsXmlDOMDocument*, IPelna*, unsigned, unsigned) override { return false; }
    unsigned getSchemaType() override { return 0; }
    bool createImageList(std::list<IPelna*>&) override { return false; }
    bool checkMediaSize(ImageList&) override { return false; }
    using IImageCreater::deleteNode;
    using IImageCreater::deleteNodes;
    using IImageCreater::deleteNodesThenElement;
    using IImageCreater::getFileSize;
    using IImageCreater::isFile;
};

// Gives each test a folder of its own and a fresh creater. The fresh creater matters because
// isFile leaves a remembered size behind for getFileSize.
class ImageCreaterFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so it needs a writable string, and the
        // folder's real name is known only after the call.
        std::string pattern = (fs::temp_directory_path() / "pelna-creater-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a failed clean-up cannot turn a
        // passed test into a failed one.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // Writes a file of exactly the given size, replacing an earlier one of that name. Calling it
    // again with another size is how the tests change a file after a look-up.
    fs::path write(const std::string& name, std::size_t size)
    {
        const fs::path path = folder / name;
        // The stream is a temporary and closes at the end of the statement, so the full size is on
        // disk before the path is returned.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(size, 'x');
        return path;
    }

    fs::path folder;
    PlainCreater creater;
    bool ignore = true;
};

TEST_F(ImageCreaterFiles, TheSizeAfterAFoundFileIsItsSize)
{
    const fs::path file = write("a.pdf", 300);
    ASSERT_TRUE(creater.isFile(file.string(), ignore));
    EXPECT_EQ(creater.getFileSize(file.string()), 300);
}

TEST_F(ImageCreaterFiles, ALaterSizeIsReadFromTheFileAsItIsThen)
{
    const fs::path file = write("a.pdf", 300);
    const fs::path other = write("b.pdf", 20);
    struct Case {
        const char* what;
        bool askOtherFirst;
    };
    // Two ways to use up the remembered size: asking for it once, or asking for another file's
    // size. After either of them a.pdf must be measured anew.
    for (const Case& c : {Case{"the size asked twice", false}, Case{"another file's size asked between", true}}) {
        // The previous round left 4000 bytes behind, so the file is set back to 300 before the
        // look-up.
        write("a.pdf", 300);
        ASSERT_TRUE(creater.isFile(file.string(), ignore)) << c.what;
        if (c.askOtherFirst) {
            EXPECT_EQ(creater.getFileSize(other.string()), 20) << c.what;
        } else {
            EXPECT_EQ(creater.getFileSize(file.string()), 300) << c.what;
        }
        // Changes the file without a new isFile. A size still remembered would give 300 below
        // instead of 4000.
        write("a.pdf", 4000);
        EXPECT_EQ(creater.getFileSize(file.string()), 4000) << c.what;
    }
}

TEST_F(ImageCreaterFiles, AFileFoundMissingIsMeasuredWhenItCameBack)
{
    const fs::path file = write("a.pdf", 70);
    ASSERT_TRUE(creater.isFile(file.string(), ignore));
    fs::remove(file);
    // The failed look-up must also drop the 70 remembered from the first one. Otherwise the last
    // line would get 70 for a file of 90 bytes.
    EXPECT_FALSE(creater.isFile(file.string(), ignore));
    write("a.pdf", 90);
    EXPECT_EQ(creater.getFileSize(file.string()), 90);
}

// What a document holds: an element as name(children), a text in quotes.
std::string treeOf(const XcsXmlNode& node)
{
    // Whatever is not an element is written as quoted text and its children are not followed.
    if (node.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        return "\"" + node.getValue() + "\"";
    // For an element getValue gives the name. The document <r><a>1</a></r> thus becomes r(a("1")),
    // and an empty element keeps its brackets, as in a().
    std::string out = node.getValue() + "(";
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        out += treeOf(child);
    return out + ")";
}

// One removal and its result. The order of names counts, since a failing name ends the work: with
// unreg, an invalid name and filepath, unreg is gone and filepath stays. The result "none" means
// that the document element itself was taken out.
struct WorkingElementRemoval {
    const char* what;
    const char* xml;
    std::vector<std::string> names;
    // The expected return value. It is false only for a name that cannot be looked up. A name that
    // is valid but does not occur still gives true.
    bool removed;
    const char* expected;
};

const WorkingElementRemoval kWorkingElementRemovals[] = {
    {"each name wherever it is", "<r><unreg><x/></unreg><a><filepath>1</filepath><b><filepath/></b></a><c>2</c></r>",
     {"unreg", "filepath", "c"}, true, "r(a(b()))"},
    {"a later name inside an earlier one", "<r><unreg><filepath/></unreg><filepath/><a/></r>", {"unreg", "filepath"},
     true, "r(a())"},
    {"an earlier name inside a later one", "<r><filepath><unreg/></filepath><a><unreg/></a></r>",
     {"unreg", "filepath"}, true, "r(a())"},
    {"nested of one name", "<r><a><a><a/></a></a><b><a/></b></r>", {"a"}, true, "r(b())"},
    {"a name twice", "<r><a/><b/></r>", {"a", "a", "b"}, true, "r()"},
    {"the document element after a name", "<r><a/><b/></r>", {"a", "r", "b"}, true, "none"},
    {"the document element first", "<r><a/></r>", {"r", "a"}, true, "none"},
    {"a name not there", "<r><a>1</a></r>", {"z"}, true, "r(a(\"1\"))"},
    {"no name", "<r><a/></r>", {}, true, "r(a())"},
    {"the working elements of photos", "<photodata><写真情報><filepath>/p/1.jpg</filepath><参考図filepath>/d/1.jpg"
     "</参考図filepath><写真ファイル名>P0000001.JPG</写真ファイル名></写真情報><unreg><参考図>x</参考図></unreg></photodata>",
     {"unreg", "filepath", "参考図filepath"}, true, "photodata(写真情報(写真ファイル名(\"P0000001.JPG\")))"},
    // A name the document cannot look up fails where the searches one after another fail.
    {"a name that is no text", "<r><unreg/><filepath/><a/></r>", {"unreg", "\xff", "filepath"}, false,
     "r(filepath()a())"},
    {"a name holding a NUL", "<r><unreg/><filepath/></r>", {"unreg", std::string("a\0b", 3), "filepath"}, false,
     "r(filepath())"},
    {"the first name no text", "<r><unreg/></r>", {"\xfe", "unreg"}, false, "r(unreg())"},
};

// Runs the same comparison for each row of the table, with the folder and creater of the base
// fixture.
class WorkingElements : public ImageCreaterFiles, public ::testing::WithParamInterface<WorkingElementRemoval> {
protected:
    std::unique_ptr<XcsXmlDOMDocument> load(const char* xml)
    {
        // Each call overwrites the same file, which is fine because every document is loaded
        // completely before the next call.
        const fs::path file = folder / "in.xml";
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" << xml;
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(document->load(file.string(), false));
        return document;
    }
    static std::string treeOf(XcsXmlDOMDocument& document)
    {
        const XcsXmlNode top = document.getDocument().getDocumentElement();
        // The leading colons are needed: inside the class the static member hides the free
        // function of the same name.
        return top.isNull() ? "none" : ::treeOf(top);
    }
    // Where each element of the document as loaded hangs afterwards, taken out or not: the
    // removals themselves, not only what the document shows.
    static std::vector<std::string> parents(const XcsXmlElementTable& elements)
    {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // The table was filled before the removals and still reaches elements that no longer
            // hang in the document.
            const XcsXmlNode parent = elements.node(i).getParentNode();
            // A dash stands for an element without a parent. The number from the table tells apart
            // parents of the same name, as in the rows with nested a elements.
            out.push_back(parent.isNull() ? "-" : parent.getNodeType() == XcsXmlNode::ELEMENT_NODE
                                                      ? parent.getValue() + std::to_string(elements.parent(i))
                                                      : "document");
        }
        return out;
    }
};

// One walk for all the names, and the walk that also serves the empty elements, leave the
// document, and every element taken out, as deleteNode of each name in turn does; the first name
// that fails stops each at the same place.
TEST_P(WorkingElements, TakenOutAsNameAfterName)
{
    const WorkingElementRemoval& c = GetParam();
    // Each way of removing changes its document, so each one gets its own copy of the same source.
    std::unique_ptr<XcsXmlDOMDocument> walked = load(c.xml);
    std::unique_ptr<XcsXmlDOMDocument> searched = load(c.xml);
    std::unique_ptr<XcsXmlDOMDocument> tabled = load(c.xml);
    // The tables have to be built before anything is removed, or the elements taken out would be
    // missing from the comparison.
    const XcsXmlElementTable walkedElements(walked->getDocument().getDocumentElement());
    const XcsXmlElementTable searchedElements(searched->getDocument().getDocumentElement());
    const XcsXmlElementTable tabledElements(tabled->getDocument().getDocumentElement());

    EXPECT_EQ(creater.deleteNodes(walked.get(), c.names), c.removed);
    // A type without a schema: the empty elements stay, as deleteElement leaves them.
    EXPECT_EQ(creater.deleteNodesThenElement(tabled.get(), c.names, 0), c.removed);
    bool removed = true;
    // The reference for the two walks: one search per name, stopping at the first that fails, so
    // the names after it are never tried.
    for (const std::string& name : c.names) {
        if (!creater.deleteNode(searched.get(), name)) {
            removed = false;
            break;
        }
    }
    EXPECT_EQ(removed, c.removed);
    EXPECT_EQ(treeOf(*walked), c.expected);
    // The reference is held against the expected tree too, so three equal but wrong results cannot
    // pass.
    EXPECT_EQ(treeOf(*searched), c.expected);
    EXPECT_EQ(treeOf(*tabled), c.expected);
    // The trees show only what is left in the document. Whether a filepath inside a removed unreg
    // still hangs under it can be seen only here.
    EXPECT_EQ(parents(walkedElements), parents(searchedElements));
    EXPECT_EQ(parents(tabledElements), parents(searchedElements));
}

INSTANTIATE_TEST_SUITE_P(Documents, WorkingElements, ::testing::ValuesIn(kWorkingElementRemovals),
                         [](const ::testing::TestParamInfo<WorkingElementRemoval>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so "a
                             // name twice" becomes a_name_twice. Two rows whose texts become equal
                             // this way would clash.
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(ImageCreaterFiles, NoWorkingElementsOfADocumentWithoutOne)
{
    std::unique_ptr<XcsXmlDOMDocument> empty(XmlDocumentFactory::createDocument());
    // Without a document element there is nothing to search, so even the name that fails in a
    // loaded document gives true.
    EXPECT_TRUE(creater.deleteNodes(empty.get(), {"unreg", "\xff"}));
    EXPECT_TRUE(creater.deleteNode(empty.get(), "\xff"));
}

}  // namespace

// An earlier image's read-only file is made writable only for a copy that replaces it: a copy that
// fails for its source leaves the user's file as it was.
TEST_F(ImageCreaterFiles, ACopyThatFailsLeavesAReadOnlyTargetAsItWas)
{
    const fs::path target = write("REPORT01.PDF", 7);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(target, readOnly);
    EXPECT_FALSE(imagefiles::fileCopy((folder / "missing.pdf").string(), target.string()));
    // Making the target writable before checking the source would show up here, although the
    // content is still the old one.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, readOnly);
    EXPECT_EQ(fs::file_size(target), 7u);

    const fs::path source = write("report.pdf", 30);
    // The same read-only target is now replaced. This shows that the failure above came from the
    // missing source and not from the permissions.
    EXPECT_TRUE(imagefiles::fileCopy(source.string(), target.string()));
    EXPECT_EQ(fs::file_size(target), 30u);
    EXPECT_NE(fs::status(target).permissions() & fs::perms::owner_write, fs::perms::none);
}
