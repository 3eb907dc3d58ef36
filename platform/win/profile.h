#pragma once
// INI files ("private profiles"): sections in brackets, key=value lines, ';' comments. Section
// and key names match without regard to ASCII case; the first of repeated names counts. Text
// passes through as the file holds it (UTF-8 here).

#include "platform/win/types.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pelna {

class ProfileFile {
 public:
  // A missing file reads as empty; one that can't be read (a folder, no permission) too, and
  // `readable()` says so.
  explicit ProfileFile(const std::string& path);

  bool readable() const { return readable_; }
  // The value with blanks around it removed and one pair of enclosing quotes dropped.
  std::optional<std::string> value(const std::string& section, const std::string& key) const;
  // Adds or replaces a key, adding the section at the end when it is new.
  void setValue(const std::string& section, const std::string& key, const std::string& value);
  void removeKey(const std::string& section, const std::string& key);
  void removeSection(const std::string& section);
  // Writes the file through a temporary one; false when that fails.
  bool save() const;

 private:
  // The line of the section header, or lines_.size().
  std::size_t findSection(const std::string& section) const;
  std::size_t sectionEnd(std::size_t header) const;
  // The line of the key within the section starting at `header`, or lines_.size().
  std::size_t findKey(std::size_t header, const std::string& key) const;
  // Moves the header lines at or after `from` by `by` lines, after lines were added or taken away.
  void shiftSections(std::size_t from, long by);

  std::string path_;
  bool readable_ = true;
  std::vector<std::string> lines_;
  // The header line of each section by its upper-cased name (the first of repeated names), made
  // at the first look-up and kept in step with lines_: a file of many sections is otherwise
  // searched line by line for every value.
  mutable std::unordered_map<std::string, std::size_t> sections_;
  mutable bool indexed_ = false;
};

}  // namespace pelna

// The value of the key, else `defaultValue`, copied into `out` (at most size - 1 bytes, cut at a
// character boundary, always terminated). Answers the bytes copied. A null section or key is not
// supported here: it answers 0 with an empty buffer and ERROR_INVALID_PARAMETER.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, char* out, DWORD size,
                               LPCSTR file);
// Sets the key; a null value removes the key, a null key the whole section. FALSE when the file
// can't be written.
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
#define GetPrivateProfileString GetPrivateProfileStringA
#define WritePrivateProfileString WritePrivateProfileStringA
