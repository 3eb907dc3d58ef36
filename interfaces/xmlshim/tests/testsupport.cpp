/*
 * Supports the xmlshim tests with scratch folders, whole-file byte access, CP932 conversion and
 * text dumps of Xerces trees. Before the tests run, a global environment points the XDG data and
 * config directories into a temporary folder, which goes when the environment is torn down. A
 * Shift_JIS document for a test comes from loadShiftJis, which converts UTF-8 text, writes the
 * bytes into the caller's folder and loads them into a new holder. The dumps are plain UTF-16
 * strings, so two trees can be compared by comparing text.
 */
#include "testsupport.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iconv.h>
#include <functional>
#include <map>
#include <sstream>
#include <vector>
#include <stdexcept>

#include <gtest/gtest.h>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/dom/DOMLSSerializer.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/dom/DOMNodeList.hpp>
#include <xercesc/util/XMLString.hpp>

namespace xmlshimtest {

namespace {

// Converts in a single iconv call, so the output buffer has to be large enough from the start.
std::string convert(const std::string& text, const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv_open failed");
    // Four bytes for each input byte and 16 to spare: 3 bytes of input get 28, an empty text gets
    // 16.
    std::string out(text.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    // Closed before the result is tested, so that the throw below leaves no descriptor open.
    iconv_close(cd);
    if (result == static_cast<size_t>(-1))
        throw std::runtime_error("text has no form in the target encoding");
    // iconv counts outLeft down as it writes; the difference is the number of bytes produced.
    out.resize(out.size() - outLeft);
    return out;
}

// Tests never touch the real home.
class IsolatedHome : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_home = std::make_unique<TempDir>();
        // The final 1 overwrites a value the environment already has. The two folders are only
        // named here, not created.
        setenv("XDG_DATA_HOME", m_home->file("data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", m_home->file("config").c_str(), 1);
    }
    void TearDown() override { m_home.reset(); }

private:
    std::unique_ptr<TempDir> m_home;
};

// GoogleTest takes ownership of the environment, hence the bare new. The initialiser does the
// registration before main runs; the variable is there only to trigger it.
[[maybe_unused]] ::testing::Environment* const isolatedHome =
    ::testing::AddGlobalTestEnvironment(new IsolatedHome);

} // namespace

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "xmlshim-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and the pattern holds
    // the real name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    // With an error_code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

std::string readBytes(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string toCp932(const std::string& utf8)
{
    return convert(utf8, "CP932", "UTF-8");
}

std::string fromCp932(const std::string& cp932)
{
    return convert(cp932, "UTF-8", "CP932");
}

std::u16string xercesText(const XMLCh* value)
{
    return value ? std::u16string(reinterpret_cast<const char16_t*>(value)) : u"(none)";
}

// Every link of every node of the subtree, the nodes named by their place in
// document order: what the siblings, the parent and the node list answer.
std::u16string nodeLinks(const xercesc::DOMNode* top)
{
    std::map<const xercesc::DOMNode*, int> index;
    std::vector<const xercesc::DOMNode*> order;
    std::function<void(const xercesc::DOMNode*)> number = [&](const xercesc::DOMNode* node) {
        // Numbered before its children, so top is 0 and prints as A.
        index.emplace(node, static_cast<int>(order.size()));
        order.push_back(node);
        for (const xercesc::DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling())
            number(child);
    };
    number(top);
    auto at = [&](const xercesc::DOMNode* node) -> std::u16string {
        if (!node)
            return u"none";
        // A link that leads out of the subtree, such as the parent of top, is told apart from a
        // missing one.
        const auto found = index.find(node);
        return found == index.end() ? u"outside" : std::u16string(1, static_cast<char16_t>(u'A' + found->second));
    };
    std::u16string out;
    for (const xercesc::DOMNode* node : order) {
        // An element a with one text child, itself the root of its document, gives "A:1 a=(none)
        // up outside prev none next none first B last B list B past none has".
        out += at(node) + u":" + static_cast<char16_t>(u'0' + node->getNodeType()) + u" " +
               xercesText(node->getNodeName()) + u"=" + xercesText(node->getNodeValue()) + u" up " +
               at(node->getParentNode()) + u" prev " +
               at(node->getPreviousSibling()) + u" next " + at(node->getNextSibling()) + u" first " +
               at(node->getFirstChild()) + u" last " + at(node->getLastChild()) + u" list";
        const xercesc::DOMNodeList* children = node->getChildNodes();
        for (XMLSize_t i = 0; i < children->getLength(); ++i)
            out += u" " + at(children->item(i));
        out += u" past " + at(children->item(children->getLength()));
        out += node->hasChildNodes() ? u" has\n" : u"\n";
    }
    return out;
}

std::string dataFile(const std::string& name)
{
    return std::string(PELNA_SOURCE_DIR) + "/interfaces/xmlshim/tests/data/" + name;
}

std::u16string serialized(const xercesc::DOMNode* node)
{
    static const XMLCh ls[] = u"LS";
    xercesc::DOMLSSerializer* serializer =
        xercesc::DOMImplementationRegistry::getDOMImplementation(ls)->createLSSerializer();
    // The string belongs to the caller: it is copied, then released, and so is the serializer.
    XMLCh* written = serializer->writeToString(node);
    std::u16string out = xercesText(written);
    xercesc::XMLString::release(&written);
    serializer->release();
    return out;
}

Holder loadShiftJis(const TempDir& dir, const std::string& name, const std::string& utf8Text)
{
    writeBytes(dir.file(name), toCp932(utf8Text));
    Holder holder = newHolder();
    std::vector<XcsXmlError> errors;
    bool loaded = holder->load(dir.file(name), errors, false);
    // EXPECT_TRUE records the failure and goes on, so the holder is returned after a failed load
    // too.
    EXPECT_TRUE(loaded) << (errors.empty() ? std::string() : errors.front().message);
    return holder;
}

} // namespace xmlshimtest
