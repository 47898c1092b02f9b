/*
 * Turns the argument list into an Options value or an exit status. CLI11 runs each value's text
 * through small validators while it parses. Values that need a parser of their own stay in local
 * strings until the parse has succeeded, and are then converted by the same functions the
 * validators called, which is why those results are dereferenced without a test. Rules that span
 * several flags, such as the screenshot's time against the run's end, come last because they need
 * the final values.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/TraceEvents.h"
#include "app/Version.h"
#include "engine/render/Screen.h"

namespace app {

namespace {

// CLI11 takes an empty string from a validator as success and other text as the error message, so
// the predicate's bool is translated here. `expected` also becomes the validator's description in
// the help.
CLI::Validator Check(std::function<bool(const std::string&)> ok, const std::string& expected) {
  return CLI::Validator(
      [ok = std::move(ok), expected](std::string& value) {
        return ok(value) ? std::string() : "expected " + expected;
      },
      expected);
}

// Every number a flag takes has a finite range; a value outside it (NaN, inf, 1e-300) is refused
// with the flag's name and the range, before anything runs.
constexpr double kMaxGameSeconds = 1e6;  // about 11.5 days of game time
constexpr double kMaxAnswerDelay = 600;

CLI::Validator InRange(double low, double high, const std::string& what) {
  std::ostringstream expected;
  // Ten digits keep large limits readable: at the stream's default of six, 1000000 would print as
  // 1e+06.
  expected << std::setprecision(10) << what << " from " << low << " to " << high;
  return Check(
      [low, high](const std::string& s) {
        double v = 0;
        return CLI::detail::lexical_cast(s, v) && std::isfinite(v) && v >= low && v <= high;
      },
      expected.str());
}

// Decimal only: CLI11 would read "010" as octal.
std::optional<uint32_t> ParseSeed(const std::string& s) {
  uint32_t v = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character it cannot use and reports overflow as an error, so the
  // end check refuses "12x" and the error check 4294967296.
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<std::vector<bool>> ParseAnswers(const std::string& s) {
  std::vector<bool> out;
  size_t start = 0;
  // With `<=` the loop still sees the empty word after a trailing comma: for "pass," start becomes
  // 5, the size, and the empty word refuses the whole list. An empty text is refused the same way,
  // while "pass,fail" gives true, false.
  while (start <= s.size()) {
    size_t comma = s.find(',', start);
    std::string word = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (word == "pass")
      out.push_back(true);
    else if (word == "fail")
      out.push_back(false);
    else
      return std::nullopt;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

// "X,Y@S": design-screen pixels from the top left, at S seconds of game time.
std::optional<TimedTap> ParseTap(const std::string& s) {
  TimedTap t;
  char extra = 0;
  if (std::sscanf(s.c_str(), "%f,%f@%lf%c", &t.x, &t.y, &t.at, &extra) != 3) return std::nullopt;
  // Written as a negated conjunction so that NaN, which sscanf can read and which fails every
  // comparison, is refused too.
  if (!(t.x >= 0 && t.x <= eng::kScreenWidth && t.y >= 0 && t.y <= eng::kScreenHeight && t.at >= 0 &&
        t.at <= kMaxGameSeconds))
    return std::nullopt;
  return t;
}

bool IsTraceEvent(std::string_view name) {
  for (std::string_view ev : kTraceEvents)
    if (ev == name) return true;
  return false;
}

std::string EventList() {
  std::string out;
  for (std::string_view ev : kTraceEvents) out += (out.empty() ? "" : ", ") + std::string(ev);
  return out;
}

// Opens the file as the screenshot will, leaving no empty file behind when there was none.
bool CanWrite(const std::string& path) {
  // Existence has to be read before the open, since append mode creates a missing file; it also
  // keeps the content of a file that was there.
  const bool existed = std::filesystem::exists(path);
  const bool ok = std::ofstream(path, std::ios::app).good();
  if (ok && !existed) std::filesystem::remove(path);
  return ok;
}

bool NotEmpty(const std::string& s) { return !s.empty(); }

// A scene is a file under scenes/: a relative name that climbs out of that folder nowhere.
bool SceneName(const std::string& s) {
  const std::filesystem::path p(s);
  if (s.empty() || p.is_absolute()) return false;
  // Iterating a path gives an empty last element after a trailing slash, so "Menu/" is refused as
  // well as "a/../b".
  for (const auto& part : p)
    if (part.empty() || part == "." || part == "..") return false;
  return true;
}

// Overflow comes back from from_chars as an error, so 2147483648 is refused here and not cut down
// to fit an int.
bool PositiveWhole(const std::string& s) {
  int v = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && error == std::errc() && end == s.data() + s.size() && v >= 1;
}

}  // namespace

std::variant<Options, int> ParseCommandLine(int argc, const char* const* argv,
                                            const std::string& defaultScene) {
  Options o;
  o.scene = defaultScene;
  // Holds the default's name from the start, so the help can show it and the conversion after the
  // parse works whether or not the flag was given. This needs ParsePlatform to accept what
  // PlatformName returns.
  std::string platform = std::string(eng::PlatformName(o.platform));
  std::string seed;
  std::string dataDir;
  double maxSeconds = 0;
  std::string until;

  CLI::App cli("Boy & Animals. Flags and the trace are described in docs/runner.md.", "boyanimal");
  cli.set_version_flag("--version", "boyanimal " + std::string(Version()));
  cli.add_flag("--headless", o.headless,
               "No window; virtual clock (each frame advances it by 1/fps); null audio");
  cli.add_option("--fps", o.fps, "Frames per second of the virtual clock")
      ->type_name("N")
      ->capture_default_str()
      ->check(InRange(1, 1000, "frames per second"));
  // Bound to a string, not a number, so that ParseSeed alone decides how the digits are read.
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random source (headless default 1)")
                      ->type_name("N")
                      ->check(Check([](const std::string& s) { return ParseSeed(s).has_value(); },
                                    "a whole number from 0 to 4294967295"));
  cli.add_option("--platform", platform, "What the platform query answers")
      ->type_name("NAME")
      ->capture_default_str()
      ->check(Check([](const std::string& s) { return eng::ParsePlatform(s).has_value(); },
                    "android|iphone|desktop"));
  // An empty folder would mean the player's own save folder: a test must never write there.
  cli.add_option("--data-dir", dataDir, "Folder of the key-value store (default: the per-user folder)")
      ->type_name("DIR")
      ->check(Check(NotEmpty, "a folder"));
  cli.add_option("--trace", o.trace, "Write the trace (JSON Lines) to FILE, - for standard output")
      ->type_name("FILE")
      ->check(Check(NotEmpty, "a file name or -"));
  auto* maxOpt = cli.add_option("--max-seconds", maxSeconds, "Stop after S seconds of game time")
                     ->type_name("S")
                     ->check(InRange(0, kMaxGameSeconds, "seconds"));
  auto* untilOpt =
      cli.add_option("--until", until, "Stop at the end of the frame of the N-th (default 1st) event EV")
          ->type_name("EV[:N]")
          ->check(Check(
              [](const std::string& s) {
                // The name must also be one of kTraceEvents, so that a misspelt event is refused
                // at the flag and does not leave the run waiting for it.
                const auto stop = ParseStopAtEvent(s);
                return stop && IsTraceEvent(stop->ev);
              },
              "EV or EV:N with EV a trace event (" + EventList() + ") and N from 1 to 2147483647"));
  cli.add_option("--scene", o.scene, "The first scene to load")
      ->type_name("NAME")
      ->capture_default_str()
      ->check(Check(SceneName, "a scene name under scenes/ (relative, without . or ..)"));

  AutoplayOptions& a = o.autoplay;
  std::string answers;
  std::vector<std::string> taps;
  int level = 0, wave = 0;
  auto* levelOpt = cli.add_option("--level", level, "Open the \"Game\" scene directly at level N (1-based)")
                       ->type_name("N")
                       ->check(Check(PositiveWhole, "a level number from 1"));
  auto* waveOpt = cli.add_option("--wave", wave, "With --level: enter at wave W (1-based)")
                      ->type_name("W")
                      ->check(Check(PositiveWhole, "a wave number from 1"))
                      ->needs(levelOpt);
  cli.add_option("--answers", answers, "Autoplay: pass or fail for each set of cards, in order")
      ->type_name("A,B,...")
      ->check(Check([](const std::string& s) { return ParseAnswers(s).has_value(); }, "pass or fail, comma separated"));
  cli.add_option("--answer-delay", a.answerDelay, "Seconds after the cards show before tapping")
      ->type_name("S")
      ->capture_default_str()
      ->check(InRange(0, kMaxAnswerDelay, "seconds"));
  cli.add_option("--on-complete", a.onComplete, "Autoplay on the level-complete popup")
      ->type_name("continue|claim|menu")
      ->check(CLI::IsMember({"continue", "claim", "menu"}));
  // "wait" has no entry among Autoplay's popup controls, so it leaves the popup untouched, just as
  // omitting the flag does.
  cli.add_option("--on-continue", a.onContinue, "Autoplay on the continue popup")
      ->type_name("pay|ad|wait")
      ->check(CLI::IsMember({"pay", "ad", "wait"}));
  cli.add_option("--on-advert", a.onAdvert, "Autoplay: tap a full-screen advert's close control once shown")
      ->type_name("close")
      ->check(CLI::IsMember({"close"}));
  std::string selfClose;
  auto* selfCloseOpt =
      cli.add_option("--ads-self-close", selfClose, "Whether full-screen adverts close by themselves (default: headless)")
          ->type_name("on|off")
          ->check(CLI::IsMember({"on", "off"}));
  // Taps may come in any order, as Autoplay sorts them by time. The limits in the message are
  // written out by hand and must follow kScreenWidth, kScreenHeight and kMaxGameSeconds if those
  // change.
  cli.add_option("--tap", taps, "Tap the design-screen point X,Y (origin top left) at game time S")
      ->type_name("X,Y@S")
      ->check(Check([](const std::string& s) { return ParseTap(s).has_value(); },
                    "X,Y@S with X from 0 to 1080, Y from 0 to 1920 and S from 0 to 1000000"));
  auto* shotOpt = cli.add_option("--screenshot", a.screenshot, "Render the frame at --at to a PNG")
                      ->type_name("FILE.png")
                      ->check(Check(NotEmpty, "a file name"));
#ifdef __EMSCRIPTEN__
  // The web build leaves the PNG writer out; its pictures are taken of the page.
  shotOpt->check(Check([](const std::string&) { return false; }, "a native build (the web build writes no PNG)"));
#endif
  cli.add_option("--at", a.screenshotAt, "Game time of --screenshot")
      ->type_name("S")
      ->needs(shotOpt)
      ->check(InRange(0, kMaxGameSeconds, "seconds"));

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 throws for --help and --version too: exit prints their text and returns 0, while its
    // various codes for real errors are folded into 2.
    return cli.exit(e) == 0 ? 0 : 2;
  }
  o.platform = *eng::ParsePlatform(platform);
  o.dataDir = dataDir;
  // An option tests true only when it was on the command line, so the optionals of absent flags
  // stay empty and an explicit --max-seconds 0 remains distinct from no limit.
  if (*seedOpt) o.seed = ParseSeed(seed);
  if (*maxOpt) o.stop.maxSeconds = maxSeconds;
  if (*untilOpt) o.stop.until = ParseStopAtEvent(until);
  if (*selfCloseOpt) o.adsSelfClose = selfClose == "on";
  if (*levelOpt) a.level = level;
  if (*waveOpt) a.wave = wave;
  if (!answers.empty()) a.answers = *ParseAnswers(answers);
  for (const auto& t : taps) a.taps.push_back(*ParseTap(t));
  // A screenshot run with no other end stops once the picture is taken: after the first frame at
  // the earliest, as a picture at 0 is the first frame's.
  if (!a.screenshot.empty() && !o.stop.maxSeconds && !o.stop.until)
    o.stop.maxSeconds = std::max(a.screenshotAt, 1.0 / o.fps);
  if (!a.screenshot.empty()) {
    // The 1e-9 lets --at equal the limit despite rounding. A limit of 0 is refused even for a
    // picture at 0, because RunFrames checks the stop rules before its first frame. At 60 fps a
    // lone --screenshot has just been given a limit of 1/60 second and passes; --at 5 with
    // --max-seconds 3 does not. With only --until there is no time to compare.
    if (o.stop.maxSeconds && (a.screenshotAt > *o.stop.maxSeconds + 1e-9 || *o.stop.maxSeconds == 0)) {
      std::cerr << "--at: " << a.screenshotAt << " is after the run's end (--max-seconds " << *o.stop.maxSeconds
                << "): the screenshot would never be taken\n";
      return 2;
    }
    // Tried before the run, so a bad path fails at once and not after the game has played up to
    // --at.
    if (!CanWrite(a.screenshot)) {
      std::cerr << "--screenshot: cannot write '" << a.screenshot << "'\n";
      return 2;
    }
  }
  return o;
}

}  // namespace app
