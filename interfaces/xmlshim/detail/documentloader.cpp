#include "interfaces/xmlshim/detail/documentloader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMDocumentType.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLErrorCodes.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLMsgLoader.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "interfaces/xmlshim/detail/dtdgrammarcache.h"
#include "interfaces/xmlshim/detail/entityexpansions.h"
#include "interfaces/xmlshim/detail/indentationparser.h"
#include "interfaces/xmlshim/detail/loadgrammarpool.h"
#include "interfaces/xmlshim/detail/localentityresolver.h"
#include "interfaces/xmlshim/detail/shiftjisinput.h"
#include "interfaces/xmlshim/detail/threadkept.h"
#include "interfaces/xmlshim/detail/utf16.h"
#include "interfaces/xmlshim/xcsxmlexception.h"

namespace fs = std::filesystem;
using xercesc::DOMNode;

namespace xmlshim::detail {

namespace {

// Entity expansions beyond this are an attack, not a management file.
constexpr XMLSize_t kEntityExpansionLimit = 10000;
// Nor is text beyond the file's own characters and this many more.
constexpr XMLSize_t kExpansionMargin = 4 * 1024 * 1024;
// No buffer of the parser needs more per character: it may hold twice what it
// needs, each character in two bytes, and twice that is left as room. Only an
// attribute value that entities blow up grows beyond it, before the parser
// hands it over to be counted.
constexpr XMLSize_t kBlockBytesPerCharacter = 4 * sizeof(XMLCh);

class ErrorCollector : public xercesc::ErrorHandler
{
public:
    void warning(const xercesc::SAXParseException&) override {}
    void error(const xercesc::SAXParseException& problem) override
    {
        if (validity.size() < VALIDITY_ERROR_LIMIT)
            add(problem, validity);
        else
            unlisted = true;
    }
    void fatalError(const xercesc::SAXParseException& problem) override { add(problem, fatal); }
    void resetErrors() override {}

    std::vector<XcsXmlError> validity;
    std::vector<XcsXmlError> fatal;
    // Whether validity errors beyond the limit were left out.
    bool unlisted = false;

private:
    static void add(const xercesc::SAXParseException& problem, std::vector<XcsXmlError>& into)
    {
        XcsXmlError error;
        error.line = static_cast<unsigned>(problem.getLineNumber());
        error.column = static_cast<unsigned>(problem.getColumnNumber());
        error.message = fromXml(problem.getMessage());
        std::string id = fromXml(problem.getSystemId());
        fs::path file;
        error.file = systemIdToPath(id, file) ? file.string() : id;
        into.push_back(error);
    }
};

// The parser's own words for a document that makes more entity expansions than the limit.
std::string expansionCountMessage()
{
    static const std::string message = [] {
        const std::unique_ptr<xercesc::XMLMsgLoader> messages(
            xercesc::XMLPlatformUtils::loadMsgSet(xercesc::XMLUni::fgXMLErrDomain));
        XMLCh text[512] = {};
        const std::string limit = std::to_string(kEntityExpansionLimit);
        if (!messages
            || !messages->loadMsg(xercesc::XMLErrs::EntityExpansionLimitExceeded, text, 511, limit.c_str()))
            return "more than " + limit + " entity expansions in the document";
        return fromXml(text);
    }();
    return message;
}

XcsXmlError fileProblem(const std::string& path, const std::string& message)
{
    XcsXmlError error;
    error.message = message;
    error.file = path;
    return error;
}

bool isBlank(const XMLCh* text)
{
    for (; text && *text; ++text) {
        if (*text != u' ' && *text != u'\t' && *text != u'\r' && *text != u'\n')
            return false;
    }
    return true;
}

bool hasElementChild(const DOMNode* node)
{
    for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getNodeType() == DOMNode::ELEMENT_NODE)
            return true;
    }
    return false;
}

// The bytes of a regular file (or of what else can be read as one, such as a pipe); false for a
// folder or a file that cannot be opened or read. Read with one open and a few reads: a read of
// many small files, such as an import's, spends more on a stream's set-up than on its bytes.
bool readWhole(const fs::path& file, std::string& bytes)
{
    bytes.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool readable = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    // Room for the whole of a regular file and one byte more, which shows its end at once.
    std::size_t room = S_ISREG(info.st_mode) && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096;
    std::size_t size = 0;
    while (readable) {
        if (size == bytes.size())
            bytes.resize(std::max(room, bytes.size() * 2));
        const ssize_t got = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (got > 0)
            size += static_cast<std::size_t>(got);
        else if (got == 0)
            break;
        else if (errno != EINTR)
            readable = false;
        room = 0;
    }
    ::close(fd);
    bytes.resize(size);
    return readable;
}

// Room for a file's bytes that the thread lends to one load at a time, so that a run of loads,
// such as an import's, reads into the same room: a fresh one for each file is a large request to
// a heap that first gathers up every small block freed since the last such request.
class ReadRoom
{
public:
    ReadRoom()
    {
        if (std::string* spare = ThreadKept<std::string>::get())
            m_bytes = std::exchange(*spare, std::string());
    }
    ~ReadRoom()
    {
        std::string* spare = ThreadKept<std::string>::get();
        if (spare && m_bytes.capacity() <= kKeptRoom)
            *spare = std::move(m_bytes);
    }
    ReadRoom(const ReadRoom&) = delete;
    ReadRoom& operator=(const ReadRoom&) = delete;

    std::string& bytes() { return m_bytes; }

private:
    // A large file's room goes back to the heap.
    static constexpr std::size_t kKeptRoom = 1024 * 1024;

    std::string m_bytes;
};

// Keeps the grammar of the DTD that a load read cleanly and alone: the document has no
// declarations of its own, the parse asked for no other file, and a parse on the grammar
// builds the same doctype.
void keepDtd(const LoadGrammarPool& grammars, const IndentationParser& parser, const LocalEntityResolver& resolver,
             const xercesc::DOMDocument* parsed, const ErrorCollector& collector, bool validate)
{
    if (grammars.keptGrammar() || parser.declaredBeyondGrammar() || resolver.requests() != 1
        || !resolver.problems().empty() || !collector.validity.empty() || !collector.fatal.empty())
        return;
    const xercesc::DOMDocumentType* doctype = parsed->getDoctype();
    if (!doctype || !doctype->getSystemId())
        return;
    const XMLCh* internal = doctype->getInternalSubset();
    if (internal && *internal)
        return;
    // The one resource asked for is the DTD.
    if (resolver.resources().size() != 1)
        return;
    const auto& [systemId, bytes] = resolver.resources().front();
    DtdGrammarCache::keep(validate, bytes, systemId);
}

} // namespace

void configureParser(xercesc::XercesDOMParser& parser, bool validate)
{
    parser.setValidationScheme(validate ? xercesc::XercesDOMParser::Val_Always
                                        : xercesc::XercesDOMParser::Val_Never);
    parser.setDoNamespaces(false);
    parser.setDoSchema(false);
    parser.setLoadExternalDTD(true);
    parser.setCreateEntityReferenceNodes(false);
    parser.setIncludeIgnorableWhitespace(false);
    parser.setDisableDefaultEntityResolution(true);
}

void dropIndentation(DOMNode* node)
{
    std::vector<DOMNode*> pending{node};
    while (!pending.empty()) {
        DOMNode* parent = pending.back();
        pending.pop_back();
        bool elementContent = parent->getNodeType() == DOMNode::DOCUMENT_NODE || hasElementChild(parent);
        DOMNode* child = parent->getFirstChild();
        while (child) {
            DOMNode* next = child->getNextSibling();
            if (elementContent && child->getNodeType() == DOMNode::TEXT_NODE && isBlank(child->getNodeValue()))
                parent->removeChild(child)->release();
            else if (child->getNodeType() == DOMNode::ELEMENT_NODE)
                pending.push_back(child);
            child = next;
        }
    }
}

std::shared_ptr<DocumentData> loadDocument(const std::string& path, bool validate,
                                           std::vector<XcsXmlError>& errors)
{
    std::shared_ptr<XercesRuntime> runtime = XercesRuntime::acquire();
    std::error_code fsError;
    fs::path absolute = fs::absolute(path, fsError);
    if (fsError || path.empty()) {
        errors.push_back(fileProblem(path, "the file cannot be opened: no such path"));
        return nullptr;
    }
    ReadRoom room;
    std::string& bytes = room.bytes();
    if (!readWhole(absolute, bytes)) {
        errors.push_back(fileProblem(path, std::string("the file cannot be opened: ")
                                                + (fs::exists(absolute, fsError) ? "access denied or not a file"
                                                                                 : "no such file")));
        return nullptr;
    }

    // A Shift_JIS file goes in decoded: Xerces' converter costs more than the rest of its parse.
    const std::optional<std::u16string> decoded = decodedShiftJis(bytes);
    // A document whose own entities would pass the count is refused before the parser makes
    // them all, as the parser would refuse it.
    const std::optional<ExpansionOverrun> overrun =
        decoded ? entityExpansionOverrun(*decoded, kEntityExpansionLimit)
                : entityExpansionOverrun(bytes, kEntityExpansionLimit, declaresShiftJis(bytes));
    if (overrun) {
        XcsXmlError error = fileProblem(absolute.string(), expansionCountMessage());
        error.line = overrun->line;
        error.column = overrun->column;
        errors.push_back(error);
        return nullptr;
    }

    auto memory = std::make_shared<DocumentMemory>();
    // No other thread sees the memory before the document is returned, and the parser goes first.
    const DocumentMemory::Alone alone(*memory);
    LocalEntityResolver resolver(absolute.parent_path());
    ErrorCollector collector;
    xercesc::SecurityManager security;
    security.setEntityExpansionLimit(kEntityExpansionLimit);
    LoadGrammarPool grammars(memory.get(), resolver, validate);
    IndentationParser parser(memory.get(), &grammars);
    const XMLSize_t expansionLimit = bytes.size() + kExpansionMargin;
    parser.setExpansionLimit(expansionLimit);
    configureParser(parser, validate);
    // A kept DTD grammar serves a document that names that DTD alone; one with declarations
    // of its own is read afresh, and no grammar a parse read is kept by the parser.
    parser.useCachedGrammarInParse(true);
    parser.cacheGrammarFromParse(false);
    parser.setIgnoreCachedDTD(true);
    parser.setSecurityManager(&security);
    parser.setXMLEntityResolver(&resolver);
    parser.setErrorHandler(&collector);

    std::u16string systemId = toXml(absolute.string());
    const auto* input = decoded ? reinterpret_cast<const XMLByte*>(decoded->data())
                                : reinterpret_cast<const XMLByte*>(bytes.data());
    const XMLSize_t inputSize = decoded ? decoded->size() * sizeof(char16_t) : bytes.size();
    xercesc::MemBufInputSource source(input, inputSize, xmlChars(systemId), false);
    // The bytes outlive the parse: the stream reads them where they are.
    source.setCopyBufToStream(false);
    if (decoded)
        source.setEncoding(std::endian::native == std::endian::little ? u"UTF-16LE" : u"UTF-16BE");
    memory->limitBlocks(expansionLimit * kBlockBytesPerCharacter);
    memory->keepSpares(true);
    try {
        parser.parse(source);
    } catch (const ExpansionLimitExceeded& problem) {
        collector.fatal.push_back(fileProblem(absolute.string(), problem.what()));
    } catch (const AttributeLimitExceeded& problem) {
        collector.fatal.push_back(fileProblem(absolute.string(), problem.what()));
    } catch (const xercesc::OutOfMemoryException&) {
        collector.fatal.push_back(fileProblem(absolute.string(), memory->refusedBlock()
                                                                     ? ExpansionLimitExceeded(expansionLimit).what()
                                                                     : "out of memory while parsing"));
    } catch (const xercesc::XMLException& problem) {
        collector.fatal.push_back(fileProblem(absolute.string(), fromXml(problem.getMessage())));
    } catch (const xercesc::DOMException& problem) {
        collector.fatal.push_back(fileProblem(absolute.string(), fromXml(problem.getMessage())));
    }

    memory->keepSpares(false);
    memory->limitBlocks(0);

    xercesc::DOMDocument* parsed = parser.getDocument();
    bool failed = !collector.fatal.empty() || !parsed;
    if (validate) {
        if (!resolver.problems().empty()) {
            // The DTD was not there: its "not declared" complaints would only hide why.
            errors.insert(errors.end(), resolver.problems().begin(), resolver.problems().end());
            collector.validity.clear();
            failed = true;
        } else if (parsed && !parsed->getDoctype() && collector.fatal.empty()) {
            errors.push_back(fileProblem(absolute.string(), "the document names no DTD to validate against"));
            collector.validity.clear();
            failed = true;
        }
        if (!collector.validity.empty())
            failed = true;
    }
    errors.insert(errors.end(), collector.fatal.begin(), collector.fatal.end());
    if (validate) {
        errors.insert(errors.end(), collector.validity.begin(), collector.validity.end());
        if (collector.unlisted && !collector.validity.empty())
            errors.push_back(fileProblem(absolute.string(), UNLISTED_ERRORS));
    }
    if (failed) {
        if (errors.empty())
            errors.push_back(fileProblem(absolute.string(), "the file could not be parsed"));
        return nullptr;
    }

    keepDtd(grammars, parser, resolver, parsed, collector, validate);
    xercesc::DOMDocument* document = parser.adoptDocument();
    const XMLCh* declared = document->getXmlEncoding();
    std::string encoding = fromXml(declared && *declared ? declared : document->getInputEncoding());
    auto data = std::make_shared<DocumentData>(memory, document, encoding, document->getXmlStandalone());
    if (parser.builtUnsettledBlanks())
        dropIndentation(document);
    return data;
}

} // namespace xmlshim::detail
