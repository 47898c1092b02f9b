#include "engine/core/Trace.h"

#include <spdlog/fmt/fmt.h>

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace eng {

Trace::~Trace() {
  if (!file_) return;
  // After a failed write, what is left in the buffer may be a torn line: it is not written.
  if (error_.empty()) std::fflush(file_);
  if (ownsFile_) std::fclose(file_);
}

bool Trace::Open(const std::string& path) {
  if (path == "-") {
    file_ = stdout;
    ownsFile_ = false;
  } else {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
      Fail(errno);
      return false;
    }
    ownsFile_ = true;
  }
  // An empty write is refused by files that open but take nothing (/proc/version as root).
  if (::write(::fileno(file_), "", 0) < 0) {
    Fail(errno);
    return false;
  }
  return true;
}

void Trace::Fail(int error) {
  if (!error_.empty()) return;
  error_ = std::strerror(error);
  readerGone_ = error == EPIPE;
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
  if (file_ && error_.empty()) {
    std::string s = line.dump();
    s.push_back('\n');
    if (std::fwrite(s.data(), 1, s.size(), file_) != s.size()) Fail(errno);
  }
  for (auto& sink : sinks_) sink(line);
}

void Trace::Flush() {
  if (file_ && error_.empty() && std::fflush(file_) != 0) Fail(errno);
}

int Trace::Count(std::string_view ev) const {
  auto it = counts_.find(ev);
  return it == counts_.end() ? 0 : it->second;
}

}  // namespace eng
