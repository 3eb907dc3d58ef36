/*
 * Edits and searches a byte string kept in one std::string. Positions and counts are bytes, and
 * the search methods turn std::string's npos into -1. Most methods clamp or ignore an index out of
 * range and read a null text as empty. Formatting goes through vformat, which builds the whole
 * result before the string is touched. GetBuffer opens the bytes for direct writing, and
 * ReleaseBuffer must follow to set the length again.
 */
#include "platform/mfc/cstring.h"

#include "platform/win/resource.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Measures with one vsnprintf pass and writes with a second: "%d" with 42 measures 2 and needs 3
// bytes with the terminator. A null format, an error or an empty result gives an empty string.
std::string vformat(const char* format, va_list args) {
  if (!format) return {};
  // The measuring pass uses up its va_list, so it works on a copy and leaves args for the second
  // pass.
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) return {};
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  return std::string(buffer.data(), static_cast<size_t>(length));
}

// Changes A to Z only. The bytes of a multi-byte UTF-8 character are all 0x80 or above, so they
// pass through unharmed.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

char CString::GetAt(int index) const {
  return index >= 0 && index < GetLength() ? text_[static_cast<size_t>(index)] : '\0';
}

void CString::SetAt(int index, char c) {
  if (index >= 0 && index < GetLength()) text_[static_cast<size_t>(index)] = c;
}

CString& CString::operator=(const char* text) {
  text_ = text ? text : "";
  return *this;
}

CString& CString::operator+=(const CString& other) {
  text_ += other.text_;
  return *this;
}

CString& CString::operator+=(const char* text) {
  if (text) text_ += text;
  return *this;
}

CString& CString::operator+=(char c) {
  text_ += c;
  return *this;
}

CString operator+(const CString& a, const CString& b) { return CString(a.text_ + b.text_); }
CString operator+(const CString& a, const char* b) { return CString(a.text_ + (b ? b : "")); }
CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.text_); }

int CString::Compare(const char* other) const { return std::strcmp(text_.c_str(), other ? other : ""); }

// Folds both sides to lower case, which also decides the order against punctuation: "A" sorts
// after "_" here (97 against 95), but before it in Compare (65 against 95).
int CString::CompareNoCase(const char* other) const {
  const char* a = text_.c_str();
  const char* b = other ? other : "";
  for (;; ++a, ++b) {
    char x = lower(*a);
    char y = lower(*b);
    // Compares as unsigned, so that UTF-8 bytes sort after ASCII even where char is signed.
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    if (!x) return 0;
  }
}

int CString::Find(char c, int start) const {
  // A start equal to the length is allowed: there an empty `sub` is found, and anything else gives
  // -1.
  if (start < 0 || start > GetLength()) return -1;
  auto pos = text_.find(c, static_cast<size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const {
  if (!sub || start < 0 || start > GetLength()) return -1;
  auto pos = text_.find(sub, static_cast<size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char c) const {
  auto pos = text_.rfind(c);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* characters) const {
  if (!characters) return -1;
  auto pos = text_.find_first_of(characters);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int count) const {
  return CString(text_.substr(0, static_cast<size_t>(std::clamp(count, 0, GetLength()))));
}

CString CString::Right(int count) const {
  int n = std::clamp(count, 0, GetLength());
  return CString(text_.substr(static_cast<size_t>(GetLength() - n)));
}

// Passes the whole length as the count and leaves it to the other overload to cut it down.
CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  // `first` must be clamped before `count`, whose limit depends on it: for "hello", Mid(3, 10)
  // takes 2 bytes, "lo".
  first = std::clamp(first, 0, GetLength());
  count = std::clamp(count, 0, GetLength() - first);
  return CString(text_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString& CString::MakeUpper() {
  std::transform(text_.begin(), text_.end(), text_.begin(), upper);
  return *this;
}

CString& CString::MakeLower() {
  std::transform(text_.begin(), text_.end(), text_.begin(), lower);
  return *this;
}

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < text_.size() && blank(text_[i])) ++i;
  text_.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  while (!text_.empty() && blank(text_.back())) text_.pop_back();
  return *this;
}

CString& CString::Trim() { return TrimLeft().TrimRight(); }

CString& CString::TrimLeft(const char* characters) {
  if (!characters) return *this;
  auto pos = text_.find_first_not_of(characters);
  // npos means that every byte is in the set, so the whole text goes.
  text_.erase(0, pos == std::string::npos ? text_.size() : pos);
  return *this;
}

CString& CString::TrimRight(const char* characters) {
  if (!characters) return *this;
  auto pos = text_.find_last_not_of(characters);
  text_.erase(pos == std::string::npos ? 0 : pos + 1);
  return *this;
}

int CString::Replace(const char* from, const char* to) {
  if (!from || !*from) return 0;
  std::string replacement = to ? to : "";
  size_t length = std::strlen(from);
  int count = 0;
  // The search resumes behind the inserted text, so a replacement that contains `from` cannot
  // loop: "a" to "aa" in "aba" gives "aabaa" and 2.
  for (size_t pos = text_.find(from); pos != std::string::npos;
       pos = text_.find(from, pos + replacement.size())) {
    text_.replace(pos, length, replacement);
    ++count;
  }
  return count;
}

int CString::Replace(char from, char to) {
  int count = 0;
  for (char& c : text_) {
    if (c == from) {
      c = to;
      ++count;
    }
  }
  return count;
}

int CString::Insert(int index, const char* text) {
  index = std::clamp(index, 0, GetLength());
  if (text) text_.insert(static_cast<size_t>(index), text);
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index >= 0 && index < GetLength() && count > 0) {
    // erase stops at the end of the text, so a larger `count` is harmless.
    text_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  }
  return GetLength();
}

int CString::Remove(char c) {
  auto before = text_.size();
  text_.erase(std::remove(text_.begin(), text_.end(), c), text_.end());
  return static_cast<int>(before - text_.size());
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The old text is replaced only after formatting, so it may itself be an argument.
  text_ = vformat(format, args);
  va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  text_ += vformat(format, args);
  va_end(args);
}

BOOL CString::LoadString(UINT id) {
  // Checked first, so a missing id leaves the text as it was.
  if (!pelna::hasString(nullptr, id)) return FALSE;
  text_ = pelna::loadString(nullptr, id);
  return TRUE;
}

char* CString::GetBuffer(int minLength) {
  // Only ever grows the text, filling with zero bytes. GetLength reports the grown size until
  // ReleaseBuffer is called, and the pointer holds only until the string next changes.
  if (minLength > GetLength()) text_.resize(static_cast<size_t>(minLength));
  return text_.data();
}

char* CString::GetBufferSetLength(int length) {
  text_.resize(static_cast<size_t>(std::max(length, 0)));
  return text_.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    // Cuts at the first zero byte: after GetBuffer(10) and writing "hello" with its terminator,
    // the length goes from 10 to 5.
    text_.resize(std::strlen(text_.c_str()));
  } else {
    text_.resize(static_cast<size_t>(newLength));
  }
}
