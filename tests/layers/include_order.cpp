/*
 * Walks the source tree, finds the includes or imports in each file and reports those that reach a
 * higher layer or none at all. FindLayerFaults turns a layer's position in the given list into its
 * rank, then passes each line to QuotedInclude or, for QML, to ImportOf and ImportedLayer. Those
 * helpers work on text and paths alone, so a target need not exist on disk. Lines are read one at
 * a time with no notion of block comments or strings that span lines.
 */
#include "layers/include_order.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <string_view>

namespace diraraz {
namespace {

namespace fs = std::filesystem;

bool IsSource(const fs::path& path) {
  return path.extension() == ".h" || path.extension() == ".cpp" || path.extension() == ".qml";
}

void SkipSpaces(std::string_view& line) {
  // On a blank line the search gives npos, which the min clamps to the size, so the view becomes
  // empty instead of being cut past its end.
  line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
}

// The quoted name of an `#include "…"` line, spaces allowed as the preprocessor allows them.
std::optional<std::string_view> QuotedInclude(std::string_view line) {
  SkipSpaces(line);
  if (!line.starts_with('#')) return std::nullopt;
  line.remove_prefix(1);
  SkipSpaces(line);
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(std::string_view("include").size());
  SkipSpaces(line);
  // Angle-bracket includes end here, and so does any longer directive that merely begins with
  // "include".
  if (!line.starts_with('"')) return std::nullopt;
  line.remove_prefix(1);
  const auto end = line.find('"');
  if (end == std::string_view::npos) return std::nullopt;
  return line.substr(0, end);
}

// Without a slash the whole path comes back: "b.h" yields "b.h", which then matches no layer.
std::string FirstFolder(std::string_view path) {
  return std::string(path.substr(0, path.find('/')));
}

// What a QML `import` line names: a folder as a quoted path, or a module by its URI, without the
// version and qualifier that may follow.
struct QmlImport {
  // Points into the line that was parsed, so it is valid only until the next line is read into
  // that string.
  std::string_view name;
  bool folder = false;
};

std::optional<QmlImport> ImportOf(std::string_view line) {
  SkipSpaces(line);
  if (!line.starts_with("import")) return std::nullopt;
  line.remove_prefix(std::string_view("import").size());
  // A blank must follow the keyword, or a property such as "important: 1" would be taken for an
  // import.
  if (line.empty() || (line.front() != ' ' && line.front() != '\t')) return std::nullopt;
  SkipSpaces(line);
  if (line.starts_with('"')) {
    line.remove_prefix(1);
    const auto end = line.find('"');
    if (end == std::string_view::npos) return std::nullopt;
    return QmlImport{line.substr(0, end), true};
  }
  const auto name = line.substr(0, line.find_first_of(" \t;"));
  if (name.empty()) return std::nullopt;
  return QmlImport{name, false};
}

constexpr std::string_view kOurModules = "Diraraz.";

// Qt's modules stand beneath all of the sources.
bool IsQtModule(const QmlImport& import) {
  return !import.folder && !import.name.starts_with(kOurModules);
}

// The layer that an import of ours reaches, or nothing for a folder outside the sources. A folder
// is read from the importing file's own; a module is `Diraraz.` and its layer, capitalised
// (`Diraraz.Kit` is the kit).
std::optional<std::string> ImportedLayer(const std::string& file, const QmlImport& import) {
  if (!import.folder) {
    // Relies on IsQtModule having turned away other modules: the name must begin with kOurModules,
    // since substr cuts that many characters unchecked.
    std::string layer(import.name.substr(kOurModules.size()));
    // tolower is undefined for negative values, which a plain char may hold; hence the cast.
    for (char& c : layer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return layer;
  }
  if (import.name.find(':') != std::string_view::npos || import.name.starts_with('/')) {
    return std::nullopt;
  }
  // For "high/friend/PopUp.qml" and "../../low/effects" this gives "low/effects", and so the layer
  // "low".
  const std::string target =
      (fs::path(file).parent_path() / fs::path(import.name)).lexically_normal().generic_string();
  // From "high/Row.qml", ".." normalises to "." and "../../outside" to "../outside"; neither lies
  // in a layer's folder.
  if (target.empty() || target == "." || target.starts_with("..")) return std::nullopt;
  return FirstFolder(target);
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
  // Directory iteration has no fixed order; sorting makes the list of faults repeatable.
  std::sort(files.begin(), files.end());

  std::vector<LayerFault> faults;
  for (const fs::path& path : files) {
    const std::string file = path.lexically_relative(root).generic_string();
    if (file.find('/') == std::string::npos) continue;
    const std::string layer = FirstFolder(file);
    const auto rank = rankOf(layer);
    if (!rank) {
      // With no rank there is nothing to compare against, so the file gets this one fault and its
      // lines go unread.
      faults.push_back({file, 0, "lies in " + layer + ", which is no layer"});
      continue;
    }
    const auto check = [&](int line, const std::optional<std::string>& target,
                           const std::string& named, std::string_view verb) {
      const auto targetRank = target ? rankOf(*target) : std::nullopt;
      if (!targetRank) {
        faults.push_back({file, line, std::string(verb) + " " + named + ", which names no layer"});
      } else if (*targetRank > *rank) {
        faults.push_back({file, line, std::string(verb) + " " + named + ", above " + layer});
      }
    };
    std::ifstream in(path);
    std::string text;
    const bool qml = path.extension() == ".qml";
    for (int line = 1; std::getline(in, text); ++line) {
      if (qml) {
        const auto import = ImportOf(text);
        if (!import || IsQtModule(*import)) continue;
        const std::string named =
            import->folder ? "\"" + std::string(import->name) + "\"" : std::string(import->name);
        check(line, ImportedLayer(file, *import), named, "imports");
        continue;
      }
      const auto included = QuotedInclude(text);
      if (!included) continue;
      check(line, FirstFolder(*included), "\"" + std::string(*included) + "\"", "includes");
    }
  }
  return faults;
}

std::string ToString(const LayerFault& fault) {
  return fault.file + (fault.line ? ":" + std::to_string(fault.line) : "") + ": " + fault.what;
}

}  // namespace diraraz
