/*
 * Loads XML documents and turns what goes wrong into log entries, with an exception on top when
 * the load itself fails. The validating and the plain read share one private loader, which either
 * hands the finished document to the caller or logs each parser problem and throws. The error
 * reporters only write a log entry and return, so the caller decides whether to go on. The lookups
 * on a medium pass the question to the core's rules and add a log entry for a link that got in the
 * way. No state is kept between calls.
 */
#include "design/xmlreadhelper.h"

#include <memory>
#include <vector>

#include "core/rules/imagereadfiles.h"
#include "core/rules/mediumfiles.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/xmlproblemtext.h"
#include "framework/kernel/logoutputitem.h"
#include "platform/win/path.h"
#include "interfaces/xmlshim/xcsxmlerror.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace tarnel {

namespace {

constexpr unsigned MSG_OPEN_FAILED = 61249;
constexpr unsigned MSG_PARSE_ERROR = 61250;
constexpr unsigned MSG_PARSE_TITLE = 61251;
constexpr unsigned MSG_PARSE_ADVICE = 61252;
constexpr unsigned MSG_ELEMENT_TITLE = 61253;
constexpr unsigned MSG_ELEMENT_ERROR = 61254;
constexpr unsigned MSG_ELEMENT_ADVICE = 61255;
constexpr unsigned MSG_SERIOUS_TITLE = 61256;
constexpr unsigned MSG_SERIOUS_ERROR = 61257;
constexpr unsigned MSG_SERIOUS_ADVICE = 61258;

std::string message(unsigned id)
{
    std::string text;
    brisco::MsgLoader::LoadMsg(id, text);
    return text;
}

// The templates come from the core's own string table; each call passes the
// arguments its template names.
template <typename... Args>
std::string fill(unsigned id, Args... args)
{
    std::string text;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    // The template is known only at run time, so the compiler cannot check it and both warnings
    // are switched off for this call. A change to a template's order or types must be matched by
    // hand wherever its id is used.
    brisco::formatString(text, message(id).c_str(), args...);
#pragma GCC diagnostic pop
    return text;
}

std::string fileNameOf(const std::string& path)
{
    // "image/REPORT/REPORT.XML" gives "REPORT.XML"; a path without a slash comes back whole, and
    // one ending in a slash gives "".
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void sendLogEntry(const std::string& title, const std::string& text, const std::string& advice)
{
    veltro::sendLogOutputItem(LogOutputItem{0, title, text, advice, {}, {}});
}

}  // namespace

XmlDocumentHolder* XmlReadHelper::read(const std::string& path, bool validate)
{
    // The holder owns the document until release() passes it to the caller, so the throw below
    // frees it.
    std::unique_ptr<XmlDocumentHolder> document(XmlDocumentFactory::createDocument());
    std::vector<XcsXmlError> errors;
    if (document->load(path, errors, validate))
        return document.release();
    const std::string name = fileNameOf(path);
    // The user reads the parser's problems in Japanese.
    const auto problem = [](const XcsXmlError& error) {
        // The position goes in as well, because the text also depends on whether the parser
        // stopped at the end of the file.
        return brisco::xmlProblemText(error.message, brisco::atEndOfFile(error.file, error.line, error.column));
    };
    // Every problem is logged before the throw, since the exception carries only the first one.
    for (const XcsXmlError& error : errors)
        sendLogEntry(message(MSG_PARSE_TITLE),
                     fill(MSG_PARSE_ERROR, name.c_str(), error.line, error.column, problem(error).c_str()),
                     message(MSG_PARSE_ADVICE));
    // A load can fail without listing an error, and front() on an empty vector is undefined; a
    // default error then fills the message.
    const XcsXmlError first = errors.empty() ? XcsXmlError{} : errors.front();
    // Here the problem text comes before line and column, while MSG_PARSE_ERROR takes it after
    // them.
    const std::string text = fill(MSG_OPEN_FAILED, name.c_str(), problem(first).c_str(), first.line, first.column);
    throw brisco::PelnaCoreException(text.c_str());
}

XmlDocumentHolder* XmlReadHelper::XmlValidateRead(const std::string& path)
{
    return read(path, true);
}

XmlDocumentHolder* XmlReadHelper::XmlNoneValidateRead(const std::string& path)
{
    return read(path, false);
}

void XmlReadHelper::ReadXmlElementError(const std::string& element)
{
    sendLogEntry(message(MSG_ELEMENT_TITLE), fill(MSG_ELEMENT_ERROR, element.c_str()),
                 fill(MSG_ELEMENT_ADVICE, element.c_str()));
}

void XmlReadHelper::ReadXmlSeriousError(const std::string& text)
{
    sendLogEntry(message(MSG_SERIOUS_TITLE), fill(MSG_SERIOUS_ERROR, text.c_str()), message(MSG_SERIOUS_ADVICE));
}

void XmlReadHelper::ReadLinkError(const std::string& path)
{
    sendLogEntry("イメージ読込", "「" + path + "」はリンクのため読み込みません。",
                 "リンクを実際のファイルまたはフォルダに置き換えてください。");
}

void XmlReadHelper::ReadMissingFileError(const std::string& path)
{
    sendLogEntry("イメージ読込", "「" + path + "」は媒体にありません。",
                 "ファイルを媒体のこの場所に置くか、登録し直してください。");
}

void XmlReadHelper::ReadUnregisteredFileError(const std::string& path)
{
    sendLogEntry("イメージ読込", "「" + path + "」は登録できなかったため読み込みません。",
                 "このフォルダに登録できるファイルか確かめ、登録し直してください。");
}

std::string XmlReadHelper::MediumFolder(const std::string& folder, const std::string& name)
{
    const std::string found = brisco::mediumfiles::folderOrName(folder, name);
    // The link is looked for only after the lookup failed. A folder that is simply absent gives ""
    // without a log entry.
    if (found.empty()) {
        if (const std::string link = brisco::mediumfiles::linkOnTheWay(folder, name); !link.empty())
            ReadLinkError(link);
    }
    return found;
}

std::string XmlReadHelper::MediumFile(const std::string& folder, const std::string& relative)
{
    const std::string found = brisco::imagereadfiles::fileBeside(folder, relative);
    // As with folders, "" without an entry means that no link was found; reporting a missing file
    // is left to the caller through ReadMissingFileError.
    if (found.empty()) {
        if (const std::string link = brisco::mediumfiles::linkOnTheWay(folder, relative); !link.empty())
            ReadLinkError(link);
    }
    return found;
}

bool XmlReadHelper::MediumEntries(const std::string& folder, std::vector<std::pair<std::string, bool>>& entries)
{
    std::vector<std::string> links;
    if (!brisco::mediumfiles::listFolder(folder, entries, &links))
        return false;
    // Links do not make the listing fail: the call still answers true, and each name is joined to
    // the folder so that the entry shows its path.
    for (const std::string& name : links)
        ReadLinkError(pelna::path::join(folder, name));
    return true;
}

}  // namespace tarnel
