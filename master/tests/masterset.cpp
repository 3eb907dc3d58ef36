/*
 * Reads the master XML files of the source tree for the tests, with helpers around Xerces, iconv
 * and xmllint. XmlFile parses one file and owns its DOM, and children(), param() and their kin
 * take UTF-8 text out of the elements. On top of them, schemaVersions(), schemaList() and specs()
 * copy what they need into plain structures, so the parsers can go once the reading is done.
 * schemaVersions() and specs() keep their results for the life of the process.
 */
#include "masterset.h"

#include <cstdlib>
#include <stdexcept>

#include <iconv.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

using namespace xercesc;

namespace mastertest {

namespace {

// Xerces must be initialized before any parsing or transcoding, so XmlFile calls this first. The
// local static makes Initialize() run once, even when several threads arrive together.
void ensureXerces()
{
    static const bool ready = [] {
        XMLPlatformUtils::Initialize();
        return true;
    }();
    (void)ready;
}

// Holds UTF-8 text as a Xerces string for the length of a scope. adopt() hands the buffer over to
// this object, which has to release it; copying is deleted because two copies would release the
// same buffer.
class Utf16 {
public:
    explicit Utf16(const std::string& text)
        : m_text(TranscodeFromStr(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "UTF-8").adopt())
    {
    }
    ~Utf16() { XMLString::release(&m_text); }
    Utf16(const Utf16&) = delete;
    Utf16& operator=(const Utf16&) = delete;
    const XMLCh* get() const { return m_text; }

private:
    XMLCh* m_text;
};

// Parse errors become exceptions that name the file.
class ThrowingErrors : public HandlerBase {
public:
    explicit ThrowingErrors(std::string file) : m_file(std::move(file)) {}
    // Recoverable errors end the parse just as fatal ones do. Warnings keep the HandlerBase
    // default, which ignores them.
    void error(const SAXParseException& e) override { fail(e); }
    void fatalError(const SAXParseException& e) override { fail(e); }

private:
    [[noreturn]] void fail(const SAXParseException& e)
    {
        throw std::runtime_error(m_file + ":" + std::to_string(e.getLineNumber()) + ": " + utf8(e.getMessage()));
    }
    std::string m_file;
};

// Text without leading digits gives 0, so a missing element reads as 0; "12abc" gives 12.
unsigned number(const std::string& text)
{
    return static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
}

}  // namespace

fs::path masterRoot() { return fs::path(PELNA_SOURCE_DIR) / "master"; }
fs::path productSet() { return masterRoot() / "1009"; }
fs::path schemaFolder() { return productSet() / "schema"; }

// Runs xmllint, found through PATH, and answers its exit code, or -1 when it did not exit
// normally. Throws when the pipe or the start fails; a nonzero exit code is left to the caller.
int xmllint(const std::vector<std::string>& args, std::string* output)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    // Spawned, not forked: the tests run it hundreds of times, and a fork copies the page
    // tables of the sanitizer's large shadow mappings each time.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams go into the one pipe, so the output holds error messages and results together.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    // The child writes through the duplicated descriptors and reads nothing from the pipe, so it
    // needs neither original end.
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<char*> argv;
    std::string program = "xmllint";
    argv.push_back(program.data());
    // The argument array needs writable char pointers, so it points into these copies. They must
    // not be changed or resized before the spawn, or the pointers would dangle.
    std::vector<std::string> copies(args);
    for (auto& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp() returns the error number itself, so 0 means that it started.
    const int spawned = posix_spawnp(&pid, "xmllint", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        throw std::runtime_error("xmllint did not start");
    }
    // While the parent holds a write end, read() never reports the end of the data, and the loop
    // below would hang after the child exits.
    close(pipeFds[1]);
    std::string collected;
    char buffer[4096];
    ssize_t n;
    // The pipe is emptied before waitpid(): a child with more output than the pipe can hold would
    // block in its write while the parent waited for it.
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        collected.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (output)
        *output = collected;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string convert(const char* from, const char* to, const std::string& text)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("no conversion from ") + from + " to " + to);
    // Reserves room for growth and for a byte order mark: a 3-byte text gets 3 * 4 + 4 = 16 bytes.
    std::string out(text.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // The one iconv() call has to take the whole text, so an invalid or cut-off sequence ends up
    // here as well as a character that the target lacks. The descriptor is already closed by then.
    if (done == static_cast<size_t>(-1))
        throw std::runtime_error(std::string("text not convertible to ") + to);
    // outLeft counts the unused tail: with 16 bytes reserved and 10 left, the result is cut to 6.
    out.resize(out.size() - outLeft);
    return out;
}

std::string utf8(const XMLCh* text)
{
    if (!text)
        return {};
    TranscodeToStr out(text, "UTF-8");
    // Uses the length from the transcoder, so no terminator has to be searched for.
    return std::string(reinterpret_cast<const char*>(out.str()), out.length());
}

XmlFile::XmlFile(const fs::path& path)
{
    ensureXerces();
    m_parser = std::make_unique<XercesDOMParser>();
    // Masters carry no DOCTYPE; management files are validated with xmllint.
    m_parser->setValidationScheme(XercesDOMParser::Val_Never);
    m_parser->setLoadExternalDTD(false);
    m_parser->setIncludeIgnorableWhitespace(false);
    ThrowingErrors errors(path.string());
    m_parser->setErrorHandler(&errors);
    Utf16 file(path.string());
    m_parser->parse(LocalFileInputSource(file.get()));
    // The handler is a local object, while the parser lives on and would otherwise keep a pointer
    // to it.
    m_parser->setErrorHandler(nullptr);
    if (!m_parser->getDocument() || !m_parser->getDocument()->getDocumentElement())
        throw std::runtime_error(path.string() + ": no document element");
}

XmlFile::~XmlFile() = default;

// The element belongs to the parser's document, so it and every element reached from it are valid
// only while this XmlFile lives.
DOMElement* XmlFile::root() const { return m_parser->getDocument()->getDocumentElement(); }

// Collects direct child elements in document order, passing over text and comments. An empty tag
// takes them all.
std::vector<DOMElement*> children(const DOMElement* parent, const std::string& tag)
{
    std::vector<DOMElement*> out;
    for (DOMElement* e = parent->getFirstElementChild(); e; e = e->getNextElementSibling())
        if (tag.empty() || name(e) == tag)
            out.push_back(e);
    return out;
}

// Searches at every depth below parent, unlike children(), and leaves out parent itself. The list
// holds only elements, which makes the cast valid.
std::vector<DOMElement*> descendants(const DOMElement* parent, const std::string& tag)
{
    std::vector<DOMElement*> out;
    Utf16 t(tag);
    DOMNodeList* list = parent->getElementsByTagName(t.get());
    for (XMLSize_t i = 0; i < list->getLength(); ++i)
        out.push_back(static_cast<DOMElement*>(list->item(i)));
    return out;
}

std::string name(const DOMElement* element) { return utf8(element->getTagName()); }

// Includes the text of nested elements: an element that holds "1" and then a child with "2" gives
// "12".
std::string text(const DOMElement* element) { return utf8(element->getTextContent()); }

// An absent attribute gives an empty string, the same as an empty one.
std::string attribute(const DOMElement* element, const std::string& attr)
{
    Utf16 a(attr);
    return utf8(element->getAttribute(a.get()));
}

// Takes the first direct child of that name and ignores further ones. A missing child and an empty
// one both give "".
std::string param(const DOMElement* record, const std::string& tag)
{
    const auto found = children(record, tag);
    return found.empty() ? std::string() : text(found.front());
}

// Keeps the empty entries, so the result has one text per matching child.
std::vector<std::string> params(const DOMElement* record, const std::string& tag)
{
    std::vector<std::string> out;
    for (const DOMElement* e : children(record, tag))
        out.push_back(text(e));
    return out;
}

// The pointers lead into rows, so they hold only while this object stays in place and its rows are
// not changed.
std::vector<const SchemaRow*> SchemaVersion::section(unsigned id) const
{
    std::vector<const SchemaRow*> out;
    for (const SchemaRow& r : rows)
        if (r.section == id)
            out.push_back(&r);
    return out;
}

namespace {

std::vector<SchemaVersion> readSchemaVersions(const std::string& schema)
{
    std::vector<SchemaVersion> out;
    // The iteration order of a directory is unspecified, so callers must not rely on the order of
    // the versions. A missing schema folder throws.
    for (const auto& entry : fs::directory_iterator(schemaFolder() / schema)) {
        if (!entry.is_directory() || !fs::exists(entry.path() / "SCHEMAMST.XML"))
            continue;
        XmlFile file(entry.path() / "SCHEMAMST.XML");
        SchemaVersion v;
        v.schema = schema;
        v.folder = entry.path().filename().string();
        v.path = entry.path();
        // Every key gets an entry, empty when the element is missing, so findVersion() can call
        // at("VERSION") without an exception.
        for (const char* key : {"DATE", "COMMENT", "VERSIONDATA", "VERSION", "NAME", "XMLNAME", "XSLNAME", "PREVIEWXSLNAME"})
            v.header[key] = param(file.root(), key);
        for (const DOMElement* e : children(file.root(), "項目")) {
            SchemaRow r;
            r.name = param(e, "項目名");
            r.parent = param(e, "親項目名");
            // Just the value 1 sets the flag; a missing element reads as 0 and gives false.
            r.attribute = number(param(e, "属性")) == 1;
            r.dataType = static_cast<int>(number(param(e, "データ型")));
            r.required = static_cast<int>(number(param(e, "入力必須")));
            r.appearance = static_cast<int>(number(param(e, "出現回数")));
            r.itemType = static_cast<int>(number(param(e, "基準項目")));
            r.inputForm = static_cast<int>(number(param(e, "入力方式")));
            r.length = static_cast<int>(number(param(e, "データ長")));
            r.inputType = static_cast<int>(number(param(e, "表現")));
            r.section = number(param(e, "セクション"));
            // An empty entry is dropped because number() would turn it into a 0 that looks like a
            // real value.
            for (const std::string& s : params(e, "スペシャル"))
                if (!s.empty())
                    r.specials.push_back(number(s));
            r.defaultValue = param(e, "デフォルト値");
            v.rows.push_back(r);
        }
        out.push_back(std::move(v));
    }
    return out;
}

}  // namespace

const std::vector<SchemaVersion>& schemaVersions(const std::string& schema)
{
    // Read once for the process: the cases only read the source tree's masters.
    static std::map<std::string, std::vector<SchemaVersion>> read;
    // Map entries stay in place when others are added, so references handed out earlier remain
    // valid. If reading throws, nothing is stored and the next call tries again.
    auto found = read.find(schema);
    if (found == read.end())
        found = read.emplace(schema, readSchemaVersions(schema)).first;
    return found->second;
}

// Compares the version as text, so "1.0" does not match "1.00". The result points into versions,
// and is null when none matches.
const SchemaVersion* findVersion(const std::vector<SchemaVersion>& versions, const std::string& version)
{
    for (const SchemaVersion& v : versions)
        if (v.header.at("VERSION") == version)
            return &v;
    return nullptr;
}

std::map<unsigned, std::string> schemaList()
{
    XmlFile file(schemaFolder() / "SCHEMAVER.XML");
    std::map<unsigned, std::string> out;
    // Folders are found at any depth. When an id occurs twice, the later name replaces the earlier
    // one.
    for (const DOMElement* folder : descendants(file.root(), "folder"))
        out[number(param(folder, "id"))] = param(folder, "name");
    return out;
}

// Answers the first element with that tag, or null; the pointer is valid while elements is not
// changed.
const SpecElement* Spec::element(const std::string& tag) const
{
    for (const SpecElement& e : elements)
        if (e.tag == tag)
            return &e;
    return nullptr;
}

namespace {

// Joins two levels of files: each 管理フォルダ entry in SPECDEF.XML names a structure folder, whose
// STRUCT.XML supplies the elements. A file that is missing or cannot be parsed throws and ends the
// whole read.
std::vector<Spec> readSpecs()
{
    XmlFile specdef(schemaFolder() / "SPECDEF.XML");
    std::vector<Spec> out;
    for (const DOMElement* entry : children(specdef.root(), "管理フォルダ")) {
        Spec spec;
        spec.id = number(param(entry, "pelnaID"));
        spec.structure = param(entry, "構造スキーマ");
        XmlFile structure(schemaFolder() / spec.structure / "STRUCT.XML");
        const auto elements = children(structure.root());
        if (!elements.empty())
            spec.firstChild = name(elements.front());
        // Starts at 1 because the first child is kept by name only, in firstChild. With three
        // children, the second and third become SpecElements.
        for (size_t i = 1; i < elements.size(); ++i) {
            SpecElement e;
            e.tag = name(elements[i]);
            e.name = attribute(elements[i], "name");
            e.lib = attribute(elements[i], "lib");
            e.target = attribute(elements[i], "target");
            // The children of all dependency blocks go into one flat list of id and defname pairs.
            // In the inner loop, spec is a DOM element and hides the Spec being filled.
            for (const DOMElement* dependency : children(elements[i], "dependency"))
                for (const DOMElement* spec : children(dependency))
                    e.dependencies.emplace_back(number(attribute(spec, "id")), attribute(spec, "defname"));
            for (const DOMElement* o : children(elements[i], "pelna_object")) {
                TypeEntry t;
                t.id = number(param(o, "pelnaID"));
                t.role = number(param(o, "roletype"));
                t.create = number(param(o, "createtype"));
                t.parent = number(param(o, "parentID"));
                t.typeName = param(o, "typename");
                t.regulation = param(o, "regulation");
                t.schemaId = number(param(o, "schemaID"));
                t.schemaVersion = param(o, "schemaVersion");
                t.section = number(param(o, "schemaSectionID"));
                // A relation whose id is 0 or has no digits is left out; a missing max is stored
                // as 0.
                for (const DOMElement* r : children(o, "relateID"))
                    if (number(text(r)) != 0)
                        t.relations.emplace_back(number(text(r)), number(attribute(r, "max")));
                // The presence of the element is what counts here, not its content.
                t.hasRegistMax = !children(o, "registMax").empty();
                e.types.push_back(t);
            }
            spec.elements.push_back(std::move(e));
        }
        out.push_back(std::move(spec));
    }
    return out;
}

}  // namespace

const std::vector<Spec>& specs()
{
    // Read on the first call, and later calls share the same vector. If readSpecs() throws, the
    // static stays uninitialized and the next call reads again.
    static const std::vector<Spec> all = readSpecs();
    return all;
}

}  // namespace mastertest
