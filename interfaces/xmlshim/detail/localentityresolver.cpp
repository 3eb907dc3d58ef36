/*
 * A request from the parser is turned into a local path, resolved through its links, checked
 * against the document's folder and read whole into m_buffers. The parser gets a view of those
 * bytes, so the resolver must outlive the parse. A request that fails at one of these steps ends
 * in emptySource, which records the reason and supplies a source without content. bytesOf later
 * finds the bytes by the id they were given under, which is the path of the file and not the id
 * the document wrote.
 */
#include "interfaces/xmlshim/detail/localentityresolver.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>

#include "interfaces/xmlshim/detail/utf16.h"

namespace fs = std::filesystem;

namespace xmlshim::detail {

namespace {

bool startsWithScheme(const std::string& text, std::string& scheme)
{
    size_t colon = text.find(':');
    if (colon == std::string::npos || colon < 2) // "C:" is no scheme worth a name
        return false;
    if (!std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    for (size_t i = 1; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    scheme = text.substr(0, colon);
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return true;
}

// Decodes once, so "%2541" becomes "%41". A percent sign without two hex digits after it stays as
// it is, which also keeps stoi from throwing.
std::string percentDecode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

bool lowerEquals(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool inside(const fs::path& folder, const fs::path& path)
{
    fs::path relative = path.lexically_relative(folder);
    if (relative.empty())
        return false;
    auto first = relative.begin();
    return first != relative.end() && *first != "..";
}

} // namespace

bool systemIdToPath(const std::string& systemId, fs::path& path)
{
    std::string scheme;
    if (!startsWithScheme(systemId, scheme)) {
        path = fs::path(systemId);
        return true;
    }
    if (scheme != "file")
        return false;
    std::string rest = systemId.substr(5);
    if (rest.rfind("//", 0) == 0) {
        size_t slash = rest.find('/', 2);
        std::string host = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
        if (!host.empty() && host != "localhost")
            return false;
        rest = slash == std::string::npos ? std::string("/") : rest.substr(slash);
    }
    path = fs::path(percentDecode(rest));
    return true;
}

// An exact match wins without a scan of the folder, even when other names differ from it only in
// case.
fs::path findFileIgnoringCase(const fs::path& path)
{
    std::error_code error;
    if (fs::is_regular_file(path, error))
        return path;
    fs::path folder = path.parent_path();
    std::string name = path.filename().string();
    fs::path found;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (lowerEquals(it->path().filename().string(), name) && it->is_regular_file(error)) {
            if (!found.empty())
                return fs::path(); // two candidates: neither is the one meant
            found = it->path();
        }
    }
    return found;
}

LocalEntityResolver::LocalEntityResolver(fs::path folder) : m_given(std::move(folder)) {}

const fs::path& LocalEntityResolver::folder()
{
    if (!m_folder) {
        // Asked from inside the parse, where nothing may be thrown: a folder that cannot be
        // resolved stays as given, and a resource whose resolved path lies elsewhere is refused.
        std::error_code error;
        fs::path resolved = fs::weakly_canonical(m_given, error);
        m_folder = error ? m_given.lexically_normal() : std::move(resolved);
    }
    return *m_folder;
}

// Refusals return an empty source and not null, since on null Xerces would open the id by itself.
xercesc::InputSource* LocalEntityResolver::resolveEntity(xercesc::XMLResourceIdentifier* resource)
{
    ++m_requests;
    const XMLCh* rawId = resource->getSystemId();
    std::u16string systemId = rawId ? std::u16string(reinterpret_cast<const char16_t*>(rawId)) : std::u16string();
    std::string id = fromXml(systemId);
    std::string base = fromXml(resource->getBaseURI());

    fs::path target;
    if (!systemIdToPath(id, target))
        return emptySource(systemId, "\"" + id + "\" was not read: only local files are read, never network addresses", base);
    if (target.is_relative()) {
        fs::path basePath;
        // A relative id counts from the file that names it: "y.dtd" named in /docs/sub/x.ent is
        // /docs/sub/y.dtd. Without an absolute local base it counts from the document's folder.
        if (!base.empty() && systemIdToPath(base, basePath) && basePath.is_absolute())
            target = basePath.parent_path() / target;
        else
            target = folder() / target;
    }
    // Where the resource really lies decides, links resolved on both sides: a document whose
    // folder is reached through a link reads the DTD beside it, and a link that leads out is refused.
    const auto outside = [&] {
        return emptySource(systemId, "\"" + id + "\" was not read: it lies outside the folder of the document", base);
    };
    std::error_code error;
    // weakly_canonical accepts a path whose end does not exist, so a missing file, or one named in
    // another case, still gets past this step to the search below.
    fs::path real = fs::weakly_canonical(target.lexically_normal(), error);
    if (error || !inside(folder(), real))
        return outside();

    fs::path file = findFileIgnoringCase(real);
    // A name found in another case may itself be a link.
    if (!file.empty() && file != real) {
        const fs::path found = fs::weakly_canonical(file, error);
        if (error || !inside(folder(), found))
            return outside();
    }
    std::ifstream in(file, std::ios::binary);
    if (file.empty() || !in)
        return emptySource(systemId, "\"" + id + "\" cannot be opened", base);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A list never moves its elements, so the pointers handed out below stay good when later
    // resources are added.
    m_buffers.emplace_back(toXml(file.string()), bytes.str());
    const auto& [fileId, data] = m_buffers.back();
    // The last argument tells Xerces not to free the bytes, which belong to m_buffers.
    return new xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(data.data()), data.size(),
                                          xmlChars(fileId), false);
}

// The first match wins when a file was read more than once. The pointer is good for as long as the
// resolver lives.
const std::string* LocalEntityResolver::bytesOf(const XMLCh* systemId) const
{
    if (!systemId)
        return nullptr;
    const std::u16string_view id(reinterpret_cast<const char16_t*>(systemId));
    for (const auto& [fileId, data] : m_buffers) {
        if (fileId == id)
            return &data;
    }
    return nullptr;
}

// The file parameter is the base URI of the request; the problem names it as a path where it is
// local, else unchanged.
xercesc::InputSource* LocalEntityResolver::emptySource(const std::u16string& systemId, const std::string& reason,
                                                       const std::string& file)
{
    XcsXmlError problem;
    problem.message = reason;
    fs::path filePath;
    problem.file = systemIdToPath(file, filePath) ? filePath.string() : file;
    m_problems.push_back(problem);
    // Static, as the source returned keeps pointing at it after this call.
    static const XMLByte nothing[] = {0};
    return new xercesc::MemBufInputSource(nothing, 0, xmlChars(systemId), false);
}

} // namespace xmlshim::detail
