#pragma once
// The head of a JW-CAD drawing file: four header texts and the three value blocks.

#include <cstdint>
#include <string>

class CFile;

// The little-endian single-precision real at `bytes`.
float GtJwReal(const unsigned char* bytes);
// Reads exactly `size` bytes into `buffer`; a short read leaves the buffer as it was.
bool GtJwReadExact(CFile& file, void* buffer, std::size_t size);

class CGtJwReadBlock {
 public:
  virtual ~CGtJwReadBlock() = default;
  virtual void Read(CFile& file) = 0;
};

class CGtJwReadTexts : public CGtJwReadBlock {
 public:
  void Read(CFile& file) override;
  // The group scales are reals when the third character of header text 2 is "f".
  bool RealScales() const { return text2_[2] == 'f'; }

 private:
  char text1_[20] = {}, text2_[20] = {}, text3_[64] = {}, text4_[96] = {};
};

// Block B: the counts, the paper code and the paper width in drawing units.
class CGtJwReadBlockB : public CGtJwReadBlock {
 public:
  void Read(CFile& file) override;
  void Parse(const char* text);

  int m_lineCount = 0, m_circleCount = 0, m_textCount = 0, m_pointCount = 0, m_tablePointCount = 0;
  int m_paperCode = 0;
  short m_paperWidth = 0;
  // The five counts stand as unsigned decimal numbers, as a drawing writes them.
  bool m_countsWritten = false;
};

class CGtJwReadBlockC : public CGtJwReadBlock {
 public:
  void Read(CFile& file) override;

 private:
  char text_[200] = {};
};

// Block D: the segment addresses of the start and the end of the text pool.
class CGtJwReadBlockD : public CGtJwReadBlock {
 public:
  void Read(CFile& file) override;
  void Parse(const char* text);
  // The linear address of "SSSS:OOOO" or "SSSSOOOO" (hexadecimal segment and offset).
  static std::int64_t LinearAddress(const std::string& value);

  std::int64_t m_poolStart = 0, m_poolEnd = 0;
  // Both addresses stand as hexadecimal segment addresses and the end is not before the start.
  bool m_poolWritten = false;
};

class CGtJwReadHeader {
 public:
  void Read(CFile& file);
  bool RealScales() const { return m_texts.RealScales(); }
  // True when the header reads as a drawing's and the records and the pool it declares fit in
  // `fileSize` bytes. The format has no signature: this is what tells a drawing from other bytes,
  // before anything is allocated for the counts.
  bool FitsFile(unsigned long long fileSize) const;

  CGtJwReadTexts m_texts;
  CGtJwReadBlockB m_blockB;
  CGtJwReadBlockC m_blockC;
  CGtJwReadBlockD m_blockD;
};
