#pragma once
// Rebuilds the objects of a drawing file, block by block, each shown and added at the head
// of the object list as it is read. An object is not built when its block names a kind or a
// definition outside the tables, names a parent that no object has, or is cut off by the
// end of the file or a failed read; the blocks after it are read all the same. Loaded one-letter names are
// reserved in the name pool, so that new points do not take them again.
#include "files/line_reader.h"
#include "objects/name_pool.h"
#include "objects/object_context.h"
#include "objects/object_list.h"

namespace gyro {

struct DrawingReadCounts {
  int built = 0;
  int skipped = 0;
};

DrawingReadCounts ReadDrawing(LineReader& lines, ObjectContext& context, ObjectList& objectList,
                              NamePool& namePool);

}  // namespace gyro
