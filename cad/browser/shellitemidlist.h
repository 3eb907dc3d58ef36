#pragma once
// A shell item-id list of the file system: one item per path component below "/" (each item its
// 16-bit byte count and the component's bytes), ended by a zero count. The empty list is "/",
// the root of the browser's folder tree.

#include <cstddef>
#include <string>
#include <vector>

class CShellItemIDList {
 public:
  CShellItemIDList() = default;
  // Byte count of a list including its terminator; 2 for an empty list.
  std::size_t GetSize() const { return m_bytes.size() + 2; }
  void Copy(const CShellItemIDList& other) { m_bytes = other.m_bytes; }
  void Free() { m_bytes.clear(); }
  bool IsEmpty() const { return m_bytes.empty(); }
  // The held items followed by those of `other`.
  void Append(const CShellItemIDList& other);
  // The list of an absolute path ("/" or empty: the empty list); a relative path or one holding
  // ".." leaves the list unchanged and answers false.
  bool SetPath(const char* path);
  // The components, in order.
  std::vector<std::string> Items() const;
  // The absolute path of the list.
  std::string GetPath() const;
  bool operator==(const CShellItemIDList& other) const { return m_bytes == other.m_bytes; }

 private:
  std::string m_bytes;
};
