/*
 * Decides where the player's files live and brings an older save along. PrepareUserFolders reads
 * the environment, lets ChooseUserFolders work out the paths, and calls MoveEarlierSave only when
 * no data folder was given. The save must move or the run stops with an error, while the log and
 * window size may stay behind with a warning.
 */
#include "app/UserFolders.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "app/GameWorld.h"
#include "engine/services/AnalyticsService.h"

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "boyanimal";
constexpr const char* kWindowSizeFileName = "window.json";

// An unset variable reads as empty, which is not an absolute path, so BaseFolder passes over it
// like a relative one.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// $variable when it is an absolute path, else ~/fallback.
fs::path BaseFolder(const std::string& value, const char* variable, const XdgEnvironment& env,
                    const char* fallback) {
  // With XDG_DATA_HOME set to "data" and HOME to "/home/u", the first test fails and the result is
  // "/home/u/.local/share".
  if (fs::path(value).is_absolute()) return value;
  if (fs::path(env.home).is_absolute()) return fs::path(env.home) / fallback;
  throw std::runtime_error(std::string("no per-user folder: neither HOME nor ") + variable +
                           " is an absolute path (or pass --data-dir)");
}

fs::path DataHome(const XdgEnvironment& env) {
  return BaseFolder(env.dataHome, "XDG_DATA_HOME", env, ".local/share");
}

// rename, or, across file systems, a copy under a temporary name renamed into place before the
// original goes: a cut-off copy never stands as the file.
void MoveFile(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  std::error_code ec;
  // Any failure lands in ec and leads to the copy below; if that fails too, it throws and `from`
  // is still there.
  fs::rename(from, to, ec);
  if (!ec) return;
  fs::path temp = to;
  temp += ".tmp";
  fs::copy_file(from, temp, fs::copy_options::overwrite_existing);
  fs::rename(temp, to);
  fs::remove(from);
}

}  // namespace

XdgEnvironment XdgEnvironment::FromProcess() {
  return {Variable("HOME"), Variable("XDG_DATA_HOME"), Variable("XDG_STATE_HOME")};
}

UserFolders ChooseUserFolders(const fs::path& dataDir, const XdgEnvironment& env) {
  if (!dataDir.empty()) return {dataDir, dataDir / kWindowSizeFileName};
  const fs::path state = BaseFolder(env.stateHome, "XDG_STATE_HOME", env, ".local/state");
  return {DataHome(env) / kFolderName, state / kFolderName / kWindowSizeFileName};
}

void MoveEarlierSave(const XdgEnvironment& env, const UserFolders& to) {
  const fs::path old = DataHome(env) / "BoyAnimal" / "BoyAnimal";
  const fs::path save = to.data / kSaveFileName;
  std::error_code ec;
  // The save's presence at the new place marks the move as done, so the other files get their one
  // attempt in the run that moves the save.
  if (!fs::is_regular_file(old / kSaveFileName, ec) || fs::exists(save, ec)) return;
  try {
    MoveFile(old / kSaveFileName, save);
  } catch (const fs::filesystem_error& e) {
    throw std::runtime_error("cannot move the earlier save " + (old / kSaveFileName).string() + " to " +
                             save.string() + ": " + e.code().message());
  }
  spdlog::info("moved the earlier save from {} to {}", old.string(), to.data.string());
  const std::string log(eng::AnalyticsService::kLogFileName);
  const std::pair<fs::path, fs::path> others[] = {{old / log, to.data / log},
                                                  {old / kWindowSizeFileName, to.windowSize}};
  for (const auto& [from, dest] : others) {
    if (!fs::exists(from, ec) || fs::exists(dest, ec)) continue;
    try {
      MoveFile(from, dest);
    } catch (const fs::filesystem_error& e) {
      spdlog::warn("left {} where it was: {}", from.string(), e.code().message());
    }
  }
  // The content check's stamp is only rewritten; the folders go once nothing else is in them.
  fs::remove(old / "content-checked", ec);
  // remove refuses a folder that still holds something and reports it through ec, so the parent is
  // tried only after the inner folder has gone.
  if (fs::remove(old, ec)) fs::remove(old.parent_path(), ec);
}

UserFolders PrepareUserFolders(const fs::path& dataDir) {
  const XdgEnvironment env = XdgEnvironment::FromProcess();
  UserFolders folders = ChooseUserFolders(dataDir, env);
  if (dataDir.empty()) MoveEarlierSave(env, folders);
  return folders;
}

}  // namespace app
