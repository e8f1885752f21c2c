// The layers of the program stand on each other in one order: a folder of the sources may include
// its own headers and those of the layers below it, never one above.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace diraraz {

// An include or import against the order, or a source file that lies in no layer.
struct LayerFault {
  std::string file;  // below the root, as "online/room.cpp"
  int line = 0;      // 0 for a file in no layer
  std::string what;

  bool operator==(const LayerFault&) const = default;
};

// Reads every `#include "…"` of the C++ files below `root`, and every `import` of the QML files,
// in the order of their paths. A file's layer is the first folder of its path; `layers` names them
// lowest first. A QML file imports a folder by its path from the file's own, or a module of ours by
// `Diraraz.` and its layer's name capitalised; Qt's modules lie beneath them all. The files at the
// root itself start the program and so stand above every layer.
std::vector<LayerFault> FindLayerFaults(const std::filesystem::path& root,
                                        const std::vector<std::string>& layers);

// "online/room.cpp:12: includes "table/seat.h", above online"
std::string ToString(const LayerFault& fault);

}  // namespace diraraz
