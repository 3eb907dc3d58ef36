/*
 * Reads an INI file into a list of lines, edits that list and writes it back whole, so comments
 * and blank lines outside a removed section survive. A look-up goes from section name to header
 * line through an index built on first use, then line by line to the key; the number of lines
 * stands for "not found" at both steps. Edits that move lines must also correct or drop the index.
 * The two global functions read the file afresh on each call, and a change reaches the disk only
 * through save.
 */
#include "platform/win/profile.h"

#include "platform/text/cp932.h"
#include "platform/win/error.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace pelna {

namespace {

std::string trim(const std::string& text)
{
    // getline leaves the '\r' of a CRLF line in place; counted as a blank here, it stays out of
    // names and values.
    const char* blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The name of a section header line, or nothing.
std::optional<std::string> headerName(const std::string& line)
{
    // Most lines are keys: they are told apart without copying them.
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] != '[')
        return std::nullopt;
    const std::string text = trim(line);
    if (text.size() < 2 || text.front() != '[')
        return std::nullopt;
    // Text after the bracket is ignored: "[ A ] x" gives "A".
    const std::size_t close = text.find(']');
    if (close == std::string::npos)
        return std::nullopt;
    return trim(text.substr(1, close - 1));
}

// The key of a key=value line, or nothing (comments, blank lines, headers).
std::optional<std::string> keyName(const std::string& line)
{
    const std::string text = trim(line);
    if (text.empty() || text.front() == ';' || text.front() == '[')
        return std::nullopt;
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    return trim(text.substr(0, equals));
}

}  // namespace

ProfileFile::ProfileFile(const std::string& path)
    : path_(path)
{
    struct stat info;
    // A file that isn't there still counts as readable, so that a write can create it.
    if (::stat(path.c_str(), &info) != 0)
        return;
    std::ifstream in(path, std::ios::binary);
    // Opening a folder as a stream can succeed on Linux, hence the check for a regular file.
    if (!S_ISREG(info.st_mode) || !in) {
        readable_ = false;
        return;
    }
    std::string line;
    while (std::getline(in, line))
        lines_.push_back(line);
    if (in.bad())
        readable_ = false;
}

std::size_t ProfileFile::findSection(const std::string& section) const
{
    // Even const look-ups may fill the index, so threads that share one object need a lock of
    // their own.
    if (!indexed_) {
        sections_.clear();
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (const auto name = headerName(lines_[i]))
                sections_.emplace(cp932::toUpper(*name), i);
        indexed_ = true;
    }
    const auto found = sections_.find(cp932::toUpper(section));
    return found == sections_.end() ? lines_.size() : found->second;
}

void ProfileFile::shiftSections(std::size_t from, long by)
{
    for (auto& entry : sections_)
        if (entry.second >= from)
            entry.second = static_cast<std::size_t>(static_cast<long>(entry.second) + by);
}

std::size_t ProfileFile::sectionEnd(std::size_t header) const
{
    std::size_t end = header + 1;
    while (end < lines_.size() && !headerName(lines_[end]))
        ++end;
    return end;
}

std::size_t ProfileFile::findKey(std::size_t header, const std::string& key) const
{
    if (header >= lines_.size())
        return lines_.size();
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const auto name = keyName(lines_[i]);
        if (name && cp932::equalsNoCase(*name, key))
            return i;
    }
    return lines_.size();
}

std::optional<std::string> ProfileFile::value(const std::string& section, const std::string& key) const
{
    const std::size_t line = findKey(findSection(section), key);
    if (line >= lines_.size())
        return std::nullopt;
    // findKey matched this line, so it has an '='. Only the first one splits: k=a=b gives a=b.
    std::string text = trim(lines_[line].substr(lines_[line].find('=') + 1));
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return text;
}

void ProfileFile::setValue(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string line = key + "=" + value;
    std::size_t header = findSection(section);
    if (header >= lines_.size()) {
        lines_.push_back("[" + section + "]");
        // findSection has already built the index, so the new header must be added to it. The name
        // is parsed back from the line to match what a full scan would store.
        if (const auto name = headerName(lines_.back()))
            sections_.emplace(cp932::toUpper(*name), lines_.size() - 1);
        lines_.push_back(line);
        return;
    }
    const std::size_t found = findKey(header, key);
    if (found < lines_.size()) {
        lines_[found] = line;
        return;
    }
    // After the section's last key, so that blank lines before the next section stay there.
    std::size_t at = header + 1;
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (keyName(lines_[i]))
            at = i + 1;
    // With [A], x=1, a blank line and [B] at 0 to 3, at is 2: the new key lands there and
    // shiftSections moves [B] from 3 to 4.
    lines_.insert(lines_.begin() + static_cast<long>(at), line);
    shiftSections(at, 1);
}

void ProfileFile::removeKey(const std::string& section, const std::string& key)
{
    const std::size_t line = findKey(findSection(section), key);
    if (line < lines_.size()) {
        lines_.erase(lines_.begin() + static_cast<long>(line));
        // The erased line was a key, so just the headers after it move up.
        shiftSections(line, -1);
    }
}

void ProfileFile::removeSection(const std::string& section)
{
    const std::size_t header = findSection(section);
    if (header < lines_.size()) {
        lines_.erase(lines_.begin() + static_cast<long>(header), lines_.begin() + static_cast<long>(sectionEnd(header)));
        // A later section of the same name now counts.
        indexed_ = false;
    }
}

bool ProfileFile::save() const
{
    // Placed beside the target, so that rename stays within one file system and swaps the file in
    // one step; a failed write leaves the old contents.
    const std::string temporary = path_ + ".tmp~";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines_)
            out << line << '\n';
        // Pushes buffered output out, so that a full disk shows in the check below and not after
        // the rename.
        out.flush();
        if (!out) {
            ::unlink(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace pelna

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, char* out, DWORD size,
                               LPCSTR file)
{
    if (!out || size == 0)
        return 0;
    // Set before the argument check, so that a refused call also leaves a terminated string.
    out[0] = '\0';
    if (!section || !key || !file) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const pelna::ProfileFile profile(file);
    const std::string text = profile.value(section, key).value_or(defaultValue ? defaultValue : "");
    // With size 4 and the bytes a, b, C3, A9 the length starts at 3; text[3] is a continuation
    // byte, so it drops to 2 and "ab" is copied.
    std::size_t length = std::min<std::size_t>(text.size(), size - 1);
    // Never cut a UTF-8 character in two.
    if (length < text.size())
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
    return static_cast<DWORD>(length);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file)
{
    if (!section || !file) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    pelna::ProfileFile profile(file);
    // Refused before any edit: after a failed read, save would replace the file with the few lines
    // that were read.
    if (!profile.readable())
        return FALSE;
    if (!key)
        profile.removeSection(section);
    else if (!value)
        profile.removeKey(section, key);
    else
        profile.setValue(section, key, value);
    return profile.save() ? TRUE : FALSE;
}
