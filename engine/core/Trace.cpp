#include "engine/core/Trace.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>
#include <cstdlib>

namespace eng {

Trace::~Trace() {
  if (file_) {
    std::fflush(file_);
    if (ownsFile_) std::fclose(file_);
  }
}

bool Trace::Open(const std::string& path) {
  if (path == "-") {
    file_ = stdout;
    ownsFile_ = false;
    return true;
  }
  file_ = std::fopen(path.c_str(), "w");
  ownsFile_ = file_ != nullptr;
  return file_ != nullptr;
}

double Trace::Number(float v) {
  if (!std::isfinite(v)) return v;
  return std::strtod(fmt::format("{}", v).c_str(), nullptr);
}

void Trace::Write(std::string_view ev, Fields fields) {
  ++counts_[std::string(ev)];
  if (!file_ && sinks_.empty()) return;
  Fields line = Fields::object();
  line["t"] = std::round(t_ * 1000.0) / 1000.0;
  line["f"] = frame_;
  line["ev"] = ev;
  for (auto& [k, v] : fields.items()) line[k] = v;
  if (file_) {
    std::string s = line.dump();
    s.push_back('\n');
    std::fwrite(s.data(), 1, s.size(), file_);
  }
  for (auto& sink : sinks_) sink(line);
}

void Trace::Flush() {
  if (file_) std::fflush(file_);
}

int Trace::Count(std::string_view ev) const {
  auto it = counts_.find(ev);
  return it == counts_.end() ? 0 : it->second;
}

}  // namespace eng
