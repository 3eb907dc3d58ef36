#include "core/rules/xmlfileinforeader.h"

#include <iconv.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>
#include <iterator>
#include <utility>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/rules/headtext.h"
#include "core/runtime/coremain.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/managerfetch.h"
#include "platform/text/cp932.h"

namespace {

bool isControl(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x1F || u == 0x7F;
}

std::string leftTrim(std::string text)
{
    for (char& c : text) {
        if (isControl(c))
            c = ' ';
    }
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string rightTrim(std::string text)
{
    for (char& c : text) {
        if (isControl(c))
            c = ' ';
    }
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// The value of an element or attribute from `start`: up to '<' when it comes before '>', else up
// to '>'; nothing past the end.
std::string elementValue(HeadText& text, std::size_t start)
{
    if (!text.reaches(start))
        return std::string();
    const std::size_t lt = text.find('<', start);
    const std::size_t gt = text.find('>', start);
    if (lt != std::string::npos && (gt == std::string::npos || lt < gt))
        return text.substr(start, lt - start);
    return gt == std::string::npos ? text.substr(start) : text.substr(start, gt - start);
}

// The file's bytes, read once into the text that is searched.
std::string readBytes(const std::string& path, bool& ok)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    ok = static_cast<bool>(in);
    if (!ok)
        return {};
    const std::streamoff size = in.tellg();
    in.seekg(0);
    // A file that tells no size is read to its end.
    if (size <= 0)
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), size);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// A file that declares UTF-8 is taken as it stands.
bool declaresUtf8(std::string_view bytes)
{
    const std::size_t declaration = bytes.find("?>");
    const std::string_view head = bytes.substr(0, declaration == std::string_view::npos ? 0 : declaration);
    return cp932::toLower(head).find("utf-8") != std::string::npos;
}

std::string utf16Text(std::string_view bytes)
{
    iconv_t cd = ::iconv_open("UTF-8", "UTF-16LE");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    std::string out(bytes.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (::iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            // Skip one unit that does not convert and go on.
            if (inLeft < 2)
                break;
            in += 2;
            inLeft -= 2;
        }
    }
    ::iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

// The file's bytes up to its first zero byte.
struct XmlFileInfoReader::ReadBytes {
    std::string text;
    bool startsWithZero = false;
    // Whether the whole text converts (cp932::isDecodable), once asked: a large file is walked once.
    std::optional<bool> converts;

    bool convertsFrom(std::size_t from)
    {
        if (from == 0) {
            if (!converts)
                converts = cp932::isDecodable(text);
            return *converts;
        }
        // Past a first character of one byte the walk goes on as it would from the start.
        if (from == 1 && !text.empty() && cp932::isDecodable(std::string_view(text).substr(0, 1)))
            return convertsFrom(0);
        return cp932::isDecodable(std::string_view(text).substr(std::min(from, text.size())));
    }

    // The text from byte `from` as UTF-8, decoded as far as it is searched; one that declares UTF-8,
    // or does not convert, is taken as it stands. The answer may view these bytes.
    HeadText textFrom(std::size_t from)
    {
        const std::string_view rest = std::string_view(text).substr(std::min(from, text.size()));
        if (!declaresUtf8(rest) && convertsFrom(from))
            return HeadText::ofConvertible(rest);
        return HeadText::whole(std::string(rest));
    }
};

XmlFileInfoReader::XmlFileInfoReader(std::string path) : m_path(std::move(path)) { setVersionTagList(); }

XmlFileInfoReader::~XmlFileInfoReader() = default;

void XmlFileInfoReader::setVersionTagList() { m_versionTags = {"DTDバージョン", "DTD_version"}; }

bool XmlFileInfoReader::isRead() const { return m_info != nullptr; }

const XMLFILE_INFO& XmlFileInfoReader::getXmlInfo() const { return *m_info; }

bool XmlFileInfoReader::isUnicode(const unsigned char* first2) { return first2[0] == 0xFF && first2[1] == 0xFE; }

bool XmlFileInfoReader::isBOM(const unsigned char* first2) { return isUnicode(first2); }

int XmlFileInfoReader::checkEncode()
{
    if (m_path.empty())
        return 0;
    std::ifstream in(m_path, std::ios::binary);
    if (!in)
        return 0;
    unsigned char first2[2] = {0, 0};
    in.read(reinterpret_cast<char*>(first2), 2);
    return isBOM(first2) ? 1 : 2;
}

std::string XmlFileInfoReader::cutString(std::string text)
{
    if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    if (!text.empty() && text.back() == '"')
        text.pop_back();
    return text;
}

void XmlFileInfoReader::readFields(HeadText& text, bool utf16, XMLFILE_INFO& info)
{
    auto clean = [](const std::string& value) { return cutString(rightTrim(leftTrim(value))); };
    for (const std::string& tag : m_versionTags) {
        const std::size_t at = text.find(tag);
        if (at == std::string::npos)
            continue;
        const std::size_t start = at + tag.size() + 1;
        info.dtdVersion = clean(elementValue(text, start));
        break;
    }

    const std::size_t doctype = text.find("!DOCTYPE");
    if (doctype != std::string::npos) {
        const std::size_t system = text.find("SYSTEM", doctype);
        if (system != std::string::npos) {
            std::size_t start = system + 6;
            if (utf16 && text.reaches(start + 1))
                ++start;
            const std::size_t end = utf16 ? text.find('>', start) : text.find('>', doctype);
            if (end == std::string::npos || end >= start)
                info.dtdFile = clean(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        }
    }

    std::size_t pi = text.find("?XML-STYLESHEET");
    if (pi == std::string::npos)
        pi = text.find("?xml-stylesheet");
    if (pi == std::string::npos)
        return;
    std::size_t href = text.find("HREF=", pi);
    if (href == std::string::npos)
        href = text.find("href=", pi);
    if (href == std::string::npos)
        return;
    if (!utf16) {
        // Control characters and trailing blanks hold no "?>": the value is the text up to it, cleaned.
        const std::size_t start = href + 5;
        const std::size_t end = text.find("?>", start);
        info.styleSheet = clean(end == std::string::npos ? text.substr(start) : text.substr(start, end - start));
        return;
    }
    const std::string rest = rightTrim(text.substr(href + 5));
    const std::size_t end = std::min(rest.find(' '), rest.find("?>"));
    if (end == std::string::npos)
        return;
    info.styleSheet = clean(rest.substr(0, end));
}

XmlFileInfoReader::ReadBytes* XmlFileInfoReader::bytesOfFile()
{
    if (m_bytes)
        return m_bytes.get();
    bool ok = false;
    std::string raw = readBytes(m_path, ok);
    if (!ok)
        return nullptr;
    auto bytes = std::make_unique<ReadBytes>();
    bytes->startsWithZero = !raw.empty() && raw.front() == '\0';
    const std::size_t zero = raw.find('\0');
    if (zero != std::string::npos)
        raw.resize(zero);
    bytes->text = std::move(raw);
    m_bytes = std::move(bytes);
    return m_bytes.get();
}

bool XmlFileInfoReader::getInfo_ShiftJIS(XMLFILE_INFO& info)
{
    info.encoding = "shift_jis";
    // Each reading of the head reads the file as it is now.
    m_bytes.reset();
    ReadBytes* bytes = bytesOfFile();
    if (!bytes)
        return false;
    HeadText text = bytes->textFrom(0);
    readFields(text, false, info);
    return true;
}

bool XmlFileInfoReader::getInfo_UTF16(XMLFILE_INFO& info)
{
    info.encoding = "UTF-16";
    bool ok = false;
    const std::string bytes = readBytes(m_path, ok);
    if (!ok || bytes.size() < 2 || bytes.size() >= (1ull << 32))
        return false;
    // Past the byte-order mark; the last two bytes are left out as the reader always did.
    const std::string_view body = bytes.size() > 4 ? std::string_view(bytes).substr(2, bytes.size() - 4) : std::string_view();
    HeadText text = HeadText::whole(utf16Text(body));
    readFields(text, true, info);
    return true;
}

bool XmlFileInfoReader::getXmlFileInfo(XMLFILE_INFO& info)
{
    switch (checkEncode()) {
    case 1: getInfo_UTF16(info); break;
    case 2: getInfo_ShiftJIS(info); break;
    default: break;
    }
    m_info.reset();
    if (info.dtdVersion.empty()) {
        using namespace brisco;
        auto* manager = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
        IMaster* master = manager->getMaster({CoreMain::getActiveProductID(), MT_IMAGELOAD});
        if (!master)
            return false;
        ImageLoadMasterOperator loads(master, false);
        if (!loads.initData())
            return false;
        std::vector<MasterData> found;
        if (loads.findItems(found, FileInfoGetter::getName(m_path), "", "", "", "", info.dtdFile))
            info.dtdVersion = found.front().getParam(ImageLoadMasterOperator::LOADMAP_DTDVER).toString();
    }
    m_info = std::make_unique<XMLFILE_INFO>(info);
    return true;
}

bool XmlFileInfoReader::getSpecBaseName(std::string& name)
{
    ReadBytes* bytes = bytesOfFile();
    if (bytes && bytes->startsWithZero)
        return true;
    // The first byte is not read; a file that cannot be read gives an empty text.
    HeadText text = bytes ? bytes->textFrom(1) : HeadText::whole(std::string());
    const std::string word = "適用要領基準";
    const std::size_t at = text.find(word);
    if (at == std::string::npos)
        return false;
    const std::size_t start = at + word.size() + 1;
    const std::string value = rightTrim(leftTrim(elementValue(text, start)));
    if (value.empty()) {
        name.clear();
        return false;
    }
    name = cutString(value);
    return true;
}
