/*
 * Wraps one std::string so that code written for MFC strings can use it, with implicit conversions
 * from and to C strings. Lengths and indexes count bytes, so a kana takes three of them in UTF-8.
 */
#pragma once
// CString: a byte string (UTF-8 here, where the original held Shift-JIS) with MFC's members.

#include "platform/win/types.h"

#include <string>

class CString {
 public:
  CString() = default;
  // Null becomes the empty string, as it does in the assignment and comparison operators.
  CString(const char* text) : text_(text ? text : "") {}
  // Takes exactly `length` bytes, zero bytes included; `length` must not be negative or exceed
  // what `text` holds.
  CString(const char* text, int length) : text_(text ? std::string(text, static_cast<size_t>(length)) : std::string()) {}
  CString(const std::string& text) : text_(text) {}
  CString(char c, int repeat = 1) : text_(static_cast<size_t>(repeat > 0 ? repeat : 0), c) {}

  // The pointer holds until the string changes or dies. Variadic calls such as Format do not apply
  // this conversion, so pass GetString() there.
  operator const char*() const { return text_.c_str(); }
  const char* GetString() const { return text_.c_str(); }
  const std::string& str() const { return text_; }

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  char GetAt(int index) const;
  void SetAt(int index, char c);
  // Returns a copy, '\0' when out of range; only SetAt can change a byte.
  char operator[](int index) const { return GetAt(index); }

  CString& operator=(const char* text);
  CString& operator+=(const CString& other);
  CString& operator+=(const char* text);
  CString& operator+=(char c);
  friend CString operator+(const CString& a, const CString& b);
  friend CString operator+(const CString& a, const char* b);
  friend CString operator+(const char* a, const CString& b);
  bool operator==(const char* other) const { return text_ == (other ? other : ""); }
  bool operator!=(const char* other) const { return !(*this == other); }
  bool operator==(const CString& other) const { return text_ == other.text_; }
  bool operator!=(const CString& other) const { return text_ != other.text_; }
  // Orders by bytes over the full length, whereas Compare stops at the first zero byte.
  bool operator<(const CString& other) const { return text_ < other.text_; }

  int Compare(const char* other) const;
  // Case-insensitive for Latin letters; other characters compare as bytes.
  int CompareNoCase(const char* other) const;
  int Find(char c, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int ReverseFind(char c) const;
  int FindOneOf(const char* characters) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString& MakeUpper();
  CString& MakeLower();
  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim();
  CString& TrimLeft(const char* characters);
  CString& TrimRight(const char* characters);
  int Replace(const char* from, const char* to);
  int Replace(char from, char to);
  int Insert(int index, const char* text);
  int Delete(int index, int count = 1);
  int Remove(char c);

  void Format(const char* format, ...);
  void AppendFormat(const char* format, ...);
  // The string `id` of the current resource module.
  BOOL LoadString(UINT id);

  // Every GetBuffer that is written to needs a ReleaseBuffer before the string is used again.
  char* GetBuffer(int minLength);
  char* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

 private:
  // May hold zero bytes inside, for instance between GetBuffer and ReleaseBuffer.
  std::string text_;
};
