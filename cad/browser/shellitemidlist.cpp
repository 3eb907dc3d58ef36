/*
 * Turns an absolute path into counted items and back. SetPath packs each component behind its
 * count, low byte first; Items walks those counts, and GetPath joins what Items finds. The closing
 * zero count is not stored, so Append can simply join the bytes.
 */
#include "cad/browser/shellitemidlist.h"

void CShellItemIDList::Append(const CShellItemIDList& other) { m_bytes += other.m_bytes; }

bool CShellItemIDList::SetPath(const char* path) {
  const std::string text = path ? path : "";
  if (text.empty() || text == "/") {
    m_bytes.clear();
    return true;
  }
  if (text.front() != '/') return false;
  std::string bytes;
  std::size_t start = 1;
  while (start <= text.size()) {
    std::size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == ".." || part.size() > 0xFFFD) return false;
    // The count includes its own two bytes: "ab" is stored as 4, 0, 'a', 'b'. A part of 0xFFFD
    // bytes gives 0xFFFF, the most two bytes hold.
    const std::size_t count = part.size() + 2;
    bytes.push_back(static_cast<char>(count & 0xFF));
    bytes.push_back(static_cast<char>(count >> 8));
    bytes += part;
  }
  // Stored only now, so a path refused midway leaves the old list whole.
  m_bytes = bytes;
  return true;
}

std::vector<std::string> CShellItemIDList::Items() const {
  std::vector<std::string> items;
  std::size_t at = 0;
  while (at + 2 <= m_bytes.size()) {
    const std::size_t count = static_cast<unsigned char>(m_bytes[at]) |
                              (static_cast<std::size_t>(static_cast<unsigned char>(m_bytes[at + 1])) << 8);
    // A count of 0 would never advance the walk.
    if (count < 2 || at + count > m_bytes.size()) break;
    items.push_back(m_bytes.substr(at + 2, count - 2));
    at += count;
  }
  return items;
}

std::string CShellItemIDList::GetPath() const {
  std::string path;
  for (const std::string& item : Items()) path += "/" + item;
  return path.empty() ? "/" : path;
}
