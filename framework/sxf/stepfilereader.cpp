/*
 * Finds the raster and attribute files that belong to a P21 or SFC drawing and prepares copies
 * that use the delivery names. isIncludeRefFile comes first: it sets the level and adds the role
 * without which write and writeMulti return false. The drawing itself is never changed; the
 * rewritten text goes to a temporary file, and the role carries that file's path and the
 * referenced files with their new names. Pairs for setExchangeNameTIF must be given before
 * writeMulti, which applies them. searchSXFAttributeFile works on the drawing passed to it and
 * adds the role when it is absent, while reportMissingRasters needs no role and only logs and
 * counts.
 */
#include "framework/sxf/stepfilereader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/rules/mediumfiles.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnahascadreffile.h"
#include "core/runtime/pelnarealfile.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/logoutputitem.h"
#include "framework/sxf/steptext.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/path.h"

namespace veltro {

namespace {

constexpr unsigned ROLE_HASCADREFFILE = 0x10000;
constexpr unsigned ROLE_REALFILE = 0x1;
constexpr unsigned MSG_RASTER_MISSING = 61341;
constexpr std::string_view RASTER = "$$RASTER$$";
constexpr std::string_view ATTRIBUTE = "$$ATRU$$";
constexpr std::string_view STEP_PICTURE = "$$.tif$$\\X2\\753B50CF\\X0\\$$";

std::optional<std::string> readFile(const std::string& path)
{
    // The error_code overload keeps a path that cannot be examined from throwing; it counts as not
    // readable, like a folder.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    // Only a real read error counts. An empty file gives an empty text, not nullopt.
    if (in.bad())
        return std::nullopt;
    return std::move(content).str();
}

bool writeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closed before the test, so that an error in writing out the last buffered bytes is noticed
    // too.
    out.close();
    return !out.fail();
}

// The lines of a text, each with its own line break, so that what is not rewritten stays
// byte for byte as it was.
std::vector<std::string_view> linesOf(std::string_view text)
{
    // The views point into `text`, which must outlive them. "a\r\nb" gives "a\r\n" and "b"; an
    // empty text gives no lines.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

// The line without its line break.
std::string_view bodyOf(std::string_view line)
{
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    // The carriage return can only be seen once the line feed is gone, so the order of the two
    // tests matters.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The end of the first raster name in a line: ".TIF" or ".JPG" in any case of letters; its
// position and the extension as it is delivered. The line may be Shift-JIS: '.' is never the
// second byte of a character, so a match always starts a character.
std::pair<std::size_t, std::string> findRaster(std::string_view body, std::size_t from)
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    // The bound leaves room for the dot and three letters, so the reads below stay inside the
    // line.
    for (std::size_t i = from; i + 4 <= body.size(); ++i) {
        if (body[i] != '.')
            continue;
        const std::string extension {upper(body[i + 1]), upper(body[i + 2]), upper(body[i + 3])};
        // The position is that of the dot and the extension is in upper case: a reference ending
        // in ".jpg" is delivered as ".JPG".
        if (extension == "TIF" || extension == "JPG")
            return {i, "." + extension};
    }
    return {std::string_view::npos, {}};
}

// The characters that number the raster files of one drawing in the place of its revision mark.
constexpr std::string_view RASTER_NUMBERS = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Works from left to right and does not search the inserted text again, so `to` may contain
// `from`: "A" to "AA" turns "BAA" into "BAAAA". An empty `from` leaves the text as it is.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos;
         at = text.find(from, start)) {
        out.append(text.substr(start, at - start)).append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

// ASCII letters in upper case; the second byte of a Shift-JIS character stays as it is, whatever
// letter it looks like.
std::string upperShiftJis(std::string_view bytes)
{
    std::string out(bytes);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto byte = static_cast<unsigned char>(out[i]);
        // These are the lead bytes of two-byte characters, and the extra step skips the second
        // byte. In 0x83 0x61 the 0x61 looks like 'a' but must not change.
        if ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC))
            ++i;
        else if (byte >= 'a' && byte <= 'z')
            out[i] = static_cast<char>(byte - 'a' + 'A');
    }
    return out;
}

std::string extensionOf(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string stepText(const char* mode, const std::string& text)
{
    std::string out;
    convertStepText(mode, text.c_str(), out);
    return out;
}

// Our text of a Shift-JIS text from an SFC drawing, and the way back; bytes that do not
// convert stay as they are.
std::string fromSfc(const std::string& bytes)
{
    return cp932::toUtf8(bytes).value_or(bytes);
}

std::string toSfc(const std::string& text)
{
    return cp932::fromUtf8(text).value_or(text);
}

// Where a referenced name lies: inside the drawing's folder only (an absolute name, one that
// climbs out of it or a link finds nothing), in any case of letters when not in the case given.
std::optional<std::string> referencedPath(const std::string& folder, std::string name)
{
    // Separators are unified first so that the checks below see "..\a.tif" as "../a.tif". The name
    // must already be our text: in Shift-JIS a backslash byte can be the second half of a
    // character.
    for (char& c : name)
        if (c == '\\')
            c = '/';
    if (name.empty() || name.front() == '/')
        return std::nullopt;
    // Compared part by part, so a name such as "a..b.tif", which only contains two dots, is still
    // accepted.
    for (const auto& part : std::filesystem::path(name))
        if (part == ".." || part == ".")
            return std::nullopt;
    if (std::string found = brisco::mediumfiles::locate(folder, name); !found.empty())
        return found;
    // The path returned from here need not exist, which is why callers test it with
    // is_regular_file.
    std::string missing = brisco::mediumfiles::missingPath(folder, name);
    if (missing.empty())
        return std::nullopt;
    return missing;
}

std::string stepFileNameOf(const std::string& path)
{
    return brisco::FileInfoGetter::getName(path);
}

// The cast is to a reference, so a role of another type throws instead of giving an empty path.
std::string realPath(brisco::IPelna* drawing)
{
    return dynamic_cast<brisco::PelnaRealFile&>(drawing->getRole(ROLE_REALFILE)).getPath();
}

bool hasDrawingExtension(const std::string& path)
{
    const std::string ext = brisco::FileInfoGetter::getExt(path);
    return ext.size() == 3 && (cp932::equalsNoCase(ext, "P21") || cp932::equalsNoCase(ext, "SFC"));
}

void addNewRole(brisco::IPelna* drawing)
{
    const brisco::PELNA_TYPE type = drawing->getType();
    drawing->addRole(new brisco::PelnaHasCadRefFile({type.productID, type.pelnaID, ROLE_HASCADREFFILE}));
}

}  // namespace

STEPFileReader::STEPFileReader(brisco::IPelna* drawing) : m_drawing(drawing) {}

STEPFileReader::~STEPFileReader() = default;

// The first line that holds either marker decides the level, and the raster marker wins when one
// line holds both. Level 2 stands for the raster marker and level 3 for the attribute marker; the
// level later chooses the marker writeMulti looks for.
bool STEPFileReader::isIncludeRefFile()
{
    const std::string path = realPath(m_drawing);
    if (!hasDrawingExtension(path))
        return false;
    // Set before the file is read, so IsExtOK stays true for a drawing that cannot be read or
    // holds no marker.
    m_extOK = true;
    const auto content = readFile(path);
    if (!content)
        return false;
    bool found = false;
    for (std::string_view line : linesOf(*content)) {
        if (line.find(RASTER) != std::string_view::npos) {
            m_level = 2;
            found = true;
            break;
        }
        if (line.find(ATTRIBUTE) != std::string_view::npos) {
            m_level = 3;
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    addNewRole(m_drawing);
    return true;
}

bool STEPFileReader::write()
{
    return rewrite(false);
}

bool STEPFileReader::writeMulti()
{
    return rewrite(true);
}

// getRole raises for a role the drawing lacks; here that becomes null, which rewrite reports as
// false.
brisco::PelnaHasCadRefFile* STEPFileReader::role() const
{
    try {
        return dynamic_cast<brisco::PelnaHasCadRefFile*>(&m_drawing->getRole(ROLE_HASCADREFFILE));
    } catch (const brisco::PelnaCoreException&) {
        return nullptr;
    }
}

// Copies the drawing line by line, changing only lines with a marker, and fills the role after the
// copy is safely on disk. With `multi` each distinct raster gets its own numbered name; without it
// the raster takes the drawing's name, and the last reference in the file is the one recorded.
bool STEPFileReader::rewrite(bool multi)
{
    const std::string path = realPath(m_drawing);
    const auto content = readFile(path);
    brisco::PelnaHasCadRefFile* target = role();
    if (!content || !target)
        return false;
    std::string name = m_drawing->getImageName();
    // Decides the encoding of the names: STEP text for P21, Shift-JIS for the rest.
    const bool step = cp932::equalsNoCase(extensionOf(name), "P21") && extensionOf(name).size() == 3;
    std::string marker(RASTER);
    // The marker is searched for as bytes, so it has to be in the drawing's own encoding.
    if (multi && m_level == 3)
        marker = step ? std::string(STEP_PICTURE) : toSfc("$$.tif$$画像$$");

    // Referenced name as written in the drawing, to the delivery name (our text).
    std::map<std::string, std::string> names;
    std::string lastReference;
    std::string lastName;
    std::string copy;
    copy.reserve(content->size());
    for (std::string_view line : linesOf(*content)) {
        const std::string_view body = bodyOf(line);
        const std::size_t at = body.find(marker);
        if (at == std::string_view::npos) {
            copy.append(line);
            continue;
        }
        const std::size_t start = at + marker.size();
        const auto [end, extension] = findRaster(body, start);
        if (end == std::string_view::npos) {
            // A reference cut short cannot be rewritten: the drawing goes as it is.
            std::string text;
            brisco::MsgLoader(frameworkModule())
                .loadMsg(MSG_RASTER_MISSING, text, stepFileNameOf(path), std::string(body.substr(start)), "", "");
            outputWarning(text);
            // Leaves before any temporary file is made, so the role keeps what it had.
            return true;
        }
        // From the end of the marker through the extension: in "$$RASTER$$ABC.tif$$" start is 10
        // and end is 13, so 13 + 4 - 10 = 7 bytes give "ABC.tif".
        const std::string reference(body.substr(start, end + 4 - start));
        std::string newName;
        // A raster named again keeps its first name and uses up no further number.
        if (const auto known = names.find(reference); multi && known != names.end()) {
            newName = known->second;
        } else if (multi) {
            // The raster files of drawing D0PL001Z are D0PL0011, D0PL0012, ...: the drawing's
            // name with the raster's number in the place of its revision mark.
            if (names.size() >= RASTER_NUMBERS.size())
                return false;
            for (const auto& [from, to] : m_exchangeNames)
                name = replaceAll(name, from, to);
            const std::string stem = name.substr(0, name.rfind('.'));
            // The number is read before the new entry is stored: the first raster gets 1 and the
            // tenth, with nine names stored, gets A. There are 35 characters, so a 36th distinct
            // raster makes the whole rewrite fail.
            newName = stem.substr(0, std::min<std::size_t>(7, stem.size())) + RASTER_NUMBERS[names.size()] + extension;
            names[reference] = newName;
        } else {
            // For D0PL001Z.P21 a ".tif" reference becomes D0PL001Z.TIF.
            newName = name.substr(0, name.rfind('.')) + extension;
            names[reference] = newName;
            lastReference = reference;
            lastName = newName;
        }
        const std::string written = step ? stepText("FromJIS", newName) : toSfc(newName);
        // Works on the whole line with its line break, so a reference repeated within the line is
        // changed in both places.
        copy.append(replaceAll(line, reference, written));
    }
    // Without a marker there is nothing to rename, so no copy is made and the call still succeeds.
    if (names.empty())
        return true;

    const std::string temporary = getTempFilePath();
    if (temporary.empty())
        return false;
    if (!writeFile(temporary, copy)) {
        // getTempFilePath has already created the file, so a failed write must remove it.
        DeleteFile(temporary.c_str());
        return false;
    }
    target->setCadTmpPath(temporary);
    // References are resolved from the original drawing's folder, not from that of the temporary
    // copy.
    const std::string folder = brisco::FileInfoGetter::getParentPath(path);
    // Gives the raster's path, or an empty string after a warning. A missing raster does not make
    // the rewrite fail.
    auto record = [&](const std::string& reference, const std::string& newName) {
        const std::string plain = step ? stepText("ToJIS", reference) : fromSfc(reference);
        const auto found = referencedPath(folder, plain);
        std::error_code error;
        // As the warning says, a raster that is not there (or leads out of the drawing's folder)
        // is left out of the image: neither copied nor asked for nor counted on the medium.
        if (!found || !std::filesystem::is_regular_file(*found, error)) {
            std::string text;
            brisco::MsgLoader(frameworkModule())
                .loadMsg(MSG_RASTER_MISSING, text, stepFileNameOf(path), stepFileNameOf(plain), "", "");
            outputWarning(text);
            return std::string();
        }
        target->addRefFile({0, *found, newName});
        return *found;
    };
    if (multi) {
        for (const auto& [reference, newName] : names)
            record(reference, newName);
    } else {
        target->setRefImageName(lastName);
        target->setRefOrgPath(record(lastReference, lastName));
    }
    return true;
}

// Copies the attribute file with the drawing's name exchanged for the delivery name and adds it to
// the role. Whatever is thrown on the way, by a missing role for instance, comes back as false.
bool STEPFileReader::searchSXFAttributeFile(brisco::IPelna* drawing, const std::string& suffix)
{
    try {
        const std::string path = realPath(drawing);
        if (suffix.size() > path.size())
            return false;
        // The suffix takes the place of as many characters at the end of the path: ".SAF" turns
        // "D0PL001Z.P21" into "D0PL001Z.SAF".
        const std::string attributePath = path.substr(0, path.size() - suffix.size()) + suffix;
        const auto content = readFile(attributePath);
        if (!content)
            return false;
        const std::string drawingName = stepFileNameOf(path);
        const std::string delivery = drawing->getImageName();
        std::string copy;
        for (std::string_view line : linesOf(*content)) {
            // The whole line goes to upper case, not just the name, so lines that do not name the
            // drawing can differ from the source too.
            copy.append(replaceAll(upperShiftJis(line), drawingName, delivery));
        }
        const std::string temporary = getTempFilePath();
        if (temporary.empty() || !writeFile(temporary, copy)) {
            if (!temporary.empty())
                DeleteFile(temporary.c_str());
            return false;
        }
        // A role added here has no drawing copy yet, so it gets a plain one. A role that is
        // already there keeps its own, which rewrite may have set.
        if (!drawing->hasRole(ROLE_HASCADREFFILE)) {
            addNewRole(drawing);
            auto& added = dynamic_cast<brisco::PelnaHasCadRefFile&>(drawing->getRole(ROLE_HASCADREFFILE));
            const std::string drawingCopy = getTempFilePath();
            // FALSE lets the copy overwrite, which it must, since getTempFilePath has already
            // created the target.
            if (drawingCopy.empty() || !CopyFile(path.c_str(), drawingCopy.c_str(), FALSE)) {
                DeleteFile(temporary.c_str());
                return false;
            }
            // CopyFile carries the attributes over, and a read-only drawing would otherwise leave
            // a read-only temporary file.
            SetFileAttributes(drawingCopy.c_str(), FILE_ATTRIBUTE_NORMAL);
            added.setCadTmpPath(drawingCopy);
        }
        auto& target = dynamic_cast<brisco::PelnaHasCadRefFile&>(drawing->getRole(ROLE_HASCADREFFILE));
        // Built like the path above, from the delivery name. A delivery name shorter than the
        // suffix leaves the suffix alone as the name.
        const std::string attributeName =
            delivery.substr(0, delivery.size() >= suffix.size() ? delivery.size() - suffix.size() : 0) + suffix;
        // The role gets the path of the temporary copy here, whereas rasters are added with the
        // path of the original file.
        target.addRefFile({1, temporary, attributeName});
        return true;
    } catch (...) {
        return false;
    }
}

// Giving the same `from` again replaces its pair, so the returned number of pairs does not grow.
int STEPFileReader::setExchangeNameTIF(const std::string& from, const std::string& to)
{
    m_exchangeNames[from] = to;
    return static_cast<int>(m_exchangeNames.size());
}

int STEPFileReader::getSXFLevel() const
{
    return m_level;
}

bool STEPFileReader::IsExtOK() const
{
    return m_extOK;
}

std::string STEPFileReader::getTempFilePath()
{
    char folder[MAX_PATH] = {};
    const DWORD length = GetTempPath(MAX_PATH, folder);
    // A length of MAX_PATH or more means that the buffer was too small and holds no usable path.
    if (length == 0 || length >= MAX_PATH)
        return {};
    char file[MAX_PATH] = {};
    // With 0 as its number GetTempFileName picks a free name and creates the file, so a caller
    // that does not use it has to delete it.
    if (GetTempFileName(folder, "XQN", 0, file) == 0)
        return {};
    return file;
}

// Counts distinct names, not lines: A.TIF missing on three lines and B.TIF on one give 2 and two
// warnings. A file with another extension, or one that cannot be read, gives 0 as well.
int STEPFileReader::reportMissingRasters(const std::string& title)
{
    const std::string path = realPath(m_drawing);
    const auto content = hasDrawingExtension(path) ? readFile(path) : std::nullopt;
    if (!content)
        return 0;
    const bool step = cp932::equalsNoCase(extensionOf(path), "P21");
    const std::string folder = brisco::FileInfoGetter::getParentPath(path);
    std::set<std::string> missing;
    for (std::string_view line : linesOf(*content)) {
        const std::string_view body = bodyOf(line);
        const std::size_t at = body.find(RASTER);
        if (at == std::string_view::npos)
            continue;
        const std::size_t start = at + RASTER.size();
        const std::size_t end = findRaster(body, start).first;
        if (end == std::string_view::npos)
            continue;
        const std::string reference(body.substr(start, end + 4 - start));
        const std::string plain = step ? stepText("ToJIS", reference) : fromSfc(reference);
        const auto found = referencedPath(folder, plain);
        std::error_code error;
        // The name is inserted only when the raster is not found, and a failed insert means it was
        // already reported.
        if ((found && std::filesystem::is_regular_file(*found, error)) || !missing.insert(plain).second)
            continue;
        std::string text;
        brisco::MsgLoader(frameworkModule())
            .loadMsg(MSG_RASTER_MISSING, text, stepFileNameOf(path), stepFileNameOf(plain), "", "");
        outputWarning(title, text);
    }
    return static_cast<int>(missing.size());
}

void STEPFileReader::outputWarning(const std::string& message)
{
    outputWarning("イメージ作成", message);
}

void STEPFileReader::outputWarning(const std::string& title, const std::string& message)
{
    sendLogOutputItem(LogOutputItem{1, title, message, "", "", ""});
}

}  // namespace veltro
