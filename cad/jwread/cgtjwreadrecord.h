#pragma once
// The records of a JW-CAD drawing file's sections and their conversion into CAD core elements.

#include <string>
#include <vector>

class CTDBase;
class CTElement;
class CGtJwReadHeader;
class CGtJwReadBody;

class CGtJwReadRecord {
 public:
  virtual ~CGtJwReadRecord() = default;
  // Copies the fields out of the record's bytes (Size() of them).
  virtual void Parse(const unsigned char* bytes) = 0;
  // Builds the element and adds it to `db`; answers 1.
  virtual int Convert(CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body) = 0;

  // Layer, layer states, colour, line width, line type, scale, arrows and flag of an element.
  static void SetAttributes(CTElement& element, CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body,
                            unsigned char layerCode, int colour, unsigned char lineType);
  static short MapColour(int colour);
  static short MapLineType(unsigned char lineType);
};

class CGtJwReadLine : public CGtJwReadRecord {
 public:
  static constexpr int Size = 22;
  void Parse(const unsigned char* bytes) override;
  int Convert(CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body) override;

  float m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
  unsigned char m_lineType = 0, m_colour = 0, m_layer = 0;
};

class CGtJwReadCircle : public CGtJwReadRecord {
 public:
  static constexpr int Size = 32;
  void Parse(const unsigned char* bytes) override;
  int Convert(CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body) override;

  float m_x = 0, m_y = 0, m_r = 0;
  unsigned short m_flatness = 10000;
  unsigned m_start = 0, m_end = 0, m_tilt = 0;  // degrees x 65536
  unsigned char m_lineType = 0, m_colour = 0, m_layer = 0;
};

class CGtJwReadPoint : public CGtJwReadRecord {
 public:
  static constexpr int Size = 12;
  void Parse(const unsigned char* bytes) override;
  int Convert(CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body) override;
  // A mark at (x, y), as point records and table points are made.
  static void AddMark(CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body, double x, double y,
                      unsigned char layer, int colour, unsigned char lineType);

  float m_x = 0, m_y = 0;
  unsigned char m_layer = 0, m_colour = 0;
};

class CGtJwReadText : public CGtJwReadRecord {
 public:
  static constexpr int Size = 24;
  void Parse(const unsigned char* bytes) override;
  // A text without the pool: its text is empty.
  int Convert(CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body) override;
  // `pool` holds the pool's bytes, starting at the linear address `poolStart`.
  int Convert(CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body, const std::vector<char>& pool,
              long long poolStart);
  // The record's text out of the pool, as UTF-8, at most 255 bytes in the file's encoding.
  std::string PoolText(const std::vector<char>& pool, long long poolStart) const;

  float m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
  unsigned m_address = 0;  // segment in the high 16 bits
  unsigned char m_kind = 0, m_layer = 0, m_flags = 0;
};
