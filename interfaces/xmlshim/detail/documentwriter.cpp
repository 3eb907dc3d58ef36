#include "interfaces/xmlshim/detail/documentwriter.h"

#include <atomic>
#include <bit>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMConfiguration.hpp>
#include <xercesc/dom/DOMError.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMErrorHandler.hpp>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationLS.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/dom/DOMLSOutput.hpp>
#include <xercesc/dom/DOMLSSerializer.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/XMLFormatter.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "interfaces/xmlshim/detail/encodingnames.h"
#include "interfaces/xmlshim/detail/plainwriter.h"
#include "interfaces/xmlshim/detail/shiftjisoutput.h"
#include "interfaces/xmlshim/detail/utf16.h"
#include "interfaces/xmlshim/xcsxmlexception.h"
#include "platform/text/cp932.h"

using xercesc::XMLUni;

namespace xmlshim::detail {

namespace {

class WriteErrors : public xercesc::DOMErrorHandler
{
public:
    bool handleError(const xercesc::DOMError& error) override
    {
        if (message.empty())
            message = fromXml(error.getMessage());
        return false; // stop at the first problem
    }
    std::string message;
};

bool isUtf16(const std::string& encoding)
{
    std::string lower;
    for (char c : encoding)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower == "utf-16" || lower == "utf-16le" || lower == "utf-16be" || lower == "ucs-2";
}

bool isUnicode(const std::string& encoding)
{
    std::string lower;
    for (char c : encoding)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower.rfind("utf-", 0) == 0 || lower == "ucs-2";
}

bool hasSurrogate(const XMLCh* text)
{
    for (; text && *text; ++text) {
        if (*text >= 0xD800 && *text <= 0xDFFF)
            return true;
    }
    return false;
}

// Xerces writes a character beyond U+FFFF as two broken references when the
// encoding lacks it, which gives a file that no parser reads back.
bool holdsCharacterBeyondBmp(const xercesc::DOMNode* top)
{
    std::vector<const xercesc::DOMNode*> pending{top};
    while (!pending.empty()) {
        const xercesc::DOMNode* node = pending.back();
        pending.pop_back();
        if (hasSurrogate(node->getNodeName()) || hasSurrogate(node->getNodeValue()))
            return true;
        if (const xercesc::DOMNamedNodeMap* attributes = node->getAttributes()) {
            for (XMLSize_t i = 0; i < attributes->getLength(); ++i)
                pending.push_back(attributes->item(i));
        }
        for (const xercesc::DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling())
            pending.push_back(child);
    }
    return false;
}

// The first control code of a text or value below top that XML holds in no form (a C0 code but
// tab and the line ends), in document order, and the name of the element holding it ("" for
// none); 0 when there is none. Xerces' writer stops at one without naming it.
char16_t firstForbiddenControl(const xercesc::DOMNode* top, std::string& element)
{
    std::vector<const xercesc::DOMNode*> pending{top};
    while (!pending.empty()) {
        const xercesc::DOMNode* node = pending.back();
        pending.pop_back();
        for (const XMLCh* c = node->getNodeValue(); c && *c; ++c) {
            if (*c >= 0x20 || !cp932::isControlOutsideText(*c))
                continue;
            const xercesc::DOMNode* holder = node->getNodeType() == xercesc::DOMNode::ATTRIBUTE_NODE
                                                 ? static_cast<const xercesc::DOMAttr*>(node)->getOwnerElement()
                                                 : node->getParentNode();
            element = holder && holder->getNodeType() == xercesc::DOMNode::ELEMENT_NODE ? fromXml(holder->getNodeName())
                                                                                        : std::string();
            return *c;
        }
        // Pushed last to first, so that the attributes and then the first child come next.
        for (const xercesc::DOMNode* child = node->getLastChild(); child; child = child->getPreviousSibling())
            pending.push_back(child);
        if (const xercesc::DOMNamedNodeMap* attributes = node->getAttributes()) {
            for (XMLSize_t i = attributes->getLength(); i > 0; --i)
                pending.push_back(attributes->item(i - 1));
        }
    }
    return 0;
}

template <class Release>
struct Released
{
    Release* object;
    ~Released() { object->release(); }
};

const char* const kTemporaryMark = ".tmp";

// The temporary file of a write by process `pid`: path + ".tmp" + pid + "_" + a count.
std::string temporaryName(const std::string& path, pid_t pid, unsigned count)
{
    return path + kTemporaryMark + std::to_string(pid) + "_" + std::to_string(count);
}

// The process whose write left `name` beside `file`, or 0 when `name` is no such temporary file.
pid_t writerOf(const std::string& name, const std::string& file)
{
    const std::string head = file + kTemporaryMark;
    if (name.compare(0, head.size(), head) != 0)
        return 0;
    const char* digits = name.c_str() + head.size();
    char* end = nullptr;
    const long pid = std::strtol(digits, &end, 10);
    if (end == digits || pid <= 0 || *end != '_' || end[1] == '\0')
        return 0;
    for (const char* rest = end + 1; *rest != '\0'; ++rest) {
        if (!std::isdigit(static_cast<unsigned char>(*rest)))
            return 0;
    }
    return static_cast<pid_t>(pid);
}

// A write that was killed leaves its temporary file: the next write of the same file removes the
// ones whose process has gone.
void removeLeftTemporaries(const std::string& path)
{
    const std::filesystem::path target(path);
    const std::string file = target.filename().string();
    std::error_code failed;
    std::filesystem::directory_iterator entries(target.has_parent_path() ? target.parent_path() : ".", failed);
    for (; !failed && entries != std::filesystem::directory_iterator(); entries.increment(failed)) {
        const pid_t writer = writerOf(entries->path().filename().string(), file);
        if (writer == 0 || ::kill(writer, 0) == 0 || errno != ESRCH)
            continue;
        struct stat status;
        if (::lstat(entries->path().c_str(), &status) == 0 && S_ISREG(status.st_mode))
            ::unlink(entries->path().c_str());
    }
}

// The bytes Xerces writes, kept whole.
class ByteText : public xercesc::XMLFormatTarget
{
public:
    void writeChars(const XMLByte* const written, const XMLSize_t count, xercesc::XMLFormatter* const) override
    {
        bytes.append(reinterpret_cast<const char*>(written), count);
    }
    std::string bytes;
};

const char16_t* const kNativeUtf16 = std::endian::native == std::endian::little ? u"UTF-16LE" : u"UTF-16BE";

// Xerces' serializer writing the document (without a declaration) into target in the
// encoding; false with the reason in message when it refuses.
bool writeBody(const DocumentData& document, const XMLCh* encoding, bool format, xercesc::XMLFormatTarget& target,
               std::string& message)
{
    if (nestedBeyondWrittenDepth(*document.document)) {
        message = "要素の入れ子が" + std::to_string(kMaxWrittenDepth) + "階層を超えています。";
        return false;
    }
    static const XMLCh ls[] = u"LS";
    auto* implementation = static_cast<xercesc::DOMImplementationLS*>(
        xercesc::DOMImplementationRegistry::getDOMImplementation(ls));
    Released<xercesc::DOMLSSerializer> serializer{implementation->createLSSerializer()};
    Released<xercesc::DOMLSOutput> output{implementation->createLSOutput()};
    WriteErrors errors;
    xercesc::DOMConfiguration* config = serializer.object->getDomConfig();
    config->setParameter(XMLUni::fgDOMErrorHandler, &errors);
    config->setParameter(XMLUni::fgDOMXMLDeclaration, false);
    config->setParameter(XMLUni::fgDOMWRTFormatPrettyPrint, format);
    config->setParameter(XMLUni::fgDOMWRTXercesPrettyPrint, false);
    output.object->setByteStream(&target);
    output.object->setEncoding(encoding);
    bool written = false;
    try {
        written = serializer.object->write(document.document, output.object);
    } catch (const xercesc::XMLException& error) {
        errors.message = fromXml(error.getMessage());
    } catch (const xercesc::DOMException& error) {
        // Thrown where the handler stops the write: its message is the first problem's.
        if (errors.message.empty())
            errors.message = fromXml(error.getMessage());
    }
    message = errors.message;
    return written;
}

// The body as Xerces writes it in the encoding, every character asked of the encoding's
// converter as it goes.
std::string formattedBody(const DocumentData& document, const std::string& encoding, const std::string& label,
                          bool format)
{
    xercesc::MemBufFormatTarget target;
    const std::u16string name = toXml(formatterEncoding(encoding));
    std::string message;
    if (!writeBody(document, xmlChars(name), format, target, message)) {
        // The writer's own reasons are in the program's language; one of Xerces' stays as Xerces gives it.
        throw XcsXmlException("文書を" + label + "で書き込めません。" + message);
    }
    return std::string(reinterpret_cast<const char*>(target.getRawBuffer()), target.getLen());
}

// The document as Xerces writes it in UTF-16.
bool xercesUtf16(const DocumentData& document, bool format, std::u16string& text)
{
    ByteText target;
    std::string message;
    if (!writeBody(document, reinterpret_cast<const XMLCh*>(kNativeUtf16), format, target, message)
        || target.bytes.size() % 2 != 0)
        return false;
    text.assign(target.bytes.size() / 2, u'\0');
    std::memcpy(text.data(), target.bytes.data(), target.bytes.size());
    return true;
}

std::string littleEndian(const std::u16string& text)
{
    std::string bytes(text.size() * 2, '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    return bytes;
}

// The XML declaration, and the line end that the body lacks without pretty printing.
std::string declarationHead(const DocumentData& document, const std::string& label, bool utf16, bool format)
{
    std::string declaration = "<?xml version=\"1.0\" encoding=\"" + label + "\""
                              + (document.standalone ? " standalone=\"yes\"" : "") + "?>";
    std::string bytes;
    if (utf16) {
        bytes = "\xFF\xFE";
        for (char c : declaration) {
            bytes.push_back(c);
            bytes.push_back('\0');
        }
    } else {
        bytes = declaration;
    }
    // Without pretty printing Xerces starts the body on the declaration's line.
    if (!format)
        bytes += utf16 ? std::string("\n\0", 2) : std::string("\n");
    return bytes;
}

} // namespace

std::string serializeDocument(const DocumentData& document, const std::string& encoding, bool format)
{
    if (std::optional<std::string> bytes = serializeDocumentInBulk(document, encoding, format))
        return std::move(*bytes);
    return serializeDocumentByFormatter(document, encoding, format);
}

std::string serializeDocumentByFormatter(const DocumentData& document, const std::string& encoding, bool format)
{
    bool utf16 = isUtf16(encoding);
    std::string label = utf16 ? std::string("UTF-16") : encoding;
    if (!isUnicode(label) && holdsCharacterBeyondBmp(document.document))
        throw XcsXmlException("文書を" + label + "で書き込めません。U+FFFFを超える文字があります。");
    std::string element;
    if (const char16_t control = firstForbiddenControl(document.document, element)) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(control));
        throw XcsXmlException("文書を" + label + "で書き込めません。" + (element.empty() ? "" : "「" + element + "」に") +
                              "制御文字（" + code + "）があります。");
    }
    std::string body = formattedBody(document, utf16 ? std::string("UTF-16LE") : encoding, label, format);
    return declarationHead(document, label, utf16, format) + body;
}

std::optional<std::string> serializeDocumentInBulk(const DocumentData& document, const std::string& encoding,
                                                   bool format)
{
    const bool utf16 = isUtf16(encoding);
    if (!utf16 && !isShiftJisName(encoding))
        return std::nullopt;
    if (!utf16) {
        // Most management files go straight to bytes; the rest take the UTF-16 text below.
        if (std::optional<std::string> body = writePlainShiftJis(*document.document, format, encoding))
            return declarationHead(document, encoding, false, format) + *body;
    }
    std::u16string text;
    const bool plain = writePlainDocument(*document.document, format, text);
    if (utf16) {
        // The formatter writes any other shape through Xerces' UTF-16 converter, cheap enough.
        if (!plain)
            return std::nullopt;
        return declarationHead(document, "UTF-16", true, format) + littleEndian(text);
    }
    if (!plain && !xercesUtf16(document, format, text))
        return std::nullopt;
    // A character beyond U+FFFF, or a lone half of one, has no Shift_JIS form: the conversion
    // refuses it, and the formatter says why.
    std::optional<std::string> body = convertedShiftJis(text, encoding);
    if (!body)
        return std::nullopt;
    return declarationHead(document, encoding, false, format) + *body;
}

namespace {

// Writes every byte to `fd`; false with errno set when one cannot be written.
bool writeAll(int fd, const std::string& bytes)
{
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Writes into `path` itself when it still is the empty file `existing` (no link, no other name):
// a rename over a file sends the new one to the disk at once, which a scratch file need not wait
// for. A failed write empties it again where it can. Empty when it was written, the errno text of
// a failure, or no value when the file is not that one and is to be replaced as any other.
std::optional<std::string> writeIntoEmpty(const std::string& path, const struct stat& existing,
                                          const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    struct stat opened;
    // A file with another name is replaced, as before: what the other name holds stays.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size != 0 || opened.st_nlink != 1 ||
        opened.st_dev != existing.st_dev || opened.st_ino != existing.st_ino) {
        ::close(fd);
        return std::nullopt;
    }
    bool ok = writeAll(fd, bytes);
    int savedErrno = errno;
    bool emptied = ok || ::ftruncate(fd, 0) == 0;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
        emptied = false;
    }
    if (ok)
        return std::string();
    std::string failure = std::strerror(savedErrno);
    if (!emptied)
        failure += " (the file may keep part of the document)";
    return failure;
}

} // namespace

bool writeFileReplacing(const std::string& path, const std::string& bytes, bool sync, std::string& message)
{
    static std::atomic<unsigned> counter{0};
    removeLeftTemporaries(path);
    struct stat existing;
    bool replacing = ::stat(path.c_str(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode)) {
        message = "not a file";
        return false;
    }
    // An empty file holds nothing a failed write could lose: unsynced, it is written in place.
    if (replacing && !sync && existing.st_size == 0) {
        if (std::optional<std::string> failed = writeIntoEmpty(path, existing, bytes)) {
            message = *failed;
            return failed->empty();
        }
    }
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(path, ::getpid(), counter++);
        // Private from the start: the file it replaces may be, and its mode is set before any byte.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, replacing ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        message = std::strerror(errno);
        return false;
    }
    bool ok = (!replacing || ::fchmod(fd, existing.st_mode & 07777) == 0) && writeAll(fd, bytes);
    if (ok && sync)
        ok = ::fsync(fd) == 0;
    if (ok)
        message.clear();
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        message = std::strerror(savedErrno);
        ::unlink(temporary.c_str());
    }
    return ok;
}

} // namespace xmlshim::detail
