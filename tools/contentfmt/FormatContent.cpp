// Keeps every content JSON file in one style: two-space indent, and a value on one line when that
// line fits in kWidth columns, otherwise one member per line. Key order and number spelling are
// kept as written. `--check` only reports files that differ; without it they are rewritten.
// `--minify FROM TO` writes every JSON file under FROM to the same place under TO with no white
// space between tokens (the content as it is shipped), and copies the other files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
constexpr size_t kWidth = 100;

std::string OneLine(const Json& j) {
  if (j.is_object()) {
    if (j.empty()) return "{}";
    std::string s = "{";
    bool first = true;
    for (auto& [k, v] : j.items()) {
      s += first ? "" : ", ";
      s += Json(k).dump() + ": " + OneLine(v);
      first = false;
    }
    return s + "}";
  }
  if (j.is_array()) {
    if (j.empty()) return "[]";
    std::string s = "[";
    for (size_t i = 0; i < j.size(); ++i) s += (i ? ", " : "") + OneLine(j[i]);
    return s + "]";
  }
  return j.dump(-1, ' ', false, Json::error_handler_t::strict);
}

// `lead` is what stands before the value on its line (indent and key); `tail` what follows it.
void Write(const Json& j, size_t indent, size_t lead, size_t tail, std::string& out) {
  std::string flat = OneLine(j);
  if (!j.is_structured() || j.empty() || lead + flat.size() + tail <= kWidth) {
    out += flat;
    return;
  }
  const std::string pad(indent + 2, ' ');
  const bool object = j.is_object();
  out += object ? "{\n" : "[\n";
  size_t i = 0;
  for (auto it = j.begin(); it != j.end(); ++it, ++i) {
    const bool last = i + 1 == j.size();
    out += pad;
    size_t keyWidth = 0;
    if (object) {
      std::string key = Json(it.key()).dump() + ": ";
      out += key;
      keyWidth = key.size();
    }
    Write(*it, indent + 2, pad.size() + keyWidth, last ? 0 : 1, out);
    out += last ? "\n" : ",\n";
  }
  out += std::string(indent, ' ') + (object ? "}" : "]");
}

std::string Format(const Json& j) {
  std::string out;
  Write(j, 0, 0, 0, out);
  return out + "\n";
}

// Reads and parses one file; says why on standard error when it cannot.
bool ReadJson(const std::filesystem::path& f, std::string& text, Json& j) {
  std::ifstream in(f);
  std::stringstream buf;
  buf << in.rdbuf();
  text = buf.str();
  try {
    j = Json::parse(text);
    return true;
  } catch (const Json::parse_error& e) {
    std::cerr << f.string() << ": " << e.what() << "\n";
    return false;
  }
}

// Other files are copied as they are.
int Minify(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (auto& e : std::filesystem::recursive_directory_iterator(from)) {
    if (!e.is_regular_file()) continue;
    const auto out = to / std::filesystem::relative(e.path(), from);
    std::filesystem::create_directories(out.parent_path());
    if (e.path().extension() != ".json") {
      std::filesystem::copy_file(e.path(), out, std::filesystem::copy_options::overwrite_existing);
      continue;
    }
    std::string text;
    Json j;
    if (!ReadJson(e.path(), text, j)) return 3;
    std::ofstream file(out, std::ios::trunc);
    file << j.dump(-1, ' ', false, Json::error_handler_t::strict);
    if (!file.flush()) {
      std::cerr << out.string() << ": cannot be written\n";
      return 4;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--minify") {
    try {
      return Minify(argv[2], argv[3]);
    } catch (const std::filesystem::filesystem_error& e) {
      std::cerr << e.what() << "\n";
      return 4;
    }
  }
  bool check = false;
  std::vector<std::filesystem::path> roots;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--check") check = true;
    else roots.emplace_back(a);
  }
  if (roots.empty()) {
    std::cerr << "usage: format-content [--check] FOLDER|FILE... | --minify FROM TO\n";
    return 2;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& r : roots) {
    if (std::filesystem::is_regular_file(r)) {
      files.push_back(r);
      continue;
    }
    for (auto& e : std::filesystem::recursive_directory_iterator(r))
      if (e.path().extension() == ".json") files.push_back(e.path());
  }
  int differing = 0;
  for (const auto& f : files) {
    std::string text;
    Json j;
    if (!ReadJson(f, text, j)) return 3;
    const std::string formatted = Format(j);
    if (formatted == text) continue;
    ++differing;
    if (check) {
      std::cerr << f.string() << ": not formatted (run tools/format-content)\n";
      continue;
    }
    std::ofstream(f, std::ios::trunc) << formatted;
  }
  return check && differing ? 1 : 0;
}
