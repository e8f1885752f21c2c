#include "layers/include_order.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>

namespace diraraz {
namespace {

namespace fs = std::filesystem;

bool IsSource(const fs::path& path) {
  return path.extension() == ".h" || path.extension() == ".cpp";
}

// The quoted name of an `#include "…"` line, spaces allowed as the preprocessor allows them.
std::optional<std::string_view> QuotedInclude(std::string_view line) {
  const auto skipSpaces = [&line] {
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
  };
  skipSpaces();
  if (!line.starts_with('#')) return std::nullopt;
  line.remove_prefix(1);
  skipSpaces();
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(std::string_view("include").size());
  skipSpaces();
  if (!line.starts_with('"')) return std::nullopt;
  line.remove_prefix(1);
  const auto end = line.find('"');
  if (end == std::string_view::npos) return std::nullopt;
  return line.substr(0, end);
}

std::string FirstFolder(std::string_view path) {
  return std::string(path.substr(0, path.find('/')));
}

}  // namespace

std::vector<LayerFault> FindLayerFaults(const fs::path& root,
                                        const std::vector<std::string>& layers) {
  const auto rankOf = [&layers](const std::string& folder) -> std::optional<std::ptrdiff_t> {
    const auto found = std::find(layers.begin(), layers.end(), folder);
    if (found == layers.end()) return std::nullopt;
    return found - layers.begin();
  };

  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());

  std::vector<LayerFault> faults;
  for (const fs::path& path : files) {
    const std::string file = path.lexically_relative(root).generic_string();
    if (file.find('/') == std::string::npos) continue;
    const std::string layer = FirstFolder(file);
    const auto rank = rankOf(layer);
    if (!rank) {
      faults.push_back({file, 0, "lies in " + layer + ", which is no layer"});
      continue;
    }
    std::ifstream in(path);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      const auto included = QuotedInclude(text);
      if (!included) continue;
      const std::string target = FirstFolder(*included);
      const auto targetRank = rankOf(target);
      const std::string quoted = "\"" + std::string(*included) + "\"";
      if (!targetRank) {
        faults.push_back({file, line, "includes " + quoted + ", which names no layer"});
      } else if (*targetRank > *rank) {
        faults.push_back({file, line, "includes " + quoted + ", above " + layer});
      }
    }
  }
  return faults;
}

std::string ToString(const LayerFault& fault) {
  return fault.file + (fault.line ? ":" + std::to_string(fault.line) : "") + ": " + fault.what;
}

}  // namespace diraraz
