#include "app/Runner.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/ContentLocation.h"
#include "app/FlagError.h"
#include "app/FrameLoop.h"
#include "app/GameWorld.h"
#include "engine/audio/Mixer.h"
#include "app/HeadlessBackend.h"
#include "app/OutputPaths.h"
#include "app/Session.h"
#include "app/Setup.h"
#include "app/StopSignal.h"
#include "app/UserFolders.h"
#ifdef __EMSCRIPTEN__
#include "app/WebBackend.h"
#else
#include "app/WindowBackend.h"
#endif
#include "engine/content/Content.h"
#include "engine/content/ContentStamp.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/store/FolderLock.h"
#include "engine/store/StoreSystem.h"

namespace app {

namespace {

namespace fs = std::filesystem;

uint32_t TimeSeed() {
  // The narrowing keeps the low 32 bits of the tick count, the part that changes from run to run.
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Changes with every build of the program, which may read the same content differently.
std::string ProgramId() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "unknown";
  const auto size = fs::file_size(self, ec);
  // The tick count's type differs between standard libraries (libc++ 13's is __int128).
  const auto time = static_cast<long long>(fs::last_write_time(self, ec).time_since_epoch().count());
  return self.string() + " " + std::to_string(size) + " " + std::to_string(time);
}

// The full check of every template and scene (bad content exits 3 with its file and pointer)
// runs once per version of the content and the program; the stamp of the last check that passed
// is kept in the data folder. Without a readable stamp the check simply runs. The files are read
// for their fingerprint only when their sizes or times changed.
void CheckContentOnce(eng::Content& content, const fs::path& stampFile) {
  const auto listing = eng::HashContentListing(content.Root());
  eng::ContentStamp now{listing.value_or(0), 0, ProgramId()};
  std::ifstream in(stampFile);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto last = eng::ContentStamp::Parse(text);
  const bool sameProgram = last && last->program == now.program;
  if (sameProgram && listing && last->listing == *listing) return;
  now.contents = eng::HashContentFiles(content.Root());
  if (!sameProgram || last->contents != now.contents) {
    content.ValidateAll();
#ifdef __GLIBC__
    // The check's templates and worlds are gone; without this their pages stay resident under
    // the frame buffers the game draws next.
    malloc_trim(0);
#endif
  }
  std::ofstream(stampFile, std::ios::trunc) << now.Text();
}

std::unique_ptr<Backend> MakeBackend(const Options& o, const Setup& setup,
                                     [[maybe_unused]] const UserFolders& folders) {
  if (o.headless) return std::make_unique<HeadlessBackend>(o.fps);
#ifdef __EMSCRIPTEN__
  return std::make_unique<WebBackend>(setup.back);
#else
  return std::make_unique<WindowBackend>(folders.windowSize, setup.back);
#endif
}

// Ends a run whose trace stopped taking lines: a pipe whose reader left is a clean end (as for
// `--trace - | head`), anything else (a full disk) an error.
int TraceFailure(const Options& o, const eng::Trace& trace, int status) {
  if (trace.ReaderGone()) return 0;
  std::cerr << "boyanimal: --trace: cannot write '" << o.trace << "': " << trace.WriteError() << "\n";
  return status;
}

int Play(const Options& o, const Setup& setup) {
  const UserFolders folders = PrepareUserFolders(o.dataDir);
  const fs::path& dataDir = folders.data;
  CheckOutputPaths(o, dataDir);
  auto lock = std::make_unique<eng::FolderLock>(dataDir);
  eng::WorldConfig config;
  config.seed = o.seed.value_or(o.headless ? 1 : TimeSeed());
  config.platform = o.platform;
  auto session = std::make_unique<Session>(MakeBackend(o, setup, folders), config, o.stop);
  session->lock = std::move(lock);
  eng::World& world = session->world;
  Backend* backend = session->backend.get();
  if (!o.trace.empty() && !world.trace().Open(o.trace)) return TraceFailure(o, world.trace(), 2);

  eng::Content& content = PrepareWorld(world, o, setup, FindContent(), dataDir, backend->MakeMixer());
  if (!fs::is_regular_file(content.Root() / "scenes" / (o.scene + ".json"))) {
    std::cerr << "boyanimal: --scene: no scene '" << o.scene << "' in "
              << (content.Root() / "scenes").string() << "\n";
    return 2;
  }
#ifdef __EMSCRIPTEN__
  // The page's content is packed into its build, which checks it (web/WebTargets.cmake): a
  // phone's first visit is not kept waiting for it.
  if (o.headless) CheckContentOnce(content, dataDir / "content-checked");
#else
  CheckContentOnce(content, dataDir / "content-checked");
#endif
  if (setup.start)
    setup.start(world, o);
  else
    world.LoadSceneNow(o.scene);
  // The start-up's stored values are synced and its lines go out now, so a file that takes none
  // is found before the first frame.
  world.GetSystem<eng::StoreSystem>().store().Sync();
  world.trace().Flush();
  if (!world.trace().WriteError().empty()) return TraceFailure(o, world.trace(), 2);
#ifdef __EMSCRIPTEN__
  if (!o.headless) {
    RunInBrowser(std::move(session));
    return 0;
  }
#endif
  RunFrames(world, *backend, session->stop);
  world.GetSystem<eng::StoreSystem>().store().Flush();
  if (!world.trace().WriteError().empty()) return TraceFailure(o, world.trace(), 1);
  // Automated runs must not pass over a component that failed and was switched off.
  if (const int errors = world.trace().Count("error"); errors > 0 && o.headless) {
    std::cerr << "boyanimal: " << errors << " error event(s) in the trace: a component failed\n";
    return 4;
  }
  return 0;
}

}  // namespace

int Run(int argc, char** argv) { return Run(argc, argv, DefaultSetup()); }

int Run(int argc, char** argv, const Setup& setup) {
  CatchStopSignals();
  eng::InitLogging();
  auto parsed = ParseCommandLine(argc, argv, setup.firstScene);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  try {
    return Play(std::get<Options>(parsed), setup);
  } catch (...) {
    return ReportFailure(std::current_exception());
  }
}

int ReportFailure(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const FlagError& e) {
    std::cerr << "boyanimal: " << e.what() << "\n";
    return 2;
  } catch (const eng::ContentError& e) {
    std::cerr << e.what() << "\n";
    return 3;
  } catch (const std::exception& e) {
    std::cerr << "boyanimal: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace app
