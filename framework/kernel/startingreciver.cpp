/*
 * Cuts a command line into pieces, turns the pieces into requests and sends them one after another
 * to the main window. divideString() splits the line, then getCommand() and getParameter() each
 * take their part out of the same piece, so they must run in that order. action() sends
 * synchronously and stops at the first request that is not taken; those sent before it stay done.
 */
#include "framework/kernel/startingreciver.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "platform/win/message.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::NEW_PROJECT;
using frameworkids::OPEN;
using frameworkids::DIRECT_READ;

// The requests whose handlers read their extra argument as a text; another handler would take
// the text for a parameter bag.
bool takesText(unsigned id)
{
    return id == NEW_PROJECT || id == OPEN || id == DIRECT_READ;
}

// The name must be longer than the extension, so ".qds" alone is refused, and the size test also
// keeps front() off an empty piece. Case is ignored: "Site.QDS" passes. A leading "-" marks an
// option, not a path.
bool isProjectPath(const std::string& piece)
{
    static const std::string extension = ".qds";
    if (piece.size() <= extension.size() || piece.front() == '-')
        return false;
    const std::string tail = piece.substr(piece.size() - extension.size());
    return std::equal(tail.begin(), tail.end(), extension.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

std::list<StartingReciver::Request> StartingReciver::requestsOf(const std::string& line)
{
    std::vector<std::string> pieces;
    divideString(line, pieces);
    std::list<Request> requests;
    for (std::string& piece : pieces) {
        const std::string command = getCommand(piece);
        if (command.empty()) {
            // `pelna site.qds`: a project file named on its own is opened as the request would.
            if (isProjectPath(piece))
                requests.push_back({DIRECT_READ, piece});
            continue;
        }
        // getCommand() has left only the barred part: "-0x1A|a b|" gave "-0x1A" and the piece is
        // now "|a b|", which yields "a b".
        const std::string parameter = getParameter(piece);
        // Skips the "-" and keeps "0x" with at most four hex digits, so an id stays within 16
        // bits: "-0x1A" gives "0x1A", which is 26.
        const unsigned id = static_cast<unsigned>(std::strtoul(command.substr(1, 6).c_str(), nullptr, 16));
        requests.push_back({id, parameter});
    }
    return requests;
}

bool StartingReciver::action()
{
    const std::string* line = getFirstParameter<std::string>(Reciver::getParameter(), "GeneralStr");
    if (!line)
        return false;
    // Held in the member so that each text outlives the SendMessage call that passes a bare
    // pointer to it. An empty line gives no requests and succeeds.
    m_requests = requestsOf(*line);
    for (Request& request : m_requests) {
        if (!takesText(request.id))
            return false;
        HWND main = mainwindow::handle();
        if (!main || ::SendMessage(main, WM_USER, request.id, reinterpret_cast<LPARAM>(request.parameter.c_str())) == 0)
            return false;
    }
    return true;
}

// The line is UTF-8: the bytes of a multi-byte character are never "|" or a space, so a byte walk
// neither splits nor toggles inside one.
bool StartingReciver::divideString(std::string line, std::vector<std::string>& pieces)
{
    std::string current;
    // True outside bars. The bars stay in the piece, because getCommand() and getParameter() look
    // for them.
    bool splitting = true;
    for (char c : line) {
        if (c == '|') {
            splitting = !splitting;
            current += c;
        } else if (c == ' ' && splitting) {
            // Two spaces in a row give an empty piece, which requestsOf() passes over.
            pieces.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // A bar left open runs to the end of the line, so the rest arrives here as one piece.
    if (!current.empty())
        pieces.push_back(current);
    return true;
}

std::string StartingReciver::getCommand(std::string& piece)
{
    if (piece.compare(0, 3, "-0x") != 0)
        return std::string();
    const std::size_t bar = piece.find('|');
    // With no bar the whole piece is the command and is left empty, so the parameter comes out
    // empty too.
    if (bar == std::string::npos) {
        std::string command;
        command.swap(piece);
        return command;
    }
    std::string command = piece.substr(0, bar);
    piece.erase(0, bar);
    return command;
}

std::string StartingReciver::getParameter(std::string& piece)
{
    // Both bars are required, and a lone "|" must not count as the two; otherwise the text is
    // empty, though the request is still made.
    if (piece.size() < 2 || piece.front() != '|' || piece.back() != '|')
        return std::string();
    std::string parameter = piece.substr(1, piece.size() - 2);
    piece.clear();
    return parameter;
}

}  // namespace veltro
