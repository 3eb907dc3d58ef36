// A JW-CAD drawing file of any bytes, read into a drawing database with a view; nothing may crash,
// hang or grow without bound.
#include <cstddef>
#include <cstdint>

#include "cad/jwread/cgtjwreadmanager.h"
#include "fuzz/fuzzfolder.h"
#include "interfaces/GtKernel/tdbase.h"
#include "fuzz/fuzzreached.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzReaderRan();
  static FuzzFolder folder;
  const std::string path = folder.write("drawing.jwc", data, size);
  CTDBase db;
  db.AddView(640, 480);
  ReadJwFile(path.c_str(), &db, 0);
  Pxy low, high;
  db.GetExtent(low, high);
  return 0;
}
