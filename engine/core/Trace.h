#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// The event stream of a run: one JSON object per line with the game clock ("t", 3 decimals),
// the frame ("f") and the event name ("ev"), followed by the event's own fields.
class Trace {
 public:
  using Fields = nlohmann::ordered_json;
  using Sink = std::function<void(const Fields& line)>;

  Trace() = default;
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;
  ~Trace();

  // "-" writes to standard output. Returns false, with the reason in WriteError(), when the file
  // cannot be opened or refuses a first (empty) write.
  bool Open(const std::string& path);
  void AddSink(Sink sink) { sinks_.push_back(std::move(sink)); }
  void SetClock(double t, uint64_t frame) {
    t_ = t;
    frame_ = frame;
  }

  void Write(std::string_view ev, Fields fields = Fields::object());
  // Hands the buffered lines to the system; the world does it at the end of every frame, so a
  // killed run's file is whole up to its last whole frame.
  void Flush();
  // The shortest decimal that reads back as the same float, so a line says 0.1 and not
  // 0.10000000149011612.
  static double Number(float v);
  // How many events of this name have been written so far.
  int Count(std::string_view ev) const;
  // Why the file stopped taking lines (a full disk, a closed pipe); empty while it takes them.
  // After the first failure nothing more goes to the file, so it never holds a torn line after
  // a whole one that came later.
  const std::string& WriteError() const { return error_; }
  // The failure was the reading end of a pipe going away (`--trace - | head`).
  bool ReaderGone() const { return readerGone_; }

 private:
  void Fail(int error);

  FILE* file_ = nullptr;
  bool ownsFile_ = false;
  std::string error_;
  bool readerGone_ = false;
  std::vector<Sink> sinks_;
  std::map<std::string, int, std::less<>> counts_;
  double t_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace eng
